#pragma once
// Finding a font that has Japanese: the one the player named, or what
// fontconfig offers for Japanese (fonts-ipafont-gothic or fonts-noto-cjk).
#include <filesystem>
#include <optional>

namespace platform::render {

struct FontFile {
    std::filesystem::path path;
    int index{0};  // the face inside a collection (.ttc)
};

// fontconfig's best sans-serif font that covers kana and kanji; none when no such font is installed.
std::optional<FontFile> findJapaneseFont();

}  // namespace platform::render
