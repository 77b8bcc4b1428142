#pragma once
// A banner's strip on the advert layer: on screen while its advert is
// loaded and the game wants it shown, whichever of the two comes first.
#include <functional>
#include <string>

#include "platform/ads/overlay.hpp"
#include "platform/element.hpp"

namespace platform::ads {

class BannerStrip {
public:
    // Makes the (hidden) strip once; later calls keep the first.
    void make(const std::string& label, Vec2 size, AdOverlay::Edge edge, std::function<void()> onTap) {
        if (!strip_) strip_ = &AdOverlay::get().addBanner(label, size, edge, std::move(onTap));
    }
    bool made() const { return strip_ != nullptr; }

    void setLoaded(bool loaded) {
        loaded_ = loaded;
        refresh();
    }
    void setWanted(bool wanted) {
        wanted_ = wanted;
        refresh();
    }
    bool loaded() const { return loaded_; }
    bool onScreen() const { return strip_ && strip_->activeSelf(); }
    // Its owner is going away.
    void discard() { AdOverlay::discard(strip_); }

private:
    void refresh() {
        if (strip_) strip_->setActive(loaded_ && wanted_);
    }
    Element* strip_{nullptr};
    bool loaded_{false};
    bool wanted_{false};
};

}  // namespace platform::ads
