#pragma once
// Sound for game code: sound items played once by name, music looped and
// stopped by name. Every start and stop is recorded, heard or not; headless
// runs have no output and stay silent.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What makes the sound heard: an audio library in a backend. `file` is the
// sound's file under the content folder, none when the name has no file.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void play(const std::string& name, const std::optional<std::filesystem::path>& file, bool loop) = 0;
    virtual void stop(const std::string& name) = 0;
};

class Resources;

class Audio {
public:
    struct Event {
        enum class Kind { play, loop, stop };
        Kind kind;
        std::string name;
        bool started() const { return kind != Kind::stop; }
    };

    explicit Audio(const Resources& resources) : resources_(resources) {}
    ~Audio();

    void setOutput(std::unique_ptr<AudioOutput> output);
    bool audible() const { return output_ != nullptr; }

    void play(const std::string& name);
    void loop(const std::string& name);
    void stop(const std::string& name);

    // Every start and stop since the process began, in order.
    const std::vector<Event>& record() const { return record_; }

private:
    const Resources& resources_;
    std::unique_ptr<AudioOutput> output_;
    std::vector<Event> record_;
};

}  // namespace platform
