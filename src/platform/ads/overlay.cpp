/*
 * Builds the adverts' elements under one root canvas, which get() makes when the thread has none.
 * Banners and panels are assembled from the same small helpers and start inactive; whoever asked
 * for them switches them on and off. That active flag is the only record of what is on screen, and
 * showing() reads it back together with the labels in the element names. later() runs callbacks as
 * routines of this layer.
 */
#include "platform/ads/overlay.hpp"

#include <algorithm>
#include <string_view>

#include "platform/element.hpp"
#include "platform/graphics.hpp"
#include "platform/runtime.hpp"

namespace platform::ads {
namespace {

constexpr Color bannerColour{0.16f, 0.30f, 0.45f, 1};
constexpr Color panelColour{0.06f, 0.09f, 0.13f, 1};
constexpr Color labelColour{1, 1, 1, 1};
constexpr Color darkText{0.23f, 0.20f, 0.25f, 1};
constexpr Color labelGround{0, 0, 0, 0.45f};
constexpr const char* lineName = "ad-line";
constexpr const char* buttonPicture = "Images/Stage/ui/btn_paper_420x96";
constexpr Product crackers{"Images/ads/banner", "もぐもぐクラッカー\n新発売"};
constexpr Product puzzle{"Images/ads/rectangle", "ほしぞらパズル\n無料で遊べます"};

Ref<AdOverlay>& current() {
    thread_local Ref<AdOverlay> overlay;
    return overlay;
}

Text& addText(Element& parent, const std::string& name, const std::string& text, int size, Color colour, Vec2 pos, Vec2 box) {
    Element& e = parent.addChild(name);
    e.rect().anchoredPosition = pos;
    e.rect().sizeDelta = box;
    auto& t = e.add<Text>();
    t.text = text;
    t.fontSize = size;
    t.color = colour;
    t.raycastTarget = false;  // the panel or button under it takes the tap
    return t;
}

// The product's picture over the whole advert; taps go to the advert.
void addPicture(Element& parent, const char* picture) {
    Element& e = parent.addChild("ad-art");
    e.rect().stretch();
    auto& image = e.add<Image>();
    image.sprite.path = picture;
    image.raycastTarget = false;
}

// The network and slot, small in a corner on a dark ground, so logs and scripts still tell adverts apart.
void addCornerLabel(Element& parent, const std::string& label, Vec2 parentSize) {
    const std::string text = "広告  " + label;
    // Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx). The leading
    // "広告  " is 8 bytes but 4 characters, so the label "abc" gives 7.
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    // Seven characters make a box 7 * 9 + 16 = 79 wide. Long labels are held to the advert's width
    // less 8.
    const Vec2 box{std::min(parentSize.x - 8, 9.0f * static_cast<float>(characters) + 16), 20};
    Element& ground = parent.addChild("ad-label-ground");
    // Offsets run from the advert's centre to the lower right corner, leaving 4 units to each
    // edge. For a 79 by 20 box on a 320 by 50 banner this is (116.5, -11): the right side lands at
    // 156 of 160 and the bottom at -21 of -25.
    ground.rect().anchoredPosition = {(parentSize.x - box.x) / 2 - 4, -(parentSize.y - box.y) / 2 + 4};
    ground.rect().sizeDelta = box;
    auto& g = ground.add<Image>();
    g.color = labelGround;
    g.raycastTarget = false;
    addText(parent, "ad-label", text, 14, labelColour, ground.rect().anchoredPosition, box);
}

void addButton(Element& parent, const AdOverlay::PanelButton& b, Vec2 pos) {
    Element& e = parent.addChild(b.name);
    e.rect().anchoredPosition = pos;
    e.rect().sizeDelta = {420, 96};
    e.add<Image>().sprite.path = buttonPicture;
    e.add<Button>().onClick.addListener(b.onTap);
    addText(e, b.name + "-caption", b.caption, 30, darkText, {0, 0}, {400, 90});
}

Vec2 anchorOf(AdOverlay::Edge edge) {
    switch (edge) {
        case AdOverlay::Edge::top: return {0.5f, 1};
        case AdOverlay::Edge::bottom: return {0.5f, 0};
        case AdOverlay::Edge::center: break;
    }
    return {0.5f, 0.5f};
}

}  // namespace

AdOverlay& AdOverlay::get() {
    // A reference to the stored one, so that the assignment below is remembered for the next call.
    Ref<AdOverlay>& overlay = current();
    if (!overlay) {
        // Put among the survivors so that a scene load does not take the adverts away.
        Element& root = Runtime::current().scenes().survivors().addRoot(rootName);
        root.add<Canvas>().sortingOrder = sortingOrder;
        overlay = &root.add<AdOverlay>();
    }
    return *overlay;
}

Element& AdOverlay::addBanner(const std::string& label, Vec2 size, Edge edge, std::function<void()> onTap) {
    Element& e = element().addChild(prefix + label);
    e.setActive(false);
    const Vec2 anchor = anchorOf(edge);
    // With anchors and pivot on the same point, the banner lies flush inside its edge: at the top,
    // its own upper side meets the screen's.
    e.rect().anchorMin = e.rect().anchorMax = e.rect().pivot = anchor;
    e.rect().sizeDelta = size;
    e.add<Image>().color = bannerColour;
    e.add<Button>().onClick.addListener(std::move(onTap));
    // More than three times as wide as high counts as a strip: 320 by 50 does (150 < 320), 300 by
    // 250 does not (750 > 300). The strip's texts are placed as fractions of its size.
    const bool strip = size.y * 3 < size.x;
    addPicture(e, (strip ? crackers : puzzle).picture);
    if (strip) {
        addText(e, "ad-copy", crackers.copy, 24, darkText, {size.x * 0.04f, size.y * 0.12f}, {size.x * 0.4f, size.y * 0.7f});
        addText(e, "ad-look", "見る", 24, labelColour, {size.x * 0.375f, size.y * 0.16f}, {size.x * 0.18f, size.y * 0.44f});
    } else addText(e, "ad-copy", puzzle.copy, 36, labelColour, {0, -size.y * 0.05f}, {size.x - 40, size.y * 0.3f});
    addCornerLabel(e, label, size);
    return e;
}

Element& AdOverlay::addFullScreen(const std::string& label, const std::string& line, const std::vector<PanelButton>& buttons,
                                  const Product& product) {
    Element& e = element().addChild(prefix + label);
    e.setActive(false);
    e.rect().stretch();
    e.add<Image>().color = panelColour;  // takes every tap that no button of it takes
    addPicture(e, product.picture);
    addText(e, lineName, line, 30, labelColour, {0, 647}, {600, 80});
    addText(e, "ad-copy", product.copy, 40, product.darkPicture ? labelColour : darkText, {0, 460}, {600, 140});
    // The panel is stretched and has no size of its own to pass, so the label is placed from fixed
    // measures.
    addCornerLabel(e, label, {640, 1384});
    // Button centres step down by 140 from -420, the second at -560; at 96 high, that leaves 44
    // between them.
    float y = -420;
    for (const auto& b : buttons) {
        addButton(e, b, {0, y});
        y -= 140;
    }
    return e;
}

// Finds the text by its element name, so a panel without such a child is left as it is.
void AdOverlay::setLine(Element& panel, const std::string& text) {
    for (auto& child : panel.children())
        if (child->name() == lineName) child->get<Text>()->text = text;
}

std::string AdOverlay::line(const Element& panel) {
    for (auto& child : panel.children())
        if (child->name() == lineName) return child->get<Text>()->text;
    return {};
}

namespace {
// Takes `fn` by value because the routine goes on after later() has returned; a reference would be
// left dangling.
Routine runLater(std::function<void()> fn, double seconds) {
    if (seconds > 0) co_await platform::seconds(seconds);
    else co_await nextFrame();
    fn();
    co_await nextFrame();
}
}  // namespace

void AdOverlay::later(std::function<void()> fn, double seconds) { startRoutine(runLater(std::move(fn), seconds)); }

// Covers whatever is listed under the layer, offer pages included. Names must start with the
// prefix, as its length is cut off unchecked: "ad:abc" gives "abc", and a name shorter than the
// prefix would make substr throw.
std::vector<std::string> AdOverlay::showing() const {
    std::vector<std::string> out;
    for (auto& child : element().children())
        if (child->activeSelf()) out.push_back(child->name().substr(std::string_view(prefix).size()));
    return out;
}

// Accepts null, which a banner strip passes if it was never made, and does nothing once the
// runtime is gone.
void AdOverlay::discard(Element* advert) {
    if (advert && Runtime::exists()) destroy(*advert);
}

}  // namespace platform::ads
