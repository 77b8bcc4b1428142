/*
 * Plays sounds by name through the page's audio script. play and prepare both register a name the
 * page does not know yet, through add, which hands over either the file's raw bytes or a generated
 * tone. After that only the name crosses to the page, which holds the buffers and the voices.
 */
#include "platform/backends/web/web_audio.hpp"

#include <emscripten.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/backends/sdl/tones.hpp"
#include "platform/log.hpp"

namespace platform::web {
namespace {

constexpr int rate = 44100;

// The page keeps each sound's buffer by name (trelmPage.audio in trelm-page.js).
// clang-format off
EM_JS(int, trelm_audio_known, (const char* name), { return trelmPage.audio.known(UTF8ToString(name)) ? 1 : 0; });
// slice copies the bytes out of the game's memory, which add frees on return; the buffer of a mere
// view would be the whole heap.
EM_JS(void, trelm_audio_add_file, (const char* name, const unsigned char* bytes, int length), {
    trelmPage.audio.addFile(UTF8ToString(name), HEAPU8.slice(bytes, bytes + length).buffer);
});
// HEAP16 counts in 16-bit elements, so the byte address is halved, and each frame takes two of
// them: 100 frames span 200. The result is a view of memory that lives only until the call
// returns.
EM_JS(void, trelm_audio_add_samples, (const char* name, const short* samples, int frames, int rate), {
    trelmPage.audio.addSamples(UTF8ToString(name), HEAP16.subarray(samples >> 1, (samples >> 1) + frames * 2), rate);
});
EM_JS(void, trelm_audio_play, (const char* name, int loop, double level), { trelmPage.audio.play(UTF8ToString(name), loop !== 0, level); });
EM_JS(void, trelm_audio_stop, (const char* name), { trelmPage.audio.stop(UTF8ToString(name)); });
EM_JS(int, trelm_audio_voices, (const char* name), { return trelmPage.audio.voices(UTF8ToString(name)); });
EM_JS(void, trelm_audio_pause, (int paused), { trelmPage.audio.pause(paused !== 0); });
// clang-format on

class WebAudioOutput final : public AudioOutput {
public:
    void play(const std::string& name, const std::optional<std::filesystem::path>& file, bool loop, double level) override {
        // While the page knows the name, `file` is not looked at, so a different file given later
        // under the same name changes nothing.
        if (!trelm_audio_known(name.c_str())) add(name, file);
        trelm_audio_play(name.c_str(), loop, level);
    }

    void stop(const std::string& name) override { trelm_audio_stop(name.c_str()); }
    int voices(const std::string& name) const override { return trelm_audio_voices(name.c_str()); }
    // The browser decodes every file ahead, off the game's thread.
    void prepare(const SoundFiles& files) override {
        for (const auto& [name, file] : files)
            if (!trelm_audio_known(name.c_str())) add(name, file);
    }
    void setPaused(bool paused) override { trelm_audio_pause(paused); }

private:
    // The sound's file, decoded by the browser, or else the tone made for its name.
    void add(const std::string& name, const std::optional<std::filesystem::path>& file) {
        if (file) {
            std::ifstream in(*file, std::ios::binary);
            const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
            // The buffer iterators leave the stream's state alone, so `in` still tells whether the
            // file opened. An empty file gets the tone too.
            if (in && !bytes.empty()) {
                trelm_audio_add_file(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
                return;
            }
            log::error("sound file " + file->string() + " could not be read; a tone plays instead");
        }
        const std::vector<std::int16_t> samples = sdl::toneFor(name, rate);
        // The page counts frames, a left and a right sample each: 88,200 samples are 44,100
        // frames, one second.
        trelm_audio_add_samples(name.c_str(), samples.data(), static_cast<int>(samples.size() / 2), rate);
    }
};

}  // namespace

std::unique_ptr<AudioOutput> makeWebAudioOutput() { return std::make_unique<WebAudioOutput>(); }

}  // namespace platform::web
