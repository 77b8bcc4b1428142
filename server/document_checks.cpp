#include "server/document_checks.hpp"

#include <pugixml.hpp>

#include <set>

#include "platform/text_util.hpp"

namespace server {

namespace {

std::optional<std::string> parse(std::string_view xml, pugi::xml_document& doc) {
    pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (r) return std::nullopt;
    return "not well-formed XML at byte " + std::to_string(r.offset) + ": " + r.description();
}

// Rates and margins are read with the game's own integer reader.
bool isInteger(std::string_view text) { return platform::parseInt(text).has_value(); }

// The game skips a slot whose rate lies outside 0 to 100.
bool isRate(std::string_view text) {
    auto rate = platform::parseInt(text);
    return rate && *rate >= 0 && *rate <= 100;
}

// Elements of that tag anywhere below root, in document order, as the game
// finds them.
template <typename Visit>
void eachElement(const pugi::xml_node& root, std::string_view tag, Visit&& visit) {
    for (pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        if (tag == child.name()) visit(child);
        eachElement(child, tag, visit);
    }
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
            if (!problem && !isRate(asp.attribute("rate").value()))
                problem = "a network of the slot \"" + name + "\" has a rate that is not a number from 0 to 100";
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
