// The report stores, SQLite and PostgreSQL alike: every report kept, counted
// on its day, across restarts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "postgres_cluster.hpp"
#include "server/report_store.hpp"
#include "server/sqlite.hpp"
#include "support/temp_dir.hpp"

using server::ReportStore;
using namespace std::chrono;

namespace {

const std::string kA = "0123456789abcdef0123456789abcdef";
const std::string kB = "fedcba9876543210fedcba9876543210";

enum class Kind { sqlite, postgres };
std::string nameOf(Kind k) { return k == Kind::sqlite ? "SQLite" : "PostgreSQL"; }
void PrintTo(Kind k, std::ostream* out) { *out << nameOf(k); }

// Days are counted in the server's local time; the tests fix it to UTC.
class ReportStoreTest : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        if (GetParam() == Kind::sqlite) {
            db_ = (dir / "reports.db").string();
            return;
        }
        cluster_ = std::make_unique<server_testing::PostgresCluster>();
        ASSERT_TRUE(cluster_->ok()) << cluster_->log();
        db_ = cluster_->newDatabase();
        ASSERT_FALSE(db_.empty());
    }
    std::unique_ptr<ReportStore> open() { return server::openReportStore(db_); }
    static ReportStore::Clock::time_point at(int day, int hour) {
        return ReportStore::Clock::time_point(sys_days(year_month_day(2024y / 3 / day)).time_since_epoch() + hours(hour));
    }
    test_support::TempDir dir;
    std::unique_ptr<server_testing::PostgresCluster> cluster_;
    std::string db_;
};

}  // namespace

TEST_P(ReportStoreTest, CountsStartsDevicesAndClearsPerStagePerDayNewestFirst) {
    auto store = open();
    store->addStart(kA, at(1, 23));
    store->addStart(kA, at(1, 1));
    store->addStart(kB, at(1, 12));
    store->addClear(kA, 1, at(1, 13));
    store->addClear(kA, 1, at(1, 14));
    store->addClear(kB, 5, at(1, 15));
    store->addClear(kA, 2, at(2, 0));  // a day with clears and no start

    auto days = store->daily();
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].day, "2024-03-02");
    EXPECT_EQ(days[0].starts, 0);
    EXPECT_EQ(days[0].clears, (std::array<std::int64_t, 5>{0, 1, 0, 0, 0}));
    EXPECT_EQ(days[1].day, "2024-03-01");
    EXPECT_EQ(days[1].starts, 3);
    EXPECT_EQ(days[1].devices, 2);
    EXPECT_EQ(days[1].clears, (std::array<std::int64_t, 5>{2, 0, 0, 0, 1}));
}

TEST_P(ReportStoreTest, DaysFollowTheServersTimeZone) {
    setenv("TZ", "JST-9", 1);
    tzset();
    auto store = open();
    store->addStart(kA, at(1, 16));  // 01:00 on the 2nd in Japan
    auto days = store->daily();
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].day, "2024-03-02");
}

TEST_P(ReportStoreTest, ReportsOutliveTheServerAndTextIsStoredAsText) {
    const std::string quoted = "a'); DROP TABLE starts; --";
    {
        auto store = open();
        store->addStart(kA, at(5, 10));
        store->addStart(quoted, at(5, 11));
        store->addClear(quoted, 3, at(5, 12));
    }
    auto again = open();
    again->addStart(kB, at(5, 13));
    auto days = again->daily();
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].starts, 3);
    EXPECT_EQ(days[0].devices, 3);
    EXPECT_EQ(days[0].clears[2], 1);
}

INSTANTIATE_TEST_SUITE_P(Stores, ReportStoreTest, ::testing::Values(Kind::sqlite, Kind::postgres),
                         [](const auto& info) { return nameOf(info.param); });

TEST(ReportStoreOpening, AStoreThatCannotBeOpenedIsAnErrorNotACrash) {
    test_support::TempDir dir;
    {
        std::FILE* f = std::fopen((dir / "junk.db").c_str(), "wb");
        std::fputs("this is not an SQLite database, and it is long enough to look like a header", f);
        std::fclose(f);
    }
    EXPECT_THROW(server::openReportStore((dir / "junk.db").string()), server::sqlite::Error);
    EXPECT_THROW(server::openReportStore((dir / "no/such/folder/reports.db").string()), server::sqlite::Error);
    EXPECT_THROW(server::openReportStore("postgresql://trelm:secret@127.0.0.1:9/none"), std::runtime_error);
    try {
        server::openReportStore("postgresql://trelm:hunter2@127.0.0.1:9/none?nonsense=1");
        ADD_FAILURE() << "an unknown URI parameter is refused";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()).find("hunter2"), std::string::npos) << e.what();
    }
}
