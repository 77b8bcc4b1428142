#include "server/postgres_report_store.hpp"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <iostream>

namespace server {

namespace {

using namespace std::chrono_literals;
constexpr auto kFirstBackOff = 50ms;
constexpr auto kLastBackOff = 1s;

// Two servers starting at once would race to create the tables; the lock
// lets one create them while the other waits.
constexpr const char* kSchema = R"sql(
BEGIN;
SELECT pg_advisory_xact_lock(7626294016717337965);
CREATE TABLE IF NOT EXISTS starts (
    id     BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    at     BIGINT NOT NULL,
    device TEXT   NOT NULL
);
CREATE TABLE IF NOT EXISTS clears (
    id     BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    at     BIGINT  NOT NULL,
    device TEXT    NOT NULL,
    stage  INTEGER NOT NULL CHECK (stage BETWEEN 1 AND 5)
);
COMMIT;
)sql";

// Days in the server's local time zone, which each connection is set to,
// as in the SQLite store.
constexpr const char* kDaily = R"sql(
WITH
  s AS (SELECT to_char(to_timestamp(at), 'YYYY-MM-DD') AS day, COUNT(*) AS starts, COUNT(DISTINCT device) AS devices
        FROM starts GROUP BY day),
  c AS (SELECT to_char(to_timestamp(at), 'YYYY-MM-DD') AS day,
               COUNT(*) FILTER (WHERE stage = 1) AS c1, COUNT(*) FILTER (WHERE stage = 2) AS c2,
               COUNT(*) FILTER (WHERE stage = 3) AS c3, COUNT(*) FILTER (WHERE stage = 4) AS c4,
               COUNT(*) FILTER (WHERE stage = 5) AS c5
        FROM clears GROUP BY day),
  d AS (SELECT day FROM s UNION SELECT day FROM c)
SELECT d.day, COALESCE(s.starts, 0), COALESCE(s.devices, 0),
       COALESCE(c.c1, 0), COALESCE(c.c2, 0), COALESCE(c.c3, 0), COALESCE(c.c4, 0), COALESCE(c.c5, 0)
FROM d LEFT JOIN s ON s.day = d.day LEFT JOIN c ON c.day = d.day
ORDER BY d.day DESC
)sql";

// The zone this process reckons local time in, by the name the database
// knows it by: TZ when set, else the zone /etc/localtime links to.
std::string localZone() {
    std::string zone;
    if (const char* tz = std::getenv("TZ"); tz && *tz) zone = tz[0] == ':' ? tz + 1 : tz;
    if (zone.empty() || zone[0] == '/') {
        std::string link = zone.empty() ? "/etc/localtime" : zone;
        char target[PATH_MAX];
        ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
        zone = n > 0 ? std::string(target, static_cast<size_t>(n)) : link;
        size_t at = zone.find("zoneinfo/");
        zone = at == std::string::npos ? "UTC" : zone.substr(at + 9);
    }
    return zone;
}

std::string seconds(ReportStore::Clock::time_point at) {
    return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(at.time_since_epoch()).count());
}

std::int64_t integer(PGresult* r, int row, int column) { return std::strtoll(PQgetvalue(r, row, column), nullptr, 10); }

}  // namespace

PostgresReportStore::PostgresReportStore(const std::string& uri) : address_(pg::parseAddress(uri)) {
    idle_.push_back(connect());
}

// Every new connection makes sure of the tables: the database may have been
// put back from nothing while the server ran.
std::unique_ptr<pg::Connection> PostgresReportStore::connect() {
    auto conn = std::make_unique<pg::Connection>(address_);
    conn->exec(kSchema);
    conn->prepare("zone", "SELECT set_config('TimeZone', $1, false)", 1);
    conn->run("zone", {localZone()});
    conn->prepare("start", "INSERT INTO starts (at, device) VALUES ($1, $2)", 2);
    conn->prepare("clear", "INSERT INTO clears (at, device, stage) VALUES ($1, $2, $3)", 3);
    conn->prepare("daily", kDaily, 0);
    return conn;
}

std::unique_ptr<pg::Connection> PostgresReportStore::take() {
    std::unique_lock lock(mutex_);
    while (!idle_.empty()) {
        auto conn = std::move(idle_.back());
        idle_.pop_back();
        if (!conn->lost()) return conn;
    }
    bool probe = down_;
    if (probe) {
        if (probing_ || Steady::now() < retryAt_) throw StoreUnavailable("the database is unreachable");
        probing_ = true;
    }
    lock.unlock();
    try {
        auto conn = connect();
        lock.lock();
        if (probe) {
            probing_ = down_ = false;
            std::cerr << "trelm-server: the database " << address_.shown << " is reachable again\n";
        }
        return conn;
    } catch (const pg::Error& e) {
        lock.lock();
        if (probe) probing_ = false;
        lock.unlock();
        lose(e.what());
        throw StoreUnavailable(e.what());
    }
}

void PostgresReportStore::giveBack(std::unique_ptr<pg::Connection> conn) {
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(conn));
}

// The first loss is logged; the back-off grows while the database stays away.
void PostgresReportStore::lose(const std::string& why) {
    std::lock_guard lock(mutex_);
    if (!down_) {
        std::cerr << "trelm-server: lost the database: " << why << "; reports answer 503 until it is back\n";
        backOff_ = kFirstBackOff;
    } else {
        backOff_ = std::min<Steady::duration>(backOff_ * 2, kLastBackOff);
    }
    down_ = true;
    retryAt_ = Steady::now() + backOff_;
    idle_.clear();  // they went to the same server
}

// A statement that fails on a lost connection is not tried again on another:
// it may have been committed before the loss, and a report is stored once.
pg::Result PostgresReportStore::run(const char* statement, const std::vector<std::string>& params) {
    auto conn = take();
    try {
        pg::Result r = conn->run(statement, params);
        giveBack(std::move(conn));
        return r;
    } catch (const pg::Error& e) {
        if (!conn->lost()) {
            giveBack(std::move(conn));
            throw;
        }
        lose(e.what());
        throw StoreUnavailable(e.what());
    }
}

void PostgresReportStore::addStart(std::string_view device, Clock::time_point at) {
    run("start", {seconds(at), std::string(device)});
}

void PostgresReportStore::addClear(std::string_view device, int stage, Clock::time_point at) {
    run("clear", {seconds(at), std::string(device), std::to_string(stage)});
}

std::vector<DayFigures> PostgresReportStore::daily() {
    pg::Result r = run("daily", {});
    std::vector<DayFigures> rows;
    for (int i = 0; i < PQntuples(r.get()); ++i) {
        DayFigures f;
        f.day = PQgetvalue(r.get(), i, 0);
        f.starts = integer(r.get(), i, 1);
        f.devices = integer(r.get(), i, 2);
        for (int s = 0; s < kStages; ++s) f.clears[static_cast<size_t>(s)] = integer(r.get(), i, 3 + s);
        rows.push_back(std::move(f));
    }
    return rows;
}

}  // namespace server
