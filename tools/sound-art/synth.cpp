/*
 * Makes and shapes single-channel signals at kRate: ringing partials, held tones, sweeps and
 * seeded noise, with filters and a reverb to colour them. A pluck is worked out as a list of
 * partials and rendered by struck, which sums them through one phasor loop. Noise, Biquad and
 * Reverb carry state from one sample to the next, so samples must go through in order and
 * unrelated signals want objects of their own. Randomness comes only from the seed passed in,
 * which keeps renders repeatable.
 */
#include "synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound_art {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Adds one decaying sinusoid by rotating a phasor: exact pitch and decay
// without a sine call a sample.
void addRinging(Signal& out, double hz, double gain, double tau, double attack) {
    // A partial at or above half the sample rate would fold back as a wrong, lower pitch, so it is
    // left out.
    if (hz <= 0 || hz >= kRate / 2.0 || gain == 0) return;
    const double w = kTwoPi * hz / kRate;
    const double cw = std::cos(w), sw = std::sin(w);
    // The factor for one sample; after tau seconds the level has fallen to 1/e.
    const double fall = std::exp(-1.0 / (tau * kRate));
    const std::size_t rise = std::max<std::size_t>(1, samples(attack));
    double c = 1, s = 0, level = gain;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double a = i < rise ? static_cast<double>(i) / rise : 1.0;
        out[i] += static_cast<float>(s * level * a);
        // s still needs the old c, so the new one waits in nc.
        const double nc = c * cw - s * sw;
        s = s * cw + c * sw;
        c = nc;
        level *= fall;
        // 1e-6 is 120 dB below full scale: the rest would not be heard.
        if (level < 1e-6) break;
    }
}

// Counts back from the end: the last sample is multiplied by 0, the one before by 1/n, and so on.
// A signal shorter than the fade is faded over its whole length.
void fadeTail(Signal& s, double fade) {
    const std::size_t n = std::min(s.size(), samples(fade));
    for (std::size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= static_cast<float>(static_cast<double>(i) / n);
}

}  // namespace

// Rounds to the nearest sample, and takes negative times as 0: 0.0015 s at 44,100 Hz is 66.15, so
// 66.
std::size_t samples(double seconds) { return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kRate)); }

Signal silence(double seconds) { return Signal(samples(seconds), 0.0f); }

// What would pass the end of `out` is dropped; `out` never grows.
void mix(Signal& out, const Signal& in, double at, double gain) {
    const std::size_t start = samples(at);
    for (std::size_t i = 0; i < in.size() && start + i < out.size(); ++i) out[start + i] += static_cast<float>(in[i] * gain);
}

// With 10 samples in `out` and `at` 8, the third input sample lands on index 0. The empty check
// keeps the remainder from dividing by zero.
void mixWrapped(Signal& out, const Signal& in, std::size_t at, double gain) {
    if (out.empty()) return;
    for (std::size_t i = 0; i < in.size(); ++i) out[(at + i) % out.size()] += static_cast<float>(in[i] * gain);
}

double Noise::uniform() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The top 53 bits fit a double exactly, so the result runs from 0 up to, but not including, 1.
    return static_cast<double>(z >> 11) / static_cast<double>(1ULL << 53);
}

double Noise::next() { return uniform() * 2 - 1; }

// Dividing by a0 here spares the division for each sample; a0 must not be 0.
Biquad Biquad::of(double b0, double b1, double b2, double a0, double a1, double a2) {
    Biquad f;
    f.b0_ = b0 / a0;
    f.b1_ = b1 / a0;
    f.b2_ = b2 / a0;
    f.a1_ = a1 / a0;
    f.a2_ = a2 / a0;
    return f;
}

// Passes 0 Hz at gain 1. Here and in the next two, hz must lie between 0 and half the sample rate.
Biquad Biquad::lowpass(double hz, double q) {
    const double w = kTwoPi * hz / kRate, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
    return of((1 - cw) / 2, 1 - cw, (1 - cw) / 2, 1 + alpha, -2 * cw, 1 - alpha);
}

// Gain 0 at 0 Hz, so it also removes a constant offset, and gain 1 at half the sample rate.
Biquad Biquad::highpass(double hz, double q) {
    const double w = kTwoPi * hz / kRate, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
    return of((1 + cw) / 2, -(1 + cw), (1 + cw) / 2, 1 + alpha, -2 * cw, 1 - alpha);
}

// Gain 1 at the centre whatever q is; a higher q only narrows the band.
Biquad Biquad::bandpass(double hz, double q) {
    const double w = kTwoPi * hz / kRate, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
    return of(alpha, 0, -alpha, 1 + alpha, -2 * cw, 1 - alpha);
}

