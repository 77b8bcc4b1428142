#pragma once
// What a frame shows, in the order it is drawn: canvases bottom-most first
// (see canvas_order.hpp), inside each the tree order, an element before its
// children. Inactive elements and what lies under them, disabled (hidden)
// graphics and fully transparent ones are left out.
#include <cstddef>
#include <vector>

#include "platform/geometry.hpp"

namespace platform {
class Graphic;
class SceneManager;
struct Screen;
}  // namespace platform

namespace platform::render {

struct DrawItem {
    const Graphic* graphic;
    Rect world;  // its element's rectangle, reference units, y up
};

// Answers where the items of the canvases drawn over the web views begin
// (Canvas::overWebViews); out.size() when there are none.
std::size_t collectDrawList(const SceneManager& scenes, const Screen& screen, std::vector<DrawItem>& out);

}  // namespace platform::render
