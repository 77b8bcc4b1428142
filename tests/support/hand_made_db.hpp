#pragma once
// A preferences database made by hand, as another program, an older build
// or a failing disk might leave it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace test_support {

inline void makeDatabase(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// The store's own table, with a trigger that refuses every write of the
// keys listed (an SQL list of strings) with `why`.
inline void makeDatabaseRefusing(const std::filesystem::path& file, const std::string& keys, const std::string& why) {
    makeDatabase(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
                       "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key IN (" + keys +
                       ") BEGIN SELECT RAISE(ABORT, '" + why + "'); END;");
}

}  // namespace test_support
