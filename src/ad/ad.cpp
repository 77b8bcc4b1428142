#include "ad/ad.hpp"

#include "platform/element.hpp"
#include "platform/log.hpp"

namespace com::velkor::ad {

void Ad::awake() {
    // It sits in the environment's object, which survives scene changes
    // (a second copy of that object removes itself with it).
    if (!instance) instance = this;
}

void Ad::onDestroy() {
    if (instance == this) instance = nullptr;
}

void Ad::dump() const { platform::log::info(ToString()); }

}  // namespace com::velkor::ad
