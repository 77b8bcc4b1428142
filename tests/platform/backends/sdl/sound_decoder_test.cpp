// Every sound the game names has a file that the window's decoder reads:
// the length each marks, no sample clipped, and the music's loop with no
// jump where its end meets its start.
#include "platform/backends/sdl/sound_decoder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/resources.hpp"

namespace fs = std::filesystem;
using platform::sdl::SoundDecoder;

namespace {

struct Named {
    const char* name;
    double shortest, longest;  // seconds
};

// The environment's and the shell's ("ok", "cancel", "clear"), the stages'
// and the music the stages loop.
const Named kSounds[] = {
    {"ok", 0.1, 1},        {"cancel", 0.1, 1},   {"get", 0.2, 1.5},     {"progress", 0.3, 1.5}, {"push", 0.05, 1},
    {"true", 0.3, 2},      {"false", 0.2, 1.5},  {"lock", 0.2, 1.5},    {"unlock", 0.2, 1.5},   {"water", 1, 3},
    {"nezu", 0.1, 1},      {"pan", 0.1, 1},      {"fit", 0.1, 1},       {"ev_down", 2, 6},      {"ev_up", 2, 6},
    {"clear", 6.5, 7.0},   {"bgm", 60, 300},
};

SoundDecoder::Result decoded(SoundDecoder& decoder, const std::string& name) {
    for (int i = 0; i < 3000; ++i) {
        if (auto r = decoder.take(name, SoundDecoder::As::samples)) return std::move(*r);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {{}, nullptr, "not decoded within 30 s"};
}

// The size of a typical step between neighbouring samples of one channel
// (the 99th percentile), what the seam is held to.
int typicalStep(const std::vector<std::int16_t>& stereo, std::size_t channel) {
    std::vector<int> steps;
    for (std::size_t i = channel + 2; i < stereo.size(); i += 2) steps.push_back(std::abs(stereo[i] - stereo[i - 2]));
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100), steps.end());
    return steps[steps.size() * 99 / 100];
}

TEST(SoundFiles, EveryNamedSoundDecodesAtItsLengthUnclippedAndTheMusicHasNoSeam) {
    const platform::Resources content(TRELM_CONTENT_DIR);
    SoundDecoder decoder(44100);
    for (const Named& s : kSounds) {
        auto file = content.soundFile(s.name);
        ASSERT_TRUE(file) << s.name << " has no file under content/sounds";
        decoder.request(s.name, *file, SoundDecoder::As::samples, false);
    }
    for (const Named& s : kSounds) {
        SCOPED_TRACE(s.name);
        const SoundDecoder::Result r = decoded(decoder, s.name);
        ASSERT_EQ(r.error, "");
        const double seconds = static_cast<double>(r.samples.size()) / 2 / 44100;
        EXPECT_GE(seconds, s.shortest);
        EXPECT_LE(seconds, s.longest);
        int peak = 0;
        for (std::int16_t v : r.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_LT(peak, 32767) << "clipped";
        EXPECT_GT(peak, 3000) << "barely audible";
        if (std::string(s.name) == "bgm")
            for (std::size_t c = 0; c < 2; ++c) {
                const int seam = std::abs(r.samples[c] - r.samples[r.samples.size() - 2 + c]);
                EXPECT_LE(seam, typicalStep(r.samples, c)) << "channel " << c << ": the loop jumps where its end meets its start";
            }
    }
}

TEST(SoundFiles, TheSoundsTogetherTakeAtMostEightMegabytes) {
    std::uintmax_t bytes = 0;
    for (const auto& [name, file] : platform::Resources(TRELM_CONTENT_DIR).soundFiles()) bytes += fs::file_size(file);
    EXPECT_LE(bytes, 8u << 20);
}

TEST(SoundDecoder, AFileThatIsNoSoundSaysSoAndALongFileIsStreamedWhenDecodingAhead) {
    const fs::path dir = fs::temp_directory_path() / "trelm-sound-decoder-test";
    fs::create_directories(dir);
    {
        std::ofstream(dir / "broken.ogg") << "OggS, but not really";
    }
    SoundDecoder decoder(44100);
    decoder.request("broken", dir / "broken.ogg", SoundDecoder::As::samples, true);
    EXPECT_NE(decoded(decoder, "broken").error, "");
    // Decoding ahead leaves the music to stream (the test opens no mixer,
    // so no stream opens); asked for as a sound item, it is decoded.
    const auto bgm = platform::Resources(TRELM_CONTENT_DIR).soundFile("bgm");
    ASSERT_TRUE(bgm);
    decoder.request("bgm", *bgm, SoundDecoder::As::samples, false, true);
    decoder.request("ok", *platform::Resources(TRELM_CONTENT_DIR).soundFile("ok"), SoundDecoder::As::samples, false, true);
    EXPECT_EQ(decoded(decoder, "ok").error, "");  // after the music in the queue
    EXPECT_FALSE(decoder.take("bgm", SoundDecoder::As::samples));
    for (int i = 0; i < 3000 && !decoder.take("bgm", SoundDecoder::As::stream); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    decoder.request("bgm", *bgm, SoundDecoder::As::samples, true);
    EXPECT_EQ(decoded(decoder, "bgm").error, "");
}

}  // namespace
