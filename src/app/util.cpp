/*
 * Fills a URL template's placeholders, one entry after another.
 */
#include "app/util.hpp"

namespace com::velkor {

std::string Util::replaceUrl(std::string url, const UrlParams& param) {
    for (const auto& [key, value] : param) {
        const std::string placeholder = "#" + key + "#";
        // Searching resumes after the inserted value, so a value containing its own placeholder
        // cannot loop.
        for (std::size_t at = url.find(placeholder); at != std::string::npos; at = url.find(placeholder, at + value.size()))
            url.replace(at, placeholder.size(), value);
    }
    return url;
}

}  // namespace com::velkor
