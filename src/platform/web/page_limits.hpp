#pragma once
// What a page may hold before the HTML library is given it. The library
// builds and lays out its tree recursively, makes an object of every word
// and space, and matches every style rule against every element: a page
// nested thousands deep overflows the stack, and one of a hundred thousand
// elements or words takes seconds and gigabytes. The game's own pages hold
// a few dozen of each, far below these limits; a page over one is refused
// whole (the view shows its error page) rather than shown in part.
//
// The page is read twice: once by a quick scan of its tags (which bounds
// what the HTML parser itself builds from it), then by the HTML parser the
// library uses, whose tree is walked without recursion to count what the
// library would build from it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::web {

struct PageLimits {
    int depth{256};            // elements inside one another
    int elements{2000};        // elements in the whole page, those the parser adds included
    int attributes{4000};      // attributes of all elements together
    int words{20000};          // words and spaces of the text (a Japanese character is a word)
    std::size_t textBytes{128 * 1024};  // the text (one word can take as long as a page of them)
    std::size_t styleBytes{32 * 1024};  // style sheets and style attributes together
    int openFormatting{32};    // b, i, a… open at once: the parser copies each into every later paragraph
};

// Why the page exceeds a limit ("it is nested more than 256 deep"), or none.
std::optional<std::string> pageRefusal(std::string_view html, const PageLimits& limits = {});

}  // namespace platform::web
