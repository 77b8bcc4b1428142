/*
 * Chooses the report store by how the address begins: either PostgreSQL scheme opens that
 * database, and any other text names an SQLite file.
 */
#include <string_view>

#include "server/postgres_report_store.hpp"
#include "server/report_store.hpp"
#include "server/sqlite_report_store.hpp"

namespace server {

std::unique_ptr<ReportStore> openReportStore(const std::string& db) {
    std::string_view d = db;
    if (d.starts_with("postgresql://") || d.starts_with("postgres://")) return std::make_unique<PostgresReportStore>(db);
    return std::make_unique<SqliteReportStore>(db);
}

}  // namespace server
