#pragma once
// What the game takes from the page around it, and tells it: the page's
// address, the driver script it was opened with, the system hand-off (a new
// browser tab), and when the game is up or its script has ended.
#include <optional>
#include <string>

namespace platform {
class Runtime;
}

namespace platform::web {

// "http://HOST:PORT", the address the page was served from.
std::string pageOrigin();

struct PageScript {
    std::string name;  // its address
    std::string text;
};
// The driver script the page was opened with (`?script=ADDRESS`), fetched by the page before the game started.
std::optional<PageScript> pageScript();

// Installs the page's services into the runtime: addresses open in a new
// tab of the browser; sounds are played through Web Audio when `audible`,
// otherwise (a script) counted as a headless run counts them.
void installPageServices(Runtime& runtime, bool audible);

// The game has drawn its first frame's worth of set-up: the page drops its loading notice.
void pageReady();
// The script has ended with that exit status and output (the page keeps both for whoever drives it).
void reportScriptEnd(int status, const std::string& output);

}  // namespace platform::web
