// XML documents: tags anywhere in document order, attributes, paths.
#include <gtest/gtest.h>

#include "platform/xml/xml.hpp"
#include "support/world.hpp"

using platform::xml::Document;
using platform::xml::Node;
using testing_support::World;

namespace {

// Small documents are parsed from text and then searched by tag name, by descendant or by path.
// parse returns the error as text, so an empty string means success, and the searches are made on
// the Document or on the Nodes it hands out. This helper reads one attribute from each node of a
// result, so a single comparison checks which nodes were found and in what order. Results that
// find nothing are empty lists or empty text, never an error.
std::vector<std::string> attributes(const std::vector<Node>& nodes, const char* name) {
    std::vector<std::string> out;
    for (auto& n : nodes) out.push_back(n.attribute(name));
    return out;
}

// The same conf name appears at the start and at the end, with others nested in between, and one
// conf has no value. A search that took the top level first, or merged equal names, would give a
// different list.
constexpr std::string_view kConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<data>
  <conf name="adenable" value="on"/>
  <group>
    <conf name="場所" value="研究所"/>
    <waku name="フッター" type="banner">
      <asp name="nend" rate="60"><param name="key" value="k1"/></asp>
      <asp name="iron" rate="40"/>
    </waku>
    <conf name="ジョイント待ち"/>
  </group>
  <conf name="adenable" value="off"/>
</data>)";

TEST(Xml, TagsAreFoundAnywhereInDocumentOrder) {
    Document doc;
    ASSERT_EQ(doc.parse(kConfig), "");
    auto confs = doc.elementsByTagName("conf");
    EXPECT_EQ(attributes(confs, "name"), (std::vector<std::string>{"adenable", "場所", "ジョイント待ち", "adenable"}));
    // A missing attribute reads as empty text.
    EXPECT_EQ(attributes(confs, "value"), (std::vector<std::string>{"on", "研究所", "", "off"}));
    auto waku = doc.elementsByTagName("waku");
    ASSERT_EQ(waku.size(), 1u);
    // The search starts at the waku and goes to any depth: param is found although it lies inside
    // an asp.
    EXPECT_EQ(attributes(waku[0].descendants("asp"), "rate"), (std::vector<std::string>{"60", "40"}));
    EXPECT_EQ(attributes(waku[0].descendants("param"), "value"), (std::vector<std::string>{"k1"}));
    EXPECT_TRUE(doc.elementsByTagName("hint").empty());
}

TEST(Xml, PathsSelectElementsAndValues) {
    Document doc;
    ASSERT_EQ(doc.parse(R"(<root>
        <指示書><bg_altar_f イベント名="届かない" テキスト="一行目"/>text between<line テキスト="二行目"/></指示書>
        <other><x/></other>
        <指示書><last テキスト="三行目"/></指示書>
      </root>)"),
              "");
    // The path is relative to the root element and passes through both 指示書 elements: two children
    // in the first and one in the second.
    auto records = doc.root().select("指示書/*");
    ASSERT_EQ(records.size(), 3u);  // text nodes are not records
    EXPECT_EQ(records[0].name(), "bg_altar_f");
    EXPECT_EQ(attributes(records, "テキスト"), (std::vector<std::string>{"一行目", "二行目", "三行目"}));
    // The line breaks between the elements are not counted as children.
    EXPECT_EQ(doc.root().children().size(), 3u);

    EXPECT_EQ(doc.value("//bg_altar_f/@イベント名"), "届かない");
    EXPECT_EQ(doc.value("//*[@テキスト]/@テキスト"), "一行目");  // the first in document order
    EXPECT_EQ(doc.value("//指示書"), "");                        // elements carry no value
    EXPECT_EQ(doc.value("//nothing/@here"), "");
}

TEST(Xml, BrokenInputIsAnErrorNotACrash) {
    World w;  // the log
    Document doc;
    // A good document comes first, so that the failures below have something to clear away. The b
    // element looked for after each failure was part of it.
    ASSERT_EQ(doc.parse("<a><b/></a>"), "");
    struct Case {
        std::string_view text;
        std::string_view error;
    };
    for (auto c : {Case{"", "No document element found"}, Case{"<a><b></a>", "Start-end tags mismatch"},
                   Case{"not xml", "No document element found"}}) {
        SCOPED_TRACE(std::string(c.text));
        std::string error = doc.parse(c.text);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_NE(error.find("at offset"), std::string::npos);
        EXPECT_TRUE(doc.empty());  // a failed parse leaves nothing behind
        EXPECT_FALSE(doc.root());
        EXPECT_TRUE(doc.elementsByTagName("b").empty());
    }
    // The document is sound again, so the empty results below can only come from the broken paths.
    ASSERT_EQ(doc.parse("<a><b/></a>"), "");
    // A path that cannot be read selects nothing and leaves a line in the log, which is checked at
    // the end.
    EXPECT_TRUE(doc.select("//b[").empty());
    EXPECT_EQ(doc.value("]["), "");
    EXPECT_TRUE(World::logged("XML path \"//b[\" is not valid"));
}

TEST(Xml, NodesKeepTheirDocumentAlive) {
    Node kept;
    {
        Document doc;
        ASSERT_EQ(doc.parse("<a><b name='x'/></a>"), "");
        // The node outlives the Document declared in this block. It has to share ownership of the
        // parsed tree, or the read after the block would touch freed memory.
        kept = doc.elementsByTagName("b").front();
    }
    EXPECT_EQ(kept.attribute("name"), "x");
}

}  // namespace
