/*
 * Stores reports as rows in two tables and computes the daily figures in SQL when asked. Writes
 * share one connection, its two insert statements and a mutex; reads have their own connection,
 * statement and mutex. Each insert runs outside an explicit transaction, so SQLite commits it
 * before the call returns.
 */
#include "server/sqlite_report_store.hpp"

namespace server {

namespace {

// WAL lets the figures be read while reports are written; NORMAL commits
// survive the server being killed (a power cut may lose the last few).
constexpr const char* kSchema = R"sql(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
CREATE TABLE IF NOT EXISTS starts (
    id     INTEGER PRIMARY KEY,
    at     INTEGER NOT NULL,
    device TEXT    NOT NULL
);
CREATE TABLE IF NOT EXISTS clears (
    id     INTEGER PRIMARY KEY,
    at     INTEGER NOT NULL,
    device TEXT    NOT NULL,
    stage  INTEGER NOT NULL CHECK (stage BETWEEN 1 AND 5)
);
)sql";

// Starts and clears are grouped apart and joined on the union of their days, so a day with clears
// alone still gets a row, with 0 starts and 0 devices. A comparison yields 1 or 0 in SQLite, so
// SUM(stage = 2) over stages 2, 2 and 5 gives 2.
constexpr const char* kDaily = R"sql(
WITH
  s AS (SELECT date(at, 'unixepoch', 'localtime') AS day, COUNT(*) AS starts, COUNT(DISTINCT device) AS devices
        FROM starts GROUP BY day),
  c AS (SELECT date(at, 'unixepoch', 'localtime') AS day,
               SUM(stage = 1) AS c1, SUM(stage = 2) AS c2, SUM(stage = 3) AS c3, SUM(stage = 4) AS c4,
               SUM(stage = 5) AS c5
        FROM clears GROUP BY day),
  d AS (SELECT day FROM s UNION SELECT day FROM c)
SELECT d.day, IFNULL(s.starts, 0), IFNULL(s.devices, 0),
       IFNULL(c.c1, 0), IFNULL(c.c2, 0), IFNULL(c.c3, 0), IFNULL(c.c4, 0), IFNULL(c.c5, 0)
FROM d LEFT JOIN s ON s.day = d.day LEFT JOIN c ON c.day = d.day
ORDER BY d.day DESC
)sql";

// Whole seconds since the epoch, as 'unixepoch' expects; 12.9 s becomes 12.
std::int64_t seconds(ReportStore::Clock::time_point at) {
    return std::chrono::duration_cast<std::chrono::seconds>(at.time_since_epoch()).count();
}

// The tables exist before the first statement on them is prepared.
sqlite::Connection& withSchema(sqlite::Connection& db) {
    db.exec(kSchema);
    return db;
}

}  // namespace

// Members are initialized in the order the header declares them, and this relies on it: the schema
// runs before any insert is prepared, and before the reader prepares its query on the same tables.
SqliteReportStore::SqliteReportStore(const std::filesystem::path& file)
    : writer_(file),
      insertStart_(withSchema(writer_).prepare("INSERT INTO starts (at, device) VALUES (?1, ?2)")),
      insertClear_(writer_.prepare("INSERT INTO clears (at, device, stage) VALUES (?1, ?2, ?3)")),
      reader_(file),
      daily_(reader_.prepare(kDaily)) {}

void SqliteReportStore::addStart(std::string_view device, Clock::time_point at) {
    std::lock_guard lock(writeMutex_);
    insertStart_.bind(1, seconds(at)).bind(2, device).run();
}

void SqliteReportStore::addClear(std::string_view device, int stage, Clock::time_point at) {
    std::lock_guard lock(writeMutex_);
    // A stage outside 1 to 5 breaks the table's CHECK, so run() throws and no row is added.
    insertClear_.bind(1, seconds(at)).bind(2, device).bind(3, std::int64_t{stage}).run();
}

std::vector<DayFigures> SqliteReportStore::daily() {
    std::lock_guard lock(readMutex_);
    std::vector<DayFigures> rows;
    // An earlier call that threw midway may have left the statement partly stepped; this starts it
    // from the first row.
    daily_.reset();
    while (daily_.step()) {
        DayFigures f;
        f.day = daily_.text(0);
        f.starts = daily_.integer(1);
        f.devices = daily_.integer(2);
        // Columns 3 to 7 hold stages 1 to 5, so s = 4 reads column 7.
        for (int s = 0; s < kStages; ++s) f.clears[static_cast<size_t>(s)] = daily_.integer(3 + s);
        rows.push_back(std::move(f));
    }
    daily_.reset();
    return rows;
}

}  // namespace server
