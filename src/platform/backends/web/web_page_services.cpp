/*
 * Links the game's runtime to what the page offers besides the canvas. installPageServices chooses
 * the audio output and makes the runtime's handoff open addresses in a new tab. The other
 * functions read the page's origin and its optional script, and tell the page when the game is
 * ready or a script has ended. Texts from the page arrive as allocated strings, which takeText
 * copies and frees.
 */
#include "platform/backends/web/web_page_services.hpp"

#include <emscripten.h>

#include "platform/backends/headless/headless_audio.hpp"
#include "platform/backends/web/page_text.hpp"
#include "platform/backends/web/web_audio.hpp"
#include "platform/runtime.hpp"

namespace platform::web {
namespace {

// clang-format off
EM_JS(char*, trelm_page_text, (int what), {
    var text = what === 0 ? location.origin : what === 1 ? trelmPage.script.name : trelmPage.script.text;
    return allocateUTF8(text);
});
EM_JS(int, trelm_page_has_script, (), { return trelmPage.script ? 1 : 0; });
EM_JS(int, trelm_page_open, (const char* address), {
    return window.open(UTF8ToString(address), "_blank", "noopener") === null ? 0 : 1;
});
EM_JS(void, trelm_page_ready, (), { trelmPage.ready(); });
EM_JS(void, trelm_page_script_end, (int status, const char* output), { trelmPage.scriptEnded(status, UTF8ToString(output)); });
// clang-format on

}  // namespace

std::string pageOrigin() { return takeText(trelm_page_text(0)); }

std::optional<PageScript> pageScript() {
    // Asked first because trelm_page_text reads the script's name and text without checking that
    // there is a script.
    if (!trelm_page_has_script()) return std::nullopt;
    return PageScript{takeText(trelm_page_text(1)), takeText(trelm_page_text(2))};
}

void installPageServices(Runtime& runtime, bool audible) {
    if (audible) runtime.audio().setOutput(makeWebAudioOutput());
    else runtime.audio().setOutput(std::make_unique<headless::HeadlessAudio>());
    // With `noopener` the browser answers null even when the tab opened; only a blocked window is reported by some.
    runtime.handoff().setOpener([](const std::string& address) {
        trelm_page_open(address.c_str());
        return std::string();
    });
}

void pageReady() { trelm_page_ready(); }

// The page reads the output up to its first zero byte, so anything after one would not be shown.
void reportScriptEnd(int status, const std::string& output) { trelm_page_script_end(status, output.c_str()); }

}  // namespace platform::web
