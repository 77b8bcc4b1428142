// XML in the browser's build: the browser's own parser (DOMParser) and its
// XPath, behind the same interface as the native build's XML library. As
// that library does by default, whitespace-only text, comments and
// processing instructions are dropped when a document is read.
#include <emscripten.h>

#include <cstdlib>

#include "platform/backends/web/page_text.hpp"
#include "platform/log.hpp"
#include "platform/xml/xml.hpp"

namespace platform::xml {
namespace {

// Each document is an id in a table of the page; each node of it a handle,
// its index in the document's list of nodes handed out (0: none, 1: the document).
// clang-format off
EM_JS(int, trelm_xml_parse, (const char* text, int length, char** error), {
    var t = globalThis.trelmXml || (globalThis.trelmXml = {docs: new Map(), next: 1});
    var doc = new DOMParser().parseFromString(UTF8ToString(text, length), "application/xml");
    var failed = doc.getElementsByTagNameNS("http://www.w3.org/1999/xhtml", "parsererror");
    if (failed.length > 0 || !doc.documentElement) {
        var why = failed.length > 0 ? failed[0].textContent.trim() : "no document element";
        HEAPU32[error >> 2] = allocateUTF8(why);
        return 0;
    }
    var walker = doc.createTreeWalker(doc, NodeFilter.SHOW_TEXT | NodeFilter.SHOW_COMMENT | NodeFilter.SHOW_PROCESSING_INSTRUCTION);
    var drop = [];
    for (var node = walker.nextNode(); node; node = walker.nextNode())
        if (node.nodeType !== Node.TEXT_NODE || node.nodeValue.trim() === "") drop.push(node);
    drop.forEach(function (d) { d.parentNode.removeChild(d); });
    var id = t.next++;
    t.docs.set(id, {nodes: [null, doc], handles: new Map([[doc, 1]])});
    return id;
});

// Frees the page's table entry, and with it the document's node list and handle map, so no handle
// of that document may be used afterwards; ids are not reused, since parsing only counts up.
EM_JS(void, trelm_xml_release, (int doc), { globalThis.trelmXml.docs.delete(doc); });

// Answers a malloc'd list: its count, then the handles.
EM_JS(unsigned*, trelm_xml_nodes, (int doc, unsigned node, int what, const char* arg), {
    var d = globalThis.trelmXml.docs.get(doc), from = d.nodes[node], found = [];
    if (what === 0) {
        found = Array.from(from.children || from.childNodes).filter(function (c) { return c.nodeType === Node.ELEMENT_NODE; });
    } else if (what === 1) {
        found = Array.from(from.getElementsByTagName(UTF8ToString(arg)));
    } else {
        // The browser throws for a malformed path, and also for one whose result is not a set of
        // nodes, such as count(//a). Both answer 0, which stays distinct from a valid path that
        // finds nothing: that one answers a list whose count is 0.
        try {
            var r = (from.ownerDocument || from).evaluate(UTF8ToString(arg), from, null, XPathResult.ORDERED_NODE_SNAPSHOT_TYPE, null);
            for (var i = 0; i < r.snapshotLength; ++i) found.push(r.snapshotItem(i));
        } catch (e) {
            return 0;
        }
        // Paths can also reach attributes and text; `pathElements` drops those, while `pathNodes`
        // keeps them for Document::value.
        if (what === 2) found = found.filter(function (n) { return n.nodeType === Node.ELEMENT_NODE; });
    }
    var out = _malloc(4 * (found.length + 1));
    HEAPU32[out >> 2] = found.length;
    found.forEach(function (n, i) {
        var h = d.handles.get(n);
        // A node met again keeps its first handle, so equal handles mean the same node. The list
        // starts as [null, doc], so the first new node gets handle 2.
        if (h === undefined) {
            h = d.nodes.length;
            d.nodes.push(n);
            d.handles.set(n, h);
        }
        HEAPU32[(out >> 2) + 1 + i] = h;
    });
    return out;
});

// 0: the element's name; 1: its attribute `arg`; 2: the value a path's first node holds.
EM_JS(char*, trelm_xml_text, (int doc, unsigned node, int what, const char* arg), {
    var n = globalThis.trelmXml.docs.get(doc).nodes[node], text = "";
    if (what === 0) text = n.nodeName;
    else if (what === 1) text = n.getAttribute(UTF8ToString(arg)) || "";
    else if (n.nodeType === Node.ATTRIBUTE_NODE || n.nodeType === Node.TEXT_NODE || n.nodeType === Node.CDATA_SECTION_NODE) text = n.nodeValue;
    return allocateUTF8(text);
});
// clang-format on

enum Lookup { childElements = 0, byTag = 1, pathElements = 2, pathNodes = 3 };

}  // namespace

// Owns one document of the page's table, released when the last holder of the shared tree goes. An
// id of 0 means no document: lookups then find nothing and there is nothing to release.
struct Tree {
    int doc{0};
    Tree() = default;
    explicit Tree(int d) : doc(d) {}
    ~Tree() {
        if (doc) trelm_xml_release(doc);
    }
    // A copy would release the same id on its own destruction and leave the other with an id the
    // page no longer knows.
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;

