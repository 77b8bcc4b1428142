#pragma once
// The log file of a run: "trelm.log" in a folder of the data folder, the
// runs before it kept beside it as "trelm.log.1" (the last one) up to
// "trelm.log.N", the oldest dropped.
#include <filesystem>
#include <fstream>
#include <memory>

namespace platform::log {

class LogFile {
public:
    static constexpr const char* name = "trelm.log";
    static constexpr int keptRuns = 5;  // this run's file and the four before it

    // Moves the earlier runs' files one place on, starts a new file and
    // hands it to the log (with the lines written so far). None, with an
    // error line saying why, when the folder or the file cannot be made:
    // the log then goes on without a file.
    static std::unique_ptr<LogFile> start(const std::filesystem::path& folder, int kept = keptRuns);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    explicit LogFile(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
    std::ofstream out_;
};

}  // namespace platform::log
