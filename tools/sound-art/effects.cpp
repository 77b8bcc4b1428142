// The effects, each built from the blocks of synth.hpp to sound like what
// it marks: taps and clicks are struck bodies, water and pops are shaped
// noise, the mouse a sliding whistle, the elevator a motor's hum.
#include <cmath>
#include <numbers>

#include "sounds.hpp"
#include "synth.hpp"

namespace sound_art {
namespace {

constexpr double kPi = std::numbers::pi;

// A bar of tuned metal or glass: the bright partials of a celesta.
const std::vector<Partial> kCelesta{{1, 1, 0.5}, {2, 0.22, 0.25}, {3.01, 0.06, 0.1}, {4.2, 0.04, 0.05}};
// A vibraphone bar: its partials lie at 1, 3.9 and 9.2 times the note.
const std::vector<Partial> kVibes{{1, 1, 0.9}, {3.9, 0.18, 0.25}, {9.2, 0.05, 0.06}};

Signal filtered(Signal s, Biquad f) {
    f.apply(s);
    return s;
}

Signal noiseBurst(double length, std::uint64_t seed, double tau, Biquad f) {
    return filtered(noise(length, seed, [tau](double t) { return attackDecay(t, 0.0004, tau); }), f);
}

Channels mono(Signal s) { return {std::move(s)}; }

// ---- interface ----

Channels ok() {
    // A light tap of a small wooden bar, gone in a tenth of a second.
    return mono(struck(1568, {{1, 1, 0.045}, {2.76, 0.16, 0.02}, {5.4, 0.05, 0.008}}, 0.16, 0.001));
}

Channels cancel() {
    // Two softer taps, the second lower: a step back.
    Signal s = silence(0.28);
    mix(s, struck(1175, {{1, 1, 0.04}, {2.76, 0.1, 0.015}}, 0.12, 0.001), 0, 0.75);
    mix(s, struck(880, {{1, 1, 0.06}, {2.76, 0.08, 0.02}}, 0.2, 0.001), 0.075);
    return mono(std::move(s));
}

// ---- items and mechanisms ----

Channels get() {
    // A quick rising sparkle on celesta bars, C E G C.
    Signal s = silence(1.3);
    const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (int i = 0; i < 4; ++i) mix(s, struck(notes[i], kCelesta, i == 3 ? 0.85 : 0.4), 0.06 * i, 0.55 + 0.15 * i);
    mix(s, noiseBurst(0.4, 11, 0.12, Biquad::highpass(7000)), 0.12, 0.05);
    addRoom(s, 0.5, 0.6);
    return mono(std::move(s));
}

Channels progress() {
    // A small motor turning gears, then the mechanism settling with a clunk.
    const double length = 1.1, runEnd = 0.7;
    auto envelope = [&](double t) { return std::min(1.0, t / 0.06) * fadeOut(t, runEnd, 0.15); };
    Signal motor = silence(length);
    double phase = 0;
    for (std::size_t i = 0; i < motor.size(); ++i) {
        const double t = static_cast<double>(i) / kRate, hz = 92 + 14 * std::min(1.0, t / 0.3);
        double v = 0;
        for (int k = 1; k <= 12; ++k) v += std::sin(k * phase) / k;
        motor[i] = static_cast<float>(0.35 * v * envelope(t));
        phase = std::fmod(phase + 2 * kPi * hz / kRate, 2 * kPi);
    }
    Biquad::lowpass(1100).apply(motor);
    // The gear's teeth: a tick every 45 ms.
    for (double t = 0.02; t < runEnd; t += 0.045)
        mix(motor, noiseBurst(0.02, static_cast<std::uint64_t>(t * 1000), 0.003, Biquad::bandpass(2300, 2.5)), t, 0.5 * envelope(t));
    mix(motor, struck(118, {{1, 1, 0.06}, {2.3, 0.5, 0.03}, {4.1, 0.25, 0.015}}, 0.2), runEnd - 0.02, 0.9);
    mix(motor, noiseBurst(0.1, 5, 0.02, Biquad::lowpass(900)), runEnd - 0.02, 0.6);
    addRoom(motor, 0.3, 0.3);
    return mono(std::move(motor));
}

Channels push() {
    // A button pressed: a crisp click and the short thock of its travel.
    Signal s = silence(0.13);
    mix(s, noiseBurst(0.02, 3, 0.0015, Biquad::highpass(2500)), 0, 0.5);
    mix(s, sweep(0.1, [](double t) { return 560 * (1 - 0.3 * std::min(1.0, t / 0.03)); },
                 [](double t) { return attackDecay(t, 0.001, 0.035); }),
        0.002);
    mix(s, struck(1900, {{1, 1, 0.012}, {1.6, 0.4, 0.008}}, 0.05, 0.0005), 0.001, 0.25);
    return mono(std::move(s));
}

Channels yes() {
    // The lock solved: two vibraphone notes rising a fourth, the second held and shimmering.
    Signal s = silence(1.6);
    mix(s, struck(1318.5, kVibes, 0.5), 0, 0.6);
    Signal second = struck(1760, kVibes, 1.15);
    for (std::size_t i = 0; i < second.size(); ++i)
        second[i] *= static_cast<float>(1 - 0.25 * (0.5 - 0.5 * std::cos(2 * kPi * 5.5 * static_cast<double>(i) / kRate)));
    mix(s, second, 0.14);
    mix(s, struck(880, kVibes, 1.0), 0.14, 0.3);
    addRoom(s, 0.5, 0.5);
    return mono(std::move(s));
}

Channels no() {
    // A wrong answer: two dull low buzzes, the second a little lower and longer.
    Signal s = silence(0.5);
    auto buzz = [](double hz, double length) {
        Signal b = silence(length);
        double phase = 0;
        for (std::size_t i = 0; i < b.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            double v = 0;
            for (int k = 1; k <= 15; k += 2) v += std::sin(k * phase) / k;  // a square wave's odd harmonics
            b[i] = static_cast<float>(v * std::min(1.0, t / 0.008) * fadeOut(t, length, 0.04));
            phase = std::fmod(phase + 2 * kPi * hz * (1 - 0.04 * t / length) / kRate, 2 * kPi);
        }
        Biquad::lowpass(1400).apply(b);
        return b;
    };
    mix(s, buzz(196, 0.13), 0, 0.8);
    mix(s, buzz(175, 0.24), 0.19);
    return mono(std::move(s));
}

// A metal latch striking its keeper: a ring of inharmonic partials and the wood's knock.
Signal clack(double hz, std::uint64_t seed) {
    Signal c = silence(0.15);
    mix(c, struck(hz, {{1, 1, 0.03}, {2.41, 0.6, 0.02}, {3.9, 0.35, 0.012}, {5.7, 0.2, 0.008}}, 0.15, 0.0005), 0, 0.5);
    mix(c, noiseBurst(0.03, seed, 0.003, Biquad::bandpass(3000, 1.5)), 0, 0.6);
    mix(c, struck(140, {{1, 1, 0.04}, {2.2, 0.3, 0.02}}, 0.15), 0, 0.8);
    return c;
}

Channels lock() {
    // A locked door: its handle rattled against the latch, three times.
    Signal s = silence(0.45);
    mix(s, clack(900, 21), 0, 1.0);
    mix(s, clack(930, 22), 0.085, 0.7);
    mix(s, clack(880, 23), 0.2, 0.85);
    addRoom(s, 0.3, 0.3);
    return mono(std::move(s));
}

Channels unlock() {
    // A key turned: the scrape of its wards, a crisp latch and the bolt sliding home.
    Signal s = silence(0.55);
    Signal scrape = noise(0.17, 31, [](double t) { return std::sin(kPi * t / 0.17) * (0.7 + 0.3 * std::sin(2 * kPi * 55 * t)); });
    Biquad::bandpass(4200, 2).apply(scrape);
    mix(s, scrape, 0, 0.6);
    mix(s, struck(2450, {{1, 1, 0.02}, {1.52, 0.7, 0.014}, {2.63, 0.4, 0.008}}, 0.1, 0.0005), 0.19, 0.45);
    mix(s, noiseBurst(0.03, 32, 0.002, Biquad::highpass(2000)), 0.19, 0.5);
    mix(s, struck(220, {{1, 1, 0.05}, {2.1, 0.4, 0.03}, {3.5, 0.2, 0.015}}, 0.25), 0.25, 0.8);
    addRoom(s, 0.3, 0.3);
    return mono(std::move(s));
}

Channels water() {
    // Water running from a tap: a soft rush with bubbles rising through it.
    const double length = 2.0;
    Signal s = noise(length, 41, [](double t) { return 0.22 * (0.85 + 0.15 * std::sin(2 * kPi * 3.1 * t)); });
    Biquad::lowpass(1800).apply(s);
    Biquad::highpass(250).apply(s);
    Noise dice(42);
    for (double t = 0.01; t < length - 0.05; t += 0.008 + 0.03 * dice.uniform()) {
        const double f0 = 500 + 900 * dice.uniform(), d = 0.015 + 0.025 * dice.uniform(), gain = 0.08 + 0.2 * dice.uniform();
        // A bubble's note rises as it reaches the surface.
        mix(s, sweep(d, [f0](double u) { return f0 * (1 + 6 * u); }, [d](double u) { return std::sin(kPi * u / d) * decay(u, d / 2); }), t,
            gain);
    }
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        s[i] *= static_cast<float>(std::min(1.0, t / 0.12) * fadeOut(t, length, 0.5));
    }
    return mono(std::move(s));
}

Channels nezu() {
    // A mouse: two high squeaks that slide up and back, the second shorter.
    Signal s = silence(0.34);
    auto squeak = [](double length, double base) {
        auto hz = [=](double t) { return base + 1300 * std::sin(kPi * t / length) + 110 * std::sin(2 * kPi * 42 * t); };
        auto amp = [=](double t) { return std::pow(std::sin(kPi * std::min(1.0, t / length)), 0.7); };
        Signal q = sweep(length, hz, amp);
        mix(q, sweep(length, [&](double t) { return 2 * hz(t); }, amp), 0, 0.12);
        return q;
    };
    mix(s, squeak(0.12, 3000), 0);
    mix(s, squeak(0.09, 3250), 0.17, 0.8);
    return mono(std::move(s));
}

Channels pan() {
    // A balloon popping: a sharp burst, a low thump of the air and the room answering.
    Signal s = silence(0.5);
    Signal burst = noiseBurst(0.3, 51, 0.03, Biquad::lowpass(6000));
    Biquad::highpass(150).apply(burst);
    mix(s, burst, 0);
    // The rubber's shreds flapping as the air rushes out.
    mix(s, noiseBurst(0.12, 52, 0.03, Biquad::bandpass(900, 1.2)), 0.012, 0.5);
    mix(s, sweep(0.25, [](double t) { return 120 - 60 * std::min(1.0, t / 0.1); }, [](double t) { return attackDecay(t, 0.001, 0.06); }), 0,
        0.8);
    addRoom(s, 0.55, 0.8);
    return mono(std::move(s));
}

Channels fit() {
    // A part pushed into place: a short slide, then the snap of it seating.
    Signal s = silence(0.32);
    Signal slide = noise(0.07, 61, [](double t) { return t / 0.07; });
    Biquad::bandpass(2500, 1.5).apply(slide);
    mix(s, slide, 0, 0.25);
    mix(s, noiseBurst(0.02, 62, 0.0015, Biquad::highpass(1500)), 0.07, 0.8);
    mix(s, struck(1350, {{1, 1, 0.03}, {1.73, 0.6, 0.02}, {2.91, 0.3, 0.012}}, 0.15, 0.0005), 0.07, 0.6);
    mix(s, struck(330, {{1, 1, 0.08}, {2.2, 0.35, 0.04}, {3.6, 0.15, 0.02}}, 0.25), 0.07, 0.7);
    // The part settling a moment after: a second, softer knock.
    mix(s, struck(360, {{1, 1, 0.05}, {2.2, 0.3, 0.02}}, 0.15), 0.13, 0.35);
    addRoom(s, 0.3, 0.25);
    return mono(std::move(s));
}

// The elevator: its motor hums while the car moves, the pitch sinking on
// the way down and rising on the way up; a chime says it has arrived.
Signal elevator(bool down) {
    const double length = 5.3, runEnd = 3.6;
    Signal s = silence(length);
    auto envelope = [&](double t) { return std::min(1.0, t / 0.4) * fadeOut(t, runEnd, 0.6); };
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate, ride = std::min(1.0, t / runEnd);
        const double hz = down ? 82 - 12 * ride : 70 + 12 * ride;
        double v = 0;
        for (int k = 1; k <= 10; ++k) v += std::sin(k * phase) / std::pow(k, 1.3);
        v += 0.08 * std::sin(6 * phase) * (1 + 0.3 * std::sin(2 * kPi * 0.7 * t));  // the cable's whine
        s[i] = static_cast<float>(0.3 * v * envelope(t));
        phase = std::fmod(phase + 2 * kPi * hz / kRate, 2 * kPi);
    }
    Biquad::lowpass(700).apply(s);
    Signal rumble = noise(length, down ? 71 : 72, [&](double t) { return 0.35 * envelope(t); });
    Biquad::lowpass(180).apply(rumble);
    mix(s, rumble, 0);
    mix(s, struck(90, {{1, 1, 0.08}, {2.3, 0.4, 0.03}}, 0.3), 0, 0.5);  // the car starting off
    const double first = down ? 1318.5 : 1046.5, second = down ? 1046.5 : 1318.5;
    mix(s, struck(first, kVibes, 0.6), 3.45, 0.35);
    mix(s, struck(second, kVibes, 1.1), 3.75, 0.35);
    addRoom(s, 0.5, 0.35);
    return s;
}

