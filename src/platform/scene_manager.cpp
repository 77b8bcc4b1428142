/*
 * Keeps the catalogue of scene files and the list of loaded scenes, and changes that list in two
 * steps. A load reads and builds its scene at once, so a bad file fails there, but the result only
 * waits in the request queue; completePending() later does the destroying, swapping and waking.
 * Named and numbered loads look in the maps that index() fills, so index() has to come first. The
 * surviving scene is held apart from the loaded list, which keeps a replacing load from destroying
 * it.
 */
#include "platform/scene_manager.hpp"

#include <algorithm>
#include <fstream>

#include "platform/log.hpp"
#include "platform/runtime.hpp"
#include "platform/scene_file.hpp"
#include "platform/text_util.hpp"

namespace fs = std::filesystem;

namespace platform {

SceneManager::SceneManager(Runtime& runtime, const ComponentKinds& kinds)
    : runtime_(runtime), kinds_(kinds), survivors_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    survivors_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

// Starts from an empty catalogue each time, so a missing folder leaves nothing to resolve and an
// empty build order.
void SceneManager::index(const fs::path& dir) {
    dir_ = dir;
    files_.clear();
    byLastSegment_.clear();
    buildOrder_.clear();
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        log::error("scene folder not found: " + dir.string());
        return;
    }
    for (auto& entry : fs::recursive_directory_iterator(dir, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".scene") continue;
        // The key is the path below the folder without its extension, with forward slashes on
        // every platform: DIR/ui/menu.scene becomes "ui/menu".
        auto rel = fs::relative(entry.path(), dir).replace_extension().generic_string();
        files_[rel] = entry.path();
        // emplace keeps the first entry, so a second file with the same stem is reached by its
        // full path only.
        byLastSegment_.emplace(entry.path().stem().string(), rel);
    }
    std::ifstream order(dir / "build-order");
    std::string line;
    while (std::getline(order, line)) {
        auto name = trim(line);
        if (name.empty() || name.front() == '#') continue;
        // Needs the file maps complete. A name that fails takes no number: the lines a, missing, b
        // give b the index 1, not 2.
        if (auto path = resolve(name)) buildOrder_.push_back(*path);
        else log::error("build-order names a scene that does not exist: " + std::string(name));
    }
}

// A full catalogue path wins over a last segment of the same text.
std::optional<std::string> SceneManager::resolve(std::string_view name) const {
    if (auto it = files_.find(name); it != files_.end()) return it->first;
    if (auto it = byLastSegment_.find(name); it != byLastSegment_.end()) return it->second;
    return std::nullopt;
}

std::optional<std::string> SceneManager::pathOfBuildIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(buildOrder_.size())) return std::nullopt;
    return buildOrder_[index];
}

// Gives -1 for a scene outside the build order, and the first position for one listed twice.
int SceneManager::buildIndexOf(const std::string& path) const {
    auto it = std::find(buildOrder_.begin(), buildOrder_.end(), path);
    return it == buildOrder_.end() ? -1 : static_cast<int>(it - buildOrder_.begin());
}

bool SceneManager::load(std::string_view name, LoadMode mode) {
    auto path = resolve(name);
    if (!path) {
        reportFailure("Scene '" + std::string(name) + "' couldn't be loaded because it does not exist in the scene files");
        return false;
    }
    return request(*path, mode);
}

bool SceneManager::load(int buildIndex, LoadMode mode) {
    auto path = pathOfBuildIndex(buildIndex);
    if (!path) {
        reportFailure("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded: the build order has " +
                      std::to_string(buildOrder_.size()) + " scenes");
        return false;
    }
    return request(*path, mode);
}

// The path must be a key of the catalogue, as at() throws otherwise; both callers pass one that
// came from resolve().
bool SceneManager::request(const std::string& path, LoadMode mode) {
    auto result = readSceneFile(files_.at(path), path, buildIndexOf(path), kinds_);
    if (!result.scene) {
        reportFailure("Scene '" + path + "' couldn't be loaded: " + result.error);
        return false;
    }
    pending_.push_back({std::move(result.scene), {}, mode});
    return true;
}

// The whole line is the key, so the same scene failing for another reason is logged again.
void SceneManager::reportFailure(std::string line) {
    if (reportedFailures_.insert(line).second) log::error(line);
}

