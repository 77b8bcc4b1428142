// The native build's preferences storage: one SQLite database.
#include "platform/prefs/prefs_storage.hpp"

#include <sqlite3.h>

#include <chrono>
#include <exception>
#include <limits>
#include <string>

#include "platform/log.hpp"

namespace platform {
namespace {

constexpr const char* schema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

// A prepared statement that finalizes itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) == SQLITE_OK; }
    ~Statement() { sqlite3_finalize(s_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return ok_; }
    sqlite3_stmt* get() const { return s_; }

private:
    sqlite3_stmt* s_{nullptr};
    bool ok_{false};
};

// A column as bytes; empty for NULL.
std::string columnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

bool exec(sqlite3* db, const char* sql, std::string& why) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    why = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// Codes that mean the file is not a sound database: only then is it moved
// aside. A busy or unreadable file is left alone so that nothing is lost.
bool meansDamaged(int code) {
    code &= 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_FORMAT || code == SQLITE_ERROR;
}

// The store reads and writes `prefs` by `key` alone (INSERT OR REPLACE):
// a database whose `prefs` is no table, has no `value` column, is not keyed
// on `key` alone, or has another column a write cannot fill, cannot be used.
bool usableTable(sqlite3* db, std::string& why) {
    Statement kind(db, "SELECT type FROM sqlite_schema WHERE name = 'prefs'");
    if (!kind.ok() || sqlite3_step(kind.get()) != SQLITE_ROW || columnText(kind.get(), 0) != "table") {
        why = "its prefs is not a table";
        return false;
    }
    Statement columns(db, "SELECT name, pk, \"notnull\", dflt_value IS NOT NULL FROM pragma_table_info('prefs')");
    bool keyed = false, hasValue = false;
    int keyColumns = 0;
    while (columns.ok() && sqlite3_step(columns.get()) == SQLITE_ROW) {
        const std::string name = columnText(columns.get(), 0);
        const bool inKey = sqlite3_column_int(columns.get(), 1) > 0;
        const bool required = sqlite3_column_int(columns.get(), 2) != 0 && sqlite3_column_int(columns.get(), 3) == 0;
        keyColumns += inKey;
        if (name == "key") keyed = inKey;
        else if (name == "value") hasValue = true;
        else if (required || inKey) {
            why = "its prefs table has a column \"" + name + "\" the store cannot fill";
            return false;
        }
    }
    if (!keyed || keyColumns != 1 || !hasValue) {
        why = "its prefs table is not keyed on key alone with a value column";
        return false;
    }
    return true;
}

void logNoDatabase(const std::filesystem::path& file, const std::string& why) {
    log::error("preferences: cannot open the database " + file.string() + " (" + why +
               "); values are kept in memory only and every write is refused");
}

class SqliteStorage final : public PrefsStorage {
public:
    explicit SqliteStorage(std::filesystem::path file) : file_(std::move(file)) {}
    ~SqliteStorage() override { closeDatabase(); }
    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;

    Values readAll() override;
    bool write(const std::string& key, const Value* value, std::string& why) override;
    bool usable() const override { return db_ != nullptr; }

private:
    void openOrMoveAside();
    void readRow(sqlite3_stmt* row);
    bool tryOpen(std::string& why, bool& damaged);
    // The stored values of a database that cannot be opened for writing (a
    // read-only data folder); false when it cannot be read either.
    bool readOnly(std::string& why);
    void moveAside(const std::string& why);
    void closeDatabase();

    std::filesystem::path file_;
    sqlite3* db_{nullptr};
    Values values_;  // what readAll() reads
};

}  // namespace

void SqliteStorage::closeDatabase() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

SqliteStorage::Values SqliteStorage::readAll() {
    try {
        openOrMoveAside();
    } catch (const std::exception& e) {
        closeDatabase();
        values_.clear();
        logNoDatabase(file_, e.what());
    }
    return std::move(values_);
}

void SqliteStorage::openOrMoveAside() {
    std::string why;
    bool damaged = false;
    if (tryOpen(why, damaged)) return;
    if (damaged) {
        moveAside(why);
        std::string again;
        if (tryOpen(again, damaged)) return;
        why = again;
    }
    std::string readWhy;
    if (!file_.empty() && std::filesystem::exists(file_) && readOnly(readWhy)) {
        log::error("preferences: the database " + file_.string() + " cannot be opened for writing (" + why +
                   "); the stored progress is shown, but nothing will be saved");
        return;
    }
    logNoDatabase(file_, why);
}

bool SqliteStorage::readOnly(std::string& why) {
    closeDatabase();
    values_.clear();
    // Immutable: no journal files are made or looked for beside it.
    const std::string uri = "file:" + file_.string() + "?immutable=1";
    bool read = false;
    if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        Statement all(db_, "SELECT key, value FROM prefs");
        int rc = all.ok() ? SQLITE_ROW : sqlite3_errcode(db_);
        while (all.ok() && (rc = sqlite3_step(all.get())) == SQLITE_ROW) readRow(all.get());
        read = rc == SQLITE_DONE;
    }
    if (!read) {
        why = db_ ? sqlite3_errmsg(db_) : "cannot be read";
        values_.clear();
    }
    // Every write is refused without a database, so none is kept open.
    closeDatabase();
    return read;
}

