#pragma once
// The query of a request target, split and percent-decoded here rather than
// by the HTTP library, which quietly drops a parameter given twice with the
// same value: a report must be refused for that, not taken.
#include <optional>
#include <string_view>

#include "server/report_query.hpp"

namespace server {

// None when the query is malformed: an empty parameter ("a=1&&b=2") or a
// "%" not followed by two hexadecimal digits.
std::optional<QueryParams> parseQuery(std::string_view target);

}  // namespace server
