/*
 * Reads the advert slots from XML, draws a network for a slot and prints the configuration. `read`
 * builds each slot fully before storing it under its name. Malformed numbers and repeated names
 * give up the whole document, while a rate out of range costs just its slot. The draw then relies
 * on rates from 0 to 100.
 */
#include "ad/ad_waku_vars.hpp"

#include <cstdint>
#include <random>

#include "platform/log.hpp"
#include "platform/text_util.hpp"
#include "platform/xml/xml.hpp"

namespace com::velkor::ad {

const 広告ASP* 枠情報::ASP抽選() const {
    std::random_device seed;  // a freshly seeded generator for every draw
    std::mt19937 generator(seed());
    return ASP抽選(std::uniform_int_distribution<int>(0, 99)(generator));
}

// Each network owns the half-open range from `lower` to `upper`. With rates 30 and 50, r 0 to 29
// takes the first, 30 to 79 the second, and 80 to 99 gives null. A rate of 0 has an empty range,
// and ranges past 99 are out of reach: with 60 and 60 the second gets just 40 points.
const 広告ASP* 枠情報::ASP抽選(int r) const {
    std::int64_t lower = 0;  // rates are 0 to 100 each, but a slot may list many
    for (const auto& entry : asp) {
        const std::int64_t upper = lower + entry.表示レート;
        if (lower <= r && r < upper) return &entry;
        lower = upper;
    }
    return nullptr;
}

std::optional<AdWakuVars> AdWakuVars::read(const platform::xml::Document& doc, std::string& error) {
    AdWakuVars vars;
    for (const auto& waku : doc.elementsByTagName("waku")) {
        bool usable = true;
        枠情報 slot;
        slot.枠名 = waku.attribute("name");
        slot.アンカー = waku.attribute("anchor");
        slot.広告タイプ = waku.attribute("type");
        const std::string margin = waku.attribute("margin");
        // An absent or empty margin keeps the default 0.
        if (!margin.empty()) {
            auto m = platform::parseInt(margin);
            if (!m) {
                error = "waku " + slot.枠名 + ": margin is not a whole number: " + margin;
                return std::nullopt;
            }
            slot.マージン = *m;
        }
        for (const auto& a : waku.descendants("asp")) {
            広告ASP entry;
            entry.ASP名 = a.attribute("name");
            auto rate = platform::parseInt(a.attribute("rate"));
            if (!rate) {
                error = "waku " + slot.枠名 + ": asp " + entry.ASP名 + " has no whole-number rate";
                return std::nullopt;
            }
            if (*rate < 0 || *rate > 100) {
                platform::log::error("waku " + slot.枠名 + ": asp " + entry.ASP名 + " has a rate outside 0 to 100: " +
                                     std::to_string(*rate) + "; the slot is skipped");
                // Reading goes on after this, so a later malformed rate in the same slot still
                // fails the document.
                usable = false;
            }
            entry.表示レート = *rate;
            for (const auto& p : a.descendants("param")) entry.パラメータリスト.push_back({p.attribute("name"), p.attribute("value")});
            slot.asp.push_back(std::move(entry));
        }
        if (vars.枠リスト.count(slot.枠名)) {
            error = "waku " + slot.枠名 + " is given twice";
            return std::nullopt;
        }
        // The key is copied first because moving the slot may empty its own name.
        const std::string name = slot.枠名;
        if (usable) vars.枠リスト.emplace(name, std::move(slot));
    }
    return vars;
}

// Slots come in name order, networks in document order, for example `a(movie/top/0){`, then `
// [nend](60%)  k=v/`, then `}`.
std::string AdWakuVars::ToString() const {
    std::string out;
    for (const auto& [name, slot] : 枠リスト) {
        out += name + "(" + slot.広告タイプ + "/" + slot.アンカー + "/" + std::to_string(slot.マージン) + "){\n";
        for (const auto& entry : slot.asp) {
            out += "  [" + entry.ASP名 + "](" + std::to_string(entry.表示レート) + "%)  ";
            for (const auto& p : entry.パラメータリスト) out += p.パラメーター名 + "=" + p.値 + "/";
            out += "\n";
        }
        out += "}\n";
    }
    return out;
}

}  // namespace com::velkor::ad
