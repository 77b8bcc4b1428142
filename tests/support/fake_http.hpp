#pragma once
// An HTTP transport for tests: answers by the start of the address, and
// remembers every address asked for.
#include <map>
#include <string>
#include <vector>

#include "platform/http.hpp"

namespace testing_support {

class FakeHttp : public platform::HttpTransport {
public:
    // Answers (done, status 200, body) to addresses starting with `prefix`;
    // anything else fails as if no server answered.
    std::map<std::string, std::string>* bodies;
    std::vector<std::string>* asked;

    FakeHttp(std::map<std::string, std::string>& b, std::vector<std::string>& a) : bodies(&b), asked(&a) {}

    void start(const std::string& url, double, std::size_t, Finished finished) override {
        asked->push_back(url);
        pending_.push_back({url, std::move(finished)});
    }
    void pump(double) override {
        auto now = std::move(pending_);
        pending_.clear();
        for (auto& [url, finished] : now) {
            platform::HttpResponse r;
            for (auto& [prefix, body] : *bodies)
                if (url.rfind(prefix, 0) == 0) r = {true, 200, body, {}};
            if (!r.done) r.error = "no server";
            finished(r);
        }
    }
    std::size_t inFlight() const override { return pending_.size(); }

private:
    std::vector<std::pair<std::string, Finished>> pending_;
};

}  // namespace testing_support
