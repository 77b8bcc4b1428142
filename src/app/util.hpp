#pragma once
// URL templates: placeholders of the form #KEY# filled from a map.
#include <string>
#include <utility>
#include <vector>

namespace com::velkor {

// Keys and values in the order they were added (the order they are filled in).
using UrlParams = std::vector<std::pair<std::string, std::string>>;

class Util {
public:
    // Replaces every "#KEY#" by its value, entry by entry in the map's order;
    // values go in unchanged and placeholders without an entry stay.
    static std::string replaceUrl(std::string url, const UrlParams& param);
};

}  // namespace com::velkor
