// Hostile pages in the title's own-apps panel: the game runs against its
// server, and the web root is a page server of the test's, which answers
// the panel's address with each page in turn. Every page is refused or
// bounded with its error line, and the game goes on: the run's script ends
// with the title still working, and its memory stays bounded.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/resource.h>

#include <atomic>
#include <map>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>

#include "game_run.hpp"
#include "server_process.hpp"
#include "support/temp_dir.hpp"

namespace {

using server_testing::runGame;

// The buffer is sized once for all n copies, so a page of 100000 tags grows without reallocating.
// n must not be negative, because the multiplication is done in an unsigned size.
std::string repeated(const std::string& s, int n) {
    std::string out;
    out.reserve(s.size() * n);
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Most significant byte first, the order PNG uses: 30000 (0x7530) becomes 00 00 75 30, and the
// chunk length 13 becomes 00 00 00 0D.
std::string bigEndian(unsigned v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// Headers that claim a picture of 30000 x 30000 pixels, with no pixels after them.
std::map<std::string, std::string> headerOnlyPictures() {
    // A JPEG frame header holds each side in two bytes, high byte first: 0x75 then 0x30.
    const std::string side16 = {static_cast<char>(30000 >> 8), static_cast<char>(30000 & 0xFF)};
    // Fourteen bytes of file header, then the info header's own size, 40, in four bytes with the
    // lowest first.
    std::string bmp = "BM" + std::string(12, '\0') + "\x28" + std::string(3, '\0');
    // BMP numbers are little-endian, so 30 75 00 00 is 30000 for the width and again for the
    // height; one plane and 32 bits per pixel follow.
    bmp += {static_cast<char>(0x30), static_cast<char>(0x75), 0, 0, static_cast<char>(0x30), static_cast<char>(0x75), 0, 0, 1, 0, 32, 0};
    // The header is 30 bytes long here, so 34 zeros are added. It must stay at or below 64 bytes,
    // or the unsigned subtraction wraps.
    bmp += std::string(64 - bmp.size(), '\0');
    // The keys are the names the /pic/ handler looks up. GIF sides are two bytes each, low byte
    // first, and the SVG claims 20000 a side instead.
    return {
        {"huge.png", std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + "IHDR" + bigEndian(30000) + bigEndian(30000) + "\x08\x06" +
                         std::string(3, '\0')},
        {"huge.jpg", std::string("\xFF\xD8\xFF\xC0\x00\x11\x08", 7) + side16 + side16 + "\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01"},
        {"huge.gif", "GIF89a" + std::string("\x30\x75\x30\x75", 4) + std::string(3, '\0')},
        {"huge.bmp", bmp},
        {"huge.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20000\" height=\"20000\"><rect width=\"20000\" height=\"20000\"/></svg>"},
    };
}

// The page server: the panel's address answers the page of the case, the
// pictures come from a table, and every picture asked for is counted.
struct PageServer {
    httplib::Server http;
    std::thread thread;
    int port{0};
    // Guards page and pictures, since the handlers run on the HTTP server's threads while the test
    // replaces the page.
    std::mutex lock;
    std::string page;
    std::map<std::string, std::string> pictures = headerOnlyPictures();
    // Counted outside the lock and read by the test's thread, hence atomic.
    std::atomic<int> picturesAsked{0};

    PageServer() {
        http.Get("/webview/ourapp/oneapp.php", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard<std::mutex> hold(lock);
            res.set_content(page, "text/html; charset=utf-8");
        });
        // A request counts before its name is looked up, so one answered 404 counts as well.
        http.Get(R"(/pic/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            ++picturesAsked;
            std::lock_guard<std::mutex> hold(lock);
            auto it = pictures.find(req.matches[1]);
            if (it == pictures.end()) res.status = 404;
            else res.set_content(it->second, "application/octet-stream");
        });
        http.Get("/away/", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<p>another site</p>", "text/html");
        });
        http.Get("/sent-on", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("http://localhost:" + std::to_string(port) + "/away/");
        });
        // Binding comes before the thread starts, so root() and elsewhere() already have the port
        // when the constructor returns.
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
    }
    // Stopping makes the listen call return, which lets the join finish. Destroying a thread that
    // is still joinable would end the whole test program.
    ~PageServer() {
        http.stop();
        thread.join();
    }
    void serve(std::string p) {
        std::lock_guard<std::mutex> hold(lock);
        page = std::move(p);
    }
    std::string root() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
    // The same server under another name: another origin.
    std::string elsewhere() const { return "http://localhost:" + std::to_string(port) + "/"; }
};

