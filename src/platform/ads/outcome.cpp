/*
 * Keeps the chosen outcome and the self-closing switch for the adverts, and translates outcomes to
 * and from their names through one table searched both ways.
 */
#include "platform/ads/outcome.hpp"

#include <array>
#include <utility>

namespace platform::ads {
namespace {

constexpr std::array<std::pair<Outcome, std::string_view>, 4> names{{
    {Outcome::load_fails, "load-fails"},
    {Outcome::completes, "completes"},
    {Outcome::closed_early, "closed-early"},
    {Outcome::never_answers, "never-answers"},
}};

struct State {
    Outcome outcome{Outcome::completes};
    bool selfClosing{true};
};

// One state per thread: a setting made on one thread is not seen on another.
State& state() {
    thread_local State s;
    return s;
}

}  // namespace

// Matches exactly, so "Completes" gives nullopt.
std::optional<Outcome> outcomeNamed(std::string_view name) {
    for (const auto& [o, n] : names)
        if (n == name) return o;
    return std::nullopt;
}

std::string_view nameOf(Outcome o) {
    for (const auto& [each, n] : names)
        if (each == o) return n;
    return "?";
}

// Written out separately from the table, so a new name has to go into both.
std::string_view outcomeNames() { return "load-fails, completes, closed-early, never-answers"; }

Outcome outcome() { return state().outcome; }
void setOutcome(Outcome o) { state().outcome = o; }
bool selfClosing() { return state().selfClosing; }
void setSelfClosing(bool on) { state().selfClosing = on; }

}  // namespace platform::ads
