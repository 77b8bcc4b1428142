#pragma once
// Checks the query of a start report (i.php) or a clear report (stage.php)
// against exactly what the game sends; anything else is refused with a
// reason that names the parameter, never echoes its value.
#include <map>
#include <string>
#include <variant>

namespace server {

enum class ReportKind { start, clear };

struct Report {
    ReportKind kind;
    std::string device;  // 32 lower-case hexadecimal characters
    int stage{0};        // 1 to 5 for a clear, 0 for a start
};

struct Refusal {
    std::string reason;
};

// The decoded query parameters as the HTTP layer hands them over (a key
// given twice appears twice).
using QueryParams = std::multimap<std::string, std::string>;

std::variant<Report, Refusal> checkReport(ReportKind kind, const QueryParams& params);

}  // namespace server
