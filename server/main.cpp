// trelm-server: the game's server. Serves the enciphered configuration and
// hints, stores the start and clear reports, serves the small web pages and
// shows the maker's figures.
#include <CLI/CLI.hpp>

#include <sched.h>
#include <sys/resource.h>

#include <csignal>
#include <iostream>
#include <memory>

#include "server/game_cipher.hpp"
#include "server/http_server.hpp"
#include "server/report_store.hpp"
#include "server/site.hpp"

namespace fs = std::filesystem;

namespace {

std::string urlHost(const std::string& host) { return host.find(':') != std::string::npos ? "[" + host + "]" : host; }

// One thread per core the server may run on (taskset and cgroups count).
std::size_t coresToRunOn() {
    cpu_set_t set;
    // When the affinity mask cannot be read, the server still starts, with one thread.
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return static_cast<std::size_t>(std::max(CPU_COUNT(&set), 1));
}

// Each connection is a file descriptor; the soft limit is raised as far as
// the connections need, and the limit lowered when the hard one is short.
void allowOpenFiles(std::size_t& connections) {
    constexpr rlim_t kSpare = 64;  // the listener, the database, the documents being read
    rlimit limit{};
    // With the limit unknown, the number of connections asked for stands.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    // The default 10000 connections ask for 10064 descriptors.
    rlim_t wanted = static_cast<rlim_t>(connections) + kSpare;
    if (limit.rlim_cur < wanted) {
        limit.rlim_cur = std::min(wanted, limit.rlim_max);
        setrlimit(RLIMIT_NOFILE, &limit);
        // Read back because the raise may have been refused or cut to the hard limit; what follows
        // must go by the limit really in force.
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    if (limit.rlim_cur < wanted) {
        // A limit of 4096 leaves 4032 connections. At 64 or fewer the unsigned subtraction would
        // reach zero or wrap round to a huge number, so one connection is kept instead.
        connections = limit.rlim_cur > kSpare ? static_cast<std::size_t>(limit.rlim_cur - kSpare) : 1;
        std::cerr << "trelm-server: only " << limit.rlim_cur << " open files allowed; at most " << connections
                  << " connections\n";
    }
}

}  // namespace

// Start-up order matters: options, cipher, file limit, store, listener, then site, as each step
// uses what an earlier one settled. Exit code 2 means the settings, the store or the listening
// address failed, 1 that the site could not be built.
int main(int argc, char** argv) {
    CLI::App app{"trelm-server: the game server of trelm"};
    std::string host = "127.0.0.1", db = "trelm-reports.db", webRoot;
    std::string contentDir = fs::path(TRELM_CONTENT_DIR) / "server";
    std::string settingsFile = fs::path(TRELM_CONTENT_DIR) / "settings.ini";
    int port = 8080;
    server::HttpServer::Options http;
    // Set before the options are declared, so that it stands unless --threads overwrites it.
    http.threads = coresToRunOn();
    http.storeThreads = 8;
    // A reference into http, so the options below, and allowOpenFiles later, change the very
    // limits the listener is given.
    server::HttpLimits& limits = http.limits;
    // Makes an option callback that stores seconds as whole milliseconds, dropping any fraction:
    // 0.01 becomes 10 ms, the least the range checks let through.
    auto seconds = [](std::chrono::milliseconds& to) {
        return [&to](double s) { to = std::chrono::milliseconds(static_cast<long long>(s * 1000)); };
    };
    app.add_option("--host", host, "address to listen on")->capture_default_str();
    app.add_option("--port", port, "port to listen on (0: any free port)")->capture_default_str()->check(CLI::Range(0, 65535));
    app.add_option("--db", db, "SQLite file of the reports, or a postgresql:// connection URI")->capture_default_str();
    app.add_option("--content", contentDir, "folder of the documents and pages")->capture_default_str();
    app.add_option("--settings", settingsFile, "the game's settings file (cipher key and IV, web root)")->capture_default_str();
    app.add_option("--web-root", webRoot, "the web root the game reaches this server at (default: the settings' web_root, else this server's address)");
    std::string playDir;
    app.add_option("--play", playDir, "the game's page for browsers (the web build's build/web/play), served under /play/");
    bool selfWebRoot = false;
    app.add_flag("--self-web-root", selfWebRoot, "the web root is this server's own address, whatever the settings say");
    app.add_option("--threads", http.threads, "threads serving connections (default: one per core)")
        ->check(CLI::Range(std::size_t{1}, std::size_t{1024}));
    app.add_option("--store-threads", http.storeThreads, "threads storing reports, each with its own database connection")
        ->capture_default_str()
        ->check(CLI::Range(std::size_t{1}, std::size_t{256}));
    app.add_option("--max-connections", limits.connections, "open connections; new ones past it are closed")
        ->capture_default_str()
        ->check(CLI::Range(std::size_t{1}, std::size_t{1'000'000}));
    app.add_option("--max-header-bytes", limits.headerBytes, "request line and header fields together (431 past it)")
        ->capture_default_str()
        ->check(CLI::Range(std::size_t{256}, std::size_t{1 << 20}));
    app.add_option("--max-header-fields", limits.headerFields, "header fields of a request (431 past it)")
        ->capture_default_str()
        ->check(CLI::Range(std::size_t{1}, std::size_t{10'000}));
    app.add_option_function<double>("--header-timeout", seconds(limits.headerTimeout),
                                    "seconds from a request's first byte to its whole header (default 5)")
        ->check(CLI::Range(0.01, 3600.0));
    app.add_option_function<double>("--idle-timeout", seconds(limits.idleTimeout),
                                    "seconds an open connection may wait for its next request (default 10)")
        ->check(CLI::Range(0.01, 3600.0));
    // Returns from main on a bad option or --help, before any file, database or socket is opened.
    CLI11_PARSE(app, argc, argv);

    std::string settingsWebRoot;
    auto encipher = server::gameCipher(settingsFile, &settingsWebRoot);
    if (!encipher) {
        std::cerr << "trelm-server: no usable cipher key and IV in " << settingsFile << "\n";
        return 2;
    }
    // An explicit --web-root wins even over --self-web-root. If the root is still empty after
    // this, it becomes the server's own address once the port is known.
    if (webRoot.empty() && !selfWebRoot) webRoot = settingsWebRoot;
    std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up mid-answer is not our end
    // Must come before the listener is made, which keeps its own copy of the options.
    allowOpenFiles(limits.connections);

    // Destroyed in reverse: the listener, whose store pool may still be
    // answering, goes before the site and the store.
    std::unique_ptr<server::ReportStore> store;
    std::unique_ptr<server::Site> site;
    std::unique_ptr<server::HttpServer> listener;
    try {
        store = server::openReportStore(db);
    } catch (const std::exception& e) {
        std::cerr << "trelm-server: " << e.what() << "\n";
        return 2;
    }
    // The handler holds site by reference because site is still null here. That holds up because
    // connections are accepted only in run(), after site has been filled in.
    server::HttpHandler handler{
        .answer = [&site](const server::Request& r) { return site->answer(r); },
        .blocks = [&site](const server::Request& r) { return site->usesStore(r); },
    };
    try {
        http.host = host;
        http.port = port;
        // Made before the site because the site's web root may need the real port: with --port 0
        // the system picks one during this call. Clients that connect early wait in the listen
        // queue until run().
        listener = std::make_unique<server::HttpServer>(http, handler);
    } catch (const std::exception& e) {
        std::cerr << "trelm-server: cannot listen on " << host << ":" << port << ": " << e.what() << "\n";
        return 2;
    }
    const std::string address = "http://" + urlHost(host) + ":" + std::to_string(listener->port()) + "/";
    if (webRoot.empty()) webRoot = address;
    // The root can't be empty by now, so back() is valid.
    if (webRoot.back() != '/') webRoot += '/';
    try {
        site = std::make_unique<server::Site>(
            server::ContentOptions{.dir = contentDir, .webRoot = webRoot, .encipher = *encipher, .playDir = playDir}, *store);
    } catch (const std::exception& e) {
        std::cerr << "trelm-server: " << e.what() << "\n";
        return 1;  // a document the game could not read: mend it and start again
    }
    // std::endl flushes, so that a script reading the output through a pipe learns the chosen port
    // at once.
    std::cout << "listening on " << address << std::endl;
    // Blocks until SIGINT or SIGTERM; the return then destroys the listener, site and store in
    // that order.
    listener->run();
    return 0;
}
