/*
 * Renders a search result as text or as JSON. reproducer builds the script of one finding and both
 * writers embed it, so each form carries the same script. The writers only stream out and leave
 * checking the stream to the caller.
 */
#include "explore/report.hpp"

#include <cstdio>
#include <ostream>

#include "explore/script_text.hpp"
#include "explore/search.hpp"

namespace explore {
namespace {

const char* kindName(Finding::Kind k) {
    // With no default case, a compiler can warn when a new kind has no name here.
    switch (k) {
        case Finding::Kind::deadEnd: return "dead end";
        case Finding::Kind::fault: return "fault";
        case Finding::Kind::unreachable: return "unreachable";
        case Finding::Kind::continueDifference: return "continue difference";
    }
    return "";
}

std::size_t count(const Result& r, Finding::Kind k) {
    std::size_t n = 0;
    for (const Finding& f : r.findings) n += f.kind == k;
    return n;
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    // Unsigned, because where char is signed the bytes of UTF-8 text would be negative and pass
    // for control characters below 0x20.
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') out += '\\', out += static_cast<char>(c);
        else if (c == '\n') out += "\\n";
        else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else out += static_cast<char>(c);
    }
    return out + "\"";
}

}  // namespace

std::string reproducer(const Result& r, std::size_t i) {
    const Finding& f = r.findings[i];
    // The flag decides, not the path's length: a finding at the new game has an empty path and
    // still gets a script, made of the new game's lines.
    if (!f.hasPath) return {};
    return scriptOf(r.stage, std::string(kindName(f.kind)) + ": " + f.title, r.newGame, f.path);
}

void writeText(std::ostream& out, const Result& r) {
    const Totals& t = r.totals;
    out << "explore " << r.stage << ": " << t.states << " states, " << t.moves << " moves (" << t.continues
        << " continues), " << t.seconds << " s\n";
    if (!t.complete) out << "INCOMPLETE: " << t.stoppedBecause << "\n";
    // A negative count means that no move reached the clear. The longest path comes from the
    // dead-end pass, which the search runs only when it is complete.
    if (t.shortestClear < 0) out << "the clear: never reached\n";
    else
        out << "the clear: " << t.shortestClear << " moves from new game at the fewest; from any state at most "
            << t.longestPathToClear << " moves\n";
    // The first number counts places where the game became unwinnable, the second all hopeless
    // states: one bad move that opens five such states reads "1 (5 states)".
    out << "dead ends: " << count(r, Finding::Kind::deadEnd) << " (" << t.deadEndStates << " states)\n"
        << "faults: " << count(r, Finding::Kind::fault) << "\n"
        << "unreachable: " << count(r, Finding::Kind::unreachable) << "\n"
        << "continue differences: " << count(r, Finding::Kind::continueDifference) << "\n";
    for (std::size_t i = 0; i < r.findings.size(); ++i) {
        const Finding& f = r.findings[i];
        out << "\n== " << kindName(f.kind) << " ==\n" << f.title << "\n";
        for (const std::string& d : f.details) out << "  " << d << "\n";
        if (!f.hasPath) continue;
        out << "  reproducer:\n";
        const std::string script = reproducer(r, i);
        // Each script line ends in a newline, so find succeeds every time. Without the last one,
        // end + 1 would wrap to 0 and the loop would start over.
        for (std::size_t at = 0; at < script.size();) {
            const std::size_t end = script.find('\n', at);
            out << "    " << script.substr(at, end - at) << "\n";
            at = end + 1;
        }
    }
}

void writeJson(std::ostream& out, const Result& r) {
    const Totals& t = r.totals;
    out << "{\n  \"stage\": " << quoted(r.stage) << ",\n  \"complete\": " << (t.complete ? "true" : "false")
        << ",\n  \"stopped_because\": " << quoted(t.stoppedBecause) << ",\n  \"totals\": {\"states\": " << t.states
        << ", \"moves\": " << t.moves << ", \"continues\": " << t.continues << ", \"dead_end_states\": " << t.deadEndStates
        << ", \"shortest_clear\": " << t.shortestClear << ", \"longest_path_to_clear\": " << t.longestPathToClear
        << ", \"seconds\": " << t.seconds << "},\n  \"findings\": [";
    for (std::size_t i = 0; i < r.findings.size(); ++i) {
        const Finding& f = r.findings[i];
        out << (i ? "," : "") << "\n    {\"kind\": " << quoted(kindName(f.kind)) << ", \"title\": " << quoted(f.title)
            << ", \"details\": [";
        for (std::size_t d = 0; d < f.details.size(); ++d) out << (d ? ", " : "") << quoted(f.details[d]);
        // A null tells a finding without a path from one at the new game, which has 0 moves. The
        // number counts moves, not driver lines.
        out << "], \"moves\": " << (f.hasPath ? std::to_string(f.path.size()) : "null")
            << ", \"script\": " << (f.hasPath ? quoted(reproducer(r, i)) : "null") << "}";
    }
    out << "\n  ]\n}\n";
}

}  // namespace explore
