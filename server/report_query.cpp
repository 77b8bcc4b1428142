/*
 * Decides whether decoded query parameters form a valid report. A first pass refuses unknown and
 * repeated keys, so the later lookups can rely on one value per key. The fixed values, the device
 * and, for a clear, the stage are then checked in that order, and the first failure gives the
 * reason.
 */
#include "server/report_query.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace server {

namespace {

// What the game's build sends on every report.
struct FixedValue {
    std::string_view key;
    std::string_view value;
};
constexpr std::array<FixedValue, 3> kFixed{{{"os", "android"}, {"version", "100"}, {"aid", "10060"}}};

constexpr std::string_view kDevice = "u";
constexpr std::string_view kStage = "last_clear_stage";

bool isDeviceId(std::string_view u) {
    return u.size() == 32 &&
           std::all_of(u.begin(), u.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The stage key is accepted for a clear only, so a start that carries one is refused as
// unexpected.
bool expected(ReportKind kind, std::string_view key) {
    if (key == kDevice) return true;
    if (key == kStage) return kind == ReportKind::clear;
    return std::any_of(kFixed.begin(), kFixed.end(), [&](const FixedValue& f) { return f.key == key; });
}

}  // namespace

std::variant<Report, Refusal> checkReport(ReportKind kind, const QueryParams& params) {
    for (const auto& [key, value] : params) {
        // The reason leaves out the unknown key, since that text comes from the request.
        if (!expected(kind, key)) return Refusal{"unexpected parameter"};
        if (params.count(key) > 1) return Refusal{"parameter " + key + " given more than once"};
    }
    // Null when the key is absent; the pointer refers into params.
    auto valueOf = [&](std::string_view key) -> const std::string* {
        auto it = params.find(std::string(key));
        return it == params.end() ? nullptr : &it->second;
    };
    for (const FixedValue& f : kFixed) {
        const std::string* v = valueOf(f.key);
        if (!v) return Refusal{"missing " + std::string(f.key)};
        if (*v != f.value) return Refusal{std::string(f.key) + " is not the game's"};
    }
    const std::string* u = valueOf(kDevice);
    if (!u) return Refusal{"missing u"};
    if (!isDeviceId(*u)) return Refusal{"u must be 32 lower-case hexadecimal characters"};

    Report report{kind, *u, 0};
    if (kind == ReportKind::clear) {
        const std::string* stage = valueOf(kStage);
        if (!stage) return Refusal{"missing last_clear_stage"};
        // The size is tested first, so reading the first character is valid on an empty value;
        // "05" is refused for its length.
        if (stage->size() != 1 || (*stage)[0] < '1' || (*stage)[0] > '5')
            return Refusal{"last_clear_stage must be 1 to 5"};
        report.stage = (*stage)[0] - '0';
    }
    return report;
}

}  // namespace server
