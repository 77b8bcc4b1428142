// HTTP GET against a local server that answers, fails and stays silent.
#include <gtest/gtest.h>

#include <optional>

#include "platform/backends/curl/curl_transport.hpp"
#include "platform/http.hpp"
#include "support/test_server.hpp"
#include "support/world.hpp"

using testing_support::TestServer;
using testing_support::World;

namespace {

struct Answer {
    platform::HttpResponse response;
    std::uint64_t frame;  // the frame the awaiting routine resumed on
};

platform::Routine fetch(std::string url, std::optional<Answer>& out) {
    auto r = co_await platform::Runtime::current().http().get(url);
    out = Answer{r, platform::Runtime::current().clock().frameCount()};
}

struct Http : ::testing::Test {
    TestServer server;
    World w;
    void SetUp() override {
        w.rt().http().setTransport(platform::curl::makeTransport());
        w.rt().http().setTimeout(0.5);  // the silent server's request ends in half a second
    }
};

TEST_F(Http, AnswersFailuresAndSilenceArriveOnTheNextFrameOfTheVirtualClock) {
    struct Case {
        std::string url;
        bool done;
        int status;
        std::string body;
    };
    const std::vector<Case> cases{
        {server.url("/status/200/hello"), true, 200, "hello"},
        {server.url("/status/500/oops"), true, 500, "oops"},  // an error page is still an answer
        {server.url("/status/204"), true, 204, ""},
        {server.url("/drop"), false, 0, ""},
        {server.url("/silent"), false, 0, ""},
        {TestServer::closedUrl(), false, 0, ""},
        {"file:///etc/hostname", false, 0, ""},  // web addresses only
    };
    std::vector<std::optional<Answer>> answers(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) w.rt().routines().start(nullptr, fetch(cases[i].url, answers[i]));
    EXPECT_EQ(w.rt().http().inFlight(), cases.size());

    w.frames(1);  // waits for every request, the silent one until its time-out
    EXPECT_EQ(w.rt().http().inFlight(), 0u);
    EXPECT_DOUBLE_EQ(w.rt().clock().time(), 1.0 / 30);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].url);
        ASSERT_TRUE(answers[i]);
        EXPECT_EQ(answers[i]->frame, 1u);
        EXPECT_EQ(answers[i]->response.done, cases[i].done);
        EXPECT_EQ(answers[i]->response.status, cases[i].status);
        EXPECT_EQ(answers[i]->response.body, cases[i].body);
        EXPECT_EQ(answers[i]->response.error.empty(), cases[i].done);
    }
    EXPECT_TRUE(World::logged("HTTP GET " + server.url("/silent") + " failed: "));
}

// An answer past the limit fails like any other failure, its transfer
// stopped there, so an endless answer holds no more than the limit.
TEST_F(Http, AnAnswerLargerThanTheLimitFails) {
    constexpr std::size_t limit = 64 * 1024;
    w.rt().http().setMaxAnswerBytes(limit);
    w.rt().http().setTimeout(10);
    struct Case {
        std::string path;
        bool done;
    };
    const std::vector<Case> cases{{"/size/65536", true}, {"/size/65537", false}, {"/endless", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::optional<Answer> answer;
        w.rt().routines().start(nullptr, fetch(server.url(c.path), answer));
        w.frames(1);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->response.done, c.done);
        if (c.done) EXPECT_EQ(answer->response.body.size(), limit);
        else EXPECT_EQ(answer->response.error, "the answer is larger than 65536 bytes");
    }
}

TEST_F(Http, ARequestAskedDuringAFrameIsAnsweredOnTheFollowingOne) {
    std::optional<Answer> answer;
    w.frames(5);
    w.rt().routines().start(nullptr, fetch(server.url("/status/200/later"), answer));
    EXPECT_FALSE(answer);
    w.frames(1);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->frame, 6u);
    EXPECT_EQ(answer->response.body, "later");
}

TEST(HttpRealClock, FramesDoNotWaitForTheNetwork) {
    TestServer server;
    platform::Runtime rt({TRELM_TEST_FIXTURES, "/tmp", {}, platform::FrameClock::Mode::real_time});
    rt.http().setTransport(platform::curl::makeTransport());
    rt.http().setTimeout(30);
    std::optional<Answer> answer;
    rt.routines().start(nullptr, fetch(server.url("/silent"), answer));
    rt.runFrame();
    rt.runFrame();
    EXPECT_FALSE(answer);
    EXPECT_EQ(rt.http().inFlight(), 1u);  // dropped unanswered with the runtime
}

// Between frames the transfer goes on until the next frame is due, so an
// answer that came meanwhile is seen by the very next frame, which need
// not wait for its time.
TEST(HttpRealClock, AnAnswerThatArrivesBetweenFramesIsSeenOnTheNextOne) {
    TestServer server;
    platform::Runtime rt({TRELM_TEST_FIXTURES, "/tmp", {}, platform::FrameClock::Mode::real_time});
    rt.http().setTransport(platform::curl::makeTransport());
    rt.setFrameRate(5);  // a loopback answer comes well within the 0.2 s between frames
    std::optional<Answer> answer;
    rt.routines().start(nullptr, fetch(server.url("/status/200/soon"), answer));
    std::vector<bool> endedEarly;
    for (int frame = 0; frame < 10 && !answer; ++frame) {
        rt.runFrame();
        endedEarly.push_back(rt.idleUntil(rt.clock().nextFrameDue()));
    }
    ASSERT_TRUE(answer);
    // Frame 1's idle ended with the answer; frame 2's, with nothing in flight, keeps its time.
    EXPECT_EQ(endedEarly, (std::vector<bool>{true, false}));
    EXPECT_EQ(answer->response.body, "soon");
    EXPECT_EQ(answer->frame, 2u) << "asked before frame 1, it is there for frame 2";
}

TEST(HttpWithoutNetwork, EveryRequestFailsAtOnce) {
    World w;
    std::optional<Answer> answer;
    w.rt().routines().start(nullptr, fetch("http://127.0.0.1/", answer));
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->response.done);
    EXPECT_EQ(answer->response.error, "this run has no network");
}

TEST(HttpTimeout, OnlyAPositiveTimeOutIsTaken) {
    World w;
    auto& http = w.rt().http();
    EXPECT_EQ(http.timeout(), 30);
    for (double bad : {0.0, -1.0}) http.setTimeout(bad);
    EXPECT_EQ(http.timeout(), 30);
    EXPECT_TRUE(World::logged("the HTTP time-out must be a positive number of seconds"));
    http.setTimeout(2.5);
    EXPECT_EQ(http.timeout(), 2.5);
}

}  // namespace