Channels evDown() { return mono(elevator(true)); }
Channels evUp() { return mono(elevator(false)); }

Channels clear() {
    // The stage cleared: a celesta phrase up through F major, a harp
    // running up behind its last note and a warm chord fading out over the
    // seven seconds of the clear.
    const double length = 7.0;
    Signal s = silence(length);
    const struct {
        double at, hz, ring;
    } phrase[] = {{0, 523.3, 0.5}, {0.16, 698.5, 0.5}, {0.32, 880, 0.5}, {0.48, 1046.5, 0.6}, {0.72, 880, 0.5}, {0.88, 1046.5, 0.6}, {1.04, 1396.9, 3.0}};
    for (const auto& n : phrase) mix(s, struck(n.hz, kCelesta, n.ring), n.at, 0.5);
    const double harp[] = {349.2, 392, 440, 523.3, 587.3, 698.5, 784, 880, 1046.5, 1174.7};
    for (int i = 0; i < 10; ++i) mix(s, pluck(harp[i], 1.6, 0.8, 0.5), 1.04 + 0.05 * i, 0.18);
    for (double hz : {174.6, 220.0, 261.6, 329.6, 392.0})
        mix(s, held(hz, 5.7, 0.6, 4.2, {1, 0.35, 0.12}, 4), 1.0, 0.07);
    mix(s, struck(1760, kCelesta, 1.5), 2.3, 0.2);
    mix(s, struck(2093, kCelesta, 1.5), 2.45, 0.2);
    addRoom(s, 0.7, 0.7);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] *= static_cast<float>(fadeOut(static_cast<double>(i) / kRate, length, 1.5));
    return mono(std::move(s));
}

}  // namespace

const std::vector<Sound>& effects() {
    static const std::vector<Sound> table{
        {"ok", "a button of the interface", -16, ok},
        {"cancel", "closing or stepping back in the interface", -16, cancel},
        {"get", "an item obtained or made", -16, get},
        {"progress", "a mechanism moves or opens", -16, progress},
        {"push", "a lock's button pressed", -16, push},
        {"true", "a lock solved", -16, yes},
        {"false", "a wrong answer", -16, no},
        {"lock", "a locked door", -16, lock},
        {"unlock", "a key turned, a lock opened", -16, unlock},
        {"water", "water running", -16, water},
        {"nezu", "a mouse's squeak", -16, nezu},
        {"pan", "a balloon popping", -16, pan},
        {"fit", "a part fitted into place", -16, fit},
        {"ev_down", "the elevator going down", -16, evDown},
        {"ev_up", "the elevator going up", -16, evUp},
        {"clear", "a stage cleared (the clear's seven seconds)", -16, clear},
    };
    return table;
}

}  // namespace sound_art
