#pragma once
// The banner of the network "nend": a banner component of the network's
// on the adapter's object, one per slot.
#include "ad/banner_attach.hpp"
#include "platform/component.hpp"

namespace com::velkor::ad {

class VelkorNendAdBanner;

class NendBannerAttach : public BannerAttachBase {
public:
    platform::Ref<VelkorNendAdBanner> nend;
    int マージンtop{0};
    int マージンbottom{0};

    NendBannerAttach() : BannerAttachBase({"apikey", "spotid"}) {}

    void build() override;
    void show() override;
    void hide() override;

protected:
    const char* sizeMessage() const override { return "NEND 不正なサイズ指定"; }
};

}  // namespace com::velkor::ad
