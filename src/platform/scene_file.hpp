#pragma once
// Scene files: readable, editable text that names each element, its
// rectangle, its look, its components and their fields, and its start
// state. The language is described in docs/scene-files.md.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene.hpp"

namespace platform {

class ComponentKinds;

struct SceneFileResult {
    std::unique_ptr<Scene> scene;  // null on failure
    std::string error;             // "FILE:LINE: what is wrong"
};

// Builds the scene's elements and components (nothing wakes yet).
SceneFileResult parseSceneText(std::string_view text, std::string_view fileName, const std::string& scenePath,
                               int buildIndex, const ComponentKinds& kinds);
SceneFileResult readSceneFile(const std::filesystem::path& file, const std::string& scenePath, int buildIndex,
                              const ComponentKinds& kinds);

// "#rrggbb" or "#rrggbbaa".
bool parseColor(std::string_view text, Color& out);

}  // namespace platform
