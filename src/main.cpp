// trelm: the game program. It opens the game window; `--script FILE` plays
// it from a script, `--headless` without a window; `trelm explore STAGE`
// searches every state a player can reach in a stage.
#include <CLI/CLI.hpp>

#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "ad/install.hpp"
#include "app/local_documents.hpp"
#include "app/settings.hpp"
#include "driver/ads_commands.hpp"
#include "driver/driver.hpp"
#include "driver/screenshot_command.hpp"
#include "driver/services_commands.hpp"
#include "driver/shell_commands.hpp"
#include "explore/command.hpp"
#include "game_components.hpp"
#include "platform/ads/outcome.hpp"
#include "platform/backends/curl/curl_transport.hpp"
#include "platform/backends/headless/headless_audio.hpp"
#include "platform/backends/headless/headless_backend.hpp"
#include "platform/backends/sdl/sdl_audio.hpp"
#include "platform/backends/sdl/sdl_handoff.hpp"
#include "platform/backends/sdl/sdl_media.hpp"
#include "platform/backends/sdl/sdl_window.hpp"
#include "platform/http.hpp"
#include "platform/log.hpp"
#include "platform/log_file.hpp"
#include "platform/render/frame_loop.hpp"
#include "platform/render/screen_capture.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime.hpp"
#include "platform/web/page_engine.hpp"
#include "platform/web_view.hpp"

namespace fs = std::filesystem;

namespace {

// The folder used unless --data-dir names another. A variable that is set but empty counts as
// unset, so XDG_DATA_HOME=/d gives /d/trelm, while an empty one falls through to HOME and then to
// the current folder.
fs::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "trelm";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/trelm";
    return fs::current_path() / "trelm-data";
}

// Reads WxH and writes `out` only on success, so a caller's value survives bad text.
bool parseScreen(const std::string& text, platform::Screen& out) {
    int w = 0, h = 0;
    char x = 0;
    std::istringstream in(text);
    // Extraction stops at the first character that is no digit, so "640x1384" splits into 640, 'x'
    // and 1384. The peek refuses anything left over, as in "640x1384p"; a capital X, a zero or
    // negative size and a number too large for int fail as well.
    if (!(in >> w >> x >> h) || x != 'x' || w <= 0 || h <= 0 || in.peek() != EOF) return false;
    out = {w, h};
    return true;
}

// The settings file, then --server, --web-root and each --setting NAME=VALUE
// over it. A file named on the command line must be readable; the default
// one may be missing (the game then runs without a cipher key and says so).
std::optional<com::velkor::Settings> readSettings(const std::string& file, bool named, const std::string& server,
                                                  const std::string& webRoot, const std::vector<std::string>& overrides) {
    auto loaded = com::velkor::Settings::load(file);
    if (!loaded && named) {
        std::cerr << "cannot read the settings file " << file << "\n";
        return std::nullopt;
    }
    com::velkor::Settings s = loaded.value_or(com::velkor::Settings{});
    // Empty means the option was not given, so neither option can blank a value from the file. The
    // --setting overrides run after these two and win where both set the same value.
    if (!server.empty()) s.serverUrl = server;
    if (!webRoot.empty()) s.webRoot = webRoot;
    for (const std::string& o : overrides) {
        // Only the first '=' splits, so a value may contain more of them: "a=b=c" sets a to "b=c".
        const auto eq = o.find('=');
        if (eq == std::string::npos || !s.set(o.substr(0, eq), o.substr(eq + 1), "--setting")) {
            // Shows what stands before the first '=', or the whole argument when there is none; a
            // value after '=' is not printed.
            std::cerr << "--setting takes NAME=VALUE with a known NAME, got \"" << o.substr(0, eq) << "...\"\n";
            return std::nullopt;
        }
    }
    return s;
}

}  // namespace

