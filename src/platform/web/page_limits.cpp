/*
 * Decides whether a page is small enough to be given to the HTML library, and says why when it is
 * not. pageRefusal runs scanTags over the raw text first, and only a page that passes is parsed by
 * gumbo and counted node by node in countTree. Both stop at the first limit exceeded and return
 * its reason; no reason means the page is accepted. Nothing is kept between calls.
 */
#include "platform/web/page_limits.hpp"

#include <gumbo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace platform::web {
namespace {

// The number is the count reached when the check stopped, as in "it has 2001 elements, more than
// 2000"; the whole page may hold more.
std::string over(std::string_view what, std::size_t n, std::size_t limit) {
    return "it has " + std::to_string(n) + " " + std::string(what) + ", more than " + std::to_string(limit);
}
std::string tooDeep(int limit) { return "it is nested more than " + std::to_string(limit) + " deep"; }

// HTML's own white space. Unlike std::isspace it leaves out the vertical tab and does not depend
// on the locale.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes of Japanese text can be.
std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Compares exactly, so names must already be in lower case, as nameAt returns them.
bool isOneOf(const std::string& name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
// Elements with no end tag.
bool isVoid(const std::string& n) {
    // scanTags must not count these as open, since no end tag would ever lower the count again.
    return isOneOf(n, {"area", "base", "basefont", "bgsound", "br", "col", "embed", "frame", "hr", "image", "img", "input",
                       "keygen", "link", "meta", "param", "source", "track", "wbr"});
}
// Elements the next one of their kind ends (or whose parent holds them): they never nest by themselves.
bool endsBySibling(const std::string& n) {
    // Their end tags are often left out, so counting them as open would make a long flat list of
    // li look deeply nested. Their true depth is measured in countTree.
    return isOneOf(n, {"html", "head", "body", "p", "li", "dt", "dd", "tr", "td", "th", "option", "optgroup", "rb", "rt", "rp"});
}
// Elements whose text is not markup.
bool holdsRawText(const std::string& n) {
    // scanTags skips their content, so that "a<b" in a script is not taken for a tag b.
    return isOneOf(n, {"script", "style", "textarea", "title", "xmp", "iframe", "noembed", "noframes", "noscript", "plaintext"});
}
// The elements the parser remembers and opens again in every later paragraph until they are closed.
bool isFormatting(const std::string& n) {
    return isOneOf(n, {"a", "b", "big", "code", "em", "font", "i", "nobr", "s", "small", "strike", "strong", "tt", "u"});
}

// The quick scan: tags, attributes, tags left open. Loose (it does not
// know every rule by which HTML closes an element), but never below what
// the parser builds by more than it can bear.
std::optional<std::string> scanTags(std::string_view html, const PageLimits& limits) {
    std::size_t tags = 0, attributes = 0, open = 0, formatting = 0;
    // Counted by name, so a stray end tag lowers nothing; formatting is the sum of these counts
    // and must change together with them.
    std::map<std::string, std::size_t, std::less<>> openFormatting;
    // Four times the real limit, 1024 by default, because the scan can miss elements the parser
    // closes by itself. A page 300 deep passes here and is refused by countTree.
    const std::size_t openLimit = static_cast<std::size_t>(limits.depth) * 4;
    const std::size_t n = html.size();
    // Moves i past the name and leaves it on the white space, '>' or '/' that ended it.
    auto nameAt = [&](std::size_t& i) {
        const std::size_t start = i;
        while (i < n && !isSpace(html[i]) && html[i] != '>' && html[i] != '/') ++i;
        return lowered(html.substr(start, i - start));
    };
    for (std::size_t i = 0; i < n;) {
        if (html[i] != '<') {
            // When no '<' is left, find returns npos and min turns it into n, which ends the scan.
            i = std::min(n, html.find('<', i));
            continue;
        }
        if (html.compare(i, 4, "<!--") == 0) {
            i = std::min(n, html.find("-->", i + 4));
            continue;
        }
        const bool end = i + 1 < n && html[i + 1] == '/';
        const std::size_t nameStart = i + (end ? 2 : 1);
        if (nameStart >= n || !std::isalpha(static_cast<unsigned char>(html[nameStart]))) {
            ++i;  // "<" as text, or "<!…>", "<?…>"
            continue;
        }
        i = nameStart;
        const std::string name = nameAt(i);
        bool selfClosing = false;
        // The attributes, to the tag's end.
        while (i < n && html[i] != '>') {
            if (isSpace(html[i]) || html[i] == '/') {
                // True at the tag's end only if the slash is the last thing before '>': any space
                // or attribute after it resets this.
                selfClosing = html[i] == '/';
                ++i;
                continue;
            }
            selfClosing = false;
            while (i < n && !isSpace(html[i]) && html[i] != '=' && html[i] != '>' && html[i] != '/') ++i;
            // Attributes written on an end tag are read past but not counted.
            if (!end) ++attributes;
            while (i < n && isSpace(html[i])) ++i;
            if (i < n && html[i] == '=') {
                ++i;
                while (i < n && isSpace(html[i])) ++i;
                if (i < n && (html[i] == '"' || html[i] == '\'')) i = std::min(n, html.find(html[i], i + 1) + 1);
                else
                    while (i < n && !isSpace(html[i]) && html[i] != '>') ++i;
            }
        }
        ++i;
        if (end) {
            if (auto f = openFormatting.find(name); f != openFormatting.end() && f->second > 0) --f->second, --formatting;
            // The counter is unsigned, so an end tag with nothing open must not lower it below
            // zero. The names skipped here are those that were not counted when they opened.
            if (!endsBySibling(name) && !isVoid(name) && open > 0) --open;
            continue;
        }
        // Checked at each start tag, so an oversized page is given up early instead of being read
        // to its end.
        if (++tags > static_cast<std::size_t>(limits.elements)) return over("elements", tags, limits.elements);
        if (attributes > static_cast<std::size_t>(limits.attributes)) return over("attributes", attributes, limits.attributes);
        if (isFormatting(name) && !selfClosing) {
            ++openFormatting[name];
            if (++formatting > static_cast<std::size_t>(limits.openFormatting))
                return over("b, i, a or other text elements left open", formatting, limits.openFormatting);
        }
        // The increment comes last in the condition, so only elements that can nest are counted.
        // Formatting elements count here as well as in their own total.
        if (!selfClosing && !isVoid(name) && !endsBySibling(name) && ++open > openLimit) return tooDeep(limits.depth);
        if (holdsRawText(name)) {
            // Its text runs to its end tag.
            const std::size_t close = html.find("</", i);
            // Stops on the matching end tag rather than after it, so the main loop reads that tag
            // and takes the element off the open count. Names are compared in lower case, so
            // "</SCRIPT>" closes "<script>".
            for (std::size_t at = close; at != std::string_view::npos; at = html.find("</", at + 2))
                if (lowered(html.substr(at + 2, name.size())) == name) {
                    i = at;
                    break;
                }
            if (close == std::string_view::npos) i = n;
        }
    }
    return std::nullopt;
}

// Words and spaces as the page's text is split for the library: every
// white-space character is a space of its own, a run of Latin letters one
// word, and every character beyond ASCII a word of its own (the split
// joins some of them; this counts at least as many as it makes).
std::size_t wordsIn(std::string_view text) {
    // "Hi 日本" gives 4: one for the word, one for the space and one for each Japanese character.
    // Digits and punctuation in ASCII count as part of a Latin word.
    std::size_t words = 0;
    bool inLatinWord = false;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (isSpace(c)) {
            ++words;
            inLatinWord = false;
        } else if (u < 0x80) {
            if (!inLatinWord) ++words;
            inLatinWord = true;
        } else if ((u & 0xC0) != 0x80) {
            // The later bytes of a UTF-8 character have the form 10xxxxxx and match no branch, so
            // a character of three bytes counts once.
            ++words;  // the first byte of a character
            inLatinWord = false;
        }
    }
    return words;
}

// Frees the whole tree on every return from countTree, with the same options it was parsed with.
struct OutputFree {
    void operator()(GumboOutput* out) const { gumbo_destroy_output(&kGumboDefaultOptions, out); }
};

// The tree the parser builds, counted without recursion.
std::optional<std::string> countTree(std::string_view html, const PageLimits& limits) {
    std::unique_ptr<GumboOutput, OutputFree> out(gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size()));
    if (!out) return "it cannot be read";
    std::size_t elements = 0, attributes = 0, words = 0, style = 0, text = 0;
    // Each node waits with its depth. The document is 0, html 1 and body 2, so with the default
    // limit 254 divs nested directly in body still pass and the next one is refused.
    std::vector<std::pair<const GumboNode*, std::size_t>> pending{{out->document, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        const GumboVector* children = nullptr;
        switch (node->type) {
            case GUMBO_NODE_DOCUMENT: children = &node->v.document.children; break;
            case GUMBO_NODE_ELEMENT:
            // Gumbo keeps a template's data in the same element field, so both kinds are counted
            // alike.
            case GUMBO_NODE_TEMPLATE: {
                const GumboElement& e = node->v.element;
                if (depth > static_cast<std::size_t>(limits.depth)) return tooDeep(limits.depth);
                if (++elements > static_cast<std::size_t>(limits.elements)) return over("elements", elements, limits.elements);
                attributes += e.attributes.length;
                if (attributes > static_cast<std::size_t>(limits.attributes)) return over("attributes", attributes, limits.attributes);
                for (unsigned k = 0; k < e.attributes.length; ++k) {
                    const auto* a = static_cast<const GumboAttribute*>(e.attributes.data[k]);
                    // Style attributes share one byte total with the text of style elements,
                    // checked once after the switch.
                    if (a->name && std::string_view(a->name) == "style" && a->value) style += std::string_view(a->value).size();
                }
                children = &e.children;
                break;
            }
            case GUMBO_NODE_TEXT:
            case GUMBO_NODE_WHITESPACE:
            case GUMBO_NODE_CDATA: {
                const std::string_view t = node->v.text.text ? node->v.text.text : "";
                const GumboNode* parent = node->parent;
                // Style sheet text is not laid out as words, so it counts only towards the style
                // limit.
                if (parent && parent->type == GUMBO_NODE_ELEMENT && parent->v.element.tag == GUMBO_TAG_STYLE) {
                    style += t.size();
                    break;
                }
                words += wordsIn(t);
                text += t.size();
                // Words and bytes are limited separately: one unbroken run of 200,000 letters is a
                // single word but exceeds the default 131,072 bytes.
                if (words > static_cast<std::size_t>(limits.words)) return over("words and spaces", words, limits.words);
                if (text > limits.textBytes) return over("bytes of text", text, limits.textBytes);
                break;
            }
            // Other nodes, such as comments, add nothing and leave children null.
            default: break;
        }
        if (style > limits.styleBytes) return over("bytes of style", style, limits.styleBytes);
        // Pushed last to first, so that they are popped in page order and the limit reported is
        // the first one exceeded in that order.
        if (children)
            for (unsigned k = children->length; k-- > 0;)
                pending.emplace_back(static_cast<const GumboNode*>(children->data[k]), depth + 1);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> pageRefusal(std::string_view html, const PageLimits& limits) {
    // The scan must come first, since it limits how much the parser is made to build.
    if (auto why = scanTags(html, limits)) return why;
    return countTree(html, limits);
}

}  // namespace platform::web