void SceneManager::load(std::unique_ptr<Scene> scene, LoadMode mode) { pending_.push_back({std::move(scene), {}, mode}); }

// Only scenes loaded at this moment count: one still waiting in the queue can't be unloaded yet.
bool SceneManager::unload(std::string_view name) {
    auto path = resolve(name);
    const bool isLoaded = std::any_of(loaded_.begin(), loaded_.end(), [&](auto& s) {
        return s->path() == name || s->name() == name || (path && s->path() == *path);
    });
    if (!isLoaded) {
        log::error("Scene '" + std::string(name) + "' couldn't be unloaded because it is not loaded");
        return false;
    }
    // The null scene is what marks this as an unload; the mode is not looked at then.
    pending_.push_back({nullptr, std::string(name), LoadMode::single});
    return true;
}

void SceneManager::completePending() {
    while (!pending_.empty()) {
        // The request leaves the queue before any component code runs, because that code may queue
        // more and move the vector's contents. Requests added that way are completed by this same
        // loop.
        Request r = std::move(pending_.front());
        pending_.erase(pending_.begin());
        runtime_.destroyQueued();
        if (!r.scene) {
            auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](auto& s) {
                return s->path() == r.unloadName || s->name() == r.unloadName;
            });
            // An earlier request in the queue may already have removed the scene.
            if (it == loaded_.end()) continue;
            // Taken off the list, and replaced as the active scene, before its components hear
            // onDestroy, so that a search made from there doesn't find it.
            auto scene = std::move(*it);
            loaded_.erase(it);
            if (active_ == scene.get()) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
            destroyScene(std::move(scene));
            continue;
        }
        // Everything loaded goes, newest first, before the new scene is listed; an additive load
        // skips this and keeps the active scene.
        if (r.mode == LoadMode::single) {
            active_ = nullptr;
            while (!loaded_.empty()) {
                auto scene = std::move(loaded_.back());
                loaded_.pop_back();
                destroyScene(std::move(scene));
            }
        }
        // The reference stays good after the pointer moves into the list, as the scene itself
        // doesn't move. Listing comes before waking so that waking components can find their own
        // scene.
        Scene& s = *r.scene;
        s.loaded_ = true;
        ++loadsCompleted_;
        loaded_.push_back(std::move(r.scene));
        if (!active_) active_ = &s;
        wakeRoots(s);
        runtime_.destroyQueued();
    }
}

void SceneManager::wakeRoots(Scene& s) {
    // Waking may move a root out of the scene (one kept across loads): that
    // must not keep the roots after it from waking.
    std::vector<Element*> roots;
    for (auto& root : s.roots()) roots.push_back(root.get());
    for (Element* root : roots)
        if (root->activeSelf()) runtime_.wake(*root);
}

void SceneManager::destroyScene(std::unique_ptr<Scene> scene) {
    // Routines die before their elements; components hear onDestroy children first.
    for (auto& root : scene->roots()) runtime_.stopRoutinesUnder(*root);
    for (auto& root : scene->roots()) runtime_.notifyDestroy(*root);
    // Cleared only after the notifications, so components still see a loaded scene during
    // onDestroy.
    scene->loaded_ = false;
    scene.reset();
}

std::vector<Scene*> SceneManager::all() const {
    std::vector<Scene*> out;
    out.reserve(loaded_.size() + 1);
    for (auto& s : loaded_) out.push_back(s.get());
    out.push_back(survivors_.get());
    return out;
}

Scene* SceneManager::findLoaded(std::string_view name) const {
    for (auto& s : loaded_)
        if (s->path() == name || s->name() == name) return s.get();
    return nullptr;
}

// The surviving scene comes last in all(), so an element of a loaded scene wins over a survivor of
// the same name.
Element* SceneManager::find(std::string_view name) const {
    for (Scene* s : all())
        for (auto& root : s->roots())
            if (Element* found = root->findActive(name)) return found;
    return nullptr;
}

// The whole tree around the element moves, since scenes own roots. An element without a scene, or
// one already surviving, is left as it is.
void SceneManager::keepAcrossLoads(Element& element) {
    Element* root = &element;
    while (root->parent()) root = root->parent();
    Scene* from = root->scene();
    if (!from || from == survivors_.get()) return;
    survivors_->adopt(from->detach(*root));
}

}  // namespace platform
