// Writes the game's sounds: trelm-sound-art FOLDER [NAME...] makes every
// sound (or those named) as FOLDER/NAME.ogg and says for each its length,
// loudness and peak as decoded. The same source always writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <set>

#include "ogg_file.hpp"
#include "sounds.hpp"

namespace {

constexpr double kCeilingDb = -3.0;      // the peaks as synthesised
constexpr double kMaxDriveDb = 9.0;
constexpr double kFileCeilingDb = -1.0;  // the peaks as decoded: the encoder's ringing stays clear of full scale
constexpr double kShortest = 0.5;        // seconds: the loudness meter needs 0.4 s to read a sound
constexpr float kEffectQuality = 0.4f, kMusicQuality = 0.3f;

double dB(double v) { return 20 * std::log10(v); }

bool write(const std::filesystem::path& folder, const sound_art::Sound& sound, float quality, bool loops) {
    sound_art::Channels channels = sound.make();
    if (!loops)
        for (auto& c : channels) sound_art::finish(c, kShortest);
    sound_art::setLoudness(channels, sound.lufs, kCeilingDb, kMaxDriveDb);
    const auto file = folder / (sound.name + ".ogg");
    sound_art::Channels decoded;
    for (int attempt = 0;; ++attempt) {
        std::string why;
        if (!sound_art::writeOgg(file, channels, quality, why)) {
            std::cerr << sound.name << ": " << why << "\n";
            return false;
        }
        decoded = sound_art::readOgg(file);
        if (decoded.empty()) {
            std::cerr << sound.name << ": the file written does not decode\n";
            return false;
        }
        const double over = dB(sound_art::peak(decoded)) - kFileCeilingDb;
        if (over <= 0 || attempt == 3) break;
        for (auto& c : channels)
            for (float& v : c) v = static_cast<float>(v * std::pow(10.0, -(over + 0.1) / 20));
    }
    char line[160];
    std::snprintf(line, sizeof line, "%-12s %5.2f s  %6.1f LUFS  peak %5.1f dBFS", (sound.name + ".ogg").c_str(),
                  static_cast<double>(decoded[0].size()) / sound_art::kRate, sound_art::integratedLoudness(decoded),
                  dB(sound_art::peak(decoded)));
    std::cout << line << "\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: trelm-sound-art FOLDER [NAME...]\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::set<std::string> wanted(argv + 2, argv + argc), known;
    bool ok = true;
    auto each = [&](const sound_art::Sound& s, float quality, bool loops) {
        known.insert(s.name);
        if (wanted.empty() || wanted.count(s.name)) ok = write(folder, s, quality, loops) && ok;
    };
    for (const auto& s : sound_art::effects()) each(s, kEffectQuality, false);
    each(sound_art::music(), kMusicQuality, true);
    for (const auto& name : wanted)
        if (!known.count(name)) {
            std::cerr << "no sound named \"" << name << "\"\n";
            ok = false;
        }
    return ok ? 0 : 1;
}
