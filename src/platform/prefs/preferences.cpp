#include "platform/prefs/preferences.hpp"

#include <sqlite3.h>

#include <chrono>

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

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { open(); }

Preferences::~Preferences() { closeDatabase(); }

void Preferences::closeDatabase() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void Preferences::open() {
    std::string why;
    bool damaged = false;
    if (tryOpen(why, damaged)) return;
    if (damaged) {
        moveAside();
        std::string again;
        if (tryOpen(again, damaged)) return;
        why = again;
    }
    log::error("preferences: cannot open the database " + file_.string() + " (" + why +
               "); values are kept in memory only and every write is refused");
}

bool Preferences::tryOpen(std::string& why, bool& damaged) {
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
            std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0))) != "ok") {
            why = "the database is damaged";
            damaged = true;
        }
    }
    if (!damaged) {
        Statement all(db_, "SELECT key, value FROM prefs");
        int rc = all.ok() ? SQLITE_ROW : sqlite3_errcode(db_);
        while (all.ok() && (rc = sqlite3_step(all.get())) == SQLITE_ROW) {
            std::string key(reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 0)));
            if (sqlite3_column_type(all.get(), 1) == SQLITE_INTEGER)
                values_[std::move(key)] = static_cast<int>(sqlite3_column_int64(all.get(), 1));
            else
                values_[std::move(key)] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 1)),
                                                      static_cast<std::size_t>(sqlite3_column_bytes(all.get(), 1)));
        }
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

void Preferences::moveAside() {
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
    log::error("preferences: the database " + file_.string() + " is damaged; moved aside to " + aside.string() +
               ", starting a fresh one");
}

bool Preferences::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::string Preferences::getString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(def);
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(def);
}

int Preferences::getInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return def;
}

std::optional<std::string> Preferences::text(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (auto* i = std::get_if<int>(&it->second)) return std::to_string(*i);
    return std::get<std::string>(it->second);
}

PrefsWrite Preferences::setString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), Value(std::string(value)));
    return write(std::string(key));
}

PrefsWrite Preferences::setInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), Value(value));
    return write(std::string(key));
}

PrefsWrite Preferences::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end() && !unsaved_.contains(key)) return PrefsWrite::stored;
    if (it != values_.end()) values_.erase(it);
    return write(std::string(key));
}

PrefsWrite Preferences::write(std::string key) {
    std::string why;
    if (persist(key, why)) {
        unsaved_.erase(key);
        return PrefsWrite::stored;
    }
    log::error("preferences: cannot write \"" + key + "\": " + why);
    unsaved_.insert(std::move(key));
    return PrefsWrite::refused;
}

bool Preferences::persist(const std::string& key, std::string& why) {
    if (!db_) {
        why = "no database";
        return false;
    }
    auto it = values_.find(key);
    Statement st(db_, it == values_.end() ? "DELETE FROM prefs WHERE key = ?1"
                                          : "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
    if (!st.ok()) {
        why = sqlite3_errmsg(db_);
        return false;
    }
    sqlite3_bind_text(st.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (it != values_.end()) {
        if (auto* i = std::get_if<int>(&it->second))
            sqlite3_bind_int64(st.get(), 2, *i);
        else {
            const std::string& s = std::get<std::string>(it->second);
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

PrefsWrite Preferences::save() {
    auto pending = unsaved_;
    PrefsWrite result = PrefsWrite::stored;
    for (const std::string& key : pending)
        if (write(key) == PrefsWrite::refused) result = PrefsWrite::refused;
    return result;
}

}  // namespace platform
