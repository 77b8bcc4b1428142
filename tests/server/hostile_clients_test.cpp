// Clients that would stall or swell a server: idle, slow and half-sent
// connections, header floods, pipelines, and more connections than allowed.
// A good request is answered through all of them.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/resource.h>

#include <fstream>
#include <memory>
#include <thread>

#include "raw_client.hpp"
#include "server_process.hpp"
#include "support/temp_dir.hpp"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using server_testing::RawClient;
using server_testing::ServerProcess;
using server_testing::statusesOf;

namespace {

const fs::path kContent = TRELM_CONTENT_DIR;
// The empty line completes the request. Without "Connection: close", HTTP/1.1 leaves the
// connection open afterwards, which the "silent after an answer" case depends on.
const std::string kGoodRequest = "GET /trelm/c.php?os=android&version=100&aid=10060 HTTP/1.1\r\nHost: game\r\n\r\n";

// Each test calls startServer itself, with the limits it needs, before it uses any other helper:
// they all read server_.
class HostileClientsTest : public ::testing::Test {
protected:
    // Many systems allow a process 1,024 open files unless it asks for more.
    static void SetUpTestSuite() {
        // Raises the soft limit to 4096 or the hard limit, whichever is less, and never lowers it:
        // 1024 under a high hard limit becomes 4096, while 8192 stays. One test holds 1,200
        // sockets at once, and a server process started later inherits the limit.
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = std::max(limit.rlim_cur, std::min<rlim_t>(limit.rlim_max, 4096));
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    void startServer(std::vector<std::string> extra = {}) {
        // Two threads are far fewer than the stalled connections, so a server that gave each
        // connection a thread would have none left for the good request.
        std::vector<std::string> args{"--db", (dir / "reports.db").string(), "--threads", "2"};
        args.insert(args.end(), extra.begin(), extra.end());
        server_ = std::make_unique<ServerProcess>(args, dir / "stderr.txt");
        ASSERT_NE(server_->port(), 0) << server_->firstLine();
    }
    // A good request on a fresh connection: its status and how long it took.
    std::pair<int, std::chrono::milliseconds> goodRequest() {
        // The clock starts before the connection is made, so time spent waiting to be accepted
        // counts as well.
        auto begin = std::chrono::steady_clock::now();
        httplib::Client client("127.0.0.1", server_->port());
        client.set_connection_timeout(5);
        client.set_read_timeout(5);
        auto r = client.Get("/trelm/c.php?os=android&version=100&aid=10060");
        auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
        // -1 stands for no answer at all, which no expected status equals.
        return {r ? r->status : -1, took};
    }
    long residentKiB() {
        std::ifstream status("/proc/" + std::to_string(server_->pid()) + "/status");
        std::string line;
        // The kernel's line looks like "VmRSS:    5120 kB"; stol skips the blanks and stops at the
        // unit, giving 5120. The result is -1 if the line is not found.
        while (std::getline(status, line))
            if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
        return -1;
    }
    // The connections stay open as long as the caller keeps the returned vector, because each
    // RawClient closes its socket when destroyed. With an empty first, nothing is sent.
    std::vector<std::unique_ptr<RawClient>> open(int n, std::string_view first = {}) {
        std::vector<std::unique_ptr<RawClient>> clients;
        for (int i = 0; i < n; ++i) {
            clients.push_back(std::make_unique<RawClient>(server_->port()));
            EXPECT_TRUE(clients.back()->connected());
            if (!first.empty()) clients.back()->send(first);
        }
        return clients;
    }

    // Declared before server_ and so destroyed after it: the folder with the database and the
    // error output outlives the server object.
    test_support::TempDir dir;
    std::unique_ptr<ServerProcess> server_;
};

}  // namespace

TEST_F(HostileClientsTest, IdleAndSlowHeaderConnectionsDoNotHoldUpAGoodRequest) {
    startServer();
    auto idle = open(1000);
    // The text stops inside a header value, so each further "a" only lengthens X-Slow and the
    // header stays unfinished.
    auto slow = open(200, "GET /trelm/c.php HTTP/1.1\r\nHost: game\r\nX-Slow: ");
    for (int round = 0; round < 3; ++round) {
        for (auto& s : slow) s->send("a");  // a byte now and then, never the whole header
        auto [status, took] = goodRequest();
        EXPECT_EQ(status, 200);
        EXPECT_LT(took, 1s) << "round " << round;
        std::this_thread::sleep_for(100ms);
    }
}

TEST_F(HostileClientsTest, ConnectionsThatDoNotSendAWholeRequestInTimeAreClosed) {
    // Both timeouts lie between the 200 ms and the 3 s checked below, so one pair of bounds serves
    // all three cases.
    startServer({"--header-timeout", "0.3", "--idle-timeout", "0.6"});
    struct Case {
        const char* what;
        std::string sent;
    };
    // Sending the empty string succeeds without a byte leaving. In the last case closedWithin
    // reads past the answer and goes on waiting for the close.
    for (const Case& c : {Case{"silent from the start", ""},
                          Case{"a header never finished", "GET /trelm/c.php HTTP/1.1\r\nHost: game\r\n"},
                          Case{"silent after an answer", kGoodRequest}}) {
        RawClient client(server_->port());
        ASSERT_TRUE(client.send(c.sent)) << c.what;
        auto begin = std::chrono::steady_clock::now();
        EXPECT_TRUE(client.closedWithin(3s)) << c.what;
        EXPECT_GT(std::chrono::steady_clock::now() - begin, 200ms) << c.what << ": not before its time";
    }
    EXPECT_EQ(goodRequest().first, 200);
}

TEST_F(HostileClientsTest, AHeaderFloodIsCutAtTheLimitAndItsMemoryGivenBack) {
    startServer();
    // One request is answered before the first measurement, so that memory taken up on first use
    // is not counted as growth.
    EXPECT_EQ(goodRequest().first, 200);
    long before = residentKiB();
    for (int round = 0; round < 3; ++round) {
        std::vector<std::thread> floods;
        std::atomic<int> refused{0};
        for (int i = 0; i < 20; ++i) floods.emplace_back([&] {
            RawClient flood(server_->port());
            flood.send("GET /trelm/c.php HTTP/1.1\r\nHost: game\r\n");
            // Each line is 111 bytes: 9 for the name, 100 for the value and 2 for the line end.
            // Many are needed to reach a limit.
            const std::string line = "X-Flood: " + std::string(100, 'f') + "\r\n";
            auto deadline = std::chrono::steady_clock::now() + 5s;
            while (std::chrono::steady_clock::now() < deadline && flood.send(line)) {
                // Waiting 0 ms only looks whether an answer has come, so the flood is not slowed.
                // A thread ends on an answer, a failed send or the deadline, and only a single 431
                // counts as refused.
                std::string answer = flood.receive(0ms);
                if (!answer.empty()) {
                    if (statusesOf(answer) == std::vector<int>{431}) ++refused;
                    break;
                }
            }
        });
        for (auto& f : floods) f.join();
        EXPECT_EQ(refused.load(), 20) << "round " << round;
    }
    EXPECT_EQ(goodRequest().first, 200);
    EXPECT_LT(residentKiB() - before, 8 * 1024) << "KiB held after the floods, from " << before;
}

TEST_F(HostileClientsTest, RequestsPastTheLimitsAreRefusedWithTheirStatus) {
    startServer({"--max-header-fields", "20", "--max-header-bytes", "2048"});
    std::string manyFields, bigField = "X-Big: " + std::string(3000, 'b') + "\r\n";
    // These are 21 fields, X-0 to X-20, one more than the limit of 20.
    for (int i = 0; i < 21; ++i) manyFields += "X-" + std::to_string(i) + ": 1\r\n";
    struct Case {
        const char* what;
        std::string request;
        int status;
    };
    for (const Case& c : {
             // Cutting at "X-1:" drops X-0 and leaves X-1 to X-20, exactly the 20 allowed, so the
             // limit is tested from both sides.
             Case{"twenty fields", "GET /stats HTTP/1.1\r\n" + manyFields.substr(manyFields.find("X-1:")) + "\r\n", 200},
             Case{"too many fields", "GET /stats HTTP/1.1\r\n" + manyFields + "\r\n", 431},
             Case{"a field too big", "GET /stats HTTP/1.1\r\n" + bigField + "\r\n", 431},
             Case{"a request line too long", "GET /trelm/c.php?" + std::string(3000, 'q') + " HTTP/1.1\r\n\r\n", 431},
             Case{"a GET with a body", "GET /trelm/c.php HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello", 400},
             Case{"a GET with a chunked body", "GET /trelm/c.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", 400},
             Case{"not HTTP", "HELLO THERE\r\n\r\n", 400},
             Case{"a report posted with a body", "POST /trelm/i.php HTTP/1.1\r\nContent-Length: 2\r\n\r\nu=", 405},
         }) {
        RawClient client(server_->port());
        ASSERT_TRUE(client.send(c.request)) << c.what;
        // Comparing the whole list also shows that there was just one answer: a body such as
        // "hello" must not be answered as a second request.
        EXPECT_EQ(statusesOf(client.receive(500ms)), std::vector<int>{c.status}) << c.what;
    }
    EXPECT_EQ(goodRequest().first, 200);
}

TEST_F(HostileClientsTest, FiftyPipelinedRequestsAreAnsweredInOrder) {
    startServer();
    const std::string u = "&u=0123456789abcdef0123456789abcdef";
    std::string pipeline;
    std::vector<int> expected;
    for (int i = 0; i < 50; ++i) {
        struct Step {
            std::string target;
            int status;
        };
        // The refused requests stand between good ones, so a 404 or 400 must not end the
        // connection or shift the answers after it. Ten rounds of these five make the fifty.
        Step steps[] = {{"/trelm/c.php", 200}, {"/nowhere", 404}, {"/trelm/i.php?os=android&version=100&aid=10060" + u, 200},
                        {"/trelm/i.php?u=bad", 400}, {"/stats", 200}};
        const Step& s = steps[i % 5];
        // Only the last request asks for the close, which lets receive return at once instead of
        // waiting out its two quiet seconds.
        pipeline += "GET " + s.target + " HTTP/1.1\r\nHost: game\r\n" + (i == 49 ? "Connection: close\r\n" : "") + "\r\n";
        expected.push_back(s.status);
    }
    RawClient client(server_->port());
    ASSERT_TRUE(client.send(pipeline));
    EXPECT_EQ(statusesOf(client.receive(2s)), expected);
}

TEST_F(HostileClientsTest, NewConnectionsPastTheLimitAreClosedAndOneFreedIsTakenAgain) {
    startServer({"--max-connections", "10"});
    auto held = open(10, "GET /stats HTTP/1.1\r\nHost: game\r\n\r\n");
    // Reading an answer on each connection proves that the server has taken all ten before the
    // eleventh arrives.
    for (auto& h : held) EXPECT_EQ(statusesOf(h->receive(100ms)), std::vector<int>{200});
    RawClient turnedAway(server_->port());
    // The system can complete a connection before the server accepts it, so the test looks for the
    // close and not for a failed connect.
    EXPECT_TRUE(turnedAway.closedWithin(2s));
    // Destroying the client closes its socket; the pause after it gives the server time to notice
    // and free the place.
    held.pop_back();
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(goodRequest().first, 200);
}
