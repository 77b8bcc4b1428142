#pragma once
// Ad: the registry of advert slots. It lives in the environment scene for
// the whole run and holds the slot table the configuration brought.
#include <optional>
#include <string>

#include "ad/ad_waku_vars.hpp"
#include "platform/component.hpp"

namespace com::velkor::ad {

class Ad : public platform::Behaviour {
public:
    static inline Ad* instance{nullptr};

    bool dumpbutton_placeholder{false};
    AdWakuVars 広告設定の塊;

    void setup(AdWakuVars vars) { 広告設定の塊 = std::move(vars); }
    std::string ToString() const { return 広告設定の塊.ToString(); }
    void dump() const;

    void describe(platform::Fields& f) override { f.field("dumpbutton_placeholder", dumpbutton_placeholder); }

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace com::velkor::ad
