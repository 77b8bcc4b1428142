// Two servers on one PostgreSQL database: every report stored once whichever
// server took it, the same figures from both, and the database lost and
// found again while they run.
#include <gtest/gtest.h>
#include <httplib.h>
#include <libpq-fe.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

#include "postgres_cluster.hpp"
#include "server_process.hpp"
#include "support/temp_dir.hpp"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using server_testing::readFile;
using server_testing::ServerProcess;

namespace {

const std::string kGame = "os=android&version=100&aid=10060";

// Eight hex digits for the client and twenty-four for the counter make 32 characters, which with
// the terminator fill the 33-byte buffer exactly. deviceId(9, 1) is "00000009", then 23 zeros and
// a 1, so ids with different client numbers never meet.
std::string deviceId(int client, int n) {
    char u[33];
    std::snprintf(u, sizeof u, "%08x%024x", client, n);
    return u;
}

class SharedDatabaseTest : public ::testing::Test {
protected:
    // Both servers get the same connection string, which is what makes them share a database. Each
    // writes to its own .err file, quoted when its port stays 0. A failed ASSERT here keeps the
    // test body from running, so the bodies can index servers_ 0 and 1 without checking.
    void SetUp() override {
        ASSERT_TRUE(cluster_.ok()) << cluster_.log();
        db_ = cluster_.newDatabase();
        ASSERT_FALSE(db_.empty());
        for (int i = 0; i < 2; ++i) {
            servers_.push_back(std::make_unique<ServerProcess>(std::vector<std::string>{"--db", db_},
                                                               dir / ("server" + std::to_string(i) + ".err")));
            ASSERT_NE(servers_.back()->port(), 0) << readFile(dir / ("server" + std::to_string(i) + ".err"));
        }
    }
    // Answers -1 when no HTTP response came at all, so a refused connection or a timeout never
    // passes for a status code.
    int status(int server, const std::string& target) {
        httplib::Client c("127.0.0.1", servers_[static_cast<size_t>(server)]->port());
        c.set_read_timeout(5);
        auto r = c.Get(target);
        return r ? r->status : -1;
    }
    // How many times each device's start is stored.
    std::map<std::string, int> storedStarts() {
        // Asks PostgreSQL directly rather than through a server, so the counts don't depend on the
        // code under test. A failed query has no rows and gives an empty map, which the callers'
        // checks on expected devices then report.
        std::map<std::string, int> counts;
        PGconn* conn = PQconnectdb(db_.c_str());
        PGresult* r = PQexec(conn, "SELECT device, COUNT(*) FROM starts GROUP BY device");
        for (int i = 0; i < PQntuples(r); ++i) counts[PQgetvalue(r, i, 0)] = std::atoi(PQgetvalue(r, i, 1));
        PQclear(r);
        PQfinish(conn);
        return counts;
    }

    // Members are destroyed in reverse order: the server handles go first, then the cluster they
    // connect to, and last the directory that holds their output.
    test_support::TempDir dir;
    server_testing::PostgresCluster cluster_;
    std::string db_;
    std::vector<std::unique_ptr<ServerProcess>> servers_;
};

}  // namespace

TEST_F(SharedDatabaseTest, ReportsThroughTwoServersAreStoredOnceAndCountedAlike) {
    // Even n goes to server 0 and odd n to server 1, ten devices each. The stage n % 5 + 1 runs
    // from 1 to 5, so the 20 devices put four on each stage.
    for (int n = 0; n < 20; ++n) {
        EXPECT_EQ(status(n % 2, "/trelm/i.php?" + kGame + "&u=" + deviceId(0, n)), 200);
        EXPECT_EQ(status(n % 2, "/trelm/stage.php?" + kGame + "&u=" + deviceId(0, n) + "&last_clear_stage=" + std::to_string(n % 5 + 1)),
                  200);
    }
    auto figures = [&](int server) {
        httplib::Client c("127.0.0.1", servers_[static_cast<size_t>(server)]->port());
        auto r = c.Get("/stats");
        return r ? r->body : std::string();
    };
    // The five fours are the even spread of 20 devices over five stages. Server 0 took only half
    // of the reports itself, so the full totals show that it counts from the shared database.
    EXPECT_NE(figures(0).find("<td>20</td><td>20</td><td>4</td><td>4</td><td>4</td><td>4</td><td>4</td>"), std::string::npos)
        << figures(0);
    EXPECT_EQ(figures(0), figures(1));
    auto stored = storedStarts();
    EXPECT_EQ(stored.size(), 20u);
    for (const auto& [device, times] : stored) EXPECT_EQ(times, 1) << device;
}

