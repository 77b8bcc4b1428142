#include "platform/backends/sdl/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/backends/sdl/alsa_messages.hpp"
#include "platform/backends/sdl/sound_decoder.hpp"
#include "platform/backends/sdl/tones.hpp"
#include "platform/log.hpp"

namespace platform::sdl {
namespace {

constexpr int rate = 44100;
constexpr int channels = 16;
// A sound item still being decoded when asked for is started once it is
// ready, unless it would then come too late to match what it marks.
constexpr double lateness = 0.25;

int mixerVolume(double level) { return static_cast<int>(std::lround(std::clamp(level, 0.0, 1.0) * MIX_MAX_VOLUME)); }

// Sound items are decoded whole into chunks, ahead of time where the
// content has them; the music is streamed from its file (one at a time,
// as the mixer has one music voice).
class MixerOutput final : public AudioOutput {
public:
    MixerOutput() {
        routeAlsaMessagesToLog();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log::warning(std::string("no sound: ") + SDL_GetError());
            return;
        }
        // No changes allowed: the mixer converts, so decoded sounds and
        // generated tones are made in this one format.
        if (Mix_OpenAudioDevice(rate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
            log::warning(std::string("no sound: ") + Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        Mix_Init(MIX_INIT_OGG);  // here, before the decoder's thread opens streams
        Mix_AllocateChannels(channels);
        decoder_ = std::make_unique<SoundDecoder>(rate);
        open_ = true;
    }

    ~MixerOutput() override {
        if (!open_) return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        decoder_.reset();
        for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk.chunk);
        for (auto& [name, music] : musics_) Mix_FreeMusic(music);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void prepare(const SoundFiles& files) override {
        if (!open_) return;
        for (const auto& [name, file] : files) decoder_->request(name, file, SoundDecoder::As::samples, false, true);
    }

    void play(const std::string& name, const std::optional<std::filesystem::path>& file, bool loop, double level) override {
        if (!open_) return;
        if (!start({name, file, loop, level, now_})) pending_.push_back({name, file, loop, level, now_});
    }

    void stop(const std::string& name) override {
        if (!open_) return;
        std::erase_if(pending_, [&](const Request& r) { return r.name == name; });
        for (auto& [channel, playing] : playing_)
            if (playing == name && Mix_Playing(channel)) Mix_HaltChannel(channel);
        if (musicName_ == name) {
            Mix_HaltMusic();
            musicName_.clear();
        }
    }

    int voices(const std::string& name) const override {
        if (!open_) return 0;
        int n = musicName_ == name && Mix_PlayingMusic() ? 1 : 0;
        for (const auto& [channel, playing] : playing_)
            if (playing == name && Mix_Playing(channel)) ++n;
        return n;
    }

    void setPaused(bool paused) override {
        if (!open_ || paused == paused_) return;
        paused_ = paused;
        if (paused) {
            Mix_Pause(-1);
            Mix_PauseMusic();
        } else {
            Mix_Resume(-1);
            Mix_ResumeMusic();
        }
    }

    void update(double now) override {
        now_ = now;
        std::erase_if(pending_, [&](const Request& r) { return start(r) || (!r.loop && now - r.askedAt > lateness); });
    }

private:
    struct Request {
        std::string name;
        std::optional<std::filesystem::path> file;
        bool loop;
        double level;
        double askedAt;
    };
    struct Chunk {
        Mix_Chunk* chunk;
        std::vector<std::int16_t> samples;  // what the chunk plays
    };

    // Starts the request if its sound is ready; false while it is being decoded.
    bool start(const Request& r) {
        if (r.loop && r.file && !streamFailed_.count(r.name)) {
            Mix_Music* music = musicFor(r.name, *r.file);
            // A file that does not open as a stream loops a tone instead.
            if (!music) return streamFailed_.count(r.name) && startChunk({r.name, std::nullopt, true, r.level, r.askedAt});
            Mix_VolumeMusic(mixerVolume(r.level));
            if (Mix_PlayMusic(music, -1) == 0) musicName_ = r.name;
            if (paused_) Mix_PauseMusic();
            return true;
        }
        return startChunk(r);
    }

    bool startChunk(const Request& r) {
        Mix_Chunk* chunk = chunkFor(r.name, r.file);
        if (!chunk) return false;
        Mix_VolumeChunk(chunk, mixerVolume(r.level));
        const int channel = Mix_PlayChannel(-1, chunk, r.loop ? -1 : 0);
        if (channel >= 0) {
            playing_[channel] = r.name;
            if (paused_) Mix_Pause(channel);
        }
        return true;
    }

    Mix_Music* musicFor(const std::string& name, const std::filesystem::path& file) {
        if (auto it = musics_.find(name); it != musics_.end()) return it->second;
        decoder_->request(name, file, SoundDecoder::As::stream, true);
        auto result = decoder_->take(name, SoundDecoder::As::stream);
        if (!result) return nullptr;
        if (!result->music) {
            log::error("sound file " + file.string() + " could not be read: " + result->error + "; a tone plays instead");
            streamFailed_.insert(name);
            return nullptr;
        }
        return musics_[name] = result->music;
    }

    Mix_Chunk* chunkFor(const std::string& name, const std::optional<std::filesystem::path>& file) {
        if (auto it = chunks_.find(name); it != chunks_.end()) return it->second.chunk;
        std::vector<std::int16_t> samples;
        if (file) {
            decoder_->request(name, *file, SoundDecoder::As::samples, true);
            auto result = decoder_->take(name, SoundDecoder::As::samples);
            if (!result) return nullptr;
            if (result->error.empty()) samples = std::move(result->samples);
            else log::error("sound file " + file->string() + " could not be read: " + result->error + "; a tone plays instead");
        }
        if (samples.empty()) samples = toneFor(name, rate);
        Chunk& c = chunks_[name] = {nullptr, std::move(samples)};
        c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.samples.data()), static_cast<Uint32>(c.samples.size() * sizeof(std::int16_t)));
        if (!c.chunk) {
            chunks_.erase(name);
            return nullptr;
        }
        return c.chunk;
    }

    bool open_{false};
    bool paused_{false};
    std::unique_ptr<SoundDecoder> decoder_;
    std::map<std::string, Chunk> chunks_;
    std::map<std::string, Mix_Music*> musics_;
    std::set<std::string> streamFailed_;  // music whose file did not open
    std::vector<Request> pending_;
    std::map<int, std::string> playing_;  // channel -> sound last started on it
    std::string musicName_;               // the music playing, if any
    double now_{0};
};

}  // namespace

std::unique_ptr<AudioOutput> makeAudioOutput() { return std::make_unique<MixerOutput>(); }

}  // namespace platform::sdl