double Biquad::operator()(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value moves first, or x1_ would be overwritten before x2_ had it.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

void Biquad::apply(Signal& s) {
    for (float& v : s) v = static_cast<float>((*this)(v));
}

Signal struck(double hz, const std::vector<Partial>& partials, double length, double attack) {
    Signal out = silence(length);
    for (const Partial& p : partials) addRinging(out, hz * p.ratio, p.gain, p.decay, attack);
    // Cuts the click of a partial still ringing at the end; a sound of 0.04 s fades over its last
    // 0.01 s.
    fadeTail(out, std::min(0.05, length / 4));
    return out;
}

Signal pluck(double hz, double length, double decay, double brightness) {
    std::vector<Partial> partials;
    // Brightness 0.35 gives 4.9, cut to 4, so 6 partials.
    const int count = 2 + static_cast<int>(brightness * 14);
    for (int k = 1; k <= count; ++k) {
        // The string plucked near its end: every harmonic, softer with its
        // number, shorter-lived the higher it is; a little stretched, as real strings are.
        const double stretch = 1 + 0.0004 * k * k;
        // Brightness also sets the slope: at 0.35 the gain falls as k to the power -1.75. With a
        // decay of 0.75 s the third harmonic gets 0.75 / 1.9, about 0.39 s.
        partials.push_back({k * stretch, std::pow(static_cast<double>(k), -1.1 - (1 - brightness)),
                            decay / (1 + 0.45 * (k - 1))});
    }
    return struck(hz, partials, length, 0.0015);
}

Signal sweep(double length, const std::function<double(double)>& hz, const std::function<double(double)>& amp) {
    Signal out = silence(length);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[i] = static_cast<float>(std::sin(phase) * amp(t));
        // Summing the phase step by step keeps the wave unbroken while the pitch moves; sin(2 pi
        // hz(t) t) would bend the pitch wrongly.
        phase += kTwoPi * hz(t) / kRate;
        if (phase > kTwoPi) phase -= kTwoPi;
    }
    return out;
}

Signal noise(double length, std::uint64_t seed, const std::function<double(double)>& amp) {
    Noise n(seed);
    Signal out = silence(length);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(n.next() * amp(static_cast<double>(i) / kRate));
    return out;
}

Signal held(double hz, double length, double attack, double release, const std::vector<double>& harmonics,
            double detuneCents) {
    Signal out = silence(length);
    // Each harmonic sounds twice at half gain, once below and once above. 5 cents round 440 Hz
    // gives about 438.7 and 441.3 Hz, which beat slowly against each other.
    const double spread = std::pow(2.0, detuneCents / 1200);
    for (std::size_t k = 0; k < harmonics.size(); ++k) {
        for (double d : {1 / spread, spread}) {
            const double w = kTwoPi * hz * d * static_cast<double>(k + 1) / kRate;
            if (w >= std::numbers::pi) continue;
            const double cw = std::cos(w), sw = std::sin(w);
            double c = 1, s = 0;
            for (std::size_t i = 0; i < out.size(); ++i) {
                out[i] += static_cast<float>(s * harmonics[k] / 2);
                const double nc = c * cw - s * sw;
                s = s * cw + c * sw;
                c = nc;
            }
        }
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Two ramps from 0 to 1, one from each end; where attack and release overlap, their edges
        // multiply.
        const double in = std::min(1.0, t / attack), outgoing = std::min(1.0, (length - t) / release);
        // Raised-cosine edges: smooth at both ends.
        const double e = std::sin(std::numbers::pi / 2 * std::max(0.0, in)) * std::sin(std::numbers::pi / 2 * std::max(0.0, outgoing));
        // Squaring the sine makes the raised cosine: half way up the ramp the gain is 0.5.
        out[i] = static_cast<float>(out[i] * e * e);
    }
    return out;
}

double decay(double t, double tau) { return t < 0 ? 0 : std::exp(-t / tau); }

// The rise is linear and meets the decay at exactly 1. With an attack of 0 the division is never
// reached.
double attackDecay(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

// Falls as a square: half way through the fade the gain is 0.25.
double fadeOut(double t, double length, double fade) {
    if (t >= length) return 0;
    if (t <= length - fade) return 1;
    const double x = (length - t) / fade;
    return x * x;
}

// The feedback must stay below 1 for the tail to die away; a room size of 0.62 gives about 0.874.
// `spread` lengthens every delay line, so two reverbs with different spreads ring differently, one
// for each ear.
Reverb::Reverb(double roomSize, double damping, int spread) : feedback_(0.7 + 0.28 * roomSize), damping_(damping) {
    for (int length : {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617})
        combs_.push_back({std::vector<double>(static_cast<std::size_t>(length + spread), 0.0)});
    for (int length : {556, 441, 341, 225})
        allpasses_.push_back({std::vector<double>(static_cast<std::size_t>(length + spread), 0.0)});
}

// Returns the room alone, without the dry sound: eight combs side by side, then four allpasses in
// a row that thicken their echoes.
double Reverb::operator()(double x) {
    double sum = 0;
    const double in = x * 0.015;
    for (Comb& c : combs_) {
        const double y = c.line[c.at];
        // A low-pass within the loop: the nearer damping is to 1, the sooner the high frequencies
        // die on each trip round.
        c.store = y * (1 - damping_) + c.store * damping_;
        c.line[c.at] = in + c.store * feedback_;
        c.at = (c.at + 1) % c.line.size();
        sum += y;
    }
    for (Allpass& a : allpasses_) {
        const double held = a.line[a.at];
        const double y = held - sum;
        a.line[a.at] = sum + held * 0.5;
        a.at = (a.at + 1) % a.line.size();
        sum = y;
    }
    return sum;
}

// The order matters: the filter may leave a non-zero end, which the fade then brings to 0, and the
// padding comes last so that the fade falls on the sound and not on added silence. A longer sound
// is not cut.
void finish(Signal& s, double shortest) {
    Biquad::highpass(20).apply(s);
    fadeTail(s, 0.04);
    s.resize(std::max(s.size(), samples(shortest)), 0.0f);
}

// The length stays as it is, so the room is heard past the dry sound only where `s` already has
// silence at its end.
void addRoom(Signal& s, double roomSize, double wet, double damping) {
    Reverb room(roomSize, damping);
    for (float& v : s) v = static_cast<float>(v + wet * room(v));
}

}  // namespace sound_art
