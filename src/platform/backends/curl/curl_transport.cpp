/*
 * Runs HTTP GETs on one curl multi handle. start() hands a transfer over and returns; pump() moves
 * the transfers on, gathers those that have ended and then calls their callbacks, so nothing is
 * answered unless pump() is called. A request that could not be started waits in a list and is
 * answered by the next pump too. Each Transfer lives on the heap at a fixed address, because curl
 * keeps raw pointers to it and to its error buffer while the request is in flight.
 */
#include "platform/backends/curl/curl_transport.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform::curl {
namespace {

struct Transfer {
    std::string body;
    std::size_t maxBodyBytes{0};
    bool tooLarge{false};
    HttpTransport::Finished finished;
    char error[CURL_ERROR_SIZE]{};
};

// Taking less than was given stops the transfer: the body never grows past its limit.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* transfer) {
    auto& t = *static_cast<Transfer*>(transfer);
    const std::size_t n = size * count;
    // The body is never longer than the limit, so this subtraction cannot wrap, as adding n to the
    // size could. With a limit of 10 and 8 bytes held, a block of 3 exceeds the 2 left and is
    // refused whole.
    if (n > t.maxBodyBytes - t.body.size()) {
        t.tooLarge = true;
        return 0;
    }
    t.body.append(data, n);
    return n;
}

class CurlTransport final : public HttpTransport {
public:
    CurlTransport() {
        // Process-wide set-up; done before any handle exists, on the only thread.
        static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        (void)initialised;
        multi_ = curl_multi_init();
    }

    ~CurlTransport() override {
        // Requests still in flight are dropped unanswered: their awaiters
        // belong to a run that is ending.
        for (auto& [easy, t] : transfers_) {
            // Each easy handle leaves the multi handle before it is freed, and the multi handle
            // goes last, the order libcurl asks for.
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
        }
        curl_multi_cleanup(multi_);
    }

    void start(const std::string& url, double timeoutSeconds, std::size_t maxBodyBytes, Finished finished) override {
        CURL* easy = multi_ ? curl_easy_init() : nullptr;
        if (!easy) {
            failed_.push_back({std::move(finished), "the network library could not start a request"});
            return;
        }
        auto t = std::make_unique<Transfer>();
        t->finished = std::move(finished);
        t->maxBodyBytes = maxBodyBytes;
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        // Only web addresses: a URL built from server text must not read local files.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
        // To curl a timeout of 0 means no limit, so one that truncates to 0 ms, such as 0.0004 s,
        // becomes 1 ms.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeoutSeconds * 1000)));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // An answer that announces its size is refused before its body comes.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->error);
        if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
            curl_easy_cleanup(easy);
            failed_.push_back({std::move(t->finished), "the network library refused the request"});
            return;
        }
        transfers_.emplace(easy, std::move(t));
    }

    void pump(double maxWaitSeconds) override {
        int running = 0;
        curl_multi_perform(multi_, &running);
        if (running > 0 && maxWaitSeconds > 0) {
            // Returns early when a socket has activity. Rounding up makes a wait of 0.0004 s last
            // 1 ms rather than 0, and the second perform handles what arrived meanwhile within
            // this same pump.
            curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::ceil(maxWaitSeconds * 1000)), nullptr);
            curl_multi_perform(multi_, &running);
        }
        // Callbacks run after the bookkeeping, so one may start a new request.
        std::vector<std::pair<Finished, HttpResponse>> ended;
        for (auto& f : std::exchange(failed_, {})) ended.emplace_back(std::move(f.finished), HttpResponse{false, 0, {}, f.error});
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            // Taking the node out of the map keeps the Transfer alive to the end of this pass,
            // after curl has let go of its handle.
            auto node = transfers_.extract(easy);
            if (node.empty()) continue;
            Transfer& t = *node.mapped();
            HttpResponse r;
            // CURLE_OK means that an answer came, not that it was a good one: a 404 also passes
            // here, with its status and body.
            if (msg->data.result == CURLE_OK) {
                long status = 0;
                curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
                r = {true, static_cast<int>(status), std::move(t.body), {}};
                if (char* effective = nullptr; curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
                    r.finalUrl = effective;
            } else if (t.tooLarge || msg->data.result == CURLE_FILESIZE_EXCEEDED) {
                r.error = "the answer is larger than " + std::to_string(t.maxBodyBytes) + " bytes";
            } else {
                r.error = t.error[0] ? t.error : curl_easy_strerror(msg->data.result);
            }
            // Only now, since removing the handle invalidates msg, and freeing it the effective
            // URL read above.
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
            ended.emplace_back(std::move(t.finished), std::move(r));
        }
        for (auto& [finished, response] : ended) finished(std::move(response));
    }

    // Requests that failed to start count until a pump has taken them up for answering.
    std::size_t inFlight() const override { return transfers_.size() + failed_.size(); }

private:
    struct Failed {
        Finished finished;
        std::string error;
    };
    CURLM* multi_{nullptr};
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
    std::vector<Failed> failed_;  // reported on the next pump, like any other ending
};

}  // namespace

std::unique_ptr<HttpTransport> makeTransport() { return std::make_unique<CurlTransport>(); }

}  // namespace platform::curl
