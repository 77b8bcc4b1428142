#pragma once
// The files under the content folder that the server sends, and how each is
// made ready: the XML documents are checked as the game will read them and
// enciphered; the pages go out as written. "#WEB_ROOT#" in any of them
// becomes the web root the server is reached at.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "server/encipher.hpp"
#include "server/served_file.hpp"

namespace server {

struct ContentOptions {
    std::filesystem::path dir;  // the server's content folder (content/server)
    std::string webRoot;        // "http://HOST:PORT/"
    Encipher encipher;
    ServedFile::Clock::duration checkEvery{std::chrono::milliseconds(250)};
    std::filesystem::path playDir;  // the game's page for browsers (build/web/play); none when empty
};

struct Content {
    // Throws Unservable when a file is missing or cannot be served.
    explicit Content(const ContentOptions& options);

    ServedFile configuration;  // c.php
    ServedFile hints;          // h.php
    ServedFile footerBanner;   // webview/banner.php, and for any other param
    ServedFile rectangleBanner;  // webview/banner.php?param=rect
    ServedFile ownApps;        // webview/ourapp/ourapp.php
    ServedFile ownAppsList;    // webview/ourapp/oneapp.php
    ServedFile incentiveOffer;  // webview/incentive/offer.php
    // What the game's buttons open in the system's browser, for a build
    // played against this server: each says what a real build would open.
    ServedFile shopPage;       // shop/
    ServedFile developerPage;  // developer/
    ServedFile messagingPage;  // messaging/
    ServedFile reviewPage;     // review/
    ServedFile appIcon;        // webview/ourapp/icon.png, the own-apps pages' picture
};

}  // namespace server
