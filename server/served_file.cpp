/*
 * Keeps a prepared copy of a file in memory and renews it from within requests, with no thread of
 * its own. The constructor loads once; body() then compares the file's stamp when a check is due
 * and swaps in a new string if it moved. One mutex admits a single renewer, the other covers the
 * body pointer.
 */
#include "server/served_file.hpp"

#include <sys/stat.h>

#include <fstream>
#include <iostream>
#include <sstream>

namespace server {

ServedFile::ServedFile(std::filesystem::path file, Prepare prepare, Clock::duration checkEvery)
    : file_(std::move(file)),
      prepare_(std::move(prepare)),
      checkEvery_(checkEvery),
      nextCheck_((Clock::now() + checkEvery).time_since_epoch().count()) {
    // The stamp is taken before the content, so a change made between the two steps shows up as a
    // new stamp at the next check.
    auto stamp = stampOf(file_);
    if (!stamp) throw Unservable("cannot read " + file_.string());
    stamp_ = *stamp;
    body_ = std::make_shared<const std::string>(load());
}

std::shared_ptr<const std::string> ServedFile::body() {
    Clock::rep now = Clock::now().time_since_epoch().count();
    if (now >= nextCheck_.load(std::memory_order_relaxed)) {
        std::unique_lock lock(renewing_, std::try_to_lock);
        // Tested again under the lock: another request may have finished a check since the first
        // test and moved the time on.
        if (lock.owns_lock() && now >= nextCheck_.load(std::memory_order_relaxed)) {
            nextCheck_.store(now + checkEvery_.count(), std::memory_order_relaxed);
            renewIfChanged();
        }
    }
    // Held just to copy the pointer; a response that has the old body keeps it alive after a swap.
    std::lock_guard lock(bodyMutex_);
    return body_;
}

std::optional<ServedFile::Stamp> ServedFile::stampOf(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return Stamp{static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000LL + st.st_mtim.tv_nsec,
                 static_cast<long long>(st.st_size), static_cast<unsigned long long>(st.st_ino)};
}

std::string ServedFile::load() const {
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream text;
    // An empty file is refused too, because inserting a buffer that yields no characters sets the
    // fail bit.
    if (!in || !(text << in.rdbuf())) throw Unservable("cannot read " + file_.string());
    try {
        return prepare_(std::move(text).str());
    } catch (const Unservable& e) {
        throw Unservable(file_.string() + ": " + e.what());
    }
}

// A file that is being rewritten may be caught half written; it is refused
// like any broken file and taken up again once its stamp moves on.
void ServedFile::renewIfChanged() {
    auto stamp = stampOf(file_);
    if (!stamp) {
        if (stamp_.size != -1) std::cerr << "trelm-server: " << file_.string() << " is missing; still serving the last good version\n";
        // Size -1 matches no real file, so the loss is logged once and a returning file is loaded
        // again.
        stamp_ = Stamp{};
        return;
    }
    if (*stamp == stamp_) return;
    // Recorded before loading, so a refused version is not retried and logged at every check.
    stamp_ = *stamp;
    try {
        auto fresh = std::make_shared<const std::string>(load());
        std::lock_guard lock(bodyMutex_);
        body_ = std::move(fresh);
        std::cerr << "trelm-server: serving the new " << file_.string() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "trelm-server: " << e.what() << "; still serving the last good version\n";
    }
}

}  // namespace server