struct Case {
    const char* name;
    std::string page;
    // Each entry is a piece of text searched for in the run's log, not a whole line.
    std::vector<std::string> logLines;  // each written, in any order
    std::string script{};               // after the page was shown
};

// The largest resident size of a run so far (KiB).
long peakOfRuns() {
    // Covers child processes that have ended and been waited for, and gives the largest one, not
    // their sum. The value never falls, so a later check also covers earlier runs of the same test
    // program.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

// The members depend on their order: dir comes first because the game server keeps its database
// and error output there, and it is destroyed last.
class HostilePages : public ::testing::Test {
protected:
    test_support::TempDir dir;
    server_testing::ServerProcess game{{"--db", (dir / "reports.db").string()}, dir / "server.err"};
    PageServer pages;

    // Publishes the page, then clears the data folder so each run starts without saved state. The
    // script must end in a newline, because the closing steps are appended to it; those steps fail
    // the run if the title no longer responds.
    server_testing::GameRun show(const std::string& page, const std::string& script) {
        pages.serve(page);
        std::filesystem::remove_all(dir / "data");
        return runGame(dir, "http://127.0.0.1:" + std::to_string(game.port()) + "/",
                       "until scene title\nwait 1.5\n" + script + "tap 自社広告閉じる\ntap newgame\nuntil scene select2\n",
                       "--setting web_root=" + pages.root());
    }
};

TEST_F(HostilePages, EachIsRefusedOrBoundedWithItsErrorLineAndTheGameGoesOn) {
    ASSERT_NE(game.port(), 0) << game.firstLine();
    const std::string root = pages.root();
    std::string manyPictures;
    for (int i = 0; i < 1500; ++i) manyPictures += "<img src=\"/pic/p" + std::to_string(i) + ".png\">";
    // The names differ because HTML keeps only the first of several attributes with the same name
    // on a tag.
    std::string manyAttributes;
    for (int i = 0; i < 80000; ++i) manyAttributes += " a" + std::to_string(i);
    const Case cases[] = {
        {"deep nesting", repeated("<div>", 20000), {"the page is not shown: " + root, "nested"}},
        {"deep spans", repeated("<span>", 100000), {"the page is not shown: " + root}},
        {"deep bold", repeated("<b>", 100000), {"the page is not shown: " + root, "left open"}},
        {"many elements", "<ul>" + repeated("<li>x", 100000) + "</ul>", {"elements, more than 2000"}},
        {"many attributes", "<div" + manyAttributes + ">x</div>", {"attributes, more than 4000"}},
        {"nested tables", repeated("<table><tr><td>", 40), {"nests tables or table cells more than 8 deep"}},
        {"long text", "<p>" + std::string(1040000, 'W') + "</p>", {"bytes of text, more than"}},
        {"header-only pictures",
         "<img src=\"/pic/huge.png\"><img src=\"/pic/huge.jpg\"><img src=\"/pic/huge.gif\"><img src=\"/pic/huge.bmp\"><img src=\"/pic/huge.svg\">",
         {"/pic/huge.png: it is 30000 x 30000 pixels, more than 4096 on a side", "/pic/huge.jpg: it is 30000 x 30000 pixels",
          "/pic/huge.gif: it is neither PNG nor JPEG", "/pic/huge.bmp: it is neither PNG nor JPEG",
          "/pic/huge.svg: it is neither PNG nor JPEG"}},
        {"many pictures", manyPictures, {"the page asks for more than 32 pictures; the rest are not fetched"}},
        {"a picture elsewhere", "<img src=\"" + pages.elsewhere() + "pic/huge.png\">", {"it is not on the game's servers"}},
        {"a page sent elsewhere", "<a id=\"go\" href=\"/sent-on\">go</a>", {"sent on to " + pages.elsewhere() + "away/, off the game's servers"},
         "tap go\nframes 2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter runs on through all the cases, so each case compares against its value
        // beforehand.
        const int askedBefore = pages.picturesAsked;
        auto run = show(c.page, c.script);
        EXPECT_EQ(run.status, 0) << run.output;
        for (const auto& line : c.logLines) EXPECT_NE(run.log.find(line), std::string::npos) << line << "\n" << run.output;
        if (std::string(c.name) == "many pictures") EXPECT_LE(pages.picturesAsked - askedBefore, 32);
        // The other host name leads to this same page server, which does hold huge.png, so a fetch
        // would show in the count.
        if (std::string(c.name) == "a picture elsewhere") EXPECT_EQ(pages.picturesAsked, askedBefore);
    }
    // Headless at the title the game takes some tens of MB (more in a sanitizer build).
    EXPECT_LT(peakOfRuns(), 400 * 1024) << "KiB at the peak of the runs";
}

TEST_F(HostilePages, ALongWordIsDrawnClippedToTheView) {
    ASSERT_NE(game.port(), 0) << game.firstLine();
    // One unbroken word of 120000 letters, well below the 1040000 of the long text case, has to be
    // drawn and not refused.
    auto run = show("<p style=\"font-size:40px\">" + std::string(120000, 'W') + "</p>",
                    "expect page /webview/ourapp/oneapp.php\nscreenshot " + (dir / "word.png").string() + "\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.log.find("[error] web view"), std::string::npos) << run.log;
    EXPECT_LT(peakOfRuns(), 400 * 1024) << "KiB at the peak of the runs";
}

TEST_F(HostilePages, ALinkElsewhereGoesToTheBrowserAndNoPageWritesALogLineOfItsOwn) {
    ASSERT_NE(game.port(), 0) << game.firstLine();
    const std::string away = pages.elsewhere() + "away/";
    // Decoded, %0A is a line break, %00 a zero byte and %1b an escape character. Written raw, the
    // message would start a line of its own that looks like a dated error.
    auto run = show("<a id=\"away\" style=\"display:block\" href=\"" + away + "\">away</a>"
                    "<a id=\"forge\" style=\"display:block\" href=\"trelm:post?x%0A2027-01-01 00:00:00.000 [error] FORGED LINE%00%1b[2J\">forge</a>",
                    "tap away\nframes 2\nexpect opened " + away + "\nexpect page /webview/ourapp/oneapp.php\n"
                    "tap forge\nexpect log CallFromJS[x\n");
    EXPECT_EQ(run.status, 0) << run.output;
    // Every line of the file is a line of the log, one of them the message, escaped.
    const std::regex line(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[(info|warning|error)\] .*)");
    std::istringstream file(run.log);
    int lines = 0;
    for (std::string l; std::getline(file, l); ++lines) {
        EXPECT_TRUE(std::regex_match(l, line)) << l;
        // The forged text may appear only within the line that reports the message.
        EXPECT_FALSE(l.find("] FORGED") != std::string::npos && l.find("CallFromJS[") == std::string::npos) << l;
        EXPECT_EQ(l.find('\0'), std::string::npos);
        EXPECT_EQ(l.find('\x1b'), std::string::npos);
    }
    // An empty log would pass the loop without a single check.
    EXPECT_GT(lines, 10);
    // The doubled backslashes stand for single ones in the log, where the control characters
    // appear as the visible text \n, \x00 and \x1b.
    EXPECT_NE(run.log.find("CallFromJS[x\\n2027-01-01 00:00:00.000 [error] FORGED LINE\\x00\\x1b[2J]"), std::string::npos) << run.log;
}

}  // namespace
