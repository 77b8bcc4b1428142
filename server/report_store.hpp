#pragma once
// The start and clear reports, kept in one SQLite file, and the daily figures
// the maker reads from them. Safe to call from several request threads.
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "server/sqlite.hpp"

namespace server {

inline constexpr int kStages = 5;

struct DayFigures {
    std::string day;  // YYYY-MM-DD in the server's local time
    std::int64_t starts{0};
    std::int64_t devices{0};  // distinct devices that started that day
    std::array<std::int64_t, kStages> clears{};  // clears of stage 1 to 5
};

class ReportStore {
public:
    using Clock = std::chrono::system_clock;

    // Opens or creates the database; throws sqlite::Error when it cannot.
    explicit ReportStore(const std::filesystem::path& file);

    // Each stores one report, committed before it returns.
    void addStart(std::string_view device, Clock::time_point at = Clock::now());
    void addClear(std::string_view device, int stage, Clock::time_point at = Clock::now());

    // One row per day that has a report, newest first.
    std::vector<DayFigures> daily();

private:
    std::mutex writeMutex_;
    sqlite::Connection writer_;
    sqlite::Statement insertStart_;
    sqlite::Statement insertClear_;
    // The figures read through their own connection so that a long query
    // never holds up the reports being written.
    std::mutex readMutex_;
    sqlite::Connection reader_;
    sqlite::Statement daily_;
};

}  // namespace server