// Checks options and settings first, then either hands over to the explorer or builds the game and
// runs it from a script or by hand. Refused input, or a data folder that cannot be made, exits
// with 2; a starting scene or window that fails exits with 1; a script run exits with what the
// driver returns.
int main(int argc, char** argv) {
    // Textures and frames are large and come and go with views and window
    // sizes: each in a mapping of its own, handed back to the system when
    // freed, rather than in a heap that the allocator lets grow for them.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    CLI::App app{"trelm: an escape-the-room game in a laboratory where mice live"};
    bool headless = false, realTime = false;
    std::string script, scene, fontFile, screenText = "640x1384";
    std::string dataDir = defaultDataDir().string();
    std::string contentDir = TRELM_CONTENT_DIR;
    app.add_flag("--headless", headless, "run without a window");
    app.add_option("--script", script, "driver script to run (- for standard input)");
    app.add_option("--data-dir", dataDir, "where everything the game stores lives");
    app.add_option("--scene", scene, "scene to start with (default: build number 0)");
    // The option itself is kept because the text has a default: only its count tells later whether
    // the player asked for a size.
    auto* screenOption = app.add_option("--screen", screenText, "screen (window) size in pixels, WxH");
    app.add_option("--font", fontFile, "font file for texts (default: a Japanese font found through fontconfig)");
    app.add_option("--content", contentDir, "folder of scenes and packaged resources");
    app.add_flag("--real-time", realTime, "headless runs use the real clock");
    std::string settingsFile, serverUrl, webRoot;
    std::vector<std::string> settingOverrides;
    app.add_option("--settings", settingsFile, "settings file (default: settings.ini in the content folder)");
    app.add_option("--server", serverUrl, "the game server's base URL (overrides server_url)");
    app.add_option("--web-root", webRoot, "the web server's root URL (overrides web_root)");
    app.add_option("--setting", settingOverrides, "override one setting: NAME=VALUE (repeatable)");
    std::string logLevel = "warning";
    bool verbose = false;
    app.add_option("--log-level", logLevel, "the lowest level of log lines shown on the terminal: info, warning or error "
                                            "(default warning; the log file in the data folder holds every line)")
        ->check([](const std::string& v) { return platform::log::levelNamed(v) ? "" : "info, warning or error"; });
    app.add_flag("--verbose", verbose, "show every log line on the terminal (--log-level info)");
    bool localDocuments = false;
    app.add_flag("--local-documents", localDocuments,
                 "serve the game server's documents from the content folder inside the program (no server needed)");
    // The parser writes straight into these fields and the locals above, so they have to outlive
    // the parse below.
    explore::CommandOptions exploring;
    auto* explore = app.add_subcommand("explore", "search every state a player can reach in a stage (headless, no server)");
    explore->add_option("STAGE", exploring.stage, "the stage's scene, st11 and so on")->required();
    explore->add_option("--max-states", exploring.maxStates, "stop the search after this many states")->capture_default_str();
    explore->add_option("--json", exploring.jsonFile, "also write the report as JSON to this file");
    explore->add_option("--scripts", exploring.scriptsDir, "also write each finding's reproducer into this folder");
    explore->add_option("--threads", exploring.threads,
                        "search with this many threads, each with a world of its own (default: the cores the program may use)")
        ->check(CLI::PositiveNumber);
    app.fallthrough();
    // The macro returns from main by itself on a parse error and after --help, so nothing below
    // runs in those cases.
    CLI11_PARSE(app, argc, argv);

    // --verbose wins over --log-level. The dereference relies on the option's check, which refuses
    // names that levelNamed does not know, and on the default being one of the accepted names.
    platform::log::setTerminalLevel(verbose ? platform::log::Level::info : *platform::log::levelNamed(logLevel));
    platform::Screen screen;
    if (!parseScreen(screenText, screen)) {
        std::cerr << "--screen takes WIDTHxHEIGHT in pixels, got \"" << screenText << "\"\n";
        return 2;
    }
    // Noted before the default path is filled in; otherwise the default file would count as named,
    // and its absence would end the program.
    const bool settingsNamed = !settingsFile.empty();
    if (!settingsNamed) settingsFile = (fs::path(contentDir) / "settings.ini").string();
    auto settings = readSettings(settingsFile, settingsNamed, serverUrl, webRoot, settingOverrides);
    if (!settings) return 2;
    // Has to come before the first Settings::current() below, and before the explorer branch, so
    // that both ways of running find the settings in place.
    com::velkor::Settings::install(std::move(*settings));
    // True when the subcommand was given. This branch leaves before the data folder and the log
    // file are made, and --data-dir is not handed on.
    if (*explore) {
        exploring.contentDir = contentDir;
        // Before `::` only namespaces and types are looked up, so this names the namespace
        // although the local variable `explore` is in scope.
        return explore::runCommand(exploring);
    }

    std::error_code ec;
    // With an error code, a failure comes back as a value to report instead of an exception, and a
    // folder that already exists is no error.
    fs::create_directories(dataDir, ec);
    if (ec) {
        std::cerr << "cannot create the data folder " << dataDir << ": " << ec.message() << "\n";
        return 2;
    }
    // Every line of the run goes to the data folder's log file.
    const auto logFile = platform::log::LogFile::start(fs::path(dataDir) / "logs");

    // The script and the starting scene are checked before a window opens.
    std::ifstream scriptFile;
    if (!script.empty() && script != "-") {
        scriptFile.open(script);
        if (!scriptFile) {
            std::cerr << "cannot read the script " << script << "\n";
            return 2;
        }
    }
    // A window always runs on the real clock; only a headless run can have virtual time, and it
    // does unless --real-time is given.
    if (!headless) realTime = true;
    platform::Runtime runtime({contentDir, dataDir, screen,
                               realTime ? platform::FrameClock::Mode::real_time : platform::FrameClock::Mode::virtual_time});
    // Scene files refer to component kinds by name, so the kinds must be registered before the
    // first scene is loaded.
    com::velkor::registerAllComponents(runtime.kinds());
    com::velkor::ad::installAdapters();
    // Headless, no player closes a full-screen advert: it closes by itself.
    platform::ads::setSelfClosing(headless);
    // Headless runs use the network too, so scripts can play against a
    // server; they stay silent (counting the voices) and open nothing.
    if (localDocuments) runtime.http().setTransport(com::velkor::makeLocalDocuments(contentDir));
    else runtime.http().setTransport(platform::curl::makeTransport());
    runtime.http().setTimeout(com::velkor::Settings::current().httpTimeoutSeconds);
    runtime.http().setMaxAnswerBytes(static_cast<std::size_t>(com::velkor::Settings::current().httpMaxAnswerBytes));
    runtime.audio().setVolumes(com::velkor::Settings::current().soundVolume, com::velkor::Settings::current().musicVolume);
    // Without a window no opener is set for links, and the audio output is the headless one.
    if (headless) {
        runtime.audio().setOutput(std::make_unique<platform::headless::HeadlessAudio>());
    } else {
        runtime.audio().setOutput(platform::sdl::makeAudioOutput());
        runtime.handoff().setOpener(platform::sdl::openUrl);
    }

    // Asked for before a window opens, so a scene that cannot be loaded ends the run without
    // showing one.
    bool started = scene.empty() ? runtime.scenes().load(0) : runtime.scenes().load(scene);
    if (!started) return 1;

    std::unique_ptr<platform::Backend> backend;
    if (headless) {
        backend = std::make_unique<platform::headless::HeadlessBackend>(realTime);
    } else {
        // An explicit --screen counts even when it equals the default; without it the window gets
        // no requested size.
        auto window = platform::sdl::SdlWindow::open(screenOption->count() ? std::optional(screen) : std::nullopt);
        if (!window) return 1;
        runtime.setScreen(window->size());  // the display may not leave room for the size asked for
        backend = std::move(window);
    }
    // Held back until here so that the scene's loading completes with the screen size the window
    // really got.
    runtime.completeLoads();

    // Declared in order of use: the renderer takes the codec and fonts, and the loop takes the
    // renderer. Locals are destroyed in reverse order, so each one outlives those built on it.
    platform::sdl::SdlPictureCodec pictures;
    platform::sdl::SdlFonts fonts(fontFile);
    platform::render::Renderer renderer(runtime, pictures, fonts);
    platform::WebView::setPageEngine(platform::web::makePageEngine(fonts, pictures));
    platform::render::FrameLoop loop(runtime, *backend, renderer, pictures);
    platform::render::ScreenCapture capture(renderer, pictures);
    // Each frame a driver command asks for goes through the loop, so it reaches the backend as
    // well as the game. A step that answers false stops the script.
    driver::Driver d(runtime, std::cout, [&] {
        if (!loop.step()) d.stop("the window was closed");
    });
    driver::addCoreCommands(d);
    driver::addServicesCommands(d);
    driver::addStorageCommands(d);
    driver::addShellCommands(d);
    driver::addAdsCommands(d);
    driver::addScreenshotCommand(d, [&](const std::string& file) { return loop.screenshot(file); });
    // A headless run without a script steps no frames here: it loads the starting scene and exits
    // with 0.
    if (script.empty()) {
        // Without a script the player plays, in the window, until closing it.
        if (!headless) loop.runUntilClosed();
        return 0;
    }
    // "-" was never opened as a file above, so it reads standard input; any other name uses the
    // stream already checked.
    return script == "-" ? d.run(std::cin, "<stdin>") : d.run(scriptFile, script);
}
