#pragma once
// What the three adapters of the network "iron" share: their SDK is set up
// once per process for each of them, and its errors read the same in logs.
#include <string>

#include "platform/ads/ad_error.hpp"
#include "platform/log.hpp"

namespace com::velkor::ad {

// False, with the log line, when this adapter class has set the SDK up already.
inline bool ironSetupOnce(bool setuped) {
    if (!setuped) return true;
    platform::log::info("Ironのセットアップはすでに行われています。buildはキャンセルされました");
    return false;
}

inline std::string errorText(const platform::ads::AdError& e) {
    return "code=" + std::to_string(e.code) + " description=" + e.description;
}

}  // namespace com::velkor::ad
