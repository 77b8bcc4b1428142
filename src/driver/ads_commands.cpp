// The driver's commands on the stand-in ad networks: what they do with the
// adverts shown from now on, and which adverts are on screen.
#include "driver/ads_commands.hpp"

#include "platform/ads/outcome.hpp"
#include "platform/ads/overlay.hpp"

namespace driver {
namespace {

using Args = std::vector<std::string>;

std::string onScreen() {
    std::string out;
    // Labels are quoted and separated by commas, so a and b come out as "a", "b".
    for (const auto& label : platform::ads::AdOverlay::get().showing()) out += (out.empty() ? "\"" : ", \"") + label + "\"";
    return out.empty() ? "none" : out;
}

// Matches part of a label. An empty text is found in every label, so it asks whether there is any
// advert at all.
bool showing(const std::string& text) {
    for (const auto& label : platform::ads::AdOverlay::get().showing())
        if (label.find(text) != std::string::npos) return true;
    return false;
}

// As in expectAdvert, an empty result means success and any other text is the failure message.
std::string setOutcome(const Args& a) {
    auto o = platform::ads::outcomeNamed(a[0]);
    if (!o) return "ads takes one of " + std::string(platform::ads::outcomeNames()) + ", got \"" + a[0] + "\"";
    platform::ads::setOutcome(*o);
    return {};
}

std::string expectAdvert(const Args& a, bool wanted) {
    const std::string text = a.empty() ? "" : a[0];
    // Fails when the screen differs from what is wanted. Without a label, "expect no advert" fails
    // on any advert, with a message such as: an advert is on screen (on screen: "a").
    if (showing(text) == wanted) return {};
    return std::string(wanted ? "no advert" : "an advert") + (text.empty() ? "" : " labelled \"" + text + "\"") +
           " is on screen (on screen: " + onScreen() + ")";
}

}  // namespace

void addAdsCommands(Driver& d) {
    d.add({"ads", "ads OUTCOME", 1, 1, [](Driver&, const Args& a) { return setOutcome(a); }});
    d.add({"expect advert", "expect advert LABEL", 1, 1, [](Driver&, const Args& a) { return expectAdvert(a, true); }});
    d.add({"expect no advert", "expect no advert [LABEL]", 0, 1, [](Driver&, const Args& a) { return expectAdvert(a, false); }});
}

}  // namespace driver