// Clients load both servers while the database stops and starts again: a
// report answered 200 is stored exactly once, one answered 503 at most once
// (the loss may come between its commit and its answer), and the documents
// are served all along.
TEST_F(SharedDatabaseTest, TheDatabaseLostAndFoundAgainWhileTheServersRun) {
    std::atomic<bool> running{true};
    // Guards answered200 and statuses, which all four client threads write. Once the threads are
    // joined the test reads both without it.
    std::mutex mutex;
    std::vector<std::string> answered200;
    std::map<int, int> statuses;
    std::vector<std::thread> clients;
    // The client number is captured by value because the loop variable changes while the threads
    // run; everything else is shared by reference. Clients 1 and 3 load server 1, clients 2 and 4
    // server 0.
    for (int client = 1; client <= 4; ++client) clients.emplace_back([&, client] {
        httplib::Client c("127.0.0.1", servers_[static_cast<size_t>(client % 2)]->port());
        c.set_read_timeout(5);
        // Each request carries a new id and none is sent again by this loop, so a device stored
        // twice can't be put down to the test repeating itself.
        for (int n = 0; running; ++n) {
            std::string u = deviceId(client, n);
            auto r = c.Get("/trelm/i.php?" + kGame + "&u=" + u);
            std::lock_guard lock(mutex);
            ++statuses[r ? r->status : -1];
            if (r && r->status == 200) answered200.push_back(u);
        }
    });
    auto count = [&](int s) {
        std::lock_guard lock(mutex);
        return statuses[s];
    };
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(cluster_.stop());
    // Lets requests already under way at the stop finish before the count is taken; otherwise a
    // late 200 would look like one given without a database.
    std::this_thread::sleep_for(300ms);
    int okWhileDown = count(200);
    // Client number 9 belongs to none of the four threads, so these two ids are sent only here,
    // during the outage, and the end of the test can demand that neither was stored.
    for (int server : {0, 1}) {
        EXPECT_EQ(status(server, "/trelm/i.php?" + kGame + "&u=" + deviceId(9, server)), 503);
        EXPECT_EQ(status(server, "/trelm/c.php?" + kGame), 200);
        EXPECT_EQ(status(server, "/trelm/h.php?" + kGame), 200);
    }
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(count(200), okWhileDown) << "nothing answered 200 while the database is down";
    ASSERT_TRUE(cluster_.start());
    int okBack = count(200);
    // Polls for up to 100 waits of 50 ms, about five seconds, and leaves early once 100 more
    // reports have been answered 200.
    for (int i = 0; i < 100 && count(200) < okBack + 100; ++i) std::this_thread::sleep_for(50ms);
    running = false;
    for (auto& c : clients) c.join();

    EXPECT_GT(okWhileDown, 0);
    EXPECT_GE(count(200), okBack + 100) << "stored again without a restart";
    EXPECT_GT(count(503), 0);
    // A request that got no response is counted under -1 and fails here: the servers must keep
    // answering, if only with 503, throughout the outage.
    for (const auto& [s, n] : statuses) EXPECT_TRUE(s == 200 || s == 503) << n << " reports answered " << s;
    auto stored = storedStarts();
    for (const std::string& u : answered200) EXPECT_EQ(stored[u], 1) << u;
    for (const auto& [device, times] : stored) EXPECT_LE(times, 1) << device;
    EXPECT_EQ(stored.count(deviceId(9, 0)) + stored.count(deviceId(9, 1)), 0u);

    for (int i = 0; i < 2; ++i) {
        // Joins the server's first line with its error file, so the password is looked for in
        // both, and the outage must have been mentioned by each server.
        std::string said = servers_[static_cast<size_t>(i)]->firstLine() + readFile(dir / ("server" + std::to_string(i) + ".err"));
        EXPECT_EQ(said.find(cluster_.password()), std::string::npos) << said;
        EXPECT_NE(said.find("lost the database"), std::string::npos) << said;
    }
}
