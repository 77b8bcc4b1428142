// The only place that knows the XML library.
#include "platform/xml/xml.hpp"

#include <pugixml.hpp>

#include "platform/log.hpp"

namespace platform::xml {

// Shared by a document and the nodes taken from it, so a node keeps its tree alive after the
// document is gone or has parsed something else.
struct Tree {
    pugi::xml_document doc;
};

namespace {

// A node is carried as the library's internal pointer in integer form. Zero makes a null node,
// whose name and attributes read as empty text.
pugi::xml_node nodeOf(std::uintptr_t handle) { return pugi::xml_node(reinterpret_cast<pugi::xml_node_struct*>(handle)); }
std::uintptr_t handleOf(const pugi::xml_node& n) { return reinterpret_cast<std::uintptr_t>(n.internal_object()); }

// Runs a path on a node; a path the library cannot compile logs and selects nothing.
pugi::xpath_node_set run(const pugi::xml_node& from, std::string_view path) {
    try {
        // The library wants a terminated string, which a view does not promise.
        pugi::xpath_node_set set = from.select_nodes(std::string(path).c_str());
        set.sort();  // document order
        return set;
    } catch (const pugi::xpath_exception& e) {
        log::error("XML path \"" + std::string(path) + "\" is not valid: " + e.what());
        return {};
    }
}

}  // namespace

// ---- Node ------------------------------------------------------------------------

std::string Node::name() const { return nodeOf(node_).name(); }

// A missing attribute and an empty one both give "".
std::string Node::attribute(std::string_view name) const {
    return nodeOf(node_).attribute(std::string(name).c_str()).value();
}

// Direct child elements only; text and comments are passed over.
std::vector<Node> Node::children() const {
    std::vector<Node> out;
    for (pugi::xml_node c : nodeOf(node_).children())
        if (c.type() == pugi::node_element) out.push_back(Node(tree_, handleOf(c)));
    return out;
}

// Walks the whole subtree in document order, without the starting node itself. The walker is a
// local class so that it may use Node's constructor as this method does.
std::vector<Node> Node::descendants(std::string_view tag) const {
    std::vector<Node> out;
    struct Walker : pugi::xml_tree_walker {
        std::string_view tag;
        const std::shared_ptr<const Tree>* tree;
        std::vector<Node>* out;
        bool for_each(pugi::xml_node& n) override {
            if (n.type() == pugi::node_element && n.name() == tag) out->push_back(Node(*tree, handleOf(n)));
            // Returning false would end the walk at the first match.
            return true;
        }
    } walker;
    walker.tag = tag;
    walker.tree = &tree_;
    walker.out = &out;
    if (node_) nodeOf(node_).traverse(walker);
    return out;
}

std::vector<Node> Node::select(std::string_view path) const {
    std::vector<Node> out;
    if (!node_) return out;
    // Matches that are attributes or text are dropped, so "a/@id" selects nothing here;
    // Document::value reads those.
    for (const pugi::xpath_node& x : run(nodeOf(node_), path))
        if (x.node() && !x.attribute() && x.node().type() == pugi::node_element) out.push_back(Node(tree_, handleOf(x.node())));
    return out;
}

// ---- Document ----------------------------------------------------------------------

Document::Document() : tree_(std::make_shared<Tree>()) {}

std::string Document::parse(std::string_view text) {
    // Parsed into a new tree, never into the old one, which existing nodes may still point into.
    auto fresh = std::make_shared<Tree>();
    pugi::xml_parse_result r = fresh->doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!r) {
        // A failed parse leaves an empty document, not the previous one or the part read before
        // the error.
        tree_ = std::make_shared<Tree>();
        return std::string(r.description()) + " at offset " + std::to_string(r.offset);
    }
    tree_ = std::move(fresh);
    return {};
}

bool Document::empty() const { return !tree_->doc.document_element(); }

// The node above the root element, so searches from it can match the root too.
Node Document::node() const { return Node(tree_, handleOf(tree_->doc)); }

Node Document::root() const {
    pugi::xml_node r = tree_->doc.document_element();
    return r ? Node(tree_, handleOf(r)) : Node();
}

std::vector<Node> Document::elementsByTagName(std::string_view tag) const { return node().descendants(tag); }

std::vector<Node> Document::select(std::string_view path) const { return node().select(path); }

// Only the first match in document order counts. For <a id="7">x</a>, "/a/@id" gives "7" and
// "/a/text()" gives "x", but "/a" gives "" because an element has no value of its own.
std::string Document::value(std::string_view path) const {
    for (const pugi::xpath_node& x : run(tree_->doc, path)) {
        if (x.attribute()) return x.attribute().value();
        if (x.node().type() == pugi::node_pcdata || x.node().type() == pugi::node_cdata) return x.node().value();
        return {};
    }
    return {};
}

}  // namespace platform::xml
