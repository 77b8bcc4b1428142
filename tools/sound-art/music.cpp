// The music: a calm piece for a laboratory where mice live, in F major at
// 84 beats a minute, 24 bars of 4/4 (68.6 s). Mallets carry the tune over
// a plucked bass, a harp's broken chords and a soft pad; brushes join in
// the second half. It is written as an exact whole number of bars and
// rendered round a circle: every note's tail, and the room's, that passes
// the last bar sounds on into the first, so the end flows into the start
// with no seam (the last bar's C chord leads home to the first bar's F).
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "sounds.hpp"
#include "synth.hpp"

namespace sound_art {
namespace {

constexpr int kBeatsPerMinute = 84;
constexpr std::size_t kEighth = kRate * 60 / kBeatsPerMinute / 2;  // 15,750 samples: a bar is a whole number of them
constexpr std::size_t kBar = 8 * kEighth;
constexpr std::size_t kBars = 24;
constexpr double kEighthSeconds = static_cast<double>(kEighth) / kRate;

struct Chord {
    const char* name;
    int bass;                  // MIDI note
    std::array<int, 4> tones;  // the chord as the harp and the pad voice it
};

const Chord kChords[] = {
    {"F", 41, {53, 57, 60, 64}},   // Fmaj7
    {"Am", 45, {57, 60, 64, 67}},  // Am7
    {"Dm", 38, {53, 57, 60, 62}},  // Dm7
    {"Bb", 46, {53, 57, 58, 62}},  // Bbmaj7
    {"Gm", 43, {53, 55, 58, 62}},  // Gm7
    {"Eb", 39, {51, 55, 58, 62}},  // Ebmaj7
    {"C", 48, {53, 55, 58, 60}},   // C7sus4
};

// One chord and one line of tune a bar: NOTE:EIGHTHS, "r" a rest.
const std::array<const char*, kBars> kHarmony{
    "F", "Am", "Dm", "Bb", "Gm", "Am", "Bb", "C",  // A
    "Dm", "Bb", "Am", "Gm", "Dm", "Eb", "Bb", "C",  // B
    "F", "Am", "Dm", "Bb", "Gm", "Am", "Bb", "C",  // A again, varied
};
const std::array<const char*, kBars> kTune{
    "A5:2 G5:1 A5:1 C6:2 A5:2", "G5:2 E5:1 G5:1 C6:4",      "F5:2 E5:1 F5:1 A5:2 D5:2", "D5:2 F5:1 G5:1 A5:4",
    "Bb5:2 A5:1 G5:1 F5:2 D5:2", "E5:2 G5:2 A5:2 C6:2",     "D6:3 C6:1 A5:2 F5:2",      "G5:6 r:2",
    "r:2 A5:2 F5:2 D5:2",       "F5:3 G5:1 F5:2 D5:2",      "C5:2 E5:2 A5:4",           "Bb5:2 A5:1 G5:1 D5:4",
    "r:2 F5:2 A5:2 D6:2",       "D6:3 C6:1 Bb5:2 G5:2",     "F5:2 D5:2 F5:2 A5:2",      "G5:4 F5:2 G5:2",
    "A5:2 G5:1 A5:1 C6:2 F6:2", "E6:2 C6:1 A5:1 G5:4",      "F5:2 E5:1 F5:1 A5:2 D6:2", "C6:2 A5:1 F5:1 D5:4",
    "Bb5:2 A5:1 G5:1 F5:2 G5:2", "A5:2 C6:2 E6:2 C6:2",     "D6:3 C6:1 A5:2 F5:2",      "C6:2 Bb5:2 G5:2 F5:1 G5:1",
};

const Chord& chordNamed(const std::string& name) {
    for (const Chord& c : kChords)
        if (name == c.name) return c;
    throw std::logic_error("no chord " + name);
}

int midiOf(const std::string& note) {
    static const std::string letters = "C D EF G A B";
    int pitch = static_cast<int>(letters.find(note.at(0)));
    std::size_t at = 1;
    if (note.at(at) == '#') ++pitch, ++at;
    if (note.at(at) == 'b') --pitch, ++at;
    return 12 * (std::stoi(note.substr(at)) + 1) + pitch;
}

double hzOf(int midi) { return 440 * std::pow(2.0, (midi - 69) / 12.0); }

class Score {
public:
    Score() : left_(kBars * kBar, 0.0f), right_(kBars * kBar, 0.0f) {}

    // `pan` from -1 (left) to 1 (right), at equal power.
    void place(const Signal& s, std::size_t at, double gain, double pan) {
        const double angle = (pan + 1) * std::numbers::pi / 4;
        mixWrapped(left_, s, at, gain * std::cos(angle));
        mixWrapped(right_, s, at, gain * std::sin(angle));
    }
    void placeStereo(const Signal& l, const Signal& r, std::size_t at, double gain) {
        mixWrapped(left_, l, at, gain);
        mixWrapped(right_, r, at, gain);
    }

