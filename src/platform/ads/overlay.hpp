#pragma once
// The layer the stand-in ad networks show their adverts on: a canvas above
// every canvas of the game, kept across scene loads, made on first use in
// each run. Each advert is an element under it named "ad:" and the
// advert's label (network and slot), active while the advert is on screen,
// so the window draws what a player would see and scripts can find it.
//
// A full-screen panel covers the whole screen and takes every tap; only
// its buttons react. The networks' events reach the game later, from
// routines of this layer, never inside the call that asked for them.
#include <functional>
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/geometry.hpp"
#include "platform/graphics.hpp"

namespace platform {
class Element;
class Text;
}  // namespace platform

namespace platform::ads {

class AdOverlay : public Behaviour {
public:
    static constexpr int sortingOrder = Canvas::overWebViews;
    static constexpr const char* rootName = "AdOverlay";
    // An advert's element is this followed by its label.
    static constexpr const char* prefix = "ad:";

    // The current run's layer.
    static AdOverlay& get();

    enum class Edge { top, center, bottom };
    // A banner of `size` reference units at an edge of the screen, centred
    // across it; hidden until shown. A tap on it calls `onTap`.
    Element& addBanner(const std::string& label, Vec2 size, Edge edge, std::function<void()> onTap);

    struct PanelButton {
        std::string name;   // the element's name, for scripts
        std::string caption;
        std::function<void()> onTap;
    };
    // A full-screen panel with a line of text under its label, and buttons
    // from the top down; hidden until shown.
    Element& addFullScreen(const std::string& label, const std::string& line, const std::vector<PanelButton>& buttons);
    // The panel's line of text (a countdown, a result).
    static void setLine(Element& panel, const std::string& line);
    static std::string line(const Element& panel);

    // Runs `fn` on a later frame, as the networks' callbacks arrive. The
    // routine lives one frame more, so that what the game hands on to the
    // next frame has run when a script's `settle` sees no routine left.
    void later(std::function<void()> fn, double seconds = 0);

    // The labels of the adverts on screen, in the order they were made.
    std::vector<std::string> showing() const;

    // Removes an advert's element (its owner is going away).
    static void discard(Element* advert);
};

}  // namespace platform::ads
