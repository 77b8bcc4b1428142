// A fault that comes with every request is written once and then counted:
// a database that fails every report writes a line a minute, not one a report.
#include "server/throttled_line.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace std::chrono_literals;
using server::ThrottledLine;

TEST(ThrottledLine, TheFirstIsWrittenTheRestOfTheIntervalCountedInOneLine) {
    std::ostringstream out;
    const auto start = ThrottledLine::Clock::time_point{} + 1h;
    {
        ThrottledLine line(out, "a report was not stored", 60s);
        line.report("disk I/O error", start);
        for (int i = 1; i <= 175000; ++i) line.report(i == 175000 ? "database is locked" : "disk I/O error", start + 59s);
        EXPECT_EQ(out.str(), "trelm-server: a report was not stored: disk I/O error\n");
        line.report("disk I/O error", start + 61s);
        line.report("disk I/O error", start + 62s);
    }  // the count of the last interval, as the server stops
    EXPECT_EQ(out.str(),
              "trelm-server: a report was not stored: disk I/O error\n"
              "trelm-server: a report was not stored 175000 more times since (the last: database is locked)\n"
              "trelm-server: a report was not stored: disk I/O error\n"
              "trelm-server: a report was not stored 1 more time since (the last: disk I/O error)\n");
}

}  // namespace
