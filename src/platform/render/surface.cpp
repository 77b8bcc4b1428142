/*
 * Converts pixels between the straight alpha of surfaces and the premultiplied colour of RGBA
 * textures, and measures the spans of a texture's rows. premultiplied() measures its result last,
 * because the spans are read from the finished alpha bytes. straightened() goes the other way,
 * with small rounding losses and no colour left where alpha is zero.
 */
#include "platform/render/surface.hpp"

#include <algorithm>
#include <cstring>

namespace platform::render {

IntRect IntRect::intersect(const IntRect& o) const {
    const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    // Rectangles that do not meet give a negative extent, held at zero so that empty() is true: 0
    // to 10 against 20 to 30 is 10 - 20, so width 0.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Rgba Surface::pixel(int x, int y) const {
    const std::uint8_t* p = row(y) + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Surface::reset(int w, int h, Rgba fill) {
    width = w;
    height = h;
    // A new size gets a buffer of its own: a frame drawn large once (a
    // screenshot of a big window) must not keep its memory afterwards.
    const std::size_t bytes = static_cast<std::size_t>(std::max(w, 0)) * std::max(h, 0) * 4;
    if (bytes != pixels.size()) pixels = std::vector<std::uint8_t>(bytes);
    if (w <= 0 || h <= 0) return;
    // One row by pixels, the others copied from it: this runs every frame.
    std::uint8_t* first = row(0);
    for (int x = 0; x < w; ++x) std::memcpy(first + x * 4, fill.data(), 4);
    for (int y = 1; y < h; ++y) std::memcpy(row(y), first, static_cast<std::size_t>(w) * 4);
}

Rgba Texture::toneAt(const std::uint8_t* texel) const {
    const int inner = texel[0], coverage = texel[1];
    Rgba out{0, 0, 0, static_cast<std::uint8_t>(coverage)};
    for (int c = 0; c < 3; ++c) {
        // Division truncates toward zero, so the 127 takes the sign of the difference to round to
        // nearest both ways: edge 60, fill 255, inner 128 gives 60 + 98 = 158.
        const int colour = edge[c] + ((fill[c] - edge[c]) * inner + (fill[c] >= edge[c] ? 127 : -127)) / 255;
        out[c] = static_cast<std::uint8_t>((colour * coverage + 127) / 255);
    }
    return out;
}

void Texture::measureRows() {
    rows.assign(height, Row{});
    const int step = channels();
    // Alpha or coverage is the last byte of a pixel in each kind: offset 3, 1 or 0.
    const int alphaAt = step - 1;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* p = row(y);
        Row r;
        int x = 0;
        while (x < width && p[x * step + alphaAt] == 0) ++x;
        // A fully transparent row leaves begin and end both at width, an empty span.
        r.begin = x;
        int end = width;
        while (end > r.begin && p[(end - 1) * step + alphaAt] == 0) --end;
        r.end = end;
        r.opaqueBegin = r.opaqueEnd = r.begin;
        for (int i = r.begin; i < r.end;) {
            if (p[i * step + alphaAt] != 255) {
                ++i;
                continue;
            }
            int j = i;
            while (j < r.end && p[j * step + alphaAt] == 255) ++j;
            // Of runs equally long, the leftmost is kept.
            if (j - i > r.opaqueEnd - r.opaqueBegin) r.opaqueBegin = i, r.opaqueEnd = j;
            i = j;
        }
        rows[y] = r;
    }
}

Texture premultiplied(const Surface& picture) {
    Texture t(Texture::Kind::rgba, picture.width, picture.height);
    const std::uint8_t* s = picture.pixels.data();
    std::uint8_t* d = t.data.data();
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
        const unsigned a = s[i + 3];
        for (int c = 0; c < 3; ++c) d[i + c] = static_cast<std::uint8_t>((s[i + c] * a + 127) / 255);
        d[i + 3] = static_cast<std::uint8_t>(a);
    }
    t.measureRows();
    return t;
}

Surface straightened(const Texture& t) {
    Surface s(t.width, t.height);
    for (std::size_t i = 0; i + 3 < t.data.size(); i += 4) {
        const unsigned a = t.data[i + 3];
        // Zero alpha would divide by zero, so it gives black. Colour 200 at alpha 128 is stored as
        // 100 and comes back as 199.
        for (int c = 0; c < 3; ++c)
            s.pixels[i + c] = a ? static_cast<std::uint8_t>(std::min(255u, (t.data[i + c] * 255u + a / 2) / a)) : 0;
        s.pixels[i + 3] = static_cast<std::uint8_t>(a);
    }
    return s;
}

}  // namespace platform::render
