#pragma once
// What every stage's content test starts from: the stage scene started on
// the shell with its controller at hand, and the content check's problems
// as lines to compare.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../shell/shell_world.hpp"
#include "platform/element.hpp"
#include "stages/content_check.hpp"

namespace stage_testing {

// The game's dialogue script, which a stage's literals are checked against.
inline const std::filesystem::path kDialogue = std::filesystem::path(TRELM_CONTENT_DIR) / "Xml/advdata.xml";

// The problems a line each; "" when there are none.
inline std::string lines(const std::vector<std::string>& problems) {
    std::string out;
    for (const auto& p : problems) out += p + "\n";
    return out;
}

// The stage of scene `scene` (its controller on "<scene>_controller").
template <class Stage>
struct StageContent : shell_testing::Shell {
    explicit StageContent(std::string scene) : scene_(std::move(scene)) {}

    Stage& stage() {
        start(scene_);
        auto* s = w.element(scene_ + "_controller").template get<Stage>();
        EXPECT_NE(s, nullptr);
        return *s;
    }
    // The controller's source, whose literals the check reads.
    std::filesystem::path source() const { return std::filesystem::path(TRELM_SOURCE_DIR) / "src/stages" / (scene_ + ".cpp"); }

private:
    std::string scene_;
};

}  // namespace stage_testing
