// Line breaking, measured with a stand-in font: every character 10 pixels wide.
#include <gtest/gtest.h>

#include "platform/render/text_layout.hpp"
#include "platform/render/utf8.hpp"

using platform::render::breakLines;

namespace {

// Checks breakLines by giving it text, a box width and a measuring function, then comparing the
// lines it returns. The measure here walks the text by utf8Length and counts 10 for each step, so
// a box width divided by 10 is the number of characters a line holds, and a kana of three bytes
// weighs the same as a Latin letter. Two tables pin exact lines, while the later tests check only
// what must hold for damaged or very long text: bytes kept and measuring bounded.
int tenPerCharacter(std::string_view s) {
    int n = 0;
    for (std::size_t i = 0; i < s.size(); i += platform::render::utf8Length(s, i)) ++n;
    return n * 10;
}

// A row of the two tables; a width of 0 stands for no limit, so only the text's own line breaks
// split it.
struct Case {
    const char* what;
    const char* text;
    int width;
    std::vector<std::string> lines;
};

}  // namespace

// In "あいう。えおか" at 30 three characters fit, but "。" may not start a line, so "う" goes down with it
// and the second line is "う。え".
TEST(BreakLines, FollowsLineBreaksWordsAndJapaneseRules) {
    const Case cases[] = {
        {"fits", "abc", 100, {"abc"}},
        {"line breaks are kept, empty lines too", "ab\n\ncd", 100, {"ab", "", "cd"}},
        {"no width: only line breaks", "a long line\nx", 0, {"a long line", "x"}},
        {"Latin breaks between words, the space dropped", "open the door", 90, {"open the", "door"}},
        {"a word wider than the box is cut", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
        {"Japanese breaks between any characters", "あいうえおかきく", 30, {"あいう", "えおか", "きく"}},
        {"closing punctuation stays with what it closes", "あいう。えおか", 30, {"あい", "う。え", "おか"}},
        {"small kana do not start a line", "あいっう", 20, {"あ", "いっ", "う"}},
        {"an opening bracket stays with what follows", "あいう「え」", 40, {"あいう", "「え」"}},
        {"Latin inside Japanese is one word", "鍵はkeyですよ", 40, {"鍵は", "keyで", "すよ"}},
        {"leading spaces indent the paragraph", "  ab", 100, {"  ab"}},
        {"empty text", "", 100, {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(breakLines(c.text, c.width, tenPerCharacter), c.lines) << c.what;
}

// A last line of one character takes the piece before it from the line
// above, when that line keeps two characters; otherwise it stays alone.
TEST(BreakLines, NeverLeavesOneCharacterAloneWhenTheLineAboveCanSpareOne) {
    // Filling "あいうえおかき" at 30 would give あいう, えおか, き; the last line takes か and the result ends
    // えお, かき. "あいう" at 20 stays as あい, う, since giving up い would leave あ alone instead.
    const Case cases[] = {
        {"Japanese", "あいうえおかき", 30, {"あいう", "えお", "かき"}},
        {"the last line of a text wrapped once", "研究所のねずみ", 60, {"研究所のね", "ずみ"}},
        {"punctuation moves with what it closes", "あいうえおかき。く", 40, {"あいうえ", "おか", "き。く"}},
        {"a closing bracket moves with what it closes", "「あいう」え", 50, {"「あい", "う」え"}},
        {"a Latin word moves with the space before it", "open the box a", 100, {"open the", "box a"}},
        {"a word cut between characters", "abcdefghi", 40, {"abcd", "efg", "hi"}},
        {"each paragraph on its own", "あいうえ\nかきくけ", 30, {"あい", "うえ", "かき", "くけ"}},
        {"the line above would keep one character", "あいう", 20, {"あい", "う"}},
        {"nothing above spares: one word", "abcdefgh i", 90, {"abcdefgh", "i"}},
        {"two characters stay as they are", "あいうえお", 30, {"あいう", "えお"}},
        {"a text of one character", "あ", 30, {"あ"}},
        {"one character and its full stop are alone too", "あいうえおかきくけこす。", 100, {"あいうえおかきくけ", "こす。"}},
        {"so is each paragraph's", "よく調べよう。\nつぎへ", 60, {"よく調べ", "よう。", "つぎへ"}},
    };
    for (const Case& c : cases) EXPECT_EQ(breakLines(c.text, c.width, tenPerCharacter), c.lines) << c.what;
}

TEST(BreakLines, BrokenUtf8NeverStallsTheWalk) {
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // escape before it. The text has a cut-off three-byte sequence and a byte UTF-8 never uses.
    const std::string broken = "a\xE3\x81" "b\xFF";
    auto lines = breakLines(broken, 10, tenPerCharacter);
    std::string joined;
    for (auto& l : lines) joined += l;
    EXPECT_EQ(joined, broken);
}

// Laying out is linear in the text's length: every character is measured
// a bounded number of times, whatever the box and the font's widths (a
// font without the text's glyphs measures it as nothing, so no line ever
// fills).
TEST(BreakLines, MeasuresEachCharacterABoundedNumberOfTimes) {
    std::string latin, japanese, word;
    for (int i = 0; i < 20000; ++i) latin += "word ";
    for (int i = 0; i < 20000; ++i) japanese += "研究所";
    word.assign(100000, 'x');
    struct Case {
        const char* what;
        const std::string& text;
        int maxWidth;
        bool measuresNothing;
    };
    const Case cases[] = {
        {"Latin words", latin, 300, false},          {"Japanese", japanese, 300, false},
        {"one long word", word, 300, false},         {"Latin words, no glyphs", latin, 300, true},
        {"Japanese, no glyphs", japanese, 300, true}, {"a box wider than the text", latin, 1 << 30, false},
    };
    for (const Case& c : cases) {
        std::size_t measured = 0;
        // Counts bytes, not characters, so that the total compares directly with the text's size.
        auto width = [&](std::string_view s) {
            measured += s.size();
            return c.measuresNothing ? 0 : tenPerCharacter(s);
        };
        auto lines = breakLines(c.text, c.maxWidth, width);
        std::string joined;
        for (auto& l : lines) joined += l;
        EXPECT_LE(measured, 4 * c.text.size()) << c.what;
        // Each line may lose one space at its break. At 300, six words take 29 characters and the
        // dropped space is the thirtieth, made up for by counting the line itself.
        EXPECT_GE(joined.size() + lines.size(), c.text.size()) << c.what << ": nothing but breaking spaces is dropped";
    }
}
