#pragma once
// Banner adapters: the factory that picks one for a slot's network, and
// the fields and size checks the three adapters share.
#include <string>

#include "ad/adapters.hpp"
#include "ad/ad_waku_vars.hpp"
#include "ad/param_list.hpp"

namespace platform {
class Element;
}

namespace com::velkor::ad {

struct BannerAttach {
    static constexpr const char* ADTYPE_320x50 = "banner320x50";
    static constexpr const char* ADTYPE_300x250 = "banner300x250";
    static constexpr const char* TOP = "top";
    static constexpr const char* CENTER = "center";
    static constexpr const char* BOTTOM = "bottom";

    // The banner adapter for the network, built on `obj` from the slot;
    // none for a slot that is not a banner or for the network "imobile".
    static IBannerAttach* バナー生成(platform::Element& obj, const 枠情報& slot, const 広告ASP& asp);

    static bool isBannerType(const std::string& type) { return type == ADTYPE_320x50 || type == ADTYPE_300x250; }
};

// What every banner adapter keeps; `settype` refuses a size other than
// the two with the adapter's own log line.
class BannerAttachBase : public IBannerAttach {
public:
    bool 表示中{false};
    std::string アンカー;
    std::string 広告タイプ;
    int 広告高さ{0};
    ParamList plist;

    explicit BannerAttachBase(ParamList params) : plist(std::move(params)) {}

    void setparam(const std::string& k, const std::string& v) override { plist.set(k, v); }
    void settype(const std::string& s) override;
    void setposition(const std::string& a) override { アンカー = a; }
    int getheight() override { return 広告高さ; }

protected:
    virtual const char* sizeMessage() const = 0;
};

}  // namespace com::velkor::ad
