#include "loudness.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound_art {
namespace {

// The two stages of the K-weighting: a shelf lifting what lies above
// about 1.5 kHz by 4 dB, then a high-pass at 38 Hz; designed for any rate
// from the analogue prototype.
Biquad shelf() {
    const double gainDb = 3.999843853973347, f0 = 1681.974450955533, q = 0.7071752369554196;
    const double a = std::pow(10.0, gainDb / 40), w = 2 * std::numbers::pi * f0 / kRate;
    const double alpha = std::sin(w) / (2 * q), cw = std::cos(w), ra = 2 * std::sqrt(a) * alpha;
    return Biquad::of(a * ((a + 1) + (a - 1) * cw + ra), -2 * a * ((a - 1) + (a + 1) * cw), a * ((a + 1) + (a - 1) * cw - ra),
                      (a + 1) - (a - 1) * cw + ra, 2 * ((a - 1) - (a + 1) * cw), (a + 1) - (a - 1) * cw - ra);
}

Biquad highpass() { return Biquad::highpass(38.13547087602444, 0.5003270373238773); }

double lufsOf(double meanSquare) { return -0.691 + 10 * std::log10(std::max(meanSquare, 1e-20)); }

}  // namespace

double integratedLoudness(const Channels& channels) {
    if (channels.empty()) return -70;
    // The meter's blocks are 400 ms long, one ending every whole 100 ms
    // before the end; a sound shorter than a block has none (the files are
    // made longer).
    const std::size_t step = kRate / 10, block = 4 * step;
    std::vector<double> power(channels[0].empty() ? 0 : (channels[0].size() - 1) / step, 0.0);  // of each 100 ms step, summed over the channels
    for (const Signal& c : channels) {
        Biquad s1 = shelf(), s2 = highpass();
        for (std::size_t i = 0; i < power.size() * step; ++i) {
            const double y = s2(s1(c[i]));
            power[i / step] += y * y;
        }
    }
    std::vector<double> blocks;
    for (std::size_t b = 0; b + 4 <= power.size(); ++b)
        blocks.push_back((power[b] + power[b + 1] + power[b + 2] + power[b + 3]) / block);
    auto gatedMean = [&](double gateLufs) {
        double sum = 0;
        int count = 0;
        for (double p : blocks)
            if (lufsOf(p) > gateLufs) sum += p, ++count;
        return count ? sum / count : 0.0;
    };
    const double ungated = gatedMean(-70);
    if (ungated == 0) return -70;
    return lufsOf(gatedMean(lufsOf(ungated) - 10));
}

double peak(const Channels& channels) {
    double p = 0;
    for (const Signal& c : channels)
        for (float v : c) p = std::max(p, static_cast<double>(std::fabs(v)));
    return p;
}

double setLoudness(Channels& channels, double lufs, double ceilingDb, double maxDriveDb) {
    const double ceiling = std::pow(10.0, ceilingDb / 20), top = peak(channels);
    if (top == 0) return -70;
    auto scaled = [&](double gain) {
        Channels out = channels;
        for (Signal& c : out)
            for (float& v : c) v = static_cast<float>(v * gain);
        return out;
    };
    // Loud enough below the ceiling: a plain gain.
    const double plain = std::pow(10.0, (lufs - integratedLoudness(channels)) / 20);
    if (top * plain <= ceiling) {
        channels = scaled(plain);
        return integratedLoudness(channels);
    }
    // Otherwise the peaks are driven into a soft knee below the ceiling,
    // by as little as reaches the loudness and at most maxDriveDb.
    const double knee = 0.6 * ceiling;
    auto driven = [&](double driveDb) {
        Channels out = scaled(ceiling / top * std::pow(10.0, driveDb / 20));
        for (Signal& c : out)
            for (float& v : c) {
                const double m = std::fabs(v);
                if (m > knee) v = static_cast<float>(std::copysign(knee + (ceiling - knee) * std::tanh((m - knee) / (ceiling - knee)), v));
            }
        return out;
    };
    double low = 0, high = maxDriveDb;
    if (integratedLoudness(driven(high)) > lufs)
        for (int step = 0; step < 24; ++step) {
            const double mid = (low + high) / 2;
            (integratedLoudness(driven(mid)) < lufs ? low : high) = mid;
        }
    channels = driven(high);
    return integratedLoudness(channels);
}

}  // namespace sound_art
