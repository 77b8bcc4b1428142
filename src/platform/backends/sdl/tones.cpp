/*
 * Builds the samples for a named sound. A table of motifs, each a volume and a list of notes, is
 * searched by name, and a name without an entry gets a single blip whose pitch comes from its
 * hash. Each note becomes a sine wave under a short linear fade at both ends, and the notes follow
 * one another in one buffer.
 */
#include "platform/backends/sdl/tones.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace platform::sdl {
namespace {

struct Note {
    double hz;  // 0: a rest
    int ms;
};

struct Motif {
    // A view, not a copy: table entries point at literals, but a fallback motif borrows the
    // caller's string and must not outlive it.
    std::string_view name;
    double volume;
    std::vector<Note> notes;
};

// The sounds and the music the game names.
const std::vector<Motif>& motifs() {
    static const std::vector<Motif> table{
        {"ok", 0.30, {{1318, 60}}},
        {"cancel", 0.30, {{660, 60}, {440, 90}}},
        {"get", 0.30, {{784, 70}, {988, 70}, {1318, 120}}},
        {"progress", 0.30, {{330, 120}, {392, 120}, {494, 160}}},
        {"push", 0.30, {{1046, 40}}},
        {"true", 0.30, {{784, 90}, {1046, 90}, {1568, 200}}},
        {"false", 0.30, {{220, 160}, {196, 240}}},
        {"lock", 0.35, {{150, 80}, {0, 40}, {150, 80}}},
        {"unlock", 0.30, {{523, 60}, {784, 90}}},
        {"water", 0.25, {{600, 40}, {700, 40}, {550, 40}, {650, 60}}},
        {"nezu", 0.20, {{2093, 40}, {2637, 40}, {2093, 40}}},
        {"pan", 0.30, {{880, 30}, {0, 20}, {880, 30}}},
        {"fit", 0.30, {{392, 50}, {587, 90}}},
        {"ev_down", 0.30, {{523, 150}, {392, 150}, {262, 250}}},
        {"ev_up", 0.30, {{262, 150}, {392, 150}, {523, 250}}},
        {"clear", 0.30, {{523, 120}, {659, 120}, {784, 120}, {1046, 360}}},
        {"bgm", 0.10, {{262, 400}, {330, 400}, {392, 400}, {330, 400}, {294, 400}, {349, 400}, {440, 400}, {349, 400}}},
    };
    return table;
}

// A name outside the table still gets a blip of its own pitch.
Motif fallback(std::string_view name) {
    // The remainder keeps the pitch between 300 and 1199 Hz.
    const double hz = 300 + static_cast<double>(std::hash<std::string_view>{}(name) % 900);
    return {name, 0.25, {{hz, 80}}};
}

}  // namespace

std::vector<std::int16_t> toneFor(std::string_view name, int rate) {
    auto it = std::find_if(motifs().begin(), motifs().end(), [&](const Motif& m) { return m.name == name; });
    const Motif motif = it != motifs().end() ? *it : fallback(name);
    std::vector<std::int16_t> out;
    for (const Note& n : motif.notes) {
        // Frames, not samples: 60 ms at 44100 gives 2646. The edge is then min(661, 220) = 220
        // frames, about 5 ms, and at least 1 because the envelope divides by it.
        const int count = rate * n.ms / 1000;
        const int edge = std::max(1, std::min(count / 4, rate / 200));  // soft attack and release: no clicks
        for (int i = 0; i < count; ++i) {
            const double envelope = std::min({1.0, static_cast<double>(i) / edge, static_cast<double>(count - i) / edge});
            const double v = n.hz > 0 ? std::sin(2 * std::numbers::pi * n.hz * i / rate) * envelope * motif.volume : 0;
            // The volumes here stay at or below 0.35, so the product fits 16 bits without
            // clamping.
            const auto s = static_cast<std::int16_t>(v * 32767);
            out.push_back(s);
            out.push_back(s);
        }
    }
    return out;
}

}  // namespace platform::sdl
