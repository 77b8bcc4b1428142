#pragma once
// Addresses as a web view follows them: a link resolved against the
// address of the page it is on, and percent-decoding of a message.
#include <string>
#include <string_view>

namespace platform {

// `link` resolved against `base`: an address with a scheme stays as it is;
// "//host/…" takes the base's scheme, "/…" its origin, "?…" its path, and
// anything else replaces the base's last path segment. The fragment is dropped.
std::string resolveLink(std::string_view base, std::string_view link);
// "%41" as "A"; a "%" not followed by two hex digits stays as it is.
std::string percentDecoded(std::string_view text);

}  // namespace platform