    // The room, run twice round the loop so that what rings at its end is
    // heard at its start; the second round is kept.
    Channels withRoom(double wet) const {
        Reverb l(0.62, 0.45), r(0.62, 0.45, 23);
        Channels out{Signal(left_.size()), Signal(right_.size())};
        for (int round = 0; round < 2; ++round)
            for (std::size_t i = 0; i < left_.size(); ++i) {
                const double in = (left_[i] + right_[i]) / 2;
                const double wl = l(in), wr = r(in);
                if (round == 1) {
                    out[0][i] = static_cast<float>(left_[i] + wet * wl);
                    out[1][i] = static_cast<float>(right_[i] + wet * wr);
                }
            }
        return out;
    }

private:
    Signal left_, right_;
};

// A soft mallet: a marimba's bar, its fourth partial faint.
const std::vector<Partial> kMallet{{1, 1, 0.55}, {4, 0.09, 0.12}, {10, 0.015, 0.03}};

void tune(Score& score) {
    for (std::size_t bar = 0; bar < kBars; ++bar) {
        std::istringstream tokens(kTune[bar]);
        std::string token;
        std::size_t eighth = 0;
        while (tokens >> token) {
            const auto colon = token.find(':');
            const std::size_t length = std::stoul(token.substr(colon + 1));
            const std::string note = token.substr(0, colon);
            if (note != "r") {
                const double ring = std::min(2.2, length * kEighthSeconds + 0.7);
                const double accent = eighth % 4 == 0 ? 1.0 : 0.85;
                score.place(struck(hzOf(midiOf(note)), kMallet, ring, 0.003), bar * kBar + eighth * kEighth, 0.42 * accent, 0.2);
            }
            eighth += length;
        }
        if (eighth != 8) throw std::logic_error("bar " + std::to_string(bar + 1) + " of the tune is not 8 eighths");
    }
}

void accompaniment(Score& score) {
    const int arpeggio[8] = {0, 1, 2, 3, 1, 2, 3, 2};
    for (std::size_t bar = 0; bar < kBars; ++bar) {
        const Chord& chord = chordNamed(kHarmony[bar]);
        const std::size_t start = bar * kBar;
        // The harp's broken chord, an eighth a note, leaning on each beat.
        for (int e = 0; e < 8; ++e)
            score.place(pluck(hzOf(chord.tones[arpeggio[e]]), 1.3, 0.75, 0.35), start + e * kEighth, e % 2 ? 0.12 : 0.16, -0.4);
        // The bass: the root, its fifth on beat 3, the root again to lead on.
        score.place(pluck(hzOf(chord.bass), 1.8, 1.0, 0.3), start, 0.55, 0);
        score.place(pluck(hzOf(chord.bass + 7), 1.2, 0.8, 0.3), start + 4 * kEighth, 0.4, 0);
        score.place(pluck(hzOf(chord.bass), 0.8, 0.5, 0.3), start + 7 * kEighth, 0.3, 0);
        // The pad holds the chord into the next bar, a little apart in each ear.
        for (int tone : chord.tones) {
            const double length = static_cast<double>(kBar) / kRate + 0.9;
            score.placeStereo(held(hzOf(tone), length, 0.7, 0.9, {1, 0.3, 0.1}, 5),
                              held(hzOf(tone), length, 0.7, 0.9, {1, 0.3, 0.1}, 8), start, 0.045);
        }
        // Brushes on beats 2 and 4 from the second part on, a faint tick between.
        if (bar >= 8) {
            for (int e : {2, 6}) {
                Signal brush = noise(0.15, 900 + bar * 8 + e, [](double t) { return attackDecay(t, 0.004, 0.035); });
                Biquad::highpass(4500).apply(brush);
                score.place(brush, start + e * kEighth, 0.09, 0.35);
            }
            for (int e : {1, 3, 5, 7}) {
                Signal tick = noise(0.04, 1900 + bar * 8 + e, [](double t) { return attackDecay(t, 0.0005, 0.006); });
                Biquad::bandpass(8000, 1.2).apply(tick);
                score.place(tick, start + e * kEighth, 0.05, -0.3);
            }
        }
    }
}

Channels bgm() {
    Score score;
    tune(score);
    accompaniment(score);
    return score.withRoom(0.55);
}

}  // namespace

const Sound& music() {
    static const Sound bgmSound{"bgm", "the music of every stage, looped", -23, bgm};
    return bgmSound;
}

}  // namespace sound_art
