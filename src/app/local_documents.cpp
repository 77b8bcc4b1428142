/*
 * Answers the game's server requests from files in the content directory's "server" folder,
 * without a network. start() works out the answer at once but only queues it; pump() hands the
 * queued answers to their callbacks, so a callback never runs inside start(). An unknown endpoint
 * gets a response that is not done, which callers treat as a failed request.
 */
#include "app/local_documents.hpp"

#include <deque>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/settings.hpp"
#include "engine/crypto/crypt.hpp"

namespace com::velkor {
namespace {

// A file that cannot be opened reads as an empty string.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The document's path: what lies between the base URL's last "/" and the query.
std::string endpoint(const std::string& url) {
    // "game/c.php?os=android" gives "c.php". Without a "?" the whole address is taken as the path.
    const std::string path = url.substr(0, url.find('?'));
    // Without a "/" rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

class LocalDocuments : public platform::HttpTransport {
public:
    explicit LocalDocuments(std::filesystem::path dir) : dir_(std::move(dir)) {}

    void start(const std::string& url, double, std::size_t, Finished finished) override {
        pending_.push_back({answer(endpoint(url)), std::move(finished)});
    }

    void pump(double) override {
        // The queue is taken out first, so a callback that starts a new request adds to the next
        // pump's queue instead of changing the one being walked.
        auto ready = std::move(pending_);
        pending_.clear();
        for (auto& [response, finished] : ready) finished(std::move(response));
    }

    std::size_t inFlight() const override { return pending_.size(); }

private:
    platform::HttpResponse answer(const std::string& name) {
        if (name == "c.php") return document("config.xml");
        if (name == "h.php") return document("hints.xml");
        if (name == "i.php" || name == "stage.php") return {true, 200, "ok", ""};
        return {false, 0, "", "no server: the documents are served locally"};
    }

    // As the server serves it: the web root filled in, enciphered (once a run).
    platform::HttpResponse document(const std::string& file) {
        auto& body = enciphered_[file];
        // An empty body means the document has not been prepared yet.
        if (body.empty()) {
            std::string text = readFile(dir_ / file);
            const std::string& root = Settings::current().webRoot;
            // The search goes on behind the inserted root, so inserted text is not searched again;
            // 10 is the length of the marker.
            for (auto at = text.find("#WEB_ROOT#"); at != std::string::npos; at = text.find("#WEB_ROOT#", at + root.size()))
                text.replace(at, 10, root);
            body = adv::Crypt::Encrypt(text).text;
        }
        return {true, 200, body, ""};
    }

    std::filesystem::path dir_;
    std::map<std::string, std::string> enciphered_;
    std::deque<std::pair<platform::HttpResponse, Finished>> pending_;
};

}  // namespace

std::unique_ptr<platform::HttpTransport> makeLocalDocuments(const std::filesystem::path& contentDir) {
    return std::make_unique<LocalDocuments>(contentDir / "server");
}

}  // namespace com::velkor
