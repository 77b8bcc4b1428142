/*
 * Plays named sounds through SDL_mixer. A sound's chunk is made on its first play, from its file
 * or else from a generated tone, and kept under its name for later plays. The channel it starts on
 * is noted so that a stop by name can find it. If the device cannot be opened, open_ stays false
 * and plays and stops do nothing.
 */
#include "platform/backends/sdl/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <vector>

#include "platform/backends/sdl/alsa_messages.hpp"
#include "platform/backends/sdl/tones.hpp"
#include "platform/log.hpp"

namespace platform::sdl {
namespace {

constexpr int rate = 44100;
constexpr int channels = 16;

class MixerOutput final : public AudioOutput {
public:
    MixerOutput() {
        routeAlsaMessagesToLog();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log::warning(std::string("no sound: ") + SDL_GetError());
            return;
        }
        // No changes allowed: the mixer converts, so generated tones can
        // be made in this one format.
        if (Mix_OpenAudioDevice(rate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
            log::warning(std::string("no sound: ") + Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        Mix_AllocateChannels(channels);
        open_ = true;
    }

    ~MixerOutput() override {
        if (!open_) return;
        // Channels halt before their chunks are freed; the tone samples, held in a member, outlive
        // the chunks.
        Mix_HaltChannel(-1);
        for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play(const std::string& name, const std::optional<std::filesystem::path>& file, bool loop) override {
        if (!open_) return;
        Mix_Chunk* chunk = chunkFor(name, file);
        if (!chunk) return;
        // The first -1 asks for any free channel, the second loops without end. With all 16
        // channels busy the call returns -1 and the sound is dropped.
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel >= 0) playing_[channel] = name;
    }

    void stop(const std::string& name) override {
        if (!open_) return;
        // A channel keeps its last name after the sound ends, hence the playing check; a name on
        // several channels stops on all of them.
        for (auto& [channel, playing] : playing_)
            if (playing == name && Mix_Playing(channel)) Mix_HaltChannel(channel);
    }

private:
    Mix_Chunk* chunkFor(const std::string& name, const std::optional<std::filesystem::path>& file) {
        if (auto it = chunks_.find(name); it != chunks_.end()) return it->second;
        Mix_Chunk* chunk = nullptr;
        if (file) {
            chunk = Mix_LoadWAV(file->string().c_str());
            if (!chunk) log::error("sound file " + file->string() + " could not be read: " + Mix_GetError() + "; a tone plays instead");
        }
        if (!chunk) {
            auto& samples = tones_[name] = toneFor(name, rate);
            // The chunk points into these samples without copying them, so tones_ must keep them
            // unchanged while the chunk lives.
            chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()), static_cast<Uint32>(samples.size() * sizeof(samples[0])));
        }
        if (chunk) chunks_[name] = chunk;
        return chunk;
    }

    bool open_{false};
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, std::vector<std::int16_t>> tones_;  // the memory of generated chunks
    std::map<int, std::string> playing_;                      // channel -> sound last started on it
};

}  // namespace

std::unique_ptr<AudioOutput> makeAudioOutput() { return std::make_unique<MixerOutput>(); }

}  // namespace platform::sdl
