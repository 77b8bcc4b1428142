#pragma once
// The banner of the network "iron": its SDK is set up once per process
// and serves a single banner.
#include "ad/banner_attach.hpp"

namespace com::velkor::ad {

class IronBannerAttach : public BannerAttachBase {
public:
    static inline thread_local bool IronSetuped{false};

    IronBannerAttach() : BannerAttachBase({"appKey"}) {}

    void build() override;
    void show() override;
    void hide() override;

protected:
    const char* sizeMessage() const override { return "不正なサイズ指定"; }
};

}  // namespace com::velkor::ad
