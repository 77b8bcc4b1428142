#include "server/document_checks.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <set>

#include "platform/text_util.hpp"

namespace server {

namespace {

// Deeper than any document the game is given; a reader that walks the
// elements by recursion would run out of stack long before a document
// nested without end was through.
constexpr int kMaxDepth = 256;

// The element after node in document order below root; depth follows the
// walk (root's children are at 1). A loop, not recursion, so that no
// document can exhaust the stack.
pugi::xml_node nextElement(const pugi::xml_node& root, pugi::xml_node node, int& depth) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) return ++depth, child;
    for (; node != root; node = node.parent(), --depth) {
        for (pugi::xml_node sibling = node.next_sibling(); sibling; sibling = sibling.next_sibling())
            if (sibling.type() == pugi::node_element) return sibling;
    }
    return {};
}

int deepestElement(const pugi::xml_document& doc) {
    int depth = 0, deepest = 0;
    for (pugi::xml_node n = nextElement(doc, doc, depth); n; n = nextElement(doc, n, depth))
        deepest = std::max(deepest, depth);
    return deepest;
}

std::optional<std::string> parse(std::string_view xml, pugi::xml_document& doc) {
    pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) return "not well-formed XML at byte " + std::to_string(r.offset) + ": " + r.description();
    if (int depth = deepestElement(doc); depth > kMaxDepth)
        return "elements nested " + std::to_string(depth) + " deep, more than " + std::to_string(kMaxDepth);
    return std::nullopt;
}

// Rates and margins are read with the game's own integer reader.
bool isInteger(std::string_view text) { return platform::parseInt(text).has_value(); }

// Elements of that tag anywhere below root, in document order, as the game
// finds them.
template <typename Visit>
void eachElement(const pugi::xml_node& root, std::string_view tag, Visit&& visit) {
    int depth = 0;
    for (pugi::xml_node n = nextElement(root, root, depth); n; n = nextElement(root, n, depth))
        if (tag == n.name()) visit(n);
}

}  // namespace

std::optional<std::string> configurationProblem(std::string_view xml) {
    pugi::xml_document doc;
    if (auto bad = parse(xml, doc)) return bad;
    std::optional<std::string> problem;
    std::set<std::string> slots;
    eachElement(doc, "waku", [&](const pugi::xml_node& waku) {
        if (problem) return;
        std::string name = waku.attribute("name").value();
        if (!slots.insert(name).second) {
            problem = "the slot \"" + name + "\" is given twice";
            return;
        }
        std::string_view margin = waku.attribute("margin").value();
        if (!margin.empty() && !isInteger(margin)) problem = "the slot \"" + name + "\" has a margin that is not a number";
        eachElement(waku, "asp", [&](const pugi::xml_node& asp) {
            if (!problem && !isInteger(asp.attribute("rate").value()))
                problem = "a network of the slot \"" + name + "\" has a rate that is not a number";
        });
    });
    return problem;
}

std::optional<std::string> hintsProblem(std::string_view xml) {
    pugi::xml_document doc;
    if (auto bad = parse(xml, doc)) return bad;
    std::optional<std::string> problem;
    std::set<std::string> ids;
    eachElement(doc, "ヒント", [&](const pugi::xml_node& hint) {
        if (problem) return;
        std::string id = hint.attribute("項目").value();
        if (!ids.insert(id).second) problem = "the hint id \"" + id + "\" is given twice";
    });
    return problem;
}

}  // namespace server
