#pragma once
// The reports in a PostgreSQL database that any number of servers share.
// Each thread that stores takes a connection of its own from a pool. When
// the database is lost, the store answers StoreUnavailable at once and
// tries again after a short back-off, on the next report that comes.
#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

#include "server/postgres.hpp"
#include "server/report_store.hpp"

namespace server {

class PostgresReportStore : public ReportStore {
public:
    // Connects and creates the tables when missing; throws pg::Error when
    // it cannot.
    explicit PostgresReportStore(const std::string& uri);

    void addStart(std::string_view device, Clock::time_point at = Clock::now()) override;
    void addClear(std::string_view device, int stage, Clock::time_point at = Clock::now()) override;
    std::vector<DayFigures> daily() override;

private:
    using Steady = std::chrono::steady_clock;
    std::unique_ptr<pg::Connection> connect();
    std::unique_ptr<pg::Connection> take();
    void giveBack(std::unique_ptr<pg::Connection> conn);
    void lose(const std::string& why);
    pg::Result run(const char* statement, const std::vector<std::string>& params);

    pg::Address address_;
    std::mutex mutex_;  // guards everything below
    std::vector<std::unique_ptr<pg::Connection>> idle_;
    bool down_{false};
    bool probing_{false};  // one thread tries the database again; the others answer at once
    Steady::duration backOff_{};
    Steady::time_point retryAt_{};
};

}  // namespace server
