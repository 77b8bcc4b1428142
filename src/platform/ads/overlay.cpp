#include "platform/ads/overlay.hpp"

#include <string_view>

#include "platform/element.hpp"
#include "platform/graphics.hpp"
#include "platform/runtime.hpp"

namespace platform::ads {
namespace {

constexpr Color bannerColour{0.16f, 0.30f, 0.45f, 1};
constexpr Color panelColour{0.06f, 0.09f, 0.13f, 1};
constexpr Color buttonColour{0.95f, 0.80f, 0.30f, 1};
constexpr Color labelColour{1, 1, 1, 1};
constexpr Color darkText{0.10f, 0.16f, 0.24f, 1};
constexpr const char* lineName = "ad-line";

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

void addButton(Element& parent, const AdOverlay::PanelButton& b, Vec2 pos) {
    Element& e = parent.addChild(b.name);
    e.rect().anchoredPosition = pos;
    e.rect().sizeDelta = {420, 96};
    e.add<Image>().color = buttonColour;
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
    Ref<AdOverlay>& overlay = current();
    if (!overlay) {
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
    e.rect().anchorMin = e.rect().anchorMax = e.rect().pivot = anchor;
    e.rect().sizeDelta = size;
    e.add<Image>().color = bannerColour;
    e.add<Button>().onClick.addListener(std::move(onTap));
    addText(e, "ad-label", "広告  " + label, 24, labelColour, {0, 0}, {size.x - 16, size.y - 8});
    return e;
}

Element& AdOverlay::addFullScreen(const std::string& label, const std::string& line, const std::vector<PanelButton>& buttons) {
    Element& e = element().addChild(prefix + label);
    e.setActive(false);
    e.rect().stretch();
    e.add<Image>().color = panelColour;  // takes every tap that no button of it takes
    addText(e, "ad-label", "広告  " + label, 28, labelColour, {0, 420}, {600, 100});
    addText(e, lineName, line, 40, labelColour, {0, 200}, {600, 200});
    float y = -40;
    for (const auto& b : buttons) {
        addButton(e, b, {0, y});
        y -= 140;
    }
    return e;
}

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
Routine runLater(std::function<void()> fn, double seconds) {
    if (seconds > 0) co_await platform::seconds(seconds);
    else co_await nextFrame();
    fn();
    co_await nextFrame();
}
}  // namespace

void AdOverlay::later(std::function<void()> fn, double seconds) { startRoutine(runLater(std::move(fn), seconds)); }

std::vector<std::string> AdOverlay::showing() const {
    std::vector<std::string> out;
    for (auto& child : element().children())
        if (child->activeSelf()) out.push_back(child->name().substr(std::string_view(prefix).size()));
    return out;
}

void AdOverlay::discard(Element* advert) {
    if (advert && Runtime::exists()) destroy(*advert);
}

}  // namespace platform::ads
