// The game's page for browsers under /play/: each file of the web build's
// folder with its type, compressed for the clients that take gzip, and
// nothing else of the folder or beyond it.
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>

#include "server/play_files.hpp"
#include "raw_client.hpp"
#include "server/served_file.hpp"
#include "server_process.hpp"
#include "support/temp_dir.hpp"

namespace fs = std::filesystem;
using server_testing::readFile;
using server_testing::ServerProcess;

TEST(PlayFiles, TypesByExtensionAndWhetherAClientTakesGzip) {
    const std::pair<const char*, const char*> types[] = {
        {"index.html", "text/html; charset=utf-8"}, {"trelm-web.js", "text/javascript; charset=utf-8"},
        {"trelm-web.wasm", "application/wasm"},     {"trelm-web.data", "application/octet-stream"},
        {"manifest.webmanifest", "application/manifest+json"}, {"icon.svg", "image/svg+xml"},
        {"ICON.PNG", "image/png"},                  {"notes", "application/octet-stream"},
    };
    for (auto [file, type] : types) EXPECT_EQ(server::playContentType(file), type) << file;

    const std::pair<const char*, bool> encodings[] = {
        {"gzip", true}, {"gzip, deflate, br", true}, {"br, GZIP", true}, {"deflate, gzip;q=0.5", true}, {"*", true},
        {"", false},    {"deflate, br", false},      {"gzip;q=0", false}, {"gzip; q=0.000", false}, {"x-gzip2", false},
    };
    for (auto [value, takes] : encodings) EXPECT_EQ(server::acceptsGzip(value), takes) << value;
}

TEST(PlayFiles, AFolderWithoutIndexOrNoFolderCannotBeServed) {
    test_support::TempDir dir;
    std::ofstream(dir.path() / "trelm-web.js") << "code";
    EXPECT_THROW(server::PlayFiles{dir.path()}, server::Unservable);
    EXPECT_THROW(server::PlayFiles{dir.path() / "absent"}, server::Unservable);

    ServerProcess program({"--db", (dir.path() / "reports.db").string(), "--play", dir.path().string()}, dir.path() / "stderr.txt");
    EXPECT_EQ(program.port(), 0);
    EXPECT_EQ(program.stop(), 1);
    EXPECT_NE(readFile(dir.path() / "stderr.txt").find("has no index.html"), std::string::npos);
}

TEST(PlayFiles, TheServerServesTheFolderUnderPlayCompressedWhenTaken) {
    test_support::TempDir dir;
    const fs::path page = dir.path() / "play";
    fs::create_directories(page / "sub");
    std::ofstream(page / "index.html") << "<!doctype html><title>trelm</title>";
    std::ofstream(page / "trelm-web.wasm", std::ios::binary) << std::string("\0asm\1\0\0\0", 8);
    std::ofstream(page / "trelm-web.wasm.gz", std::ios::binary) << "packed wasm";
    std::ofstream(page / "sub" / "hidden.js") << "not served";
    ServerProcess program({"--db", (dir.path() / "reports.db").string(), "--play", page.string()}, dir.path() / "stderr.txt");
    ASSERT_NE(program.port(), 0) << readFile(dir.path() / "stderr.txt");
    httplib::Client client("127.0.0.1", program.port());

    for (const char* target : {"/play/", "/play/index.html"}) {
        auto r = client.Get(target);
        ASSERT_TRUE(r) << target;
        EXPECT_EQ(r->status, 200) << target;
        EXPECT_EQ(r->get_header_value("Content-Type"), "text/html; charset=utf-8") << target;
        EXPECT_EQ(r->body, "<!doctype html><title>trelm</title>") << target;
    }
    auto plain = client.Get("/play/trelm-web.wasm");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->get_header_value("Content-Type"), "application/wasm");
    EXPECT_FALSE(plain->has_header("Content-Encoding"));
    EXPECT_EQ(plain->body, std::string("\0asm\1\0\0\0", 8));
    // The HTTP library would try to unpack the answer: read as sent.
    server_testing::RawClient raw(program.port());
    ASSERT_TRUE(raw.send("GET /play/trelm-web.wasm HTTP/1.1\r\nHost: x\r\nAccept-Encoding: gzip, deflate\r\nConnection: close\r\n\r\n"));
    const std::string packed = raw.receive(std::chrono::milliseconds(2000));
    EXPECT_NE(packed.find("Content-Encoding: gzip\r\n"), std::string::npos) << packed;
    EXPECT_NE(packed.find("Vary: Accept-Encoding\r\n"), std::string::npos) << packed;
    EXPECT_TRUE(packed.ends_with("\r\n\r\npacked wasm")) << packed;
    auto head = client.Head("/play/trelm-web.wasm");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    auto moved = client.Get("/play");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->status, 301);
    EXPECT_EQ(moved->get_header_value("Location"), "/play/");

    for (const char* target : {"/play/trelm-web.wasm.gz", "/play/sub/hidden.js", "/play/sub/", "/play/absent.js",
                               "/play/../play/index.html", "/play/%2e%2e/settings.ini", "/play//index.html", "/play/INDEX.HTML"}) {
        auto r = client.Get(target);
        ASSERT_TRUE(r) << target;
        EXPECT_EQ(r->status, 404) << target;
    }
    EXPECT_EQ(program.stop(), 0);
}
