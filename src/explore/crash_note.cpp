#include "explore/crash_note.hpp"

#include <unistd.h>

#include <csignal>

#include "explore/script_text.hpp"

namespace explore::crash_note {
namespace {

thread_local std::string prefix;  // the script up to the state
thread_local std::string note;    // and the move, on the thread that makes it

extern "C" void onFatalSignal(int signal) {
    // Only what is safe in a signal handler: write and leave.
    constexpr char head[] = "explore: the game crashed during a move; this script replays it:\n";
    [[maybe_unused]] auto a = ::write(2, head, sizeof head - 1);
    [[maybe_unused]] auto b = ::write(2, note.data(), note.size());
    // With the default action back in place, the raised signal ends the process as it would have
    // without the handler.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void installOnce() {
    static bool installed = false;
    if (installed) return;
    for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(s, onFatalSignal);
    installed = true;
}

}  // namespace

void setState(const std::string& stage, const std::vector<std::string>& newGame,
              const std::vector<std::vector<std::string>>& path) {
    installOnce();
    prefix = scriptOf(stage, "crash: the last move of this script crashed the game", newGame, path);
}

void setMove(const std::vector<std::string>& move) {
    // Built from prefix afresh, so each move replaces the one tried before it.
    note = prefix + movesText({move});
}

void clear() {
    prefix.clear();
    note.clear();
}

}  // namespace explore::crash_note
