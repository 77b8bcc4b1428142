// The driver's commands on the stage shell's dialogue panel: reading an
// entry through with real taps, however many lines it has, and expecting
// which entries were started.
#include <algorithm>

#include "driver/shell_commands.hpp"
#include "engine/scene_object.hpp"
#include "platform/element.hpp"
#include "shell/gamebase.hpp"

namespace driver {
namespace {

using Args = std::vector<std::string>;
using com::velkor::adv::SceneObject;

// A panel still shown after this long is stuck (a line types in a frame a character).
constexpr double kReadLimit = 30;

gamebase* shellOf(Driver& d) {
    gamebase* found = nullptr;
    for (platform::Scene* s : d.runtime().scenes().all())
        s->visit([&](platform::Element& e) {
            if (!found) found = e.get<gamebase>();
        });
    return found;
}

// Shown and tappable, as the panel makes its buttons available.
platform::Element* available(Driver& d, const char* name) {
    platform::Element* e = d.element(name);
    auto* o = e ? e->get<SceneObject>() : nullptr;
    return o && o->_表示可 && o->_タップ可 && e->activeInHierarchy() ? e : nullptr;
}

std::string readDialogue(Driver& d, const Args&) {
    platform::Ref<gamebase> base = shellOf(d);
    if (!base || !base->セリフ表示中) return "no dialogue is shown";
    auto& clock = d.runtime().clock();
    const double until = clock.time() + kReadLimit;
    while (base && base->セリフ表示中 && !d.stopped()) {
        if (clock.time() + platform::FrameClock::epsilon >= until)
            return "the dialogue panel is still shown after 30 seconds";
        if (base->セリフ打鍵中) {
            d.frame();
        } else if (platform::Element* next = available(d, "セリフ送りボタン")) {
            if (std::string error = tapElement(d, *next); !error.empty()) return error;
        } else if (platform::Element* close = available(d, "セリフ閉じるボタン")) {
            if (std::string error = tapElement(d, *close); !error.empty()) return error;
            d.frame();
            return {};
        } else {
            d.frame();
        }
    }
    return {};
}

// Everything started up to now is consumed, as `expect sound` does.
std::string expectSaid(Driver&, const Args& a) {
    auto& said = gamebase::開始した脚本;
    const bool found = std::find(said.begin(), said.end(), a[0]) != said.end();
    std::string started;
    for (const auto& key : said) started += (started.empty() ? "" : ", ") + key;
    said.clear();
    if (found) return {};
    return "the dialogue entry \"" + a[0] + "\" was not started (started: " + (started.empty() ? "none" : started) + ")";
}

}  // namespace

void addDialogueCommands(Driver& d) {
    d.add({"read-dialogue", "read-dialogue", 0, 0, readDialogue});
    d.add({"expect said", "expect said KEY", 1, 1, expectSaid});
}

}  // namespace driver
