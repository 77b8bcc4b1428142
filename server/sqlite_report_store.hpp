#pragma once
// The reports in one SQLite file: one connection writes, another reads the
// figures, so that a long query never holds up the reports being written.
#include <filesystem>
#include <mutex>

#include "server/report_store.hpp"
#include "server/sqlite.hpp"

namespace server {

class SqliteReportStore : public ReportStore {
public:
    // Opens or creates the database; throws sqlite::Error when it cannot.
    explicit SqliteReportStore(const std::filesystem::path& file);

    void addStart(std::string_view device, Clock::time_point at = Clock::now()) override;
    void addClear(std::string_view device, int stage, Clock::time_point at = Clock::now()) override;
    std::vector<DayFigures> daily() override;

private:
    std::mutex writeMutex_;
    sqlite::Connection writer_;
    sqlite::Statement insertStart_;
    sqlite::Statement insertClear_;
    std::mutex readMutex_;
    sqlite::Connection reader_;
    sqlite::Statement daily_;
};

}  // namespace server
