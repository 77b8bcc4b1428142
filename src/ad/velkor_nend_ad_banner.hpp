#pragma once
// The network "nend"'s banner component with a setter for each of its
// settings, so that an adapter can configure it at run time; what it does
// once created is the network's.
#include <string>

#include "platform/ads/spot_network.hpp"

namespace com::velkor::ad {

class VelkorNendAdBanner : public platform::ads::spot::Banner {
public:
    using Vertical = platform::ads::spot::Banner::Vertical;

    void setAndroidAccount(const std::string& apiKey, const std::string& spotId) {
        settings_.apiKey = apiKey;
        settings_.spotId = spotId;
    }
    void setAutomaticDisplay(bool on) { settings_.automaticDisplay = on; }
    void setOutputLog(bool on) { settings_.outputLog = on; }
    void setAdjustSize(bool on) { settings_.adjustSize = on; }
    void setSize(int width, int height) {
        settings_.width = width;
        settings_.height = height;
    }
    void setMargin(int left, int top, int right, int bottom) {
        settings_.marginLeft = left;
        settings_.marginTop = top;
        settings_.marginRight = right;
        settings_.marginBottom = bottom;
    }
    void setGravity(bool horizontallyCentred, Vertical vertical) {
        settings_.horizontallyCentred = horizontallyCentred;
        settings_.vertical = vertical;
    }
};

}  // namespace com::velkor::ad
