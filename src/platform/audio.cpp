/*
 * Writes each request into the record first and then passes it to the output, if one is installed,
 * so the record comes out the same with or without sound.
 */
#include "platform/audio.hpp"

#include <algorithm>

#include "platform/resources.hpp"

namespace platform {

Audio::~Audio() = default;

void Audio::setOutput(std::unique_ptr<AudioOutput> output) {
    output_ = std::move(output);
    // A new output has no voices yet: with the names forgotten, the next loop() of a music starts
    // it there.
    looping_.clear();
    if (output_) output_->prepare(resources_.soundFiles());
}

void Audio::setVolumes(int soundPercent, int musicPercent) {
    // Clamped, so 150 gives 1.0. Nothing is sent to the output: only later starts use the new
    // levels.
    soundLevel_ = std::clamp(soundPercent, 0, 100) / 100.0;
    musicLevel_ = std::clamp(musicPercent, 0, 100) / 100.0;
}

void Audio::play(const std::string& name) {
    record_.push_back({Event::Kind::play, name, soundLevel_});
    if (output_) output_->play(name, resources_.soundFile(name), false, soundLevel_);
}

void Audio::loop(const std::string& name) {
    record_.push_back({Event::Kind::loop, name, musicLevel_});
    if (!looping_.insert(name).second) return;  // playing already: it goes on
    if (output_) output_->play(name, resources_.soundFile(name), true, musicLevel_);
}

void Audio::stop(const std::string& name) {
    record_.push_back({Event::Kind::stop, name});
    looping_.erase(name);
    if (output_) output_->stop(name);
}

void Audio::update(double now) {
    if (output_) output_->update(now);
}

void Audio::setPaused(bool paused) {
    if (output_) output_->setPaused(paused);
}

}  // namespace platform
