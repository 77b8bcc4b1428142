#include "platform/render/text_layout.hpp"

#include <algorithm>

#include "platform/render/utf8.hpp"

namespace platform::render {
namespace {

// Characters that stand on their own line position: each may start or end a line.
bool breaksAround(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool mayNotStartLine(char32_t c) {
    static constexpr std::u32string_view set =
        U"、。，．・：；？！ー～…‥」』）］｝〕〉》】〙〗〟’”ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々ゝゞヽヾ,.!?;:)]}%";
    return set.find(c) != std::u32string_view::npos;
}

bool mayNotEndLine(char32_t c) {
    static constexpr std::u32string_view set = U"「『（［｛〔〈《【〘〖〝‘“([{";
    return set.find(c) != std::u32string_view::npos;
}

// Pieces a line may not be broken inside of; spaces are pieces of their own.
struct Piece {
    std::string text;
    bool space{false};
};

std::vector<Piece> piecesOf(std::string_view para) {
    std::vector<Piece> out;
    bool glueNext = false;  // the last piece ends with an opening bracket
    bool inWord = false;    // the last piece is a run of Latin characters still growing
    for (std::size_t i = 0; i < para.size();) {
        const std::size_t n = utf8Length(para, i);
        const std::string_view ch = para.substr(i, n);
        const char32_t c = utf8Decode(para, i);
        i += n;
        if (c == ' ') {
            if (out.empty() || !out.back().space) out.push_back({"", true});
            out.back().text += ch;
            glueNext = inWord = false;
            continue;
        }
        const bool joins = !out.empty() && !out.back().space && (glueNext || mayNotStartLine(c) || (inWord && !breaksAround(c)));
        if (joins) out.back().text += ch;
        else out.push_back({std::string(ch), false});
        glueNext = mayNotEndLine(c);
        inWord = !breaksAround(c) && !mayNotEndLine(c);
    }
    return out;
}

// Splits a piece wider than the box between characters, greedily (at least one character a line).
std::vector<std::string> splitWide(const std::string& piece, int maxWidth, const std::function<int(std::string_view)>& width) {
    std::vector<std::string> out;
    std::string line;
    for (std::size_t i = 0; i < piece.size();) {
        const std::size_t n = utf8Length(piece, i);
        std::string next = line + piece.substr(i, n);
        if (!line.empty() && width(next) > maxWidth) {
            out.push_back(std::move(line));
            line = piece.substr(i, n);
        } else {
            line = std::move(next);
        }
        i += n;
    }
    out.push_back(std::move(line));
    return out;
}

void breakParagraph(std::string_view para, int maxWidth, const std::function<int(std::string_view)>& width,
                    std::vector<std::string>& lines) {
    if (maxWidth <= 0) {
        lines.emplace_back(para);
        return;
    }
    std::string line, space;
    bool first = true;  // spaces before the first piece indent the paragraph
    auto place = [&](const std::string& piece) {
        auto parts = width(piece) > maxWidth ? splitWide(piece, maxWidth, width) : std::vector<std::string>{piece};
        for (std::size_t k = 0; k + 1 < parts.size(); ++k) lines.push_back(std::move(parts[k]));
        line = std::move(parts.back());
    };
    for (const Piece& p : piecesOf(para)) {
        if (p.space) {
            space = p.text;
            continue;
        }
        if (line.empty()) {
            place(first ? space + p.text : p.text);
        } else if (std::string wider = line + space + p.text; width(wider) <= maxWidth) {
            line = std::move(wider);
        } else {
            lines.push_back(std::move(line));
            place(p.text);
        }
        space.clear();
        first = false;
    }
    lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> breakLines(std::string_view text, int maxWidth, const std::function<int(std::string_view)>& width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        breakParagraph(para, maxWidth, width, lines);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace platform::render
