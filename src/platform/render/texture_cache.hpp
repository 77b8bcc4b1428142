#pragma once
// Textures kept between frames, by a key that names everything they were
// made from (picture, size, caption, colour...). What a frame does not use
// is dropped after a while, and at once when the cache holds too much, so
// animations and resized windows do not pile textures up.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/surface.hpp"

namespace platform::render {

class TextureCache {
public:
    // Frames a texture is kept without being used; bytes held beyond which unused ones go at once.
    static constexpr std::uint64_t keepFrames = 90;
    // What a frame uses is kept whatever its size; beyond this, unused
    // textures (of views no longer shown) go at once: a large window's
    // memory is mostly the last view's textures and the next one's.
    static constexpr std::size_t budgetBytes = std::size_t{4} << 20;

    // The texture under `key`, or null.
    const Texture* find(const std::string& key);
    // The texture under `key`, made by `make` when missing; null when `make` answers none (asked again next time).
    const Texture* get(const std::string& key, const std::function<std::optional<Texture>()>& make);
    // Over budget, forgets at once what this frame has not used among the
    // textures whose key starts with `prefix`.
    void dropUnusedNow(std::string_view prefix);
    // Ends a frame: forgets what has not been used for long (or this frame, over budget).
    void endFrame();
    void clear();

    std::size_t count() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        Texture texture;
        std::uint64_t lastUsed{0};
    };
    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t frame_{0};
    std::size_t bytes_{0};
};

}  // namespace platform::render
