/*
 * Asks fontconfig for its sans-serif fonts in order of preference for Japanese, and answers the
 * file and face index of the first whose character set really holds kana and kanji. When a step on
 * the way fails or no font qualifies, the answer is nullopt.
 */
#include "platform/render/font_lookup.hpp"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace platform::render {
namespace {

bool coversJapanese(FcPattern* font) {
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
    // Hiragana a, katakana a, the kanji for "text".
    for (FcChar32 c : {0x3042u, 0x30A2u, 0x6587u})
        if (!FcCharSetHasChar(chars, c)) return false;
    return true;
}

// The FC_FILE string belongs to the pattern; FontFile copies it into a path, so the answer
// outlives the font set.
std::optional<FontFile> fileOf(FcPattern* font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    int index = 0;
    // The result is not checked: a pattern without an index leaves 0, the first face.
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return FontFile{reinterpret_cast<const char*>(file), index};
}

}  // namespace

std::optional<FontFile> findJapaneseFont() {
    if (!FcInit()) return std::nullopt;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=ja")), FcPatternDestroy);
    if (!pattern) return std::nullopt;
    // Both substitutions must come before FcFontSort, which expects a pattern already completed by
    // them.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    // The sorted list, best first: the first match may be a Latin font when no Japanese one is preferred.
    FcResult result;
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result),
                                                                  FcFontSetDestroy);
    if (!fonts) return std::nullopt;
    for (int i = 0; i < fonts->nfont; ++i)
        if (coversJapanese(fonts->fonts[i])) return fileOf(fonts->fonts[i]);
    return std::nullopt;
}

}  // namespace platform::render
