/*
 * Maintains the element tree: ownership, parent links, activity and the waking of script
 * components. A parent owns its children and each child points back, so questions about scene,
 * activity or rectangle are answered by climbing towards the root. Activating an element or
 * attaching a script component calls on the Runtime only if the scene is loaded and the whole
 * chain of ancestors is active.
 */
#include "platform/element.hpp"

#include <algorithm>

#include "platform/graphics.hpp"
#include "platform/runtime.hpp"
#include "platform/scene.hpp"

namespace platform {

Element::~Element() {
    // Children go first, then this element's components.
    children_.clear();
    // These are plain pointers into components_, so they go before what they point at.
    behaviours_.clear();
    components_.clear();
}

Scene* Element::scene() const {
    const Element* e = this;
    while (e->parent_) e = e->parent_;
    return e->scene_;
}

bool Element::activeInHierarchy() const {
    for (const Element* e = this; e; e = e->parent_)
        if (!e->active_) return false;
    return true;
}

void Element::setActive(bool active) {
    if (active_ == active) return;
    // Set before the check below, since activeInHierarchy() reads this flag too.
    active_ = active;
    Scene* s = scene();
    if (active && s && s->loaded() && activeInHierarchy()) Runtime::current().wake(*this);
}

Element& Element::addChild(std::string name) {
    auto child = std::make_unique<Element>(std::move(name));
    Element& ref = *child;
    adopt(std::move(child));
    return ref;
}

void Element::adopt(std::unique_ptr<Element> child) {
    child->parent_ = this;
    child->scene_ = nullptr;
    children_.push_back(std::move(child));
}

std::unique_ptr<Element> Element::detach(Element& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    auto out = std::move(*it);
    children_.erase(it);
    // The caller now owns a root without a scene, so nothing added to or activated in it wakes
    // until it is placed in a loaded scene.
    out->parent_ = nullptr;
    return out;
}

bool Element::isInside(const Element& other) const {
    for (const Element* e = this; e; e = e->parent_)
        if (e == &other) return true;
    return false;
}

void Element::attach(std::unique_ptr<Component> c) {
    c->element_ = this;
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (b) behaviours_.push_back(b);
    // Both lists hold the component before it wakes, so code run by the waking can already find it
    // on the element.
    components_.push_back(std::move(c));
    Scene* s = scene();
    if (b && s && s->loaded() && activeInHierarchy()) Runtime::current().wake(*b);
}

std::unique_ptr<Component> Element::remove(Component& c) {
    auto it = std::find_if(components_.begin(), components_.end(), [&](auto& p) { return p.get() == &c; });
    if (it == components_.end()) return nullptr;
    auto out = std::move(*it);
    components_.erase(it);
    // For a component that is no Behaviour the cast gives null, which the list never holds, so
    // nothing is erased.
    std::erase(behaviours_, dynamic_cast<Behaviour*>(out.get()));
    return out;
}

Element* Element::findActive(std::string_view name) {
    if (!active_) return nullptr;
    if (name_ == name) return this;
    for (auto& child : children_)
        if (Element* found = child->findActive(name)) return found;
    return nullptr;
}

void Element::visit(const std::function<void(Element&)>& fn, bool activeOnly) {
    fn(*this);
    // Index loop: a visitor may add children.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // Stays valid if children_ grows during the visit, because the vector moves only the
        // owning pointers, not the elements.
        Element& child = *children_[i];
        if (activeOnly && !child.active_) continue;
        child.visit(fn, activeOnly);
    }
}

}  // namespace platform

namespace platform {

Rect Element::worldRect() const {
    const Rect screen = Runtime::current().screen().layoutRect();
    // A root canvas fills the screen whatever its own rectangle says; other elements are placed
    // inside their parent's result.
    if (!parent_) return get<Canvas>() ? screen : rect_.placeIn(screen);
    return rect_.placeIn(parent_->worldRect());
}

}  // namespace platform
