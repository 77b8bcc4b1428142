#pragma once
// A PostgreSQL server of the test's own: initdb in a temporary folder, run
// with pg_ctl on a free loopback port, as the unprivileged user "nobody"
// when the test runs as root (the server refuses root), stopped at the end.
// Its one user has a password, so that a test can look for it in output.
#include <string>
#include <vector>

#include "support/temp_dir.hpp"

namespace server_testing {

class PostgresCluster {
public:
    PostgresCluster();  // initdb and start; ok() says whether both went well
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    bool ok() const { return ok_; }
    const std::string& password() const { return password_; }
    // A new empty database, and its connection URI.
    std::string newDatabase();
    bool stop();
    bool start();
    std::string log() const;

private:
    std::string uri(const std::string& database) const;
    bool run(std::vector<std::string> args);

    test_support::TempDir dir_;
    int port_{0};
    std::string password_;
    int databases_{0};
    bool ok_{false};
};

}  // namespace server_testing
