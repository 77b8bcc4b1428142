#pragma once
// The incentive web advert: an offer page, at the address the slot's
// configuration gives, whose message tells the game whether the player took
// the offer. The finish callback is class-wide and is replaced by every
// unlock attempt; a page that cannot be had finishes skipped.
#include <functional>
#include <string>

#include "ad/adapters.hpp"
#include "ad/param_list.hpp"
#include "platform/component.hpp"
#include "platform/routine.hpp"

namespace com::velkor {
class WebviewWithEasyMargin;
}

namespace com::velkor::ad {

class AAAIncentiveAttach : public IIncentiveAttach {
public:
    using Action = std::function<void()>;
    using Finish = std::function<void(bool skiped)>;

    static constexpr const char* clickedMessage = "action=morvaad_clicked";
    static constexpr const char* closeMessage = "action=morvaad_close";
    static constexpr double showDelaySeconds = 0.5;

    static inline Finish onfinish;

    platform::Ref<WebviewWithEasyMargin> webview;
    std::string url;
    bool 表示中{false};
    bool dumpbutton_placeholder{false};
    ParamList plist{"url"};

    void setparam(const std::string& k, const std::string& v) override { plist.set(k, v); }
    void build() override;
    void setOnStart(Action) override {}
    // Replaces the callback, also by none.
    void setOnFinish(Finish callback) override { onfinish = std::move(callback); }
    void setOnError(Action) override {}
    void show() override;
    platform::Routine doShow();
    void hide() override { 表示中 = false; }
    std::string ToString() const;
    void dump() const;

    // What the page posts through the web view.
    static void onMessage(const std::string& message);

    void describe(platform::Fields& f) override { f.field("dumpbutton_placeholder", dumpbutton_placeholder); }
};

}  // namespace com::velkor::ad
