/*
 * Keeps a list of voices, each with the frame time at which it ends, worked out from a few header
 * bytes of its sound file. Time moves only through update(), which drops the voices that have
 * played out; starts and pauses are reckoned from the time it last gave.
 */
#include "platform/backends/headless/headless_audio.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>

namespace platform::headless {
namespace {

// Goes from the highest byte down, so 44 AC 00 00 gives 0xAC44, which is 44100. The caller must
// keep at + count within the bytes.
std::uint64_t littleEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint64_t v = 0;
    for (int i = count - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

// OGG Vorbis: the rate is in the identification header of the first
// page; the last page's granule position is the stream's length in samples.
double oggLength(const std::string& bytes) {
    const auto id = bytes.find("\x01vorbis");
    if (id == std::string::npos || id + 16 > bytes.size()) return 0;
    // The 12 bytes skipped are the 7 of the marker, 4 of version and 1 of channel count. A last
    // position of 88200 at a rate of 44100 gives 2 seconds.
    const double rate = static_cast<double>(littleEndian(bytes, id + 12, 4));
    const auto last = bytes.rfind("OggS");
    if (last == std::string::npos || last + 14 > bytes.size() || rate <= 0) return 0;
    return static_cast<double>(littleEndian(bytes, last + 6, 8)) / rate;
}

// WAV: the data chunk's size over the format chunk's bytes a second.
double wavLength(const std::string& bytes) {
    const auto fmt = bytes.find("fmt "), data = bytes.find("data");
    if (fmt == std::string::npos || data == std::string::npos || fmt + 16 > bytes.size() || data + 8 > bytes.size()) return 0;
    const double bytesPerSecond = static_cast<double>(littleEndian(bytes, fmt + 16, 4));
    return bytesPerSecond > 0 ? static_cast<double>(littleEndian(bytes, data + 4, 4)) / bytesPerSecond : 0;
}

}  // namespace

double soundFileLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.rfind("OggS", 0) == 0) return oggLength(bytes);
    if (bytes.rfind("RIFF", 0) == 0) return wavLength(bytes);
    return 0;
}

double HeadlessAudio::lengthOf(const std::string& name, const std::optional<std::filesystem::path>& file) {
    auto it = lengths_.find(name);
    // Each name is measured once; later plays reuse the length, even a 0 from an unreadable file.
    if (it == lengths_.end()) it = lengths_.emplace(name, file ? soundFileLength(*file) : 0.0).first;
    return it->second;
}

void HeadlessAudio::play(const std::string& name, const std::optional<std::filesystem::path>& file, bool loop, double level) {
    // A voice started during a pause counts from the pause's beginning, because resuming adds the
    // whole pause to every voice. Paused at 10, a 3 second sound asked for at 12 ends at 13;
    // resuming at 20 moves that to 23, its full 3 seconds.
    const double ends = loop ? std::numeric_limits<double>::infinity() : (paused_ ? pausedAt_ : now_) + lengthOf(name, file);
    playing_.push_back({name, loop, level, ends});
}

void HeadlessAudio::stop(const std::string& name) {
    std::erase_if(playing_, [&](const Voice& v) { return v.name == name; });
}

int HeadlessAudio::voices(const std::string& name) const {
    return static_cast<int>(std::count_if(playing_.begin(), playing_.end(), [&](const Voice& v) { return v.name == name; }));
}

void HeadlessAudio::update(double now) {
    now_ = now;
    if (!paused_) std::erase_if(playing_, [&](const Voice& v) { return v.ends <= now; });
}

void HeadlessAudio::setPaused(bool paused) {
    // A repeated pause must not move pausedAt_ forward, or the time already held would be lost on
    // resuming.
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) pausedAt_ = now_;
    else
        for (Voice& v : playing_) v.ends += now_ - pausedAt_;  // what was left of each plays on
}

}  // namespace platform::headless
