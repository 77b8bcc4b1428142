#pragma once
// Sound for game code: sound items played once by name, music looped and
// stopped by name. A music is one voice: asked for again while it plays,
// it goes on as it is, never a second copy on top. Every start and stop
// the game asks for is recorded, heard or not, with the level it asked for
// (the volume settings: 0 silent, 1 as the file is written).
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// What makes the sound heard: an audio library in a backend. `file` is the
// sound's file under the content folder, none when the name has no file.
class AudioOutput {
public:
    using SoundFiles = std::vector<std::pair<std::string, std::filesystem::path>>;

    virtual ~AudioOutput() = default;
    // A new voice of `name`; a loop plays until it is stopped.
    virtual void play(const std::string& name, const std::optional<std::filesystem::path>& file, bool loop, double level) = 0;
    // Ends every voice of `name`.
    virtual void stop(const std::string& name) = 0;
    // The voices of `name` playing now.
    virtual int voices(const std::string& name) const = 0;
    // Every sound file of the content, by name, as the output is installed:
    // an output may decode them ahead, away from the frames.
    virtual void prepare(const SoundFiles&) {}
    // Once a frame, at the frame's time: starts what has been decoded since
    // it was asked for, ends what has played out.
    virtual void update(double /*now*/) {}
    // The application went to the background (true) or came back: every
    // voice holds where it is, those started meanwhile too, and goes on.
    virtual void setPaused(bool) {}
};

class Resources;

class Audio {
public:
    struct Event {
        enum class Kind { play, loop, stop };
        Kind kind;
        std::string name;
        double level{1};  // of a start
        bool started() const { return kind != Kind::stop; }
    };

    explicit Audio(const Resources& resources) : resources_(resources) {}
    ~Audio();

    void setOutput(std::unique_ptr<AudioOutput> output);
    bool audible() const { return output_ != nullptr; }
    // The volume settings, 0 to 100: of the sound items and of the music.
    void setVolumes(int soundPercent, int musicPercent);

    void play(const std::string& name);
    void loop(const std::string& name);
    void stop(const std::string& name);

    // Once a frame (the runtime's).
    void update(double now);
    // While the application is in the background (the runtime's pause).
    void setPaused(bool paused);
    // The output's voices of `name` playing now (none without an output).
    int voices(const std::string& name) const { return output_ ? output_->voices(name) : 0; }

    // Every start and stop since the process began, in order.
    const std::vector<Event>& record() const { return record_; }

private:
    const Resources& resources_;
    std::unique_ptr<AudioOutput> output_;
    std::vector<Event> record_;
    std::set<std::string> looping_;  // music started and not stopped since
    double soundLevel_{1}, musicLevel_{1};
};

}  // namespace platform