    // The nodes a lookup finds; none (with an error line) for a path that is not valid.
    std::vector<std::uintptr_t> nodes(std::uintptr_t from, Lookup what, const std::string& arg = {}) const {
        std::vector<std::uintptr_t> out;
        if (!doc || !from) return out;
        unsigned* list = trelm_xml_nodes(doc, static_cast<unsigned>(from), what, arg.c_str());
        if (!list) {
            log::error("XML path \"" + arg + "\" is not valid");
            return out;
        }
        // The first word is the count: a list of {2, 5, 6} yields the handles 5 and 6.
        out.assign(list + 1, list + 1 + list[0]);
        std::free(list);
        return out;
    }
    // `what` follows the numbering of trelm_xml_text, not that of Lookup: 2 here reads a node's
    // value.
    std::string text(std::uintptr_t node, int what, const std::string& arg = {}) const {
        return doc && node ? web::takeText(trelm_xml_text(doc, static_cast<unsigned>(node), what, arg.c_str())) : std::string();
    }
};

namespace {
// Must match the place trelm_xml_parse gives the document in its node list.
constexpr std::uintptr_t documentNode = 1;

std::vector<Node> elements(const std::vector<std::uintptr_t>& handles, auto make) {
    std::vector<Node> out;
    out.reserve(handles.size());
    for (std::uintptr_t h : handles) out.push_back(make(h));
    return out;
}
}  // namespace

std::string Node::name() const { return tree_ ? tree_->text(node_, 0) : std::string(); }

// A missing attribute and an empty one both read as an empty string.
std::string Node::attribute(std::string_view name) const { return tree_ ? tree_->text(node_, 1, std::string(name)) : std::string(); }

std::vector<Node> Node::children() const {
    if (!tree_) return {};
    return elements(tree_->nodes(node_, childElements), [&](std::uintptr_t h) { return Node(tree_, h); });
}

std::vector<Node> Node::descendants(std::string_view tag) const {
    if (!tree_) return {};
    return elements(tree_->nodes(node_, byTag, std::string(tag)), [&](std::uintptr_t h) { return Node(tree_, h); });
}

// A relative path starts at this node, but one beginning with "/" starts at the document. No
// namespace resolver is passed, so a prefixed name such as a:b makes the path invalid.
std::vector<Node> Node::select(std::string_view path) const {
    if (!tree_) return {};
    return elements(tree_->nodes(node_, pathElements, std::string(path)), [&](std::uintptr_t h) { return Node(tree_, h); });
}

// Starting with an empty tree lets the methods below read `tree_->doc` without a null check.
Document::Document() : tree_(std::make_shared<Tree>()) {}

std::string Document::parse(std::string_view text) {
    char* error = nullptr;
    const int doc = trelm_xml_parse(text.data(), static_cast<int>(text.size()), &error);
    // Replaced on failure too: the document then becomes empty instead of keeping its earlier
    // content. Nodes taken from the earlier tree still hold it, so they stay usable.
    tree_ = std::make_shared<Tree>(doc);
    return doc ? std::string() : web::takeText(error);
}

bool Document::empty() const { return tree_->doc == 0; }

Node Document::node() const { return tree_->doc ? Node(tree_, documentNode) : Node(); }

// Only elements count as children, so a doctype ahead of the root element is passed over.
Node Document::root() const {
    auto children = node().children();
    return children.empty() ? Node() : children.front();
}

std::vector<Node> Document::elementsByTagName(std::string_view tag) const { return node().descendants(tag); }

std::vector<Node> Document::select(std::string_view path) const { return node().select(path); }

// Reads the first match in document order. The path has to end at an attribute or text, as in
// /a/@b or /a/text(); one ending at an element gives an empty string, as does one that finds
// nothing.
std::string Document::value(std::string_view path) const {
    auto found = tree_->nodes(documentNode, pathNodes, std::string(path));
    return found.empty() ? std::string() : tree_->text(found.front(), 2);
}

}  // namespace platform::xml
