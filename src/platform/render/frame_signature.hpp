#pragma once
// What a frame would show, written down as bytes: every graphic of the draw
// list with what decides its pixels, the live tap-effect particles, the web
// views, the screen's size and the redraws asked for. Two equal signatures
// draw the same frame, so a window showing one need not draw the other.
#include <string>
#include <vector>

#include "platform/render/draw_list.hpp"

namespace platform {
class Runtime;
}

namespace platform::render {

// Writes the signature of the current state into `out` (its old contents
// replaced); `scratch` holds the draw list meanwhile.
void describeFrame(Runtime& runtime, std::vector<DrawItem>& scratch, std::string& out);

}  // namespace platform::render
