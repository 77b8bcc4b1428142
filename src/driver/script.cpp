/*
 * Cuts a script line into words and decoded arguments. Both splitters trim the line and then
 * consume it from the front through takeWord, working on views, so the results of words are valid
 * only while the line's text lives; arguments returns copies.
 */
#include "driver/script.hpp"

#include "platform/text_util.hpp"

namespace driver {
namespace {

std::string_view skipSpaces(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

std::string_view takeWord(std::string_view& s) {
    s = skipSpaces(s);
    size_t end = 0;
    while (end < s.size() && s[end] != ' ' && s[end] != '\t') ++end;
    auto w = s.substr(0, end);
    s.remove_prefix(end);
    return w;
}

// Only an argument that is exactly two quotes means empty text; other quotes stay as written.
std::string decode(std::string_view arg) {
    if (arg == "\"\"") return {};
    return platform::unescapeLineBreaks(arg);
}

}  // namespace

bool isBlankOrComment(std::string_view line) {
    auto t = platform::trim(line);
    return t.empty() || t.front() == '#';
}

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    line = platform::trim(line);
    while (!line.empty()) {
        auto w = takeWord(line);
        if (!w.empty()) out.push_back(w);
        line = skipSpaces(line);
    }
    return out;
}

std::vector<std::string> arguments(std::string_view line, std::size_t skip, std::size_t count) {
    line = platform::trim(line);
    for (std::size_t i = 0; i < skip; ++i) takeWord(line);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < count; ++i) {
        line = skipSpaces(line);
        if (line.empty()) break;
        // The last argument keeps its inner spaces: "expect text A b c" with skip 2 and count 2
        // gives "A" and "b c".
        if (i + 1 == count) {
            out.push_back(decode(platform::trim(line)));
            break;
        }
        out.push_back(decode(takeWord(line)));
    }
    return out;
}

}  // namespace driver
