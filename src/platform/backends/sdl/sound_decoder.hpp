#pragma once
// Sound files decoded away from the frames: a thread of its own decodes
// each file asked for into samples in the mixer's format, or opens it as
// a music stream (read as it plays), and hands the result over when the
// frame next asks. Nothing here blocks the caller.
#include <SDL_mixer.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace platform::sdl {

class SoundDecoder {
public:
    enum class As { samples, stream };
    struct Result {
        std::vector<std::int16_t> samples;  // interleaved stereo at the mixer's rate
        Mix_Music* music{nullptr};          // the stream, now the caller's
        std::string error;                  // why the file could not be read; empty on success
    };

    explicit SoundDecoder(int rate);
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    // Asks for `name` once; `urgent` puts it before what was asked ahead.
    // `onlyShort` (decoding ahead) opens a file longer than a few seconds
    // as a stream instead of decoding it: such a file is a music.
    void request(const std::string& name, const std::filesystem::path& file, As as, bool urgent, bool onlyShort = false);
    // The result once it is ready (handed over once).
    std::optional<Result> take(const std::string& name, As as);

private:
    struct Job {
        std::string name;
        std::filesystem::path file;
        As as;
        bool onlyShort;
    };
    using Key = std::pair<std::string, As>;

    void run(std::stop_token stop);
    std::optional<Result> decode(const Job& job) const;

    const int rate_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> queue_;
    std::set<Key> asked_;  // queued, being decoded or done
    std::map<Key, Result> done_;
    std::jthread thread_;  // last: it starts once the rest is ready
};

}  // namespace platform::sdl
