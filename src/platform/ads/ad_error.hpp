#pragma once
// An error a stand-in network reports: its code and what it says.
#include <string>

namespace platform::ads {

struct AdError {
    int code{0};
    std::string description;
};

}  // namespace platform::ads
