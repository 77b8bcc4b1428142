/*
 * Gathers the root elements that carry a canvas, scene by scene, and sorts them by sorting order.
 * A canvas further down a tree is not listed.
 */
#include "platform/canvas_order.hpp"

#include <algorithm>

#include "platform/graphics.hpp"
#include "platform/scene_manager.hpp"

namespace platform {

std::vector<Element*> canvasRootsBottomToTop(const SceneManager& scenes) {
    struct Layer {
        int order;
        Element* root;
    };
    std::vector<Layer> layers;
    for (Scene* s : scenes.all())
        for (auto& root : s->roots())
            if (auto* canvas = root->get<Canvas>()) layers.push_back({canvas->sortingOrder, root.get()});
    // Must be stable: ties keep the order they were gathered in.
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
    std::vector<Element*> out;
    out.reserve(layers.size());
    for (auto& l : layers) out.push_back(l.root);
    return out;
}

}  // namespace platform
