// trelm-web: the game program in a browser (the `web` preset). The page
// (platform/backends/web/page) loads it with the game's content; it plays
// against the game server that served the page. With `?script=ADDRESS` it
// plays that driver script instead, on the virtual clock as a headless run
// does, and hands the page the script's output and exit status.
#include <emscripten.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "ad/install.hpp"
#include "app/settings.hpp"
#include "driver/ads_commands.hpp"
#include "driver/driver.hpp"
#include "driver/screenshot_command.hpp"
#include "driver/services_commands.hpp"
#include "driver/shell_commands.hpp"
#include "game_components.hpp"
#include "platform/ads/outcome.hpp"
#include "platform/backends/web/stb_media.hpp"
#include "platform/backends/web/web_pictures.hpp"
#include "platform/backends/web/web_canvas.hpp"
#include "platform/backends/web/web_fetch.hpp"
#include "platform/backends/web/web_iframes.hpp"
#include "platform/backends/web/web_page_services.hpp"
#include "platform/log.hpp"
#include "platform/render/frame_loop.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime.hpp"
#include "platform/web_view.hpp"

namespace {

constexpr const char* contentDir = "/content";
constexpr const char* dataDir = "/data";
constexpr const char* fontFile = "/fonts/game-font.ttf";

}  // namespace

int main() {
    auto settings = com::velkor::Settings::load(std::string(contentDir) + "/settings.ini").value_or(com::velkor::Settings{});
    // The game server is the one that served the page.
    const std::string origin = platform::web::pageOrigin();
    settings.serverUrl = origin + "/trelm/";
    settings.webRoot = origin + "/";
    com::velkor::Settings::install(std::move(settings));

    const auto script = platform::web::pageScript();
    platform::Runtime runtime({contentDir, dataDir, platform::web::WebCanvas::pageSize(),
                               script ? platform::FrameClock::Mode::virtual_time : platform::FrameClock::Mode::real_time});
    com::velkor::registerAllComponents(runtime.kinds());
    com::velkor::ad::installAdapters();
    // A script has no player to close a full-screen advert: it closes by itself.
    platform::ads::setSelfClosing(script.has_value());
    runtime.http().setTransport(platform::web::makeFetchTransport());
    runtime.http().setTimeout(com::velkor::Settings::current().httpTimeoutSeconds);
    runtime.http().setMaxAnswerBytes(static_cast<std::size_t>(com::velkor::Settings::current().httpMaxAnswerBytes));
    runtime.audio().setVolumes(com::velkor::Settings::current().soundVolume, com::velkor::Settings::current().musicVolume);
    platform::web::installPageServices(runtime, !script);
    if (!runtime.scenes().load(0)) return 1;
    runtime.completeLoads();

    platform::web::WebCanvas canvas;
    canvas.setPaced(!script);
    platform::web::WebPictureCodec pictures;
    platform::web::StbFonts fonts(fontFile);
    platform::render::Renderer renderer(runtime, pictures, fonts);
    platform::WebView::setPageEngine(platform::web::makeIframePageEngine());
    platform::render::FrameLoop loop(runtime, canvas, renderer, pictures);
    platform::web::pageReady();
    if (!script) {
        loop.runUntilClosed();
        return 0;
    }
    std::ostringstream out;
    driver::Driver d(runtime, out, [&] { loop.step(); });
    driver::addCoreCommands(d);
    driver::addServicesCommands(d);
    driver::addStorageCommands(d);
    driver::addShellCommands(d);
    driver::addAdsCommands(d);
    driver::addScreenshotCommand(d, [&](const std::string& file) { return loop.screenshot(file); });
    std::istringstream lines(script->text);
    const int status = d.run(lines, script->name);
    platform::web::reportScriptEnd(status, out.str());
    return status;
}
