/*
 * Runs a private PostgreSQL server by calling initdb and pg_ctl as child processes, and creates
 * databases on it through libpq. The constructor writes the password file, initialises the data
 * folder and starts the server; any failure leaves ok_ false, so callers check that first. Every
 * tool goes through run(), which gives up root where needed and turns the exit code into a bool.
 * Data, logs and socket all live in dir_, so stop() and start() can alternate on the same data and
 * port.
 */
#include "postgres_cluster.hpp"

#include <fcntl.h>
#include <grp.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace server_testing {

namespace {

const fs::path kBin = "/usr/lib/postgresql/15/bin";

int freePort() {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    // Binding to port 0 lets the system choose a free one, and getsockname reads which. The socket
    // is closed again so that PostgreSQL can bind it; 0 means failure.
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), len) == 0 && ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

// Null means that no change of user is made.
const passwd* unprivilegedUser() { return getuid() == 0 ? getpwnam("nobody") : nullptr; }

}  // namespace

PostgresCluster::PostgresCluster() : port_(freePort()) {
    std::random_device random;
    // Only letters, digits and a dash, so uri() can insert it without escaping.
    password_ = "pw-" + std::to_string(random()) + std::to_string(random());
    { std::ofstream(dir_ / "password") << password_ << "\n"; }
    if (const passwd* user = unprivilegedUser()) {
        // The execute bits let other users reach files inside by name without listing the folder.
        fs::permissions(dir_.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        for (const fs::path& p : {dir_.path(), dir_ / "password"})
            if (chown(p.c_str(), user->pw_uid, user->pw_gid) != 0) return;
    }
    if (!run({(kBin / "initdb").string(), "-D", (dir_ / "data").string(), "-N", "-U", "trelm", "-A", "scram-sha-256",
              "--pwfile", (dir_ / "password").string(), "--locale=C", "-E", "UTF8"}))
        return;
    // Another test may take the free port first; then try another.
    for (int attempt = 0; attempt < 3 && !ok_; ++attempt) {
        if (attempt > 0) port_ = freePort();
        ok_ = start();
    }
}

PostgresCluster::~PostgresCluster() {
    // An immediate stop skips the orderly shutdown, as the data is discarded anyway. Waiting with
    // -w matters: dir_ is destroyed right after this body.
    run({(kBin / "pg_ctl").string(), "-D", (dir_ / "data").string(), "-m", "immediate", "-w", "stop"});
}

bool PostgresCluster::start() {
    // The socket goes into the test's folder, which the unprivileged user owns.
    std::string options = "-p " + std::to_string(port_) + " -h 127.0.0.1 -k " + dir_.path().string() + " -c fsync=off";
    return run({(kBin / "pg_ctl").string(), "-D", (dir_ / "data").string(), "-l", (dir_ / "server.log").string(), "-w",
                "-t", "30", "-o", options, "start"});
}

bool PostgresCluster::stop() {
    return run({(kBin / "pg_ctl").string(), "-D", (dir_ / "data").string(), "-m", "fast", "-w", "stop"});
}

std::string PostgresCluster::uri(const std::string& database) const {
    return "postgresql://trelm:" + password_ + "@127.0.0.1:" + std::to_string(port_) + "/" + database;
}

std::string PostgresCluster::newDatabase() {
    std::string name = "reports" + std::to_string(++databases_);
    // CREATE DATABASE needs a connection to an existing database, and initdb always makes
    // "postgres".
    PGconn* conn = PQconnectdb(uri("postgres").c_str());
    std::string sql = "CREATE DATABASE " + name;  // a name made here, never outside input
    PGresult* r = PQexec(conn, sql.c_str());
    bool made = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    PQfinish(conn);
    return made ? uri(name) : std::string();
}

std::string PostgresCluster::log() const {
    std::ifstream in(dir_ / "server.log");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a PostgreSQL program to its end, its output into the folder's log.
bool PostgresCluster::run(std::vector<std::string> args) {
    pid_t pid = fork();
    if (pid == 0) {
        int log = open((dir_ / "tools.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
        }
        if (const passwd* user = unprivilegedUser()) {
            // The order is essential: once setuid has given up root, the groups could no longer be
            // changed.
            if (setgroups(0, nullptr) != 0 || setgid(user->pw_gid) != 0 || setuid(user->pw_uid) != 0) _exit(126);
        }
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv failed. _exit keeps the child from running the test program's exit
        // handlers.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace server_testing
