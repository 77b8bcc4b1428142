#pragma once
// Scenes: the catalogue of scene files under content/scenes, the loaded
// scenes, and requests to load and unload them.
//
// A request is checked at once (a missing or broken scene logs an error
// line and changes nothing) and completed at the frame's load point, woken
// included, before the next frame runs. A load by name or build number
// replaces every loaded scene; elements marked to survive scene changes
// live on in the scene "DontDestroyOnLoad".
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.hpp"

namespace platform {

class ComponentKinds;
class Runtime;

enum class LoadMode { single, additive };

class SceneManager {
public:
    SceneManager(Runtime& runtime, const ComponentKinds& kinds);
    ~SceneManager();

    // Reads the catalogue: every *.scene file under `dir`, and the build
    // order from `dir`/build-order (one scene name a line).
    void index(const std::filesystem::path& dir);

    bool load(std::string_view name, LoadMode mode = LoadMode::single);
    bool load(int buildIndex, LoadMode mode = LoadMode::single);
    bool unload(std::string_view name);
    // Adds an already built scene (tests build scenes from text).
    void load(std::unique_ptr<Scene> scene, LoadMode mode);

    bool hasPending() const { return !pending_.empty(); }
    // How many loads have completed: a tool that keeps pointers into the
    // loaded scenes sees from it when they may have gone.
    std::uint64_t loadsCompleted() const { return loadsCompleted_; }
    // Completes the requests, in order, waking each new scene's components.
    void completePending();

    // Loaded scenes in load order, then the surviving elements' scene.
    std::vector<Scene*> all() const;
    const std::vector<std::unique_ptr<Scene>>& loaded() const { return loaded_; }
    Scene* active() const { return active_; }
    Scene* findLoaded(std::string_view name) const;
    Scene& survivors() { return *survivors_; }

    // The first active element of that exact name, in load and tree order.
    Element* find(std::string_view name) const;

    // Moves the element's root into the surviving scene.
    void keepAcrossLoads(Element& element);

    // The catalogue path of a scene name ("gameenv" or "MyGameAsset/Scene/gameenv").
    std::optional<std::string> resolve(std::string_view name) const;
    std::optional<std::string> pathOfBuildIndex(int index) const;
    int buildIndexOf(const std::string& path) const;

private:
    struct Request {
        std::unique_ptr<Scene> scene;  // null for an unload
        std::string unloadName;
        LoadMode mode{LoadMode::single};
    };

    bool request(const std::string& path, LoadMode mode);
    void wakeRoots(Scene& s);
    void destroyScene(std::unique_ptr<Scene> scene);

    Runtime& runtime_;
    const ComponentKinds& kinds_;
    std::filesystem::path dir_;
    std::map<std::string, std::filesystem::path, std::less<>> files_;  // path -> file
    std::map<std::string, std::string, std::less<>> byLastSegment_;
    std::vector<std::string> buildOrder_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> survivors_;
    Scene* active_{nullptr};
    std::vector<Request> pending_;
    // Load failures already logged: a caller that retries every frame (the
    // boot screen waiting to move on) gets its answer, the log one line.
    std::set<std::string, std::less<>> reportedFailures_;
    void reportFailure(std::string line);
    std::uint64_t loadsCompleted_{0};
};

}  // namespace platform
