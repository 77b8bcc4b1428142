// trelm: the game program. It opens the game window; `--script FILE` plays
// it from a script, `--headless` without a window.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "driver/driver.hpp"
#include "driver/screenshot_command.hpp"
#include "engine/components.hpp"
#include "platform/backends/headless/headless_backend.hpp"
#include "platform/backends/sdl/sdl_media.hpp"
#include "platform/backends/sdl/sdl_window.hpp"
#include "platform/log.hpp"
#include "platform/render/frame_loop.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime.hpp"

namespace fs = std::filesystem;

namespace {

fs::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "trelm";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/trelm";
    return fs::current_path() / "trelm-data";
}

bool parseScreen(const std::string& text, platform::Screen& out) {
    int w = 0, h = 0;
    char x = 0;
    std::istringstream in(text);
    if (!(in >> w >> x >> h) || x != 'x' || w <= 0 || h <= 0 || in.peek() != EOF) return false;
    out = {w, h};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"trelm: an escape-the-room game in a laboratory where mice live"};
    bool headless = false, realTime = false;
    std::string script, scene, fontFile, screenText = "640x1384";
    std::string dataDir = defaultDataDir().string();
    std::string contentDir = TRELM_CONTENT_DIR;
    app.add_flag("--headless", headless, "run without a window");
    app.add_option("--script", script, "driver script to run (- for standard input)");
    app.add_option("--data-dir", dataDir, "where everything the game stores lives");
    app.add_option("--scene", scene, "scene to start with (default: build number 0)");
    auto* screenOption = app.add_option("--screen", screenText, "screen (window) size in pixels, WxH");
    app.add_option("--font", fontFile, "font file for texts (default: a Japanese font found through fontconfig)");
    app.add_option("--content", contentDir, "folder of scenes and packaged resources");
    app.add_flag("--real-time", realTime, "headless runs use the real clock");
    CLI11_PARSE(app, argc, argv);

    platform::Screen screen;
    if (!parseScreen(screenText, screen)) {
        std::cerr << "--screen takes WIDTHxHEIGHT in pixels, got \"" << screenText << "\"\n";
        return 2;
    }
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        std::cerr << "cannot create the data folder " << dataDir << ": " << ec.message() << "\n";
        return 2;
    }

    // The script and the starting scene are checked before a window opens.
    std::ifstream scriptFile;
    if (!script.empty() && script != "-") {
        scriptFile.open(script);
        if (!scriptFile) {
            std::cerr << "cannot read the script " << script << "\n";
            return 2;
        }
    }
    if (!headless) realTime = true;
    platform::Runtime runtime({contentDir, dataDir, screen,
                               realTime ? platform::FrameClock::Mode::real_time : platform::FrameClock::Mode::virtual_time});
    com::velkor::adv::registerComponents(runtime.kinds());
    bool started = scene.empty() ? runtime.scenes().load(0) : runtime.scenes().load(scene);
    if (!started) return 1;

    std::unique_ptr<platform::Backend> backend;
    if (headless) {
        backend = std::make_unique<platform::backends::headless::HeadlessBackend>();
    } else {
        auto window = platform::backends::sdl::SdlWindow::open(screenOption->count() ? std::optional(screen) : std::nullopt);
        if (!window) return 1;
        runtime.setScreen(window->size());  // the display may not leave room for the size asked for
        backend = std::move(window);
    }
    runtime.completeLoads();

    platform::backends::sdl::SdlPictureCodec pictures;
    platform::backends::sdl::SdlFonts fonts(fontFile);
    platform::render::Renderer renderer(runtime, pictures, fonts);
    platform::render::FrameLoop loop(runtime, *backend, renderer, pictures);
    driver::Driver d(runtime, std::cout, [&] {
        if (!loop.step()) d.stop("the window was closed");
    });
    driver::addCoreCommands(d);
    driver::addScreenshotCommand(d, [&](const std::string& file) { return loop.screenshot(file); });
    if (script.empty()) {
        // Without a script the player plays, in the window, until closing it.
        if (!headless) loop.runUntilClosed();
        return 0;
    }
    return script == "-" ? d.run(std::cin, "<stdin>") : d.run(scriptFile, script);
}
