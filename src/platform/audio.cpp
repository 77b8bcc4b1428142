/*
 * Records each request, then passes it to the output if there is one, looking up the sound's file
 * by name each time.
 */
#include "platform/audio.hpp"

#include "platform/resources.hpp"

namespace platform {

Audio::~Audio() = default;

// A null output silences the audio; recording goes on.
void Audio::setOutput(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }

void Audio::play(const std::string& name) {
    record_.push_back({Event::Kind::play, name});
    if (output_) output_->play(name, resources_.soundFile(name), false);
}

void Audio::loop(const std::string& name) {
    record_.push_back({Event::Kind::loop, name});
    if (output_) output_->play(name, resources_.soundFile(name), true);
}

void Audio::stop(const std::string& name) {
    record_.push_back({Event::Kind::stop, name});
    if (output_) output_->stop(name);
}

}  // namespace platform
