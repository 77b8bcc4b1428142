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

std::size_t characters(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); i += utf8Length(text, i)) ++n;
    return n;
}

// The characters of a line that stand on their own: the punctuation and
// small kana that follow one go with it ("す。" is one character alone).
std::size_t standingCharacters(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); i += utf8Length(text, i))
        if (!mayNotStartLine(utf8Decode(text, i))) ++n;
    return n;
}

// Breaks one paragraph greedily: each line takes the pieces that fit. A
// line and its width are kept as the sum of its parts' widths: each piece
// is measured once, so laying out a text takes time linear in its length
// whatever the box (measuring a growing line again at every piece made a
// long text without breaks quadratic).
class ParagraphBreaker {
public:
    ParagraphBreaker(int maxWidth, const std::function<int(std::string_view)>& width, std::vector<std::string>& lines)
        : maxWidth_(maxWidth), width_(width), lines_(lines) {}

    void add(const TextPiece& p) {
        if (p.space) {
            space_ = p.text;
            return;
        }
        if (line_.text.empty()) {
            place(first_ ? space_ + p.text : p.text, "");
        } else if (const int wider = line_.width + width_(space_) + width_(p.text); wider <= maxWidth_) {
            append(space_, p.text, wider);
        } else {
            const std::string dropped = std::move(space_);
            push();
            place(p.text, dropped);
        }
        space_.clear();
        first_ = false;
    }

    void finish() {
        keepLastCharacterCompany();
        lines_.push_back(std::move(line_.text));
    }

private:
    struct Line {
        std::string text;
        int width{0};
        std::size_t lastPiece{0};   // where its last piece begins; 0 when it has one piece
        std::size_t beforeSpace{0};  // where the text before that piece (and the space before it) ends
    };

    void append(const std::string& space, std::string_view piece, int wider) {
        line_.beforeSpace = line_.text.size();
        line_.text += space;
        line_.lastPiece = line_.text.size();
        line_.text += piece;
        line_.width = wider;
    }

    // The line is full: the next one starts, the space between them dropped.
    void push() {
        previous_ = line_;
        hasPrevious_ = true;
        lines_.push_back(std::move(line_.text));
        line_ = {};
    }

    // Starts a line with a piece; one wider than the box is broken between
    // characters, greedily (at least one character a line).
    void place(const std::string& piece, std::string dropped) {
        dropped_ = std::move(dropped);
        if (const int w = width_(piece); w <= maxWidth_) {
            line_ = {piece, w};
            return;
        }
        for (std::size_t i = 0; i < piece.size();) {
            const std::size_t n = utf8Length(piece, i);
            const std::string_view ch = std::string_view(piece).substr(i, n);
            const int w = width_(ch);
            if (!line_.text.empty() && line_.width + w > maxWidth_) {
                push();
                dropped_.clear();
            }
            if (line_.text.empty()) line_ = {std::string(ch), w};
            else append("", ch, line_.width + w);
            i += n;
        }
    }

    // A last line of one character (with what closes it) takes the last piece of the line before
    // it, when that line keeps two characters or more and both fit.
    void keepLastCharacterCompany() {
        if (!hasPrevious_ || standingCharacters(line_.text) != 1 || previous_.lastPiece == 0) return;
        const std::string rest = previous_.text.substr(0, previous_.beforeSpace);
        if (characters(rest) < 2) return;
        std::string joined = previous_.text.substr(previous_.lastPiece) + dropped_ + line_.text;
        if (width_(joined) > maxWidth_) return;
        lines_.back() = rest;
        line_.text = std::move(joined);
    }

    int maxWidth_;
    const std::function<int(std::string_view)>& width_;
    std::vector<std::string>& lines_;
    Line line_;
    Line previous_;
    bool hasPrevious_{false};
    std::string space_;    // the space before the next piece
    std::string dropped_;  // the space dropped where the current line began
    bool first_{true};     // spaces before the first piece indent the paragraph
};

void breakParagraph(std::string_view para, int maxWidth, const std::function<int(std::string_view)>& width,
                    std::vector<std::string>& lines) {
    if (maxWidth <= 0) {
        lines.emplace_back(para);
        return;
    }
    ParagraphBreaker breaker(maxWidth, width, lines);
    for (const TextPiece& p : piecesOf(para)) breaker.add(p);
    breaker.finish();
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

}  // namespace platform::render
