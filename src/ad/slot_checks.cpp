/*
 * Composes the object name of a slot's adapter and turns down a slot whose advert type differs
 * from the wanted one.
 */
#include "ad/slot_checks.hpp"

#include "platform/log.hpp"

namespace com::velkor::ad {

std::string adapterObjectName(const 枠情報& slot, const 広告ASP& asp) { return asp.ASP名 + "[" + slot.広告タイプ + "](" + slot.枠名 + ")"; }

bool wrongAdType(const 枠情報& slot, const char* wanted) {
    if (slot.広告タイプ == wanted) return false;
    platform::log::info("バナーの広告タイプが不正です name=[" + slot.広告タイプ + "]");
    return true;
}

}  // namespace com::velkor::ad
