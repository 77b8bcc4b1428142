#pragma once
// A runtime over the fixture content, with the engine's components, for tests.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "ad/install.hpp"
#include "game_components.hpp"
#include "engine/scene_object.hpp"
#include "platform/ads/outcome.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"
#include "platform/scene_file.hpp"

namespace testing_support {

class World {
public:
    // Preferences live in memory unless a data folder is given; scenes and
    // resources come from the test fixtures unless another folder is given.
    explicit World(platform::Screen screen = {}, std::filesystem::path dataDir = {},
                   std::filesystem::path contentDir = TRELM_TEST_FIXTURES)
        : runtime_({std::move(contentDir), std::move(dataDir), screen, platform::FrameClock::Mode::virtual_time}) {
        platform::log::setEcho(false);
        platform::log::clear();
        com::velkor::registerAllComponents(runtime_.kinds());
        com::velkor::ad::installAdapters();
        platform::ads::setOutcome(platform::ads::Outcome::completes);
        platform::ads::setSelfClosing(true);
        com::velkor::adv::SceneObject::キャッシュをする = false;
        com::velkor::adv::SceneObject::キャッシュリセット();
    }

    platform::Runtime& rt() { return runtime_; }

    // Builds a scene from scene-file text and completes its load (as at start-up).
    platform::Scene& load(std::string_view text, std::string path = "test",
                          platform::LoadMode mode = platform::LoadMode::single) {
        auto result = platform::parseSceneText(text, "test.scene", path, -1, runtime_.kinds());
        if (!result.scene) throw std::runtime_error(result.error);
        platform::Scene& s = *result.scene;
        runtime_.scenes().load(std::move(result.scene), mode);
        runtime_.completeLoads();
        return s;
    }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) runtime_.runFrame();
    }

    platform::Element& element(std::string_view name) {
        auto* e = runtime_.scenes().find(name);
        if (!e) throw std::runtime_error("no element " + std::string(name));
        return *e;
    }
    com::velkor::adv::SceneObject& object(std::string_view name) {
        auto* o = element(name).get<com::velkor::adv::SceneObject>();
        if (!o) throw std::runtime_error("no SceneObject on " + std::string(name));
        return *o;
    }

    // Presses and releases at the centre of an element, then runs one frame.
    void tap(std::string_view name) { tapAtWorld(element(name).worldRect().center()); }
    void tapAtWorld(platform::Vec2 world) {
        auto px = runtime_.screen().toScreen(world);
        runtime_.input().press(px);
        runtime_.input().release(px);
        frames();
    }

    static bool logged(std::string_view text) {
        for (auto& l : platform::log::lines())
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }

private:
    platform::Runtime runtime_;
};

}  // namespace testing_support
