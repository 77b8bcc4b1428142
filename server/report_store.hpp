#pragma once
// The start and clear reports and the daily figures the maker reads from
// them, kept in an SQLite file or a PostgreSQL database. Safe to call from
// several threads.
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace server {

inline constexpr int kStages = 5;

struct DayFigures {
    std::string day;  // YYYY-MM-DD in the server's local time
    std::int64_t starts{0};
    std::int64_t devices{0};  // distinct devices that started that day
    std::array<std::int64_t, kStages> clears{};  // clears of stage 1 to 5
};

// The store cannot be reached just now (a lost database connection that is
// being retried); nothing of the report was stored.
struct StoreUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ReportStore {
public:
    using Clock = std::chrono::system_clock;
    virtual ~ReportStore() = default;

    // Each stores one report, committed before it returns; throws when it
    // was not stored.
    virtual void addStart(std::string_view device, Clock::time_point at = Clock::now()) = 0;
    virtual void addClear(std::string_view device, int stage, Clock::time_point at = Clock::now()) = 0;

    // One row per day that has a report, newest first.
    virtual std::vector<DayFigures> daily() = 0;
};

// "postgresql://…" or "postgres://…" (a libpq connection URI) opens that
// database; anything else is the path of an SQLite file, created when
// missing. Throws when the store cannot be opened.
std::unique_ptr<ReportStore> openReportStore(const std::string& db);

}  // namespace server
