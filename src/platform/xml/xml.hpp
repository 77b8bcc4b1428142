#pragma once
// XML documents for the server's configuration and hints and the packaged
// dialogue script: elements by tag name anywhere in document order,
// attributes (a missing one reads as empty text) and path selection.
//
// A Document and every Node taken from it share one tree: copies of a
// Document are the same document, and a Node keeps its tree alive.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::xml {

struct Tree;

class Node {
public:
    Node() = default;
    explicit operator bool() const { return node_ != 0; }

    std::string name() const;
    // The attribute's text; "" when the element has no such attribute.
    std::string attribute(std::string_view name) const;
    // The element's child elements in document order.
    std::vector<Node> children() const;
    // Elements below this one with that tag, in document order.
    std::vector<Node> descendants(std::string_view tag) const;
    // The elements a path selects from this node ("指示書/*", "//conf");
    // a broken path logs an error line and selects nothing.
    std::vector<Node> select(std::string_view path) const;

private:
    friend class Document;
    Node(std::shared_ptr<const Tree> tree, std::uintptr_t node) : tree_(std::move(tree)), node_(node) {}
    std::shared_ptr<const Tree> tree_;
    // The parser's handle of the node: the XML library's (xml.cpp), or the
    // browser's in the web build (backends/web); 0 for none.
    std::uintptr_t node_{0};
};

class Document {
public:
    Document();  // empty: no root, every lookup finds nothing

    // Parses UTF-8 text, replacing what the document held. Answers the
    // parser's error (with its byte offset), or "" on success; on failure
    // the document is empty.
    std::string parse(std::string_view text);
    bool empty() const;

    // The document element.
    Node root() const;
    // Every element with that tag anywhere in the document, in document order.
    std::vector<Node> elementsByTagName(std::string_view tag) const;
    // The elements a path selects from the document.
    std::vector<Node> select(std::string_view path) const;
    // The text of the first node a path selects: an attribute's or a text
    // node's value; "" for an element (elements carry no value) or nothing.
    std::string value(std::string_view path) const;

private:
    Node node() const;
    std::shared_ptr<Tree> tree_;
};

}  // namespace platform::xml
