// The scenes every stage shares are drawn: each of their pictures has an
// SVG source, and none of them is a labelled stand-in.
#include <gtest/gtest.h>

#include "platform/scene_file.hpp"
#include "support/stand_ins.hpp"
#include "support/world.hpp"

TEST(DrawnScenes, TheSharedScenesHaveNoStandIn) {
    const std::filesystem::path content = TRELM_CONTENT_DIR;
    testing_support::World w({}, {}, content);
    for (const char* scene : {"boot", "title", "select", "select2", "MyGameAsset/Scene/gamefront", "MyGameAsset/Scene/ui",
                              "MyGameAsset/Scene/commonitems"}) {
        auto read = platform::readSceneFile(content / "scenes" / (std::string(scene) + ".scene"), scene, -1, w.rt().kinds());
        ASSERT_TRUE(read.scene) << read.error;
        std::string lines;
        for (const auto& l : test_support::standIns(*read.scene)) lines += l + "\n";
        EXPECT_EQ(lines, "") << scene;
    }
}
