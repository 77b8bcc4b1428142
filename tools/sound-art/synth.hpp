#pragma once
// Building blocks of the game's sounds: mono signals of float samples at
// one rate, with deterministic noise, tones, struck and plucked partials,
// filters and a small reverb. Nothing here reads the clock or the
// system's randomness, so the same source always makes the same samples.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace sound_art {

constexpr int kRate = 44100;
using Signal = std::vector<float>;

std::size_t samples(double seconds);
Signal silence(double seconds);

// Adds `in`, scaled, into `out` from `at` seconds on; what passes the end is cut.
void mix(Signal& out, const Signal& in, double at, double gain = 1.0);
// The same from sample `at`, what passes the end wrapping round to the start (loops).
void mixWrapped(Signal& out, const Signal& in, std::size_t at, double gain = 1.0);

// White noise from a fixed seed (splitmix64).
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}
    double uniform();  // [0, 1)
    double next();     // [-1, 1)

private:
    std::uint64_t state_;
};

// A second-order filter (the usual cookbook forms).
class Biquad {
public:
    static Biquad lowpass(double hz, double q = 0.707);
    static Biquad highpass(double hz, double q = 0.707);
    static Biquad bandpass(double hz, double q);
    // Any other, from its coefficients as designed (before dividing by a0).
    static Biquad of(double b0, double b1, double b2, double a0, double a1, double a2);
    double operator()(double x);
    void apply(Signal& s);

private:
    double b0_{1}, b1_{0}, b2_{0}, a1_{0}, a2_{0};
    double x1_{0}, x2_{0}, y1_{0}, y2_{0};
};

// One partial of a struck or plucked body: a frequency ratio to the note,
// its level and its decay time (seconds to fall to 1/e).
struct Partial {
    double ratio, gain, decay;
};

// A struck body: partials that start together and ring out, each on its
// own decay, with a short attack so no click starts them. `length` cuts
// it off with a short fade.
Signal struck(double hz, const std::vector<Partial>& partials, double length, double attack = 0.002);

// A plucked string: harmonics falling off with their number, the higher
// ones dying sooner. `brightness` 0..1 sets how many are heard.
Signal pluck(double hz, double length, double decay, double brightness);

// A sine whose frequency and amplitude follow functions of time (seconds).
Signal sweep(double length, const std::function<double(double)>& hz, const std::function<double(double)>& amp);

// Noise shaped by an amplitude function of time.
Signal noise(double length, std::uint64_t seed, const std::function<double(double)>& amp);

// A held tone of a few harmonics with a slow attack and release (a pad).
Signal held(double hz, double length, double attack, double release, const std::vector<double>& harmonics,
            double detuneCents = 0);

// Envelopes.
double decay(double t, double tau);                                  // exp(-t / tau) from t = 0
double attackDecay(double t, double attack, double tau);             // a linear rise, then the decay
double fadeOut(double t, double length, double fade);                // 1, then falling to 0 at `length`

// A small room (parallel combs into allpasses). One instance per channel;
// `spread` offsets the delays of a second channel.
class Reverb {
public:
    Reverb(double roomSize, double damping, int spread = 0);
    double operator()(double x);

private:
    struct Comb {
        std::vector<double> line;
        std::size_t at{0};
        double store{0};
    };
    struct Allpass {
        std::vector<double> line;
        std::size_t at{0};
    };
    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
    double feedback_, damping_;
};

// The last touches of an effect: no offset or rumble below hearing, a
// short fade so it never ends on a click, and at least `shortest` seconds
// long (the rest silence).
void finish(Signal& s, double shortest);

// A mono signal with some room added: `wet` of the reverb over the dry signal.
void addRoom(Signal& s, double roomSize, double wet, double damping = 0.4);

}  // namespace sound_art
