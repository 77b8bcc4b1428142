// What the server refuses to serve because the game could not read it.
#include <gtest/gtest.h>

#include "server/document_checks.hpp"

using server::configurationProblem;
using server::hintsProblem;

// Documents are passed as text to the two checks, which return nothing when a document may be
// served and a description of the problem otherwise. The tests pair documents that must pass with
// ones that must not, and then go to the limit of nesting. The cases that pass matter as much as
// the others, since they fix what the checks must leave alone.
TEST(DocumentChecks, ConfigurationsTheGameReadsPass) {
    // Repeated and nameless conf elements are accepted, as is an empty margin. A rate only has to
    // be a whole number: 0 and -5 pass as well as 100.
    for (const char* good : {
             "<c/>",
             "<c><conf name='adenable' value='on'/><conf name='adenable' value='off'/><conf value='nameless'/></c>",
             "<c><waku name='a' type='movie'><asp name='nend' rate='100'><param name='k' value='v'/></asp></waku>"
             "<deep><waku name='b' margin=''><asp name='iron' rate='0'/><asp name='x' rate='-5'/></waku></deep></c>",
         })
        EXPECT_EQ(configurationProblem(good), std::nullopt) << good;
}

TEST(DocumentChecks, ConfigurationsTheGameWouldStopAtAreRefused) {
    // Besides broken XML, these fail for a waku name used twice, even at different depths, for a
    // rate that is absent, not a number, led by a space or too large for 32 bits, and for a margin
    // with a fraction.
    for (const char* bad : {
             "",
             "<c>",
             "<c><conf name='a' value='x'></c>",
             "<c><waku name='a'/><x><waku name='a'/></x></c>",
             "<c><waku name='a'><asp name='nend'/></waku></c>",
             "<c><waku name='a'><asp name='nend' rate='fifty'/></waku></c>",
             "<c><waku name='a'><asp name='nend' rate=' 5'/></waku></c>",
             "<c><waku name='a'><asp name='nend' rate='99999999999'/></waku></c>",
             "<c><waku name='a' margin='1.5'><asp name='nend' rate='5'/></waku></c>",
         })
        EXPECT_NE(configurationProblem(bad), std::nullopt) << bad;
}

TEST(DocumentChecks, HintDocumentsNeedEachIdOnce) {
    EXPECT_EQ(hintsProblem("<h><ヒント 項目='1001' ヒント1='a'/><x><ヒント 項目='1002'/></x></h>"), std::nullopt);
    auto twice = hintsProblem("<h><ヒント 項目='1001'/><ヒント 項目='1001'/></h>");
    // Asserted because the next line reads the message, which must name the repeated id.
    ASSERT_NE(twice, std::nullopt);
    EXPECT_NE(twice->find("1001"), std::string::npos);
    // Records without an id are refused too, and do not slip through unnoticed.
    EXPECT_NE(hintsProblem("<h><ヒント ヒント1='no id'/><ヒント ヒント1='nor this'/></h>"), std::nullopt);
    EXPECT_NE(hintsProblem("<h><ヒント 項目='1001'></h>"), std::nullopt);
}

TEST(DocumentChecks, DocumentsNestedPastTheLimitAreRefusedWithoutExhaustingTheStack) {
    auto nested = [](int depth, const char* inner) {
        std::string xml;
        for (int i = 0; i < depth; ++i) xml += "<a>";
        xml += inner;
        for (int i = 0; i < depth; ++i) xml += "</a>";
        return xml;
    };
    // 254 levels plus the waku and the asp make 256, the deepest that passes here. The next check
    // breaks the rate at that same depth.
    EXPECT_EQ(configurationProblem(nested(254, "<waku name='x'><asp name='n' rate='5'/></waku>")), std::nullopt);
    EXPECT_NE(configurationProblem(nested(254, "<waku name='x'><asp name='n' rate='five'/></waku>")), std::nullopt)
        << "the check goes all the way down";
    // 257 is just past the limit. 100,000 is deep enough that a walk calling itself once per level
    // could run out of stack.
    for (int depth : {257, 100'000}) {
        auto problem = configurationProblem(nested(depth, ""));
        ASSERT_NE(problem, std::nullopt) << depth;
        // The message gives the document's true depth, not merely the limit it passed.
        EXPECT_NE(problem->find("nested " + std::to_string(depth) + " deep"), std::string::npos) << *problem;
        EXPECT_NE(hintsProblem(nested(depth, "")), std::nullopt) << depth;
    }
}
