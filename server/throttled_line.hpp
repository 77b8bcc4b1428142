#pragma once
// A fault the server reports on standard error that may come with every
// request (a report store that fails each write): the first one is written
// at once, and the ones that follow within an interval are counted and
// written as one line with the last one's text when the next comes after
// it (or the server stops), so a failing database cannot flood the log.
#include <chrono>
#include <mutex>
#include <ostream>
#include <string>

namespace server {

class ThrottledLine {
public:
    using Clock = std::chrono::steady_clock;

    ThrottledLine(std::ostream& out, std::string what, Clock::duration interval = std::chrono::seconds(60))
        : out_(out), what_(std::move(what)), interval_(interval) {}
    ~ThrottledLine() {
        std::lock_guard<std::mutex> hold(lock_);
        flushCounted();
    }
    ThrottledLine(const ThrottledLine&) = delete;
    ThrottledLine& operator=(const ThrottledLine&) = delete;

    void report(const std::string& detail, Clock::time_point now = Clock::now()) {
        std::lock_guard<std::mutex> hold(lock_);
        if (written_ && now - lastWritten_ < interval_) {
            ++counted_;
            lastDetail_ = detail;
            return;
        }
        flushCounted();
        out_ << "trelm-server: " << what_ << ": " << detail << "\n" << std::flush;
        written_ = true;
        lastWritten_ = now;
    }

private:
    void flushCounted() {
        if (counted_ == 0) return;
        out_ << "trelm-server: " << what_ << " " << counted_ << (counted_ == 1 ? " more time" : " more times") << " since (the last: " << lastDetail_ << ")\n" << std::flush;
        counted_ = 0;
    }

    std::ostream& out_;
    std::string what_;
    Clock::duration interval_;
    std::mutex lock_;
    bool written_{false};
    Clock::time_point lastWritten_;
    long counted_{0};
    std::string lastDetail_;
};

}  // namespace server
