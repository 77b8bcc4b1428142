#pragma once
// Web views that show their pages in tests: the page engine the program
// installs, drawing with the headless media, and the game server's shipped
// pages as a fake server serves them.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/web/page_engine.hpp"
#include "platform/web_view.hpp"
#include "support/drawing.hpp"

namespace testing_support {

// A page of content/server/web, its web root filled in as the server does.
inline std::string shippedPage(const std::string& file, const std::string& webRoot) {
    std::ifstream in(std::filesystem::path(TRELM_CONTENT_DIR) / "server" / "web" / file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string page = text.str();
    for (auto at = page.find("#WEB_ROOT#"); at != std::string::npos; at = page.find("#WEB_ROOT#", at)) page.replace(at, 10, webRoot);
    return page;
}

// Installs the page engine for as long as it lives.
struct PageEngineInstalled {
    PageEngineInstalled() { platform::WebView::setPageEngine(platform::web::makePageEngine(fonts(), pictures())); }
    ~PageEngineInstalled() { platform::WebView::setPageEngine({}); }
    PageEngineInstalled(const PageEngineInstalled&) = delete;
    PageEngineInstalled& operator=(const PageEngineInstalled&) = delete;
};

}  // namespace testing_support
