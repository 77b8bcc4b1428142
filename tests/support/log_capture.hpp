#pragma once
// Reading back the platform log's capture in tests.
#include <string_view>

#include "platform/log.hpp"

namespace test_support {

// Silences the echo and forgets earlier lines.
inline void quietLog() {
    platform::log::setEcho(false);
    platform::log::clear();
}

// A line containing `part` was written (an error line, with `errorsOnly`).
inline bool logged(std::string_view part, bool errorsOnly = false) {
    for (const auto& l : platform::log::lines())
        if ((!errorsOnly || l.level == platform::log::Level::error) && l.text.find(part) != std::string_view::npos) return true;
    return false;
}
inline bool loggedError(std::string_view part) { return logged(part, true); }

}  // namespace test_support
