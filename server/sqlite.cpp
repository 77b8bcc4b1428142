/*
 * Wraps SQLite's C calls so that handles are released by destructors and error codes become Error
 * exceptions. A connection prepares statements, which are then bound, stepped or run, and reset
 * for reuse. The connection is opened without SQLite's own mutex, so callers must not use it or
 * its statements from two threads at once.
 */
#include "server/sqlite.hpp"

namespace server::sqlite {

Connection::Connection(const std::filesystem::path& file) {
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        // The message belongs to the handle and is copied before closing. A failed open can still
        // leave a handle to close, and the destructor does not run when the constructor throws.
        std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw Error("cannot open the database " + file.string() + ": " + why);
    }
    // A reader (the figures page, the maker's own sqlite3) waits for a writer
    // instead of failing at once.
    sqlite3_busy_timeout(db_, 5000);
}

// Statements must be destroyed first: sqlite3_close refuses to close a connection that still has
// unfinalized ones.
Connection::~Connection() { sqlite3_close(db_); }

void Connection::exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string why = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        throw Error(why);
    }
}

Statement Connection::prepare(const char* sql) { return Statement(db_, sql); }

Statement::Statement(sqlite3* db, const char* sql) : db_(db) {
    check(sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr), "prepare");
}

// Finalizing null does nothing, which makes a moved-from statement harmless to destroy.
Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::bind(int index, std::int64_t value) {
    check(sqlite3_bind_int64(stmt_, index, value), "bind");
    return *this;
}

Statement& Statement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call.
    check(sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT), "bind");
    return *this;
}

bool Statement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    check(rc, "step");
    return false;
}

void Statement::run() {
    int rc = sqlite3_step(stmt_);
    // The error text is taken before the reset, which may change it.
    std::string why = (rc == SQLITE_DONE || rc == SQLITE_ROW) ? std::string() : sqlite3_errmsg(db_);
    sqlite3_reset(stmt_);
    if (!why.empty() || (rc != SQLITE_DONE && rc != SQLITE_ROW)) throw Error("step: " + why);
}

// Rewinds the statement and sets its parameters back to NULL.
void Statement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string Statement::text(int column) const {
    const unsigned char* p = sqlite3_column_text(stmt_, column);
    // A NULL column reads as an empty string.
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
             : std::string();
}

void Statement::check(int rc, const char* what) const {
    if (rc == SQLITE_OK) return;
    throw Error(std::string(what) + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)));
}

}  // namespace server::sqlite
