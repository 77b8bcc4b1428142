#pragma once
// A loaded (or about to be loaded) scene: its root elements.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/element.hpp"

namespace platform {

class Scene {
public:
    Scene(std::string path, int buildIndex) : path_(std::move(path)), buildIndex_(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene's name as the scene files are laid out ("MyGameAsset/Scene/gameenv").
    const std::string& path() const { return path_; }
    // The last segment of the path ("gameenv").
    std::string name() const;
    int buildIndex() const { return buildIndex_; }
    bool loaded() const { return loaded_; }

    const std::vector<std::unique_ptr<Element>>& roots() const { return roots_; }
    Element& addRoot(std::string name);
    void adopt(std::unique_ptr<Element> root);
    std::unique_ptr<Element> detach(Element& root);

    // Every element, depth-first in tree order.
    void visit(const std::function<void(Element&)>& fn, bool activeOnly = false);
    // Every active element, without the cost of a std::function (hot paths).
    template <class Fn>
    void forEachActive(Fn&& fn) {
        for (std::size_t i = 0; i < roots_.size(); ++i)
            if (roots_[i]->activeSelf()) roots_[i]->forEach(fn, true);
    }

private:
    friend class SceneManager;
    std::string path_;
    int buildIndex_;
    bool loaded_{false};
    std::vector<std::unique_ptr<Element>> roots_;
};

}  // namespace platform
