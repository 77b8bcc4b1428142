#pragma once
// A file of the content folder held in memory in the form it is served (an
// XML document checked and enciphered, a page as it is), renewed when the
// file changes. A change that cannot be prepared is logged and the last good
// version goes on being served.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

namespace server {

// Thrown by a Prepare step with the reason the file cannot be served.
struct Unservable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ServedFile {
public:
    using Prepare = std::function<std::string(std::string text)>;
    using Clock = std::chrono::steady_clock;

    // Reads and prepares the file at once; throws Unservable when it cannot,
    // so that a server never starts without its documents.
    ServedFile(std::filesystem::path file, Prepare prepare, Clock::duration checkEvery = std::chrono::milliseconds(250));

    // The body to send. Looks at the file at most once per checkEvery, on
    // the request that comes after; the other requests go on with the body
    // they find.
    std::shared_ptr<const std::string> body();

    const std::filesystem::path& file() const { return file_; }

private:
    struct Stamp {
        long long mtimeNs{0};
        long long size{-1};
        unsigned long long inode{0};
        bool operator==(const Stamp&) const = default;
    };
    static std::optional<Stamp> stampOf(const std::filesystem::path& file);
    std::string load() const;
    void renewIfChanged();

    std::filesystem::path file_;
    Prepare prepare_;
    Clock::duration checkEvery_;
    std::atomic<Clock::rep> nextCheck_;
    std::mutex renewing_;
    Stamp stamp_;        // of the version served or last refused; guarded by renewing_
    mutable std::mutex bodyMutex_;
    std::shared_ptr<const std::string> body_;
};

}  // namespace server
