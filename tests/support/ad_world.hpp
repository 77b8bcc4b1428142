#pragma once
// A world with the ad registry in a surviving object, and slots read from
// configuration text, for the advertising tests.
#include <stdexcept>
#include <string>

#include "ad/ad.hpp"
#include "ad/ad_waku_vars.hpp"
#include "platform/ads/overlay.hpp"
#include "platform/element.hpp"
#include "platform/xml/xml.hpp"
#include "support/world.hpp"

namespace testing_support {

inline com::velkor::ad::AdWakuVars slotsFrom(const std::string& xml) {
    platform::xml::Document doc;
    if (std::string e = doc.parse(xml); !e.empty()) throw std::runtime_error(e);
    std::string error;
    auto vars = com::velkor::ad::AdWakuVars::read(doc, error);
    if (!vars) throw std::runtime_error(error);
    return *vars;
}

class AdWorld : public World {
public:
    explicit AdWorld(const std::string& slots = "<config/>", platform::Screen screen = {}) : World(screen) {
        load("element Env\n  element Ad\n    Ad\n");
        rt().scenes().keepAcrossLoads(element("Env"));
        registry().setup(slotsFrom(slots));
    }

    com::velkor::ad::Ad& registry() { return *com::velkor::ad::Ad::instance; }

    // Runs frames for that many seconds of the virtual clock.
    void seconds(double s) {
        const double until = rt().clock().time() + s;
        while (rt().clock().time() + platform::FrameClock::epsilon < until) frames();
    }

    static bool onScreen(const std::string& label) {
        for (const auto& l : platform::ads::AdOverlay::get().showing())
            if (l == label) return true;
        return false;
    }
};

}  // namespace testing_support
