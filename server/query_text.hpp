#pragma once
// The path and query of a request target, split and percent-decoded here:
// a parameter given twice must reach the report check twice, to be refused.
#include <optional>
#include <string>
#include <string_view>

#include "server/report_query.hpp"

namespace server {

// None when the query is malformed: an empty parameter ("a=1&&b=2") or a
// "%" not followed by two hexadecimal digits.
std::optional<QueryParams> parseQuery(std::string_view target);

// The target's path, percent-decoded ("+" stays itself); none when a "%"
// is not followed by two hexadecimal digits.
std::optional<std::string> targetPath(std::string_view target);

}  // namespace server
