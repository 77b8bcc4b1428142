#pragma once
// Components: what an element carries. `Component` is the base of every
// kind (graphics, buttons, canvases and script components); `Behaviour` is a
// script component with the lifecycle the game uses.
//
// Lifecycle of a Behaviour (driven by the Runtime, see runtime.hpp):
//   awake()   once, when its element is first active in a loaded scene: at
//             scene load in the scene file's tree order, or at once when the
//             component is added at run time;
//   start()   once, at the beginning of the first frame after awake();
//   update()  every frame while its element is active;
//   onApplicationPause(paused)  on application pause and resume;
//   onDestroy()  when its element (or its scene) is destroyed at the frame's
//             safe point; its routines are stopped before that.
#include <memory>
#include <string>
#include <string_view>

#include "platform/fields.hpp"
#include "platform/routine.hpp"

namespace platform {

class Element;

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Element& element() const { return *element_; }
    const std::string& name() const;

    // An enabled graphic is drawn and hit by taps; an enabled button clicks.
    bool enabled() const { return enabled_; }
    void setEnabled(bool e) { enabled_ = e; }

    // Fields a scene file may set on this kind of component.
    virtual void describe(Fields&) {}

private:
    friend class Element;
    template <class T>
    friend class Ref;
    Element* element_{nullptr};
    bool enabled_{true};
    // Points at this component while it lives; Ref reads it.
    std::shared_ptr<Component*> life_;
};

// A non-owning handle that reads as null once its component is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* c) : life_(c ? c->life_ : nullptr) {}  // NOLINT: implicit by design
    T* get() const { return life_ && *life_ ? static_cast<T*>(*life_) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    std::shared_ptr<Component*> life_;
};

class Behaviour : public Component {
public:
    ~Behaviour() override;

    // Starts a routine owned by this component: it runs at once up to its
    // first wait and is destroyed with the component.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

    // Persistent click listeners stored with the scene data call methods of
    // script components by name; a kind answers true for the ones it has.
    virtual bool invoke(std::string_view method) { (void)method; return false; }

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

protected:
    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onApplicationPause(bool paused) { (void)paused; }
    virtual void onDestroy() {}

private:
    friend class Runtime;
    friend class SceneManager;
    bool awoken_{false};
    bool started_{false};
    bool destroyed_{false};
};

}  // namespace platform
