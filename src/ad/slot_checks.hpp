#pragma once
// What the adapter factories share: the name an adapter's object takes,
// and the check of a slot's advert type.
#include <string>

#include "ad/ad_waku_vars.hpp"

namespace com::velkor::ad {

// network[type](slot), e.g. "nend[banner320x50](フッター)".
std::string adapterObjectName(const 枠情報& slot, const 広告ASP& asp);

// True, with the log line, when the slot is not of the type the factory makes.
bool wrongAdType(const 枠情報& slot, const char* wanted);

}  // namespace com::velkor::ad
