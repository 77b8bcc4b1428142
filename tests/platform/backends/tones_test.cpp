// Generated tones: every sound the game names is heard, and told apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/backends/sdl/tones.hpp"

namespace {

TEST(Tones, EveryNamedSoundHasAToneOfItsOwn) {
    const std::vector<std::string> names{"ok",   "cancel", "get", "progress", "push", "true",    "false", "lock", "unlock",
                                         "water", "nezu",  "pan", "fit",      "ev_down", "ev_up", "clear", "bgm"};
    // Holds whole sample lists, so two names with the same tone fall together and the count below
    // comes out short. The tone is moved in, which is why its own checks come first.
    std::set<std::vector<std::int16_t>> distinct;
    for (const auto& n : names) {
        auto tone = platform::sdl::toneFor(n, 44100);
        ASSERT_FALSE(tone.empty()) << n;
        EXPECT_EQ(tone.size() % 2, 0u) << n << ": stereo frames";
        EXPECT_GT(*std::max_element(tone.begin(), tone.end()), 1000) << n << " is audible";
        distinct.insert(std::move(tone));
    }
    EXPECT_EQ(distinct.size(), names.size());
    // A name that is not in the list still gets some tone instead of silence.
    EXPECT_FALSE(platform::sdl::toneFor("not named anywhere", 44100).empty());
}

}  // namespace
