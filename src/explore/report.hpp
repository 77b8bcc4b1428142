#pragma once
// The explorer's report: plain text, one finding a block with the script
// that replays it, and the same as JSON for tools.
#include <iosfwd>
#include <string>

namespace explore {

struct Result;

void writeText(std::ostream& out, const Result& r);
void writeJson(std::ostream& out, const Result& r);
// The reproducer of the finding at that index ("" when it has no path).
std::string reproducer(const Result& r, std::size_t finding);

}  // namespace explore
