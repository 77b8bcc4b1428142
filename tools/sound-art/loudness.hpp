#pragma once
// Integrated loudness as broadcasters measure it (K-weighted, gated, in
// LUFS), and the peak, so each sound can be set to its level before it is
// written. The script bench/sound/loudness.sh measures the written files
// with ffmpeg's meter, which reads the same figures.
#include <vector>

#include "synth.hpp"

namespace sound_art {

// Channels of one sound, all the same length.
using Channels = std::vector<Signal>;

double integratedLoudness(const Channels& channels);
double peak(const Channels& channels);  // the largest magnitude, 1.0 = full scale

// Scales the sound to `lufs`, its peaks kept under `ceilingDb` (dBFS):
// where a plain gain would pass it, the peaks are driven into a soft knee
// below the ceiling, by at most `maxDriveDb` (a click stays a click).
// Returns the loudness it now has.
double setLoudness(Channels& channels, double lufs, double ceilingDb, double maxDriveDb);

}  // namespace sound_art
