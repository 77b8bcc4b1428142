/*
 * Holds textures by key, each stamped with the last frame that asked for it, beside a running
 * total of their bytes. A lookup renews the stamp, and a miss in get() makes and stores the
 * texture. endFrame() judges idleness against the frame number and only then advances it, so it
 * has to close each frame.
 */
#include "platform/render/texture_cache.hpp"

namespace platform::render {

const Texture* TextureCache::find(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second.texture;
}

const Texture* TextureCache::get(const std::string& key, const std::function<std::optional<Texture>()>& make) {
    if (const Texture* t = find(key)) return t;
    auto made = make();
    if (!made) return nullptr;
    bytes_ += made->bytes();
    auto [it, _] = entries_.emplace(key, Entry{std::move(*made), frame_});
    return &it->second.texture;
}

void TextureCache::dropUnusedNow(std::string_view prefix) {
    if (bytes_ <= budgetBytes) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastUsed != frame_ && std::string_view(it->first).starts_with(prefix)) {
            bytes_ -= it->second.texture.bytes();
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::endFrame() {
    const bool over = bytes_ > budgetBytes;
    for (auto it = entries_.begin(); it != entries_.end();) {
        const std::uint64_t idle = frame_ - it->second.lastUsed;
        // Last used in frame 10, a texture goes at the end of frame 100, or at the end of frame 11
        // if the cache is over budget then.
        if (idle >= keepFrames || (over && idle > 0)) {
            bytes_ -= it->second.texture.bytes();
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

void TextureCache::clear() {
    entries_.clear();
    bytes_ = 0;
}

}  // namespace platform::render
