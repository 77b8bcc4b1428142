#pragma once
// A thin owner of a libpq connection. Values only ever reach SQL as the
// parameters of prepared statements; messages never carry the password.
#include <libpq-fe.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace server::pg {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// The parts of a connection URI that may be shown: everything but the
// password, which is kept to be struck out of libpq's messages.
struct Address {
    std::string uri;
    std::string password;
    std::string shown;  // "postgresql://user@host:port/dbname"
};
// Throws Error (without echoing the URI) when libpq cannot read it.
Address parseAddress(const std::string& uri);

class Connection {
public:
    // Connects; throws Error when it cannot.
    explicit Connection(const Address& address);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs SQL text written in this program (never text from a request).
    void exec(const char* sql);
    void prepare(const char* name, const char* sql, int params);
    Result run(const char* name, const std::vector<std::string>& params);
    // Whether the server hung up since the last call, seen without waiting:
    // a connection idle across a database restart is found dead before a
    // report is sent on it.
    bool lost();

private:
    Error error(const std::string& what) const;
    const Address& address_;
    PGconn* conn_{nullptr};
};

}  // namespace server::pg
