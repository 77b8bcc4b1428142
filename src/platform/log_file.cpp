/*
 * Starts a fresh log file after moving earlier ones up by one number, and keeps the log writing to
 * it for as long as the LogFile object lives.
 */
#include "platform/log_file.hpp"

#include <string>
#include <system_error>

#include "platform/log.hpp"

namespace platform::log {
namespace fs = std::filesystem;

namespace {

fs::path numbered(const fs::path& file, int n) { return fs::path(file.string() + "." + std::to_string(n)); }

// trelm.log.(kept-2) becomes trelm.log.(kept-1), and so on down to
// trelm.log, which becomes trelm.log.1; the oldest is written over.
void moveOn(const fs::path& file, int kept) {
    std::error_code ec;
    // Runs from the highest number down so that no file lands on one still to be moved. With kept
    // at 3, ".1" becomes ".2", then the unnumbered file becomes ".1".
    for (int n = kept - 2; n >= 1; --n)
        if (fs::exists(numbered(file, n), ec)) fs::rename(numbered(file, n), numbered(file, n + 1), ec);
    if (kept >= 2 && fs::exists(file, ec)) fs::rename(file, numbered(file, 1), ec);
}

}  // namespace

std::unique_ptr<LogFile> LogFile::start(const fs::path& folder, int kept) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error("log: cannot make the folder " + folder.string() + ": " + ec.message() + "; the log has no file");
        return nullptr;
    }
    const fs::path file = folder / name;
    // Must precede the open below, which truncates the file and would erase the previous log.
    moveOn(file, kept);
    std::unique_ptr<LogFile> log(new LogFile(file));
    log->out_.open(file, std::ios::binary | std::ios::trunc);
    if (!log->out_) {
        error("log: cannot write " + file.string() + "; the log has no file");
        return nullptr;
    }
    setFile(&log->out_);
    return log;
}

// The destructor body runs before members are destroyed, so the log lets go of the stream while it
// still exists.
LogFile::~LogFile() { setFile(nullptr); }

}  // namespace platform::log
