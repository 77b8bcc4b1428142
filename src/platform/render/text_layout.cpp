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

// A line being filled, and its width as the sum of its parts' widths:
// each piece is measured once, so laying out a text takes time linear in
// its length whatever the box (measuring a growing line again at every
// piece made a long text without breaks quadratic).
struct Line {
    std::string text;
    int width{0};
};

// Places a piece wider than the box between characters, greedily (at least one character a line).
void placeWide(const std::string& piece, int maxWidth, const std::function<int(std::string_view)>& width, Line& line,
               std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < piece.size();) {
        const std::size_t n = utf8Length(piece, i);
        const std::string_view ch = std::string_view(piece).substr(i, n);
        const int w = width(ch);
        if (!line.text.empty() && line.width + w > maxWidth) {
            lines.push_back(std::move(line.text));
            line = {};
        }
        line.text += ch;
        line.width += w;
        i += n;
    }
}

void breakParagraph(std::string_view para, int maxWidth, const std::function<int(std::string_view)>& width,
                    std::vector<std::string>& lines) {
    if (maxWidth <= 0) {
        lines.emplace_back(para);
        return;
    }
    Line line;
    std::string space;
    bool first = true;  // spaces before the first piece indent the paragraph
    auto place = [&](const std::string& piece) {
        line = {};
        if (const int w = width(piece); w <= maxWidth) line = {piece, w};
        else placeWide(piece, maxWidth, width, line, lines);
    };
    for (const TextPiece& p : piecesOf(para)) {
        if (p.space) {
            space = p.text;
            continue;
        }
        if (line.text.empty()) {
            place(first ? space + p.text : p.text);
        } else if (const int wider = line.width + width(space) + width(p.text); wider <= maxWidth) {
            line.text += space;
            line.text += p.text;
            line.width = wider;
        } else {
            lines.push_back(std::move(line.text));
            place(p.text);
        }
        space.clear();
        first = false;
    }
    lines.push_back(std::move(line.text));
}

}  // namespace

std::vector<TextPiece> piecesOf(std::string_view para) {
    std::vector<TextPiece> out;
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
