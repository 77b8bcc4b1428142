#pragma once
// GameViewsForFront: a container for overlays that keeps a stack, so that a
// close-up opened from a close-up returns to the one below it when closed.
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_views.hpp"

namespace com::velkor::adv {

class GameViewsForFront : public GameViews {
public:
    bool dumpbutton_placeholder{false};
    bool 表示中か{false};
    // The overlays opened with showTop, the newest last (on top). Separate
    // from the base's map of registered views of the same name.
    std::vector<std::string> views;

    static GameViewsForFront* Find(std::string_view objname);

    void showTop(const std::string& name);
    void show(const std::string& name, bool force = false) override;
    void show(int num) override;
    void hide() override;
    void hide_force();
    int views数() const { return static_cast<int>(views.size()); }

    std::string toString() const;
    void dump() const;

    void describe(platform::Fields& f) override { f.field("dumpbutton_placeholder", dumpbutton_placeholder); }

protected:
    void _show() override;
};

}  // namespace com::velkor::adv
