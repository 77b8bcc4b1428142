#pragma once
// The content check of a drawn scene: every picture it shows has an SVG
// source, and nothing in it is drawn as a labelled stand-in (a shape or a
// caption in place of a picture). Plain coloured rectangles (tap spots,
// dimming panels) are no stand-ins.
#include <string>
#include <vector>

#include "platform/element.hpp"
#include "platform/graphics.hpp"
#include "platform/runtime.hpp"
#include "platform/scene.hpp"

namespace test_support {

// The problem with one picture path, or "" when it has an SVG source.
inline std::string pictureProblem(const std::string& path) {
    auto file = platform::Runtime::current().resources().imageFile(path);
    if (!file) return "the picture " + path + " has no file";
    if (file->extension() != ".svg") return "the picture " + path + " is not drawn (" + file->filename().string() + " has no SVG source)";
    return "";
}

// The stand-ins of a scene, a line each: "ELEMENT: what".
inline std::vector<std::string> standIns(const platform::Scene& scene) {
    std::vector<std::string> out;
    auto visit = [&](auto& self, const platform::Element& e) -> void {
        if (const auto* image = e.get<platform::Image>()) {
            if (!image->sprite.empty()) {
                if (auto problem = pictureProblem(image->sprite.path); !problem.empty()) out.push_back(e.name() + ": " + problem);
            } else if (!image->placeholder.shape.empty()) {
                out.push_back(e.name() + ": a stand-in shape (" + image->placeholder.shape + ")");
            }
            if (!image->placeholder.caption.empty()) out.push_back(e.name() + ": a caption (" + image->placeholder.caption + ")");
        }
        for (const auto& child : e.children()) self(self, *child);
    };
    for (const auto& root : scene.roots()) visit(visit, *root);
    return out;
}

// The same of the loaded scene named `scene`.
inline std::vector<std::string> standIns(const std::string& scene) {
    const platform::Scene* loaded = platform::Runtime::current().scenes().findLoaded(scene);
    if (!loaded) return {"the scene " + scene + " is not loaded"};
    return standIns(*loaded);
}

}  // namespace test_support
