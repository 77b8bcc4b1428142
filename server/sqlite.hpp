#pragma once
// A thin owner of an SQLite connection and its prepared statements. Values
// only ever reach SQL through bound parameters.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace server::sqlite {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Statement;

class Connection {
public:
    // Opens (creating) the database file; throws Error when it cannot.
    explicit Connection(const std::filesystem::path& file);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs SQL text written in this program (never text from a request).
    void exec(const char* sql);
    Statement prepare(const char* sql);
    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_{nullptr};
};

class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(Statement&& other) noexcept : db_(other.db_), stmt_(other.stmt_) { other.stmt_ = nullptr; }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, std::string_view text);
    // Steps once: true while a row is there to read.
    bool step();
    // Runs a statement that returns no rows to its end, then makes it ready again.
    void run();
    void reset();

    std::int64_t integer(int column) const;
    std::string text(int column) const;

private:
    void check(int rc, const char* what) const;
    sqlite3* db_;
    sqlite3_stmt* stmt_{nullptr};
};

}  // namespace server::sqlite
