#pragma once
// The order canvases are drawn in: ascending sorting order, and among equal
// orders the load and tree order of their roots. Hit-testing walks the same
// list backwards, so what is drawn last is tapped first.
#include <vector>

namespace platform {

class Element;
class SceneManager;

// The root elements carrying a canvas, bottom-most first.
std::vector<Element*> canvasRootsBottomToTop(const SceneManager& scenes);

}  // namespace platform
