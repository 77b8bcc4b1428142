#pragma once
// What the stand-in ad networks do with the adverts they are asked to load
// and show. Tests and scripts choose it (the setting `ads_outcome`, the
// driver's `ads OUTCOME`); it holds for every advert loaded or shown after
// it is set, until it is set again.
#include <optional>
#include <string_view>

namespace platform::ads {

enum class Outcome {
    load_fails,     // nothing can be loaded or shown; the network reports the error
    completes,      // plays to its end and earns its reward
    closed_early,   // the player closes it before the end: no reward
    never_answers,  // it is shown, but the network never reports anything
};

std::optional<Outcome> outcomeNamed(std::string_view name);
std::string_view nameOf(Outcome o);
// "load-fails, completes, closed-early, never-answers": for usage lines.
std::string_view outcomeNames();

Outcome outcome();
void setOutcome(Outcome o);

// Headless runs have no player to close a full-screen advert or to answer
// a page: there it closes by itself, as the outcome says, this long after
// it was shown. In a window the player's taps close it.
constexpr double selfCloseSeconds = 3;
// How long a rewarded video plays before its reward is earned.
constexpr double videoSeconds = 3;
bool selfClosing();
void setSelfClosing(bool on);

}  // namespace platform::ads
