#include "platform/render/draw_list.hpp"

#include <string>

#include "platform/canvas_order.hpp"
#include "platform/element.hpp"
#include "platform/graphics.hpp"
#include "platform/screen.hpp"

namespace platform::render {
namespace {

// Rectangles are placed on the way down, so each element's is computed once.
void collect(const Element& e, const Rect& world, std::vector<DrawItem>& out) {
    for (auto& c : e.components())
        if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->enabled() && g->color.a > 0) out.push_back({g, world});
    for (auto& child : e.children())
        if (child->activeSelf()) collect(*child, child->rect().placeIn(world), out);
}

}  // namespace

std::size_t collectDrawList(const SceneManager& scenes, const Screen& screen, std::vector<DrawItem>& out) {
    out.clear();
    std::size_t overWebViews = std::string::npos;
    for (Element* root : canvasRootsBottomToTop(scenes)) {
        // Bottom-most first, so the canvases over the web views come last.
        if (overWebViews == std::string::npos && root->get<Canvas>()->sortingOrder >= Canvas::overWebViews) overWebViews = out.size();
        if (root->activeSelf()) collect(*root, screen.layoutRect(), out);
    }
    return overWebViews == std::string::npos ? out.size() : overWebViews;
}

}  // namespace platform::render
