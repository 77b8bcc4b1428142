/*
 * Decodes sound files on one background thread, into samples in the mixer's format or into music
 * opened as a stream. request() queues a job under its name and form, run() decodes it without
 * holding the lock, and the result waits in done_ until take() moves it out. mutex_ guards the
 * queue, the set of keys asked for and the results. A failure travels the same way, as a result
 * with its error set.
 */
#include "platform/backends/sdl/sound_decoder.hpp"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <cstring>

namespace platform::sdl {
namespace {

constexpr double kShortSeconds = 10;  // longer files are streamed, not decoded ahead

// Converts samples to the mixer's format: 16-bit stereo at `rate`.
bool convert(const std::vector<std::uint8_t>& in, SDL_AudioFormat format, int channels, int fromRate, int rate,
             std::vector<std::int16_t>& out, std::string& error) {
    SDL_AudioCVT cvt;
    // Negative is an error, 0 means the samples already have the wanted format, and 1 that a
    // conversion is needed.
    const int built = SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), fromRate, AUDIO_S16SYS, 2, rate);
    if (built < 0) {
        error = SDL_GetError();
        return false;
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate size: mono at
    // half the rate grows fourfold.
    std::vector<std::uint8_t> buffer(in.size() * static_cast<std::size_t>(built ? cvt.len_mult : 1));
    std::memcpy(buffer.data(), in.data(), in.size());
    std::size_t bytes = in.size();
    if (built) {
        cvt.buf = buffer.data();
        cvt.len = static_cast<int>(in.size());
        if (SDL_ConvertAudio(&cvt) != 0) {
            error = SDL_GetError();
            return false;
        }
        // The converted length, which may be less than the room reserved.
        bytes = static_cast<std::size_t>(cvt.len_cvt);
    }
    out.resize(bytes / sizeof(std::int16_t));
    std::memcpy(out.data(), buffer.data(), out.size() * sizeof(std::int16_t));
    return true;
}

// An empty optional means one thing only, that `onlyShort` was set and the file is too long;
// failures return a result with `error` filled in.
std::optional<SoundDecoder::Result> decodeVorbis(const std::filesystem::path& file, int rate, bool onlyShort) {
    SoundDecoder::Result r;
    OggVorbis_File vf;
    if (ov_fopen(file.string().c_str(), &vf) != 0) {
        r.error = "not an OGG Vorbis file";
        return r;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    const int channels = info->channels, fromRate = static_cast<int>(info->rate);
    // The total counts samples per channel, so at 44100 Hz the limit is 441000; a file of exactly
    // ten seconds is still decoded.
    if (onlyShort && static_cast<double>(ov_pcm_total(&vf, -1)) > kShortSeconds * fromRate) {
        ov_clear(&vf);
        return std::nullopt;
    }
    std::vector<std::uint8_t> raw;
    char buffer[16384];
    int section = 0;
    // Outlives the loop, since its last value tells the end of the file (0) from an error
    // (negative).
    long got;
    while ((got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) raw.insert(raw.end(), buffer, buffer + got);
    ov_clear(&vf);
    // The format named for convert() must match what ov_read was asked for: little-endian, 2
    // bytes, signed.
    if (got < 0) r.error = "the stream is damaged";
    else convert(raw, AUDIO_S16LSB, channels, fromRate, rate, r.samples, r.error);
    return r;
}

std::optional<SoundDecoder::Result> decodeWav(const std::filesystem::path& file, int rate, bool onlyShort) {
    SoundDecoder::Result r;
    SDL_AudioSpec wav;  // the file's sample format, channels and rate
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &wav, &data, &length)) {
        r.error = SDL_GetError();
        return r;
    }
    // Bytes over bytes per second: 16-bit stereo at 44100 Hz is 176400 a second, so ten seconds
    // are 1764000 bytes.
    const double seconds = static_cast<double>(length) / (SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels * wav.freq);
    if (onlyShort && seconds > kShortSeconds) {
        SDL_FreeWAV(data);
        return std::nullopt;
    }
    const std::vector<std::uint8_t> raw(data, data + length);
    SDL_FreeWAV(data);
    convert(raw, wav.format, wav.channels, wav.freq, rate, r.samples, r.error);
    return r;
}

}  // namespace

// The thread may enter run() at once, so the members it uses must be constructed before thread_.
SoundDecoder::SoundDecoder(int rate) : rate_(rate), thread_([this](std::stop_token stop) { run(stop); }) {}

SoundDecoder::~SoundDecoder() {
    thread_.request_stop();
    wake_.notify_all();
    thread_.join();
    // With the thread joined no lock is needed. Only music nobody took is freed here.
    for (auto& [key, result] : done_)
        if (result.music) Mix_FreeMusic(result.music);
}

void SoundDecoder::request(const std::string& name, const std::filesystem::path& file, As as, bool urgent, bool onlyShort) {
    std::lock_guard lock(mutex_);
    // A key stays here after its result is taken, so asking again does not decode again.
    if (asked_.count({name, as})) {
        if (!urgent) return;
        // Asked ahead and still waiting: to the front now.
        for (auto it = queue_.begin(); it != queue_.end(); ++it)
            if (it->name == name && it->as == as) {
                Job job = *it;
                // Wanted now, it is decoded in the form asked for, whatever its length.
                job.onlyShort = false;
                queue_.erase(it);
                queue_.push_front(std::move(job));
                break;
            }
        return;
    }
    asked_.insert({name, as});
    Job job{name, file, as, onlyShort};
    if (urgent) queue_.push_front(std::move(job));
    else queue_.push_back(std::move(job));
    wake_.notify_one();
}

// Hands each result out once, and its music with it, which the caller then owns. Empty means not
// ready, never asked for, or already taken.
std::optional<SoundDecoder::Result> SoundDecoder::take(const std::string& name, As as) {
    std::lock_guard lock(mutex_);
    auto it = done_.find({name, as});
    if (it == done_.end()) return std::nullopt;
    Result r = std::move(it->second);
    done_.erase(it);
    return r;
}

void SoundDecoder::run(std::stop_token stop) {
    while (true) {
        Job job;
        {
            // Held only while a job is picked, so that request() and take() don't wait for a
            // decode.
            std::unique_lock lock(mutex_);
            wake_.wait(lock, stop, [this] { return !queue_.empty(); });
            // A stop goes before jobs still queued; they are dropped.
            if (stop.stop_requested()) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        std::optional<Result> result = decode(job);
        if (!result) {
            // Too long to decode ahead: opened as a stream instead, ready for its first loop.
            std::lock_guard lock(mutex_);
            // The decoded form was not made, so its key is released and a later request for it is
            // accepted.
            asked_.erase({job.name, job.as});
            // Someone has already asked for the stream, and that job will deliver it.
            if (!asked_.insert({job.name, As::stream}).second) continue;
            job.as = As::stream;
        }
        // Still empty only when turned into a stream, a form for which decode() always returns a
        // result; the dereference below relies on that.
        if (!result) result = decode(job);
        std::lock_guard lock(mutex_);
        done_[{job.name, job.as}] = std::move(*result);
    }
}

std::optional<SoundDecoder::Result> SoundDecoder::decode(const Job& job) const {
    if (job.as == As::stream) {
        Result r;
        r.music = Mix_LoadMUS(job.file.string().c_str());
        if (!r.music) r.error = Mix_GetError();
        return r;
    }
    if (job.file.extension() == ".wav") return decodeWav(job.file, rate_, job.onlyShort);
    return decodeVorbis(job.file, rate_, job.onlyShort);
}

}  // namespace platform::sdl
