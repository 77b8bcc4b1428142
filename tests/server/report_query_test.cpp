// Report queries: what the game sends is taken, anything else refused.
#include <gtest/gtest.h>

#include "server/query_text.hpp"
#include "server/report_query.hpp"

using server::checkReport;
using server::QueryParams;
using server::Refusal;
using server::Report;
using server::ReportKind;

namespace {

const std::string kDevice = "0123456789abcdef0123456789abcdef";

QueryParams startQuery() { return {{"os", "android"}, {"version", "100"}, {"aid", "10060"}, {"u", kDevice}}; }
QueryParams clearQuery(const std::string& stage) {
    QueryParams q = startQuery();
    q.emplace("last_clear_stage", stage);
    return q;
}
QueryParams with(QueryParams q, const std::string& key, const std::string& value) {
    q.erase(key);
    q.emplace(key, value);
    return q;
}
QueryParams without(QueryParams q, const std::string& key) {
    q.erase(key);
    return q;
}

}  // namespace

TEST(ReportQuery, TakesWhatTheGameSends) {
    auto start = checkReport(ReportKind::start, startQuery());
    ASSERT_TRUE(std::holds_alternative<Report>(start));
    EXPECT_EQ(std::get<Report>(start).device, kDevice);
    for (int stage = 1; stage <= 5; ++stage) {
        auto clear = checkReport(ReportKind::clear, clearQuery(std::to_string(stage)));
        ASSERT_TRUE(std::holds_alternative<Report>(clear)) << stage;
        EXPECT_EQ(std::get<Report>(clear).stage, stage);
        EXPECT_EQ(std::get<Report>(clear).kind, ReportKind::clear);
    }
}

TEST(ReportQuery, RefusesMalformedAndHostileQueries) {
    std::string tooLong = kDevice + "0";
    struct Case {
        const char* what;
        ReportKind kind;
        QueryParams query;
    };
    QueryParams twice = startQuery();
    twice.emplace("u", kDevice);
    const Case cases[] = {
        {"empty query", ReportKind::start, {}},
        {"no os", ReportKind::start, without(startQuery(), "os")},
        {"other os", ReportKind::start, with(startQuery(), "os", "ios")},
        {"os in capitals", ReportKind::start, with(startQuery(), "os", "Android")},
        {"other version", ReportKind::start, with(startQuery(), "version", "101")},
        {"version with a space", ReportKind::start, with(startQuery(), "version", "100 ")},
        {"other aid", ReportKind::start, with(startQuery(), "aid", "10061")},
        {"no u", ReportKind::start, without(startQuery(), "u")},
        {"empty u", ReportKind::start, with(startQuery(), "u", "")},
        {"u too short", ReportKind::start, with(startQuery(), "u", kDevice.substr(1))},
        {"u too long", ReportKind::start, with(startQuery(), "u", tooLong)},
        {"u in capitals", ReportKind::start, with(startQuery(), "u", "0123456789ABCDEF0123456789ABCDEF")},
        {"u with dashes", ReportKind::start, with(startQuery(), "u", "01234567-89ab-cdef-0123-456789abcd")},
        {"u not hexadecimal", ReportKind::start, with(startQuery(), "u", "0123456789abcdef0123456789abcdeg")},
        {"u with SQL", ReportKind::start, with(startQuery(), "u", "x'); DROP TABLE starts; --0123456")},
        {"u with a NUL", ReportKind::start, with(startQuery(), "u", std::string("0123456789abcdef\0" "123456789abcdef", 32))},
        {"u with a path", ReportKind::start, with(startQuery(), "u", "../../../../../../etc/passwd00000")},
        {"u given twice", ReportKind::start, twice},
        {"unknown parameter", ReportKind::start, with(startQuery(), "file", "/etc/passwd")},
        {"stage on a start report", ReportKind::start, with(startQuery(), "last_clear_stage", "1")},
        {"no stage", ReportKind::clear, startQuery()},
        {"stage 0", ReportKind::clear, clearQuery("0")},
        {"stage 6", ReportKind::clear, clearQuery("6")},
        {"stage 01", ReportKind::clear, clearQuery("01")},
        {"stage -1", ReportKind::clear, clearQuery("-1")},
        {"stage +1", ReportKind::clear, clearQuery("+1")},
        {"stage 1.0", ReportKind::clear, clearQuery("1.0")},
        {"stage empty", ReportKind::clear, clearQuery("")},
        {"stage huge", ReportKind::clear, clearQuery("99999999999999999999")},
        {"stage in words", ReportKind::clear, clearQuery("one")},
    };
    for (const Case& c : cases) {
        auto r = checkReport(c.kind, c.query);
        ASSERT_TRUE(std::holds_alternative<Refusal>(r)) << c.what;
        EXPECT_FALSE(std::get<Refusal>(r).reason.empty()) << c.what;
    }
}

TEST(ReportQuery, ARefusalNeverEchoesTheValueItRefused) {
    auto r = checkReport(ReportKind::start, with(startQuery(), "u", "<script>alert(1)</script>0000000"));
    ASSERT_TRUE(std::holds_alternative<Refusal>(r));
    EXPECT_EQ(std::get<Refusal>(r).reason.find("script"), std::string::npos);
    auto unknown = checkReport(ReportKind::start, with(startQuery(), "<b>", "1"));
    ASSERT_TRUE(std::holds_alternative<Refusal>(unknown));
    EXPECT_EQ(std::get<Refusal>(unknown).reason.find("<b>"), std::string::npos);
}

TEST(ReportQuery, TheQueryTextIsSplitAsSentKeepingEveryRepeat) {
    auto q = server::parseQuery("/trelm/i.php?os=android&u=a%62c&u=a%62c&k=a+b&flag&e=");
    ASSERT_TRUE(q);
    EXPECT_EQ(q->count("u"), 2u);
    EXPECT_EQ(q->find("u")->second, "abc");
    EXPECT_EQ(q->find("k")->second, "a b");
    EXPECT_EQ(q->find("flag")->second, "");
    EXPECT_EQ(q->find("e")->second, "");
    EXPECT_TRUE(server::parseQuery("/trelm/i.php")->empty());
    EXPECT_TRUE(server::parseQuery("/trelm/i.php?")->empty());
    for (const char* bad : {"/x?a=1&&b=2", "/x?&a=1", "/x?a=1&", "/x?a=%", "/x?a=%4", "/x?a=%zz", "/x?%=1"})
        EXPECT_FALSE(server::parseQuery(bad)) << bad;
}
