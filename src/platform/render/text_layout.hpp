#pragma once
// Breaking a text into the lines it is drawn in: at its line breaks, and
// where a line would grow wider than its box — between the words of Latin
// text, between any two characters of Japanese, never before closing
// punctuation or small kana, never after an opening bracket. A word wider
// than the box is broken between characters. A paragraph's last line never
// holds one character alone when the line before can spare what comes
// before it and keep two.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::render {

// The pieces a line may not be broken inside of, in order; a run of spaces
// is a piece of its own.
struct TextPiece {
    std::string text;
    bool space{false};
};
std::vector<TextPiece> piecesOf(std::string_view paragraph);

// `width` measures a line in pixels; `maxWidth` <= 0 breaks only at line breaks.
std::vector<std::string> breakLines(std::string_view text, int maxWidth, const std::function<int(std::string_view)>& width);

}  // namespace platform::render
