// The headless sound backend: voices counted as a mixer holds them, at
// the volume settings' levels, a sound item's for its file's length.
#include "platform/backends/headless/headless_audio.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/resources.hpp"

namespace fs = std::filesystem;
using platform::headless::HeadlessAudio;

namespace {

// Writes a minimal silent PCM file whose length is known exactly. The stream is closed when the
// function returns, so the bytes are on disk before the caller reads them.
fs::path waveOfQuarterSecond() {
    const fs::path file = fs::temp_directory_path() / "trelm-headless-audio-test.wav";
    std::ofstream out(file, std::ios::binary);
    // Writes the lowest byte first, as RIFF requires, whatever the host's own order: 8000 in four
    // bytes becomes 40 1F 00 00.
    auto le = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    // 8000 samples of 2 bytes make 16000 bytes a second; a quarter of that is 4000.
    const std::uint32_t rate = 8000, data = rate * 2 / 4;  // 16-bit mono, 0.25 s
    out << "RIFF";
    // The RIFF size leaves out its own 8 leading bytes: 4 for "WAVE", 24 for the format chunk and
    // 8 for the data chunk's header make 36.
    le(36 + data, 4);
    out << "WAVEfmt ";
    le(16, 4), le(1, 2), le(1, 2), le(rate, 4), le(rate * 2, 4), le(2, 2), le(16, 2);
    out << "data";
    le(data, 4);
    for (std::uint32_t i = 0; i < data; ++i) out.put(0);
    return file;
}

TEST(HeadlessAudio, ASoundFilesLengthIsReadWithoutDecodingIt) {
    const platform::Resources content(TRELM_CONTENT_DIR);
    EXPECT_NEAR(platform::headless::soundFileLength(*content.soundFile("clear")), 7.0, 0.01);
    // The product comes to about 68.57 s.
    EXPECT_NEAR(platform::headless::soundFileLength(*content.soundFile("bgm")), 24 * 4 * 60.0 / 84, 0.001);
    EXPECT_NEAR(platform::headless::soundFileLength(waveOfQuarterSecond()), 0.25, 1e-9);
    // A file that is no sound and a missing file both give 0, so a caller cannot tell them apart
    // by the length.
    EXPECT_EQ(platform::headless::soundFileLength(fs::path(TRELM_CONTENT_DIR) / "settings.ini"), 0);
    EXPECT_EQ(platform::headless::soundFileLength("/nonexistent.ogg"), 0);
}

TEST(HeadlessAudio, OneVoiceAMusicAtTheVolumesLevelsAndItemsForTheirLength) {
    const platform::Resources content(TRELM_CONTENT_DIR);
    platform::Audio audio(content);
    auto output = std::make_unique<HeadlessAudio>();
    // Taken before the move: `audio` owns the backend from then on, and this reference lets the
    // test look inside it.
    HeadlessAudio& voices = *output;
    audio.setOutput(std::move(output));
    audio.setVolumes(40, 125);  // the music's is held to 100
    // Sets the time at which the voices below start, so both "get" items end at 10 plus their
    // length.
    audio.update(10);
    audio.play("get");
    audio.loop("bgm");
    audio.loop("bgm");
    audio.play("get");
    EXPECT_EQ(audio.voices("bgm"), 1);
    EXPECT_EQ(audio.voices("get"), 2) << "a sound item played twice is heard twice";
    // Two items and one music: looping "bgm" again while it plays adds no voice, though the
    // request is still recorded.
    ASSERT_EQ(voices.playing().size(), 3u);
    EXPECT_DOUBLE_EQ(voices.playing()[0].level, 0.4);
    EXPECT_DOUBLE_EQ(voices.playing()[1].level, 1.0);
    EXPECT_EQ(audio.record().size(), 4u) << "every request is recorded";
    const double length = platform::headless::soundFileLength(*content.soundFile("get"));
    audio.update(10 + length - 0.01);
    EXPECT_EQ(audio.voices("get"), 2);
    // A voice is gone at exactly its end, not only after it.
    audio.update(10 + length);
    EXPECT_EQ(audio.voices("get"), 0);
    EXPECT_EQ(audio.voices("bgm"), 1);
    audio.stop("bgm");
    EXPECT_EQ(audio.voices("bgm"), 0);
    audio.loop("bgm");  // stopped, it starts again
    EXPECT_EQ(audio.voices("bgm"), 1);
    audio.play("no such sound");  // no file: a voice of no length
    EXPECT_EQ(audio.voices("no such sound"), 1);
    audio.update(10 + length + 0.01);
    EXPECT_EQ(audio.voices("no such sound"), 0);
}

}  // namespace

namespace {

// Drives the backend without `Audio`. The first voice plays from 1 to 1.5 and is then held; the
// jump to 100 while paused uses up none of either sound. After the resume the first ends at 100 +
// length - 0.5 and the second, held from its start, at 100 + length.
TEST(HeadlessAudio, WhileTheApplicationIsPausedNoVoicePlaysOut) {
    const platform::Resources content(TRELM_CONTENT_DIR);
    const double length = platform::headless::soundFileLength(*content.soundFile("get"));
    HeadlessAudio audio;
    audio.update(1);
    audio.play("get", content.soundFile("get"), false, 1);
    audio.update(1.5);
    audio.setPaused(true);
    audio.play("get", content.soundFile("get"), false, 1);  // started while away: held from its start
    audio.update(100);
    EXPECT_EQ(audio.voices("get"), 2);
    audio.setPaused(false);
    audio.update(100 + length - 0.5 - 0.01);
    EXPECT_EQ(audio.voices("get"), 2) << "the first had half a second played before the pause";
    audio.update(100 + length - 0.5 + 0.01);
    EXPECT_EQ(audio.voices("get"), 1);
    audio.update(100 + length);
    EXPECT_EQ(audio.voices("get"), 0);
}

}  // namespace