bool SqliteStorage::tryOpen(std::string& why, bool& damaged) {
    closeDatabase();
    values_.clear();
    damaged = false;
    const std::string name = file_.empty() ? ":memory:" : file_.string();
    if (int rc = sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr); rc != SQLITE_OK) {
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        closeDatabase();
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    // WAL with FULL synchronisation: a commit is on the disk when it returns.
    const bool ready = exec(db_, "PRAGMA journal_mode=WAL", why) && exec(db_, "PRAGMA synchronous=FULL", why) &&
                       exec(db_, schema, why);
    if (!ready) {
        damaged = meansDamaged(sqlite3_errcode(db_));
        closeDatabase();
        return false;
    }
    {
        Statement check(db_, "PRAGMA quick_check");
        if (!check.ok() || sqlite3_step(check.get()) != SQLITE_ROW ||
            columnText(check.get(), 0) != "ok") {
            why = "the database is damaged";
            damaged = true;
        }
    }
    if (!damaged && !usableTable(db_, why)) damaged = true;
    if (!damaged) {
        Statement all(db_, "SELECT key, value FROM prefs");
        int rc = all.ok() ? SQLITE_ROW : sqlite3_errcode(db_);
        while (all.ok() && (rc = sqlite3_step(all.get())) == SQLITE_ROW) readRow(all.get());
        if (rc != SQLITE_DONE) {
            why = sqlite3_errmsg(db_);
            damaged = meansDamaged(rc == SQLITE_ROW ? SQLITE_ERROR : rc);
        } else {
            return true;
        }
    }
    closeDatabase();
    values_.clear();
    return false;
}

// A row that holds no key, no value or an integer out of range is left
// where it is and skipped: the others are still the player's.
void SqliteStorage::readRow(sqlite3_stmt* row) {
    if (sqlite3_column_type(row, 0) == SQLITE_NULL) {
        log::error("preferences: " + file_.string() + " holds a row without a key; it is skipped");
        return;
    }
    std::string key = columnText(row, 0);
    const int type = sqlite3_column_type(row, 1);
    const sqlite3_int64 number = type == SQLITE_INTEGER ? sqlite3_column_int64(row, 1) : 0;
    if (type == SQLITE_NULL || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        log::error("preferences: the value of \"" + key + "\" in " + file_.string() + " is " +
                   (type == SQLITE_NULL ? "missing" : "not an integer the store holds") + "; it is skipped");
        return;
    }
    if (type == SQLITE_INTEGER) values_[std::move(key)] = static_cast<int>(number);
    else values_[std::move(key)] = columnText(row, 1);
}

void SqliteStorage::moveAside(const std::string& why) {
    if (file_.empty()) return;
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const std::filesystem::path aside = file_.string() + ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        log::error("preferences: the damaged database " + file_.string() + " cannot be moved aside: " + ec.message());
        return;
    }
    // Its journal files belong to it; a fresh database must not pick them up.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = file_.string() + suffix;
        if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, aside.string() + suffix, ec);
    }
    log::error("preferences: the database " + file_.string() + " cannot be used (" + why + "); moved aside to " +
               aside.string() + ", starting a fresh one");
}

bool SqliteStorage::write(const std::string& key, const Value* value, std::string& why) {
    if (!db_) {
        why = "no database";
        return false;
    }
    Statement st(db_, !value ? "DELETE FROM prefs WHERE key = ?1"
                                          : "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
    if (!st.ok()) {
        why = sqlite3_errmsg(db_);
        return false;
    }
    sqlite3_bind_text(st.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
        if (auto* i = std::get_if<int>(value))
            sqlite3_bind_int64(st.get(), 2, *i);
        else {
            const std::string& s = std::get<std::string>(*value);
            sqlite3_bind_text(st.get(), 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
    }
    // Outside an explicit transaction the statement is its own committed one.
    if (sqlite3_step(st.get()) != SQLITE_DONE) {
        why = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}


std::unique_ptr<PrefsStorage> openPrefsStorage(const std::filesystem::path& file) {
    return std::make_unique<SqliteStorage>(file);
}

}  // namespace platform
