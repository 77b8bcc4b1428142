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

// What an advert advertises (made-up products): its picture and its words.
struct Product {
    const char* picture;
    const char* copy;
    bool darkPicture{false};  // its words in white
};
inline constexpr Product soda{"Images/ads/interstitial", "しゅわっと レモンソーダ\n夏季限定"};
inline constexpr Product rocketCat{"Images/ads/video", "ロケットねこ\n宇宙へ飛び出す新作ゲーム", true};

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
    // across it; hidden until shown. A tap on it calls `onTap`. A strip
    // advertises crackers, a rectangle a puzzle app (made-up products); the
    // label sits small in a corner.
    Element& addBanner(const std::string& label, Vec2 size, Edge edge, std::function<void()> onTap);

    struct PanelButton {
        std::string name;   // the element's name, for scripts
        std::string caption;
        std::function<void()> onTap;
    };
    // A full-screen panel showing the product, with a line of text at its
    // top (a countdown, a result) and buttons from the middle down; hidden
    // until shown.
    Element& addFullScreen(const std::string& label, const std::string& line, const std::vector<PanelButton>& buttons,
                           const Product& product);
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
