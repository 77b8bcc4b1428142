// The server program over HTTP: its documents deciphered by the game's own
// cipher, reports checked and stored, the pages, the figures, and 404s.
#include <gtest/gtest.h>
#include <httplib.h>
#include <pugixml.hpp>

#include <fstream>
#include <thread>

#include "app/settings.hpp"
#include "engine/crypto/crypt.hpp"
#include "postgres_cluster.hpp"
#include "server/report_store.hpp"
#include "server_process.hpp"
#include "support/temp_dir.hpp"

namespace fs = std::filesystem;
using server_testing::readFile;
using server_testing::ServerProcess;

namespace {

const fs::path kContent = TRELM_CONTENT_DIR;
const std::string kWebRoot = "http://game.example/";
const std::string kDevice = "0123456789abcdef0123456789abcdef";
const std::string kGame = "os=android&version=100&aid=10060";

// One server on a copy of the shipped content, so that a test can edit it.
class ServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        settings_ = com::velkor::Settings::load(kContent / "settings.ini");
        ASSERT_TRUE(settings_);
        ASSERT_TRUE(com::velkor::adv::Crypt::useKey(settings_->cipherKey, settings_->cipherIv));
    }
    void SetUp() override {
        fs::copy(kContent / "server", dir / "content", fs::copy_options::recursive);
        db_ = database();
        ASSERT_FALSE(db_.empty());
        server_ = std::make_unique<ServerProcess>(
            std::vector<std::string>{"--content", (dir / "content").string(), "--db", db_,
                                     "--settings", (kContent / "settings.ini").string(), "--web-root", kWebRoot},
            dir / "stderr.txt");
        ASSERT_NE(server_->port(), 0) << "the server's first line: \"" << server_->firstLine() << "\"\n"
                                      << readFile(dir / "stderr.txt");
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
        client_->set_read_timeout(10, 0);
    }

    httplib::Result get(const std::string& target) { return client_->Get(target); }
    int status(const std::string& target) {
        auto r = get(target);
        return r ? r->status : -1;
    }
    // A document as the game reads it: fetched, deciphered, parsed.
    pugi::xml_document document(const std::string& target, std::string* plain = nullptr) {
        pugi::xml_document doc;
        auto r = get(target);
        if (!r || r->status != 200) {
            ADD_FAILURE() << target << " did not answer 200";
            return doc;
        }
        auto deciphered = com::velkor::adv::Crypt::Decrypt(r->body);
        EXPECT_TRUE(deciphered.ok()) << target;
        EXPECT_TRUE(doc.load_string(deciphered.text.c_str())) << target;
        if (plain) *plain = deciphered.text;
        return doc;
    }
    virtual std::string database() { return (dir / "reports.db").string(); }
    // The reports stored, as the store counts them: starts and clears.
    std::pair<std::int64_t, std::int64_t> stored() {
        std::pair<std::int64_t, std::int64_t> n{0, 0};
        for (const auto& day : server::openReportStore(db_)->daily()) {
            n.first += day.starts;
            for (auto c : day.clears) n.second += c;
        }
        return n;
    }

    static inline std::optional<com::velkor::Settings> settings_;
    test_support::TempDir dir;
    std::string db_;
    std::unique_ptr<ServerProcess> server_;
    std::unique_ptr<httplib::Client> client_;
};

}  // namespace

TEST_F(ServerTest, TheConfigurationDeciphersWithTheGamesCipherAndParses) {
    std::string plain;
    auto doc = document("/trelm/c.php?" + kGame, &plain);
    EXPECT_EQ(doc.select_nodes("//conf").size(), 8u);
    EXPECT_EQ(doc.select_nodes("//waku").size(), 6u);
    EXPECT_STREQ(doc.select_node("//conf[@name='adenable']").node().attribute("value").value(), "on");
    EXPECT_STREQ(doc.select_node("//param[@name='url']").node().attribute("value").value(),
                 (kWebRoot + "webview/incentive/offer.php").c_str());
    EXPECT_EQ(plain.find("#WEB_ROOT#"), std::string::npos);
    EXPECT_EQ(plain.rfind("<?xml", 0), 0u) << "no byte-order mark or padding before the document";
}

TEST_F(ServerTest, TheHintsDecipherWithTheGamesCipherAndParse) {
    auto doc = document("/trelm/h.php?" + kGame);
    EXPECT_EQ(doc.select_nodes("//ヒント").size(), 31u);
    auto first = doc.select_node("//ヒント[@項目='1001']").node();
    EXPECT_NE(std::string(first.attribute("ヒント3").value()).find("定規"), std::string::npos);
}

