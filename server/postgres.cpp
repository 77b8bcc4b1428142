#include "server/postgres.hpp"

#include <poll.h>

namespace server::pg {

namespace {

std::string without(std::string text, const std::string& secret) {
    if (secret.empty()) return text;
    for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at))
        text.replace(at, secret.size(), "***");
    return text;
}

std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

}  // namespace

Address parseAddress(const std::string& uri) {
    char* why = nullptr;
    PQconninfoOption* options = PQconninfoParse(uri.c_str(), &why);
    if (!options) {
        PQfreemem(why);  // may quote the URI, password and all
        throw Error("the database address is not a valid PostgreSQL connection URI");
    }
    Address a;
    a.uri = uri;
    std::string user, host, port, dbname;
    for (PQconninfoOption* o = options; o->keyword; ++o) {
        if (!o->val) continue;
        std::string key = o->keyword;
        if (key == "password") a.password = o->val;
        if (key == "user") user = o->val;
        if (key == "host") host = o->val;
        if (key == "port") port = o->val;
        if (key == "dbname") dbname = o->val;
    }
    PQconninfoFree(options);
    a.shown = "postgresql://" + (user.empty() ? "" : user + "@") + host + (port.empty() ? "" : ":" + port) + "/" + dbname;
    return a;
}

Connection::Connection(const Address& address) : address_(address) {
    // Defaults that the URI may override: a dead address is given up soon,
    // and so is a database host that stops answering mid-statement (unsent
    // data for 10 s, or no sign of life for about 10 s), so that reports
    // answer 503 rather than wait on it.
    const char* keys[] = {"connect_timeout", "tcp_user_timeout", "keepalives_idle", "keepalives_interval",
                          "keepalives_count", "application_name", "dbname", nullptr};
    const char* values[] = {"3", "10000", "4", "2", "3", "trelm-server", address.uri.c_str(), nullptr};
    conn_ = PQconnectdbParams(keys, values, 1);
    if (PQstatus(conn_) != CONNECTION_OK) {
        Error e = error("cannot connect to the database " + address_.shown);
        PQfinish(conn_);
        throw e;
    }
    // Notices ("relation already exists", the farewell of a server shutting
    // down) would go to stderr as they come; the store says what matters.
    PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);
}

Connection::~Connection() { PQfinish(conn_); }

Error Connection::error(const std::string& what) const {
    return Error(without(without(what + ": " + trimmed(PQerrorMessage(conn_)), address_.password), address_.uri));
}

void Connection::exec(const char* sql) {
    Result r(PQexec(conn_, sql), &PQclear);
    auto status = PQresultStatus(r.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw error("the database refused the schema");
}

void Connection::prepare(const char* name, const char* sql, int params) {
    Result r(PQprepare(conn_, name, sql, params, nullptr), &PQclear);
    if (PQresultStatus(r.get()) != PGRES_COMMAND_OK) throw error(std::string("cannot prepare ") + name);
}

Result Connection::run(const char* name, const std::vector<std::string>& params) {
    std::vector<const char*> values;
    for (const std::string& p : params) values.push_back(p.c_str());
    Result r(PQexecPrepared(conn_, name, static_cast<int>(values.size()), values.data(), nullptr, nullptr, 0), &PQclear);
    auto status = PQresultStatus(r.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw error(name);
    return r;
}

// An idle connection is sent nothing but the server's farewell.
bool Connection::lost() {
    pollfd p{PQsocket(conn_), POLLIN, 0};
    return PQstatus(conn_) != CONNECTION_OK || poll(&p, 1, 0) != 0;
}

}  // namespace server::pg
