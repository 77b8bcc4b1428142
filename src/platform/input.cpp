#include "platform/input.hpp"

#include <algorithm>

#include "platform/canvas_order.hpp"
#include "platform/graphics.hpp"
#include "platform/scene_manager.hpp"
#include "platform/screen.hpp"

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
        if (Element* hit = topmostIn(**it, (*it)->worldRect(), world)) return hit;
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
        Element* hit = screen.containsPixel(ev.px) ? hitTest(scenes, screen.toWorld(ev.px)) : nullptr;
        Button* target = hit ? clickTarget(*hit) : nullptr;
        if (ev.down) {
            wentDown_ = true;
            pressed_ = target;
            pressedHitPath_ = pathOf(hit);
            continue;
        }
        const bool clicks = target && target == pressed_.get();
        lastClick_ = ClickReport{pressedHitPath_, clicks ? pathOf(&target->element()) : std::vector<std::string>{}};
        pressed_ = {};
        if (clicks) target->onClick.invoke(target->element());
    }
}

}  // namespace platform
