/*
 * Owns the root elements of one scene and keeps their back pointers in step with that ownership,
 * set in adopt() and cleared in detach(), which hands the tree to the caller to keep or to free.
 */
#include "platform/scene.hpp"

#include <algorithm>

namespace platform {

Scene::~Scene() { roots_.clear(); }

std::string Scene::name() const {
    auto slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

Element& Scene::addRoot(std::string name) {
    auto e = std::make_unique<Element>(std::move(name));
    Element& ref = *e;
    adopt(std::move(e));
    return ref;
}

void Scene::adopt(std::unique_ptr<Element> root) {
    root->parent_ = nullptr;
    root->scene_ = this;
    roots_.push_back(std::move(root));
}

std::unique_ptr<Element> Scene::detach(Element& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &root; });
    if (it == roots_.end()) return nullptr;
    auto out = std::move(*it);
    roots_.erase(it);
    out->scene_ = nullptr;
    return out;
}

void Scene::visit(const std::function<void(Element&)>& fn, bool activeOnly) {
    // The size is read again each turn, so fn may add roots, and those are visited too.
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        Element& r = *roots_[i];
        if (activeOnly && !r.activeSelf()) continue;
        r.visit(fn, activeOnly);
    }
}

}  // namespace platform
