#pragma once
// Taps. A press at a screen point maps into the reference layout, hits the
// topmost graphic that takes part in hit-testing (canvases by sorting
// order, then tree order: what is drawn last is hit first), and the nearest
// enabled button on that element or its ancestors receives the click when
// the pointer is released over the same button. A shown web view takes the
// taps inside it, above every canvas but those over the web views: its
// page follows the link under a click; the click's paths are then the ids
// of the page's elements under it and "webview:" and the page's address.
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics.hpp"

namespace platform {

class Button;
class Element;
class SceneManager;
class WebView;
struct Screen;

// What one click reached, by element names from the element up to its root.
struct ClickReport {
    std::vector<std::string> hitPath;       // the graphic's element first; empty when nothing was hit
    std::vector<std::string> receiverPath;  // the button's element first; empty when no button clicked
    bool reached(const std::string& name) const;
    std::string receiver() const { return receiverPath.empty() ? "nothing" : receiverPath.front(); }
};

// The element of the topmost hit-testable graphic at a world point, or null.
Element* hitTest(const SceneManager& scenes, Vec2 world);
// The nearest enabled button on the element or its ancestors, or null.
Button* clickTarget(Element& hit);

class Input {
public:
    void press(Vec2 screenPx) { events_.push_back({true, screenPx}); }
    void release(Vec2 screenPx) { events_.push_back({false, screenPx}); }

    // The frame's input phase: handles the queued presses and releases.
    void process(const SceneManager& scenes, const Screen& screen);

    // The primary pointer went down during this frame.
    bool pointerWentDown() const { return wentDown_; }
    Vec2 pointerPosition() const { return position_; }

    // The last click the pointer made (or tried to make) on a release.
    const std::optional<ClickReport>& lastClick() const { return lastClick_; }
    void forgetLastClick() { lastClick_.reset(); }

private:
    struct Event {
        bool down;
        Vec2 px;
    };
    std::vector<Event> events_;
    bool wentDown_{false};
    Vec2 position_;
    Ref<Button> pressed_;
    const WebView* pressedView_{nullptr};
    std::vector<std::string> pressedHitPath_;
    std::optional<ClickReport> lastClick_;
};

}  // namespace platform
