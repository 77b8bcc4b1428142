#include "platform/input.hpp"

#include <algorithm>

#include "platform/canvas_order.hpp"
#include "platform/graphics.hpp"
#include "platform/scene_manager.hpp"
#include "platform/screen.hpp"
#include "platform/web_view.hpp"

namespace platform {
namespace {

std::vector<std::string> pathOf(const Element* e) {
    std::vector<std::string> out;
    for (; e; e = e->parent()) out.push_back(e->name());
    return out;
}

bool hittable(const Element& e, const Rect& rect, Vec2 world) {
    if (!rect.contains(world)) return false;
    for (auto& c : e.components()) {
        auto* g = dynamic_cast<const Graphic*>(c.get());
        if (g && g->enabled() && g->raycastTarget) return true;
    }
    return false;
}

// Draw order is the element, then its children in order; the last drawn is
// hit first. Each rectangle is placed in its parent's on the way down.
Element* topmostIn(Element& e, const Rect& rect, Vec2 world) {
    if (!e.activeSelf()) return nullptr;
    for (auto it = e.children().rbegin(); it != e.children().rend(); ++it) {
        Element& child = **it;
        if (!child.activeSelf()) continue;
        if (Element* hit = topmostIn(child, child.rect().placeIn(rect), world)) return hit;
    }
    return hittable(e, rect, world) ? &e : nullptr;
}

Element* topmostIn(Element& root, Vec2 world) { return topmostIn(root, root.worldRect(), world); }

// Where a press lands: the canvases over the web views first, then the web
// views (the last made on top), then the other canvases, as they are drawn.
struct Landing {
    Element* hit{nullptr};
    WebView* view{nullptr};
};

Landing landAt(const SceneManager& scenes, const Screen& screen, Vec2 px) {
    if (!screen.containsPixel(px)) return {};
    const Vec2 world = screen.toWorld(px);
    const auto layers = canvasRootsBottomToTop(scenes);
    auto layer = layers.rbegin();
    for (; layer != layers.rend() && (*layer)->get<Canvas>()->sortingOrder >= Canvas::overWebViews; ++layer)
        if (Element* hit = topmostIn(**layer, world)) return {hit, nullptr};
    const auto& views = WebView::all();
    for (auto it = views.rbegin(); it != views.rend(); ++it)
        if ((*it)->visible() && (*it)->rect(screen).contains(static_cast<int>(px.x), static_cast<int>(px.y))) return {nullptr, *it};
    for (; layer != layers.rend(); ++layer)
        if (Element* hit = topmostIn(**layer, world)) return {hit, nullptr};
    return {};
}

std::string labelOf(const WebView& view) { return "webview:" + view.url(); }

}  // namespace

bool ClickReport::reached(const std::string& name) const {
    auto has = [&](const std::vector<std::string>& path, const std::string& n) {
        return std::find(path.begin(), path.end(), n) != path.end();
    };
    if (receiverPath.empty()) return false;
    // The receiver is NAME or inside it, or the click rose from NAME to a button above it.
    return has(receiverPath, name) || (has(hitPath, name) && has(hitPath, receiverPath.front()));
}

Element* hitTest(const SceneManager& scenes, Vec2 world) {
    auto layers = canvasRootsBottomToTop(scenes);
    for (auto it = layers.rbegin(); it != layers.rend(); ++it)
        if (Element* hit = topmostIn(**it, world)) return hit;
    return nullptr;
}

Button* clickTarget(Element& hit) {
    for (Element* e = &hit; e; e = e->parent())
        if (auto* b = e->get<Button>(); b && b->enabled()) return b;
    return nullptr;
}

void Input::process(const SceneManager& scenes, const Screen& screen) {
    wentDown_ = false;
    auto events = std::move(events_);
    events_.clear();
    for (const Event& ev : events) {
        position_ = ev.px;
        const Landing land = landAt(scenes, screen, ev.px);
        Button* target = land.hit ? clickTarget(*land.hit) : nullptr;
        if (ev.down) {
            wentDown_ = true;
            pressed_ = target;
            pressedView_ = land.view;
            pressedHitPath_ = land.view ? std::vector<std::string>{labelOf(*land.view)} : pathOf(land.hit);
            continue;
        }
        if (land.view) {
            // The page takes the click: its link, if any, is followed.
            const bool clicks = land.view == pressedView_;
            std::vector<std::string> path = pressedHitPath_;
            if (clicks) {
                const std::string label = labelOf(*land.view);
                path = land.view->tap(screen, static_cast<int>(ev.px.x), static_cast<int>(ev.px.y)).ids;
                path.push_back(label);
            }
            lastClick_ = ClickReport{path, clicks ? path : std::vector<std::string>{}};
        } else {
            const bool clicks = target && target == pressed_.get();
            lastClick_ = ClickReport{pressedHitPath_, clicks ? pathOf(&target->element()) : std::vector<std::string>{}};
            if (clicks) target->onClick.invoke(target->element());
        }
        pressed_ = {};
        pressedView_ = nullptr;
    }
}

}  // namespace platform
