/*
 * Draws solid rectangles and textures onto an RGBA frame by source-over blending in integer
 * arithmetic. composite() clips the target to the frame, then picks a blitter by size first and
 * texture kind second; the blitters trust that clip and do no bounds checks of their own. Colours
 * are multiplied by their alpha before they reach the blend, and its sums fit a byte only because
 * of that. No state is kept between calls: the frame is the only thing changed, so the order of
 * calls is the order of layering.
 */
#include "platform/render/compositor.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform::render {
namespace {

// x / 255, rounded, for x in 0 .. 255 * 255.
inline unsigned div255(unsigned x) {
    // Adding 128 rounds to nearest, and adding x >> 8 corrects for shifting by 256 instead of
    // dividing by 255. For 100 * 128 = 12800: 12928 + 50 = 12978, and 12978 >> 8 is 50 (exactly
    // 50.2).
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// dst = src (premultiplied) + dst * (1 - srcAlpha)
inline void over(std::uint8_t* d, unsigned r, unsigned g, unsigned b, unsigned a) {
    // Each of r, g and b must be at most a. Then the old value adds at most 255 - a and the sum
    // cannot pass 255; a larger channel would wrap in the cast. d[3] is left untouched.
    const unsigned keep = 255 - a;
    d[0] = static_cast<std::uint8_t>(r + div255(d[0] * keep));
    d[1] = static_cast<std::uint8_t>(g + div255(d[1] * keep));
    d[2] = static_cast<std::uint8_t>(b + div255(d[2] * keep));
}

// One texel of an RGBA texture, tinted: the tint's colour already carries its alpha.
struct Factors {
    unsigned r, g, b, a;
};
// Red 200 at alpha 128 becomes 100. Alpha itself is passed on unmultiplied, since it is the factor
// for the texel's alpha.
Factors factorsOf(Tint t) { return {div255(t.r * t.a), div255(t.g * t.a), div255(t.b * t.a), t.a}; }

inline void tintedOver(std::uint8_t* d, const std::uint8_t* s, const Factors& f) {
    over(d, div255(s[0] * f.r), div255(s[1] * f.g), div255(s[2] * f.b), div255(s[3] * f.a));
}

// A run of premultiplied texels over the frame, scaled by k / 255 (or as
// they are). The same arithmetic for all four bytes (the frame's alpha
// stays 255) lets the compiler vectorise it: fades take this path.
template <bool scaled>
void overRun(std::uint8_t* __restrict dst, const std::uint8_t* __restrict src, int n, unsigned k) {
    // The alpha byte needs no special case: with a = 100 over an opaque frame it becomes 100 + 155
    // = 255. The buffers must not overlap, as __restrict promises, and k is ignored when `scaled`
    // is false.
    for (int i = 0; i < n * 4; i += 4) {
        const unsigned a = scaled ? div255(src[i + 3] * k) : src[i + 3];
        const unsigned keep = 255 - a;
        for (int c = 0; c < 4; ++c) {
            const unsigned v = scaled ? div255(src[i + c] * k) : src[i + c];
            dst[i + c] = static_cast<std::uint8_t>(v + div255(dst[i + c] * keep));
        }
    }
}

inline void maskOver(std::uint8_t* d, unsigned coverage, Tint t) {
    // Coverage acts as a second alpha: 128 under a tint alpha of 128 gives 64. The colour is then
    // multiplied by this combined alpha, which keeps it within the limit over() needs.
    const unsigned a = div255(coverage * t.a);
    if (a == 0) return;
    over(d, div255(t.r * a), div255(t.g * a), div255(t.b * a), a);
}

// Same size, RGBA: skip the transparent ends of each row, copy its opaque run when untinted.
void blitRgba(Surface& frame, const Texture& tex, IntRect where, IntRect clip, Tint tint) {
    const bool plain = tint.identity();
    // With a white tint all four factors equal its alpha, so one multiplier serves the whole run.
    const bool fadeOnly = tint.r == 255 && tint.g == 255 && tint.b == 255;
    const Factors f = factorsOf(tint);
    for (int y = clip.y; y < clip.y + clip.h; ++y) {
        const int ty = y - where.y;
        const Texture::Row& r = tex.rows[ty];
        // Row bounds are relative to the texture, so where.x moves them into frame coordinates
        // before they are cut to the clip.
        const int x0 = std::max(clip.x, where.x + r.begin), x1 = std::min(clip.x + clip.w, where.x + r.end);
        if (x0 >= x1) continue;
        const std::uint8_t* src = tex.row(ty) + (x0 - where.x) * 4;
        std::uint8_t* dst = frame.row(y) + x0 * 4;
        if (plain) {
            // Clamping o1 from o0 upwards keeps all three lengths non-negative even if the opaque
            // run falls outside the clip. With where.x = 10, a row of 2 to 20, opaque from 5 to
            // 15, and no clipping: x0 = 12, o0 = 15, o1 = 25, x1 = 30, so 3 pixels are blended, 10
            // copied and 5 blended.
            const int o0 = std::clamp(where.x + r.opaqueBegin, x0, x1), o1 = std::clamp(where.x + r.opaqueEnd, o0, x1);
            overRun<false>(dst, src, o0 - x0, 255);
            std::memcpy(dst + (o0 - x0) * 4, src + (o0 - x0) * 4, static_cast<std::size_t>(o1 - o0) * 4);
            overRun<false>(dst + (o1 - x0) * 4, src + (o1 - x0) * 4, x1 - o1, 255);
        } else if (fadeOnly) {
            overRun<true>(dst, src, x1 - x0, tint.a);
        } else {
            for (int x = x0; x < x1; ++x, src += 4, dst += 4) tintedOver(dst, src, f);
        }
    }
}

void blitMask(Surface& frame, const Texture& tex, IntRect where, IntRect clip, Tint tint) {
    for (int y = clip.y; y < clip.y + clip.h; ++y) {
        const int ty = y - where.y;
        const Texture::Row& r = tex.rows[ty];
        const int x0 = std::max(clip.x, where.x + r.begin), x1 = std::min(clip.x + clip.w, where.x + r.end);
        if (x0 >= x1) continue;
        // A mask has one byte per texel, so the source offset is not multiplied by 4 as the
        // frame's is.
        const std::uint8_t* src = tex.row(ty) + (x0 - where.x);
        std::uint8_t* dst = frame.row(y) + x0 * 4;
        for (int x = x0; x < x1; ++x, ++src, dst += 4)
            if (*src) maskOver(dst, *src, tint);
    }
}

void blitTwoTone(Surface& frame, const Texture& tex, IntRect where, IntRect clip, Tint tint) {
    const Factors f = factorsOf(tint);
    // Untinted, the fill well inside the border is its colour as it is.
    const bool plain = tint.identity();
    const std::uint8_t fill[4] = {tex.fill[0], tex.fill[1], tex.fill[2], 255};
    for (int y = clip.y; y < clip.y + clip.h; ++y) {
        const int ty = y - where.y;
        const Texture::Row& r = tex.rows[ty];
        const int x0 = std::max(clip.x, where.x + r.begin), x1 = std::min(clip.x + clip.w, where.x + r.end);
        if (x0 >= x1) continue;
        const std::uint8_t* src = tex.row(ty) + (x0 - where.x) * 2;
        std::uint8_t* dst = frame.row(y) + x0 * 4;
        for (int x = x0; x < x1; ++x, src += 2, dst += 4) {
            // The copy is only right untinted and with both bytes at 255; other texels get their
            // colour from toneAt() and are blended, and a zero second byte draws nothing.
            if (plain && src[0] == 255 && src[1] == 255) std::memcpy(dst, fill, 4);
            else if (src[1]) tintedOver(dst, tex.toneAt(src).data(), f);
        }
    }
}

// Different sizes: nearest texel for each covered pixel.
void blitSampled(Surface& frame, const Texture& tex, IntRect where, IntRect clip, Tint tint) {
    // Source columns are the same for each row, so they are worked out once. They are measured
    // from where.x, not the clip, so a partly hidden picture does not shift. The half samples
    // pixel centres: 4 texels over 8 pixels puts pixel 3 at 3.5 * 4 / 8 = 1.75, texel 1.
    std::vector<int> column(clip.w);
    for (int i = 0; i < clip.w; ++i)
        column[i] = std::min(tex.width - 1, static_cast<int>((clip.x + i - where.x + 0.5) * tex.width / where.w));
    const Factors f = factorsOf(tint);
    for (int y = clip.y; y < clip.y + clip.h; ++y) {
        const int ty = std::min(tex.height - 1, static_cast<int>((y - where.y + 0.5) * tex.height / where.h));
        const std::uint8_t* src = tex.row(ty);
        std::uint8_t* dst = frame.row(y) + clip.x * 4;
        for (int i = 0; i < clip.w; ++i, dst += 4) {
            if (tex.kind == Texture::Kind::mask) maskOver(dst, src[column[i]], tint);
            else if (tex.kind == Texture::Kind::twoTone) tintedOver(dst, tex.toneAt(src + column[i] * 2).data(), f);
            else tintedOver(dst, src + column[i] * 4, f);
        }
    }
}

}  // namespace

// Clamping comes first because the cast would wrap out-of-range values; 0.5 gives 127.5, which
// rounds to 128.
std::uint8_t toByte(float channel) { return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

Tint tintOf(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

void fillRect(Surface& frame, IntRect where, Tint colour) {
    const IntRect clip = where.intersect({0, 0, frame.width, frame.height});
    if (clip.empty() || colour.a == 0) return;
    if (colour.a == 255) {
        const std::uint8_t px[4] = {colour.r, colour.g, colour.b, 255};
        // One row pixel by pixel, the others copied from it whole; rows as
        // wide as the frame lie end to end, and are copied in doubling blocks.
        std::uint8_t* first = frame.row(clip.y) + clip.x * 4;
        std::uint8_t* dst = first;
        for (int x = 0; x < clip.w; ++x, dst += 4) std::memcpy(dst, px, 4);
        const std::size_t row = static_cast<std::size_t>(clip.w) * 4;
        if (clip.w == frame.width) {
            const std::size_t all = row * clip.h;
            // Source and target never overlap, since at most `done` bytes are copied to offset
            // `done`. With 16-byte rows and 5 of them, the copies are 16, 32 and a last one cut to
            // 16.
            for (std::size_t done = row; done < all; done *= 2) std::memcpy(first + done, first, std::min(done, all - done));
            return;
        }
        for (int y = clip.y + 1; y < clip.y + clip.h; ++y) std::memcpy(frame.row(y) + clip.x * 4, first, row);
        return;
    }
    const unsigned a = colour.a;
    // Multiplied by alpha once here, as the colour is the same for every pixel.
    const unsigned r = div255(colour.r * a), g = div255(colour.g * a), b = div255(colour.b * a);
    for (int y = clip.y; y < clip.y + clip.h; ++y) {
        std::uint8_t* dst = frame.row(y) + clip.x * 4;
        for (int x = 0; x < clip.w; ++x, dst += 4) over(dst, r, g, b, a);
    }
}

void fillRing(Surface& frame, IntRect outer, IntRect inner, Tint colour) {
    // The four bands do not overlap, so a translucent colour is blended once per pixel, corners
    // included. Outer 100 x 50 at the origin with inner 80 x 30 at (10, 10) gives two 100 x 10
    // bands and two 10 x 30 ones.
    fillRect(frame, {outer.x, outer.y, outer.w, inner.y - outer.y}, colour);
    fillRect(frame, {outer.x, inner.y + inner.h, outer.w, outer.y + outer.h - inner.y - inner.h}, colour);
    fillRect(frame, {outer.x, inner.y, inner.x - outer.x, inner.h}, colour);
    fillRect(frame, {inner.x + inner.w, inner.y, outer.x + outer.w - inner.x - inner.w, inner.h}, colour);
}

void composite(Surface& frame, const Texture& texture, IntRect where, Tint tint) {
    const IntRect clip = where.intersect({0, 0, frame.width, frame.height});
    if (clip.empty() || tint.a == 0 || texture.width <= 0 || texture.height <= 0) return;
    // This test must precede the kind checks: the other blitters map pixels to texels one to one
    // and would read past the texture if `where` were larger. blitSampled handles all the kinds
    // itself.
    if (where.w != texture.width || where.h != texture.height) return blitSampled(frame, texture, where, clip, tint);
    if (texture.kind == Texture::Kind::mask) return blitMask(frame, texture, where, clip, tint);
    if (texture.kind == Texture::Kind::twoTone) return blitTwoTone(frame, texture, where, clip, tint);
    blitRgba(frame, texture, where, clip, tint);
}

}  // namespace platform::render
