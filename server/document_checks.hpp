#pragma once
// What would make the game refuse a document it downloads: text that does
// not parse, and the faults its readers stop at (a slot name given twice, or
// a rate or margin that is not an integer, in the configuration; a hint id
// given twice, which drops every hint after it).
// The server keeps serving the last good version instead of such a file.
#include <optional>
#include <string>
#include <string_view>

namespace server {

// Each answers why the game could not use the document, or none.
std::optional<std::string> configurationProblem(std::string_view xml);
std::optional<std::string> hintsProblem(std::string_view xml);

}  // namespace server
