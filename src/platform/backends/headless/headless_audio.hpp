#pragma once
// Sound without a device: nothing is heard, but the voices are kept as a
// mixer would hold them, at the level each was started, so a script can
// count what plays. A sound item's voice lasts the length of its file
// (read from the file's headers, nothing decoded; none for a name without
// a file); a loop lasts until it is stopped. While the application is
// paused no voice plays out: it holds, and goes on once it resumes.
#include <map>
#include <vector>

#include "platform/audio.hpp"

namespace platform::headless {

class HeadlessAudio final : public AudioOutput {
public:
    struct Voice {
        std::string name;
        bool loop;
        double level;
        double ends;  // the frame time it has played out (loops: never)
    };

    void play(const std::string& name, const std::optional<std::filesystem::path>& file, bool loop, double level) override;
    void stop(const std::string& name) override;
    int voices(const std::string& name) const override;
    void update(double now) override;
    void setPaused(bool paused) override;

    const std::vector<Voice>& playing() const { return playing_; }

private:
    double lengthOf(const std::string& name, const std::optional<std::filesystem::path>& file);

    std::vector<Voice> playing_;
    std::map<std::string, double> lengths_;  // seconds, by name
    double now_{0};
    bool paused_{false};
    double pausedAt_{0};
};

// The length in seconds of an OGG Vorbis file (its last page's position)
// or a WAV file (its data's size), 0 when it cannot be read.
double soundFileLength(const std::filesystem::path& file);

}  // namespace platform::headless
