#pragma once
// A named node of a scene's UI tree: a rectangle transform, an active flag,
// components and child elements. Elements own their children and their
// components; a scene owns its root elements.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/component.hpp"
#include "platform/rect_transform.hpp"

namespace platform {

class Scene;

class Element {
public:
    explicit Element(std::string name) : name_(std::move(name)) {}
    ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    RectTransform& rect() { return rect_; }
    const RectTransform& rect() const { return rect_; }
    // The rectangle in world units (reference layout units, y up, origin at
    // the bottom-left corner of the screen).
    Rect worldRect() const;

    bool activeSelf() const { return active_; }
    // Active in the tree: it and every ancestor are active.
    bool activeInHierarchy() const;
    // Activating an element wakes the components under it that never woke.
    void setActive(bool active);

    Element* parent() const { return parent_; }
    Scene* scene() const;
    const std::vector<std::unique_ptr<Element>>& children() const { return children_; }
    Element& addChild(std::string name);
    std::unique_ptr<Element> detach(Element& child);
    void adopt(std::unique_ptr<Element> child);
    // This element or one of its ancestors is `other`.
    bool isInside(const Element& other) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The script components among them, in the same order.
    const std::vector<Behaviour*>& behaviours() const { return behaviours_; }

    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    // Adds a component. A script component added to an active element of a
    // loaded scene wakes at once.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    void attach(std::unique_ptr<Component> c);
    std::unique_ptr<Component> remove(Component& c);

    // Visits this element and its descendants depth-first, this one first;
    // with `activeOnly`, inactive descendants (and what lies under them) are skipped.
    void visit(const std::function<void(Element&)>& fn, bool activeOnly = false);
    // The same walk without the cost of a std::function (hot paths).
    template <class Fn>
    void forEach(Fn&& fn, bool activeOnly) {
        fn(*this);
        for (std::size_t i = 0; i < children_.size(); ++i) {
            Element& child = *children_[i];
            if (!activeOnly || child.active_) child.forEach(fn, activeOnly);
        }
    }
    // The first active element of that name in this subtree (this one included).
    Element* findActive(std::string_view name);
    template <class T>
    std::vector<T*> componentsInSubtree(bool activeOnly = true) {
        std::vector<T*> out;
        visit(
            [&](Element& e) {
                for (auto& c : e.components_)
                    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            },
            activeOnly);
        return out;
    }

    // Flags the scene file authored (read by components when they wake).
    bool authoredHidden{false};
    bool authoredUntappable{false};

    // Queued for destruction at the frame's safe point.
    bool destroyPending{false};

private:
    friend class Scene;
    std::string name_;
    RectTransform rect_;
    bool active_{true};
    Element* parent_{nullptr};
    Scene* scene_{nullptr};  // roots only; children ask their root
    std::vector<std::unique_ptr<Element>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Behaviour*> behaviours_;
};

}  // namespace platform
