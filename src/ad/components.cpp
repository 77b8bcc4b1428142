/*
 * Lets scene files create the advert registry as kind "Ad".
 */
#include "ad/components.hpp"

#include "ad/ad.hpp"

namespace com::velkor::ad {

void registerComponents(platform::ComponentKinds& kinds) { kinds.add<Ad>("Ad"); }

}  // namespace com::velkor::ad
