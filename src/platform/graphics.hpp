#pragma once
// The components a player sees and taps: images and texts (graphics),
// buttons and canvases, and the screen-space UI camera.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.hpp"
#include "platform/geometry.hpp"

namespace platform {

// A packaged picture: its path without extension and its pixel size.
struct Sprite {
    std::string path;
    int width{0};
    int height{0};
    Vec2 pivot{0.5f, 0.5f};
    bool empty() const { return path.empty(); }
};

// The shapes a placeholder can take.
inline constexpr std::array<std::string_view, 8> placeholderShapes{
    "box", "rounded", "ellipse", "diamond", "arrow-left", "arrow-right", "arrow-up", "arrow-down"};

// How a picture without an image file is drawn.
struct Placeholder {
    std::string shape;          // "box", "ellipse", ...; empty: chosen from the name
    std::string caption;        // short label; empty: derived from the name
    std::optional<Color> fill;  // none: white for a plain image, derived from the name for a missing picture
};

class Graphic : public Component {
public:
    Color color;
    // Takes part in tap hit-testing; a graphic that does not lets taps fall through.
    bool raycastTarget{true};
};

class Image : public Graphic {
public:
    Sprite sprite;
    Placeholder placeholder;
};

class Text : public Graphic {
public:
    enum class Align { left, center, right };
    std::string text;
    int fontSize{28};
    Align align{Align::center};
};

// A click event: listeners stored with the scene data, which stay, and
// listeners added at run time, which `removeAllListeners` removes.
class ClickEvent {
public:
    struct Persistent {
        std::string element;  // element whose script components receive the call
        std::string method;
    };
    std::vector<Persistent> persistent;

    void addListener(std::function<void()> fn) { runtime_.push_back(std::move(fn)); }
    void removeAllListeners() { runtime_.clear(); }
    std::size_t runtimeListenerCount() const { return runtime_.size(); }
    // Calls the persistent listeners, then the run-time ones. `from` is the
    // button's element; persistent targets are found among the loaded scenes.
    void invoke(Element& from);

private:
    std::vector<std::function<void()>> runtime_;
};

class Button : public Component {
public:
    ClickEvent onClick;
};

// A drawing surface at the root of a scene: it covers the screen, and its
// sorting order decides which canvas is drawn (and tapped) on top.
class Camera;
class Canvas : public Component {
public:
    // Canvases sorted at this order or above are drawn over the in-app web
    // views as well (a full-screen advert covers everything).
    static constexpr int overWebViews = 10000;
    int sortingOrder{0};
    Camera* camera{nullptr};
};

// The screen-space UI camera: maps screen pixels (origin top-left, y down)
// to world positions (reference units, origin bottom-left, y up).
class Camera : public Component {
public:
    Vec3 forward() const { return {0, 0, 1}; }
    Vec3 screenToWorld(Vec3 screen) const;
    Vec2 worldToScreen(Vec2 world) const;
};

}  // namespace platform
