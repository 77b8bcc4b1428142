#pragma once
// Addresses as a web view follows them: a link resolved against the
// address of the page it is on, the origin an address is on, and
// percent-decoding of a message.
#include <string>
#include <string_view>

namespace platform {

// `link` resolved against `base`: an address with a scheme stays as it is;
// "//host/…" takes the base's scheme, "/…" its origin, "?…" its path, and
// anything else replaces the base's last path segment. The fragment is dropped.
std::string resolveLink(std::string_view base, std::string_view link);
// "%41" as "A"; a "%" not followed by two hex digits stays as it is.
std::string percentDecoded(std::string_view text);
// The origin of a web address, "http://host:port" in lower case with the
// scheme's port written out ("http://a.test/x" is "http://a.test:80"); ""
// for any other address, or one whose host part is not plainly a host and
// port (a user name, a backslash, a space): such an address is no origin's.
std::string originOf(std::string_view address);

}  // namespace platform
