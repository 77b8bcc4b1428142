// What the page's tests may ask the running game, from the page's script
// (trelmPage.game): where an element's centre is on the page, what the last
// tap reached, whether a scene is loaded, whether a line was logged. Questions only: nothing here
// changes the game or runs a frame.
#include <emscripten.h>

#include <string>

#include "platform/element.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"

namespace {

// Only active elements: what a player could tap.
platform::Element* named(const char* name) {
    return platform::Runtime::exists() ? platform::Runtime::current().scenes().find(name) : nullptr;
}

std::string answer;

}  // namespace

extern "C" {

// The element's centre in the page's device pixels into out[0..1]; false when there is no such element.
EMSCRIPTEN_KEEPALIVE int trelm_probe_centre(const char* name, float* out) {
    platform::Element* e = named(name);
    if (!e) return 0;
    const platform::Vec2 px = platform::Runtime::current().screen().toScreen(e->worldRect().center());
    out[0] = px.x;
    out[1] = px.y;
    return 1;
}

// The element the last tap's click reached ("nothing" when none), valid until the next question.
EMSCRIPTEN_KEEPALIVE const char* trelm_probe_last_click() {
    const auto click = platform::Runtime::current().input().lastClick();
    answer = click ? click->receiver() : "nothing";
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE int trelm_probe_scene_loaded(const char* name) {
    return platform::Runtime::exists() && platform::Runtime::current().scenes().findLoaded(name) != nullptr;
}

// Whether a log line containing the text was written since the start.
EMSCRIPTEN_KEEPALIVE int trelm_probe_logged(const char* text) {
    for (const auto& line : platform::log::lines())
        if (line.text.find(text) != std::string::npos) return 1;
    return 0;
}

}  // extern "C"
