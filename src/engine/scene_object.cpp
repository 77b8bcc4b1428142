/*
 * Finds scene objects by element name through a per-thread cache, and switches their visibility,
 * tapping, alpha, picture and tap action. Visibility, tapping and alpha are each remembered in a
 * field, which lets a repeated call return early, and are then pushed onto the graphics or buttons
 * of the whole subtree. Child objects keep their own flags while a parent is off, and those flags
 * decide what stays off when the parent comes back. Fades are routines that drive setアルファ frame by
 * frame.
 */
#include "engine/scene_object.hpp"

#include <algorithm>
#include <cmath>

#include "engine/pictures.hpp"
#include "platform/runtime.hpp"

namespace com::velkor::adv {
namespace {

// The transparent hash, paired with std::equal_to<>, lets find take a string_view without building
// a std::string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using Cache = std::unordered_map<std::string, platform::Ref<SceneObject>, NameHash, std::equal_to<>>;

Cache& cache() {
    thread_local Cache c;
    return c;
}

}  // namespace

// ---- finding ------------------------------------------------------------------

SceneObject* SceneObject::Find(std::string_view objname) {
    if (キャッシュをする) {
        if (auto it = cache().find(objname); it != cache().end()) {
            if (SceneObject* o = it->second.get()) return o;
            cache().erase(it);  // its element was destroyed: look again
        }
    }
    platform::Element* e = platform::Runtime::current().scenes().find(objname);
    // A failed search is not remembered, so an object that appears later under this name can still
    // be found.
    if (!e) return nullptr;
    SceneObject* o = e->get<SceneObject>();
    if (!o) return nullptr;
    if (キャッシュをする) cache().emplace(std::string(objname), o);
    return o;
}

void SceneObject::キャッシュリセット() { cache() = Cache(); }
std::size_t SceneObject::cachedCount() { return cache().size(); }

SceneObject* SceneObject::getSceanObject(platform::Element& element) { return element.get<SceneObject>(); }

// Only the flags are set here; graphics and buttons are not touched. For an element authored
// hidden, a later set表示可(true) differs from the flag and takes effect, while set表示可(false) returns
// early.
void SceneObject::awake() {
    // An element authored hidden or untappable starts with that flag false.
    _表示可 = !element().authoredHidden;
    _タップ可 = !element().authoredUntappable;
}

void SceneObject::onDestroy() {
    // Another object of the same name may be the one cached, so the entry goes only if it points
    // to this one.
    if (auto it = cache().find(element().name()); it != cache().end() && it->second.get() == this) cache().erase(it);
}

// Adds an Image when the element has no graphic, so merely asking can change the element.
platform::Graphic& SceneObject::graphic() {
    if (auto* g = element().get<platform::Graphic>()) return *g;
    return element().add<platform::Image>();
}

// ---- showing and tapping ---------------------------------------------------------

void SceneObject::setタップ可(bool b, bool 強制実行) {
    if (!強制実行 && b == _タップ可) return;
    _タップ可 = b;
    for (auto* g : element().componentsInSubtree<platform::Graphic>()) g->raycastTarget = b;
    for (auto* btn : element().componentsInSubtree<platform::Button>()) btn->setEnabled(b);
    // Turning on has just enabled the children whose own flag is false as well, so they are turned
    // off again. That call must be forced: their flag is already false, and an unforced call would
    // return at once.
    if (!b) return;
    // A child marked untappable stays untappable.
    for (auto* o : element().componentsInSubtree<SceneObject>())
        if (o != this && !o->_タップ可) o->setタップ可(false, true);
}

void SceneObject::set表示可(bool b, bool 強制実行) {
    if (!強制実行 && b == _表示可) return;
    _表示可 = b;
    for (auto* g : element().componentsInSubtree<platform::Graphic>()) g->setEnabled(b);
    if (!b) return;
    // A child marked hidden stays hidden.
    for (auto* o : element().componentsInSubtree<SceneObject>())
        if (o != this && !o->_表示可) o->set表示可(false, true);
}

void SceneObject::setアクティブ(bool b) {
    if ((_表示可 && _タップ可) == b) return;
    set表示可(b, false);
    setタップ可(b, false);
}

void SceneObject::bind(TapAction action) {
    auto& click = button().onClick;
    // Drops every listener on the button, so binding twice does not run two actions on one tap.
    click.removeAllListeners();
    onclickproc = std::move(action);
    // The listener reads the bound action when it runs, so a handler that
    // rebinds this object while it runs is safe.
    click.addListener([this] {
        // The copy keeps the action alive while it runs, even if it assigns a new one to
        // onclickproc.
        TapAction current = onclickproc;
        if (current) current();
    });
}

// ---- moving --------------------------------------------------------------------

void SceneObject::setX(float x) { recttransform().anchoredPosition.x = x; }
void SceneObject::setY(float y) { recttransform().anchoredPosition.y = y; }
void SceneObject::setPosition(platform::Vec2 p) { recttransform().anchoredPosition = p; }

// ---- colour, alpha and fades -------------------------------------------------------

void SceneObject::setColor(platform::Color c) { image().color = c; }

void SceneObject::setアルファ(float a) {
    if (a == _アルファ) return;
    _アルファ = a;
    for (auto* g : element().componentsInSubtree<platform::Graphic>()) g->color.a = a;
}

platform::Routine SceneObject::フェード(float startvalue, float endvalue, float second) {
    const double start = platform::time();
    while (true) {
        // A fade of no duration jumps to its end instead of dividing by zero.
        double t = second > 0 ? (platform::time() - start) / second : 1.0;
        t = std::clamp(t, 0.0, 1.0);
        setアルファ(static_cast<float>(startvalue + t * (endvalue - startvalue)));
        // Snaps to the exact end once within 0.01 of it. Fading 0 to 1 over 0.5 s gives alpha 0.5
        // at 0.25 s and finishes on the first frame past about 0.495 s.
        if (std::abs(_アルファ - endvalue) < 0.01f) {
            setアルファ(endvalue);
            co_return;
        }
        co_await platform::nextFrame();
    }
}

platform::Routine SceneObject::フェードイン(float second) { co_await startRoutine(フェード(0, 1, second)); }
platform::Routine SceneObject::フェードアウト(float second) { co_await startRoutine(フェード(1, 0, second)); }

// The observer hears 1 and then completion, both only after the fade routine has ended.
platform::Routine SceneObject::フェードイン(platform::Observer<int> observer, float second) {
    co_await startRoutine(フェード(0, 1, second));
    observer.onNext(1);
    observer.onCompleted();
}

platform::Routine SceneObject::フェードアウト(platform::Observer<int> observer, float second) {
    co_await startRoutine(フェード(1, 0, second));
    observer.onNext(1);
    observer.onCompleted();
}

// ---- pictures ------------------------------------------------------------------------

void SceneObject::set画像(const std::string& path) { set画像(wholePicture(path)); }

void SceneObject::set画像(const platform::Sprite& sprite) { image().sprite = sprite; }

}  // namespace com::velkor::adv
