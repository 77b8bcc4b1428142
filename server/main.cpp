// trelm-server: the game's server. Serves the enciphered configuration and
// hints, stores the start and clear reports, serves the small web pages and
// shows the maker's figures.
#include <CLI/CLI.hpp>
#include <httplib.h>

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <memory>
#include <thread>

#include "server/game_cipher.hpp"
#include "server/report_store.hpp"
#include "server/site.hpp"

namespace fs = std::filesystem;

namespace {

std::string urlHost(const std::string& host) { return host.find(':') != std::string::npos ? "[" + host + "]" : host; }

// SIGINT and SIGTERM stop the server cleanly: requests under way finish and
// the database is closed. Blocked in every thread, taken by one waiter.
sigset_t stopSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"trelm-server: the game server of trelm"};
    std::string host = "127.0.0.1", db = "trelm-reports.db", webRoot;
    std::string contentDir = fs::path(TRELM_CONTENT_DIR) / "server";
    std::string settingsFile = fs::path(TRELM_CONTENT_DIR) / "settings.ini";
    int port = 8080;
    size_t threads = 128;
    app.add_option("--host", host, "address to listen on")->capture_default_str();
    app.add_option("--port", port, "port to listen on (0: any free port)")->capture_default_str()->check(CLI::Range(0, 65535));
    app.add_option("--db", db, "SQLite file of the reports")->capture_default_str();
    app.add_option("--content", contentDir, "folder of the documents and pages")->capture_default_str();
    app.add_option("--settings", settingsFile, "the game's settings file (cipher key and IV, web root)")->capture_default_str();
    app.add_option("--web-root", webRoot, "the web root the game reaches this server at (default: the settings' web_root, else this server's address)");
    bool selfWebRoot = false;
    app.add_flag("--self-web-root", selfWebRoot, "the web root is this server's own address, whatever the settings say");
    app.add_option("--threads", threads, "requests served at once (one per open connection)")
        ->capture_default_str()
        ->check(CLI::Range(size_t{1}, size_t{4096}));
    CLI11_PARSE(app, argc, argv);

    std::string settingsWebRoot;
    auto encipher = server::gameCipher(settingsFile, &settingsWebRoot);
    if (!encipher) {
        std::cerr << "trelm-server: no usable cipher key and IV in " << settingsFile << "\n";
        return 2;
    }
    if (webRoot.empty() && !selfWebRoot) webRoot = settingsWebRoot;

    sigset_t signals = stopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up mid-answer is not our end

    try {
        server::ReportStore store(db);
        httplib::Server http;
        http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
        http.set_tcp_nodelay(true);  // answers go out whole at once; no wait for a delayed ACK
        // Each open connection holds one of the threads, so an idle one is
        // let go after a second; a device asks again on a new one.
        http.set_keep_alive_timeout(1);
        http.set_keep_alive_max_count(1000);
        http.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr ep) {
            try {
                if (ep) std::rethrow_exception(ep);
            } catch (const std::exception& e) {
                std::cerr << "trelm-server: " << e.what() << "\n";
            } catch (...) {
            }
            res.status = 500;
            res.set_content("internal error\n", "text/plain; charset=utf-8");
        });

        int bound = port == 0 ? http.bind_to_any_port(host) : (http.bind_to_port(host, port) ? port : -1);
        if (bound < 0) {
            std::cerr << "trelm-server: cannot listen on " << host << ":" << port << "\n";
            return 2;
        }
        const std::string address = "http://" + urlHost(host) + ":" + std::to_string(bound) + "/";
        if (webRoot.empty()) webRoot = address;
        if (webRoot.back() != '/') webRoot += '/';
        server::Site site({.dir = contentDir, .webRoot = webRoot, .encipher = *encipher}, store);
        http.set_pre_routing_handler([&site](const httplib::Request& req, httplib::Response& res) {
            site.handle(req, res);
            return httplib::Server::HandlerResponse::Handled;
        });

        std::jthread stopper([&http, signals] {
            int sig = 0;
            sigwait(&signals, &sig);
            http.stop();
        });
        std::cout << "listening on " << address << std::endl;
        bool ok = http.listen_after_bind();
        kill(getpid(), SIGTERM);  // releases the waiter when listening ended by itself
        return ok ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "trelm-server: " << e.what() << "\n";
        return 2;
    }
}