TEST_F(ServerTest, AnEditedDocumentIsServedAnewAndABrokenEditIsNot) {
    fs::path config = dir / "content/config.xml";
    std::string original = readFile(config);
    auto rewrite = [&](const std::string& text) {
        fs::path next = dir / "content/config.xml.new";
        { std::ofstream(next, std::ios::binary) << text; }
        fs::rename(next, config);  // the way an editor saves
    };
    auto adenable = [&] {
        return std::string(document("/trelm/c.php").select_node("//conf[@name='adenable']").node().attribute("value").value());
    };
    auto waitFor = [&](const std::string& value) {
        for (int i = 0; i < 200 && adenable() != value; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return adenable();
    };
    std::string off = original;
    off.replace(off.find("name=\"adenable\" value=\"on\""), 26, "name=\"adenable\" value=\"of\"");
    rewrite(off);
    EXPECT_EQ(waitFor("of"), "of");

    // Broken, and nested far deeper than any reader's stack would go.
    std::string deep;
    for (int i = 0; i < 100'000; ++i) deep += "<a>";
    for (int i = 0; i < 100'000; ++i) deep += "</a>";
    for (const auto& [text, reason] : {std::pair<std::string, std::string>{"<config><conf name=\"adenable\" value=\"broken\"></config>", "not well-formed"},
                                       {deep, "nested 100000 deep"}}) {
        rewrite(text);
        // The server looks at the file on a request; wait until it has refused it.
        auto refused = [&] { return readFile(dir / "stderr.txt").find(reason) != std::string::npos; };
        for (int i = 0; i < 200 && !refused(); ++i) {
            get("/trelm/c.php");
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_TRUE(refused()) << reason;
        EXPECT_EQ(adenable(), "of");
    }
    EXPECT_NE(readFile(dir / "stderr.txt").find("still serving the last good version"), std::string::npos);

    rewrite(original);
    EXPECT_EQ(waitFor("on"), "on");
}

namespace {

enum class Store { sqlite, postgres };
std::string nameOf(Store s) { return s == Store::sqlite ? "SQLite" : "PostgreSQL"; }
void PrintTo(Store s, std::ostream* out) { *out << nameOf(s); }

// The same server on either store.
class ServerReportsTest : public ServerTest, public ::testing::WithParamInterface<Store> {
protected:
    std::string database() override {
        if (GetParam() == Store::sqlite) return ServerTest::database();
        cluster_ = std::make_unique<server_testing::PostgresCluster>();
        EXPECT_TRUE(cluster_->ok()) << cluster_->log();
        return cluster_->ok() ? cluster_->newDatabase() : std::string();
    }
    std::unique_ptr<server_testing::PostgresCluster> cluster_;
};

}  // namespace

// Every report that is exactly what the game sends is stored before its
// 200; anything else is 400 (405 for another method) and stores nothing.
TEST_P(ServerReportsTest, ReportsAreCheckedStoredAndCountedOnTheFiguresPage) {
    const std::string u = "&u=" + kDevice;
    struct Case {
        std::string target;
        int status;
        int starts, clears;  // stored by it
    };
    const Case cases[] = {
        {"/trelm/i.php?" + kGame + u, 200, 1, 0},
        {"/trelm/i.php?" + kGame + "&u=fedcba9876543210fedcba9876543210", 200, 1, 0},
        {"/trelm/stage.php?" + kGame + u + "&last_clear_stage=1", 200, 0, 1},
        {"/trelm/stage.php?" + kGame + u + "&last_clear_stage=1", 200, 0, 1},
        {"/trelm/stage.php?" + kGame + u + "&last_clear_stage=2", 200, 0, 1},
        {"/trelm/stage.php?" + kGame + u + "&last_clear_stage=5", 200, 0, 1},
        {"/trelm/i.php", 400, 0, 0},
        {"/trelm/i.php?" + kGame, 400, 0, 0},
        {"/trelm/i.php?os=ios&version=100&aid=10060" + u, 400, 0, 0},
        {"/trelm/i.php?" + kGame + "&u=0123456789ABCDEF0123456789ABCDEF", 400, 0, 0},
        {"/trelm/i.php?" + kGame + "&u=%27%3B%20DROP%20TABLE%20starts%3B%20--%2000000000", 400, 0, 0},
        {"/trelm/i.php?" + kGame + u + u, 400, 0, 0},
        {"/trelm/i.php?" + kGame + u + "&file=..%2F..%2Fsettings.ini", 400, 0, 0},
        {"/trelm/stage.php?" + kGame + u, 400, 0, 0},
        {"/trelm/stage.php?" + kGame + u + "&last_clear_stage=0", 400, 0, 0},
        {"/trelm/stage.php?" + kGame + u + "&last_clear_stage=6", 400, 0, 0},
        {"/trelm/stage.php?" + kGame + u + "&last_clear_stage=1%00", 400, 0, 0},
        {"/trelm/stage.php?" + kGame + u + "&last_clear_stage=1&last_clear_stage=2", 400, 0, 0},
        {"/trelm/stage.php?" + kGame + u + "&last_clear_stage=" + std::string(3000, '9'), 400, 0, 0},
    };
    std::pair<std::int64_t, std::int64_t> expected{0, 0};
    for (const Case& c : cases) {
        auto r = get(c.target);
        ASSERT_TRUE(r) << c.target;
        EXPECT_EQ(r->status, c.status) << c.target;
        EXPECT_EQ(r->body.find("DROP"), std::string::npos) << "a refusal never echoes the request";
        expected.first += c.starts;
        expected.second += c.clears;
        EXPECT_EQ(stored(), expected) << c.target;
    }
    // Reports are GETs; other methods store nothing either.
    EXPECT_EQ(client_->Post("/trelm/i.php?" + kGame + u, "", "text/plain")->status, 405);
    EXPECT_EQ(client_->Head("/trelm/i.php?" + kGame + u)->status, 405);
    EXPECT_EQ(stored(), expected);

    auto page = get("/stats");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("<td>2</td><td>2</td><td>2</td><td>1</td><td>0</td><td>0</td><td>1</td>"), std::string::npos)
        << page->body;
}

INSTANTIATE_TEST_SUITE_P(Stores, ServerReportsTest, ::testing::Values(Store::sqlite, Store::postgres),
                         [](const auto& info) { return nameOf(info.param); });

TEST_F(ServerTest, ThePagesAreServedAndUnknownPathsAre404) {
    auto footer = get("/trelm/webview/banner.php?" + kGame + "&param=footer");
    auto rect = get("/trelm/webview/banner.php?" + kGame + "&param=rect");
    ASSERT_TRUE(footer && rect);
    EXPECT_EQ(footer->status, 200);
    EXPECT_EQ(rect->status, 200);
    EXPECT_NE(footer->body, rect->body);
    EXPECT_EQ(footer->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_NE(footer->body.find(kWebRoot + "webview/ourapp/oneapp.php"), std::string::npos);
    EXPECT_EQ(status("/webview/ourapp/ourapp.php?" + kGame + "&u=" + kDevice), 200);
    EXPECT_EQ(status("/webview/ourapp/oneapp.php?" + kGame + "&u=" + kDevice), 200);
    auto offer = get("/webview/incentive/offer.php");
    ASSERT_TRUE(offer);
    EXPECT_NE(offer->body.find("\"trelm:post?action=morvaad_clicked\""), std::string::npos);
    EXPECT_NE(offer->body.find("\"trelm:post?action=morvaad_close\""), std::string::npos);
    auto icon = get("/webview/ourapp/icon.png");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->get_header_value("Content-Type"), "image/png");
    EXPECT_TRUE(icon->body.starts_with("\x89PNG")) << "served byte for byte";

    for (const char* target : {"/", "/trelm/", "/trelm/c.php/", "/trelm/C.PHP", "/trelm/config.xml", "/config.xml",
                               "/server/config.xml", "/settings.ini", "/trelm/../settings.ini",
                               "/trelm/%2e%2e/%2e%2e/settings.ini", "/webview/ourapp/../../trelm/c.php",
                               "/trelm/webview/banner_footer.html", "/trelm//c.php", "/stats/", "/trelm/%zz.php"})
        EXPECT_EQ(status(target), 404) << target;
}

TEST_F(ServerTest, StopsCleanlyAndNeverShowsTheCipherKey) {
    get("/trelm/c.php");
    get("/trelm/i.php?u=bad");
    EXPECT_EQ(server_->stop(), 0) << "a clean stop on SIGTERM";
    std::string said = server_->firstLine() + readFile(dir / "stderr.txt");
    EXPECT_EQ(said.find(settings_->cipherKey), std::string::npos);
    EXPECT_EQ(said.find(settings_->cipherIv), std::string::npos);
}

// A document the game could not read stops the start (status 1), as does a
// settings file without a key (status 2); each says why.
TEST(ServerStart, RefusesToStartWithoutUsableDocumentsOrKey) {
    test_support::TempDir dir;
    fs::create_directories(dir / "empty");
    { std::ofstream(dir / "bad.ini") << "cipher_key = short\ncipher_iv = short\n"; }
    fs::copy(kContent / "server", dir / "deep", fs::copy_options::recursive);
    {
        std::ofstream deep(dir / "deep/config.xml");
        for (int i = 0; i < 100'000; ++i) deep << "<a>";
        for (int i = 0; i < 100'000; ++i) deep << "</a>";
    }
    struct Case {
        const char* what;
        fs::path content, settings;
        int status;
        const char* says;
    };
    for (const Case& c : {Case{"no documents", dir / "empty", kContent / "settings.ini", 1, "config.xml"},
                          Case{"a document nested 100,000 deep", dir / "deep", kContent / "settings.ini", 1, "nested"},
                          Case{"no usable key", kContent / "server", dir / "bad.ini", 2, "cipher key"}}) {
        ServerProcess s({"--content", c.content.string(), "--db", (dir / "r.db").string(), "--settings", c.settings.string()},
                        dir / "stderr.txt");
        EXPECT_EQ(s.port(), 0) << c.what;
        EXPECT_EQ(s.stop(), c.status) << c.what;
        EXPECT_NE(readFile(dir / "stderr.txt").find(c.says), std::string::npos) << c.what;
    }
}
