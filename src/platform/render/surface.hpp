#pragma once
// Pixel buffers. A Surface is RGBA bytes with straight alpha, rows top to
// bottom: the frame the player sees, and what a PNG file decodes to. A
// Texture is ready to be composited: premultiplied RGBA, or one coverage
// byte a pixel (a mask, for text).
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::render {

// Pixels, origin top-left, y down.
struct IntRect {
    int x{0};
    int y{0};
    int w{0};
    int h{0};
    bool empty() const { return w <= 0 || h <= 0; }
    IntRect intersect(const IntRect& o) const;
    friend bool operator==(const IntRect&, const IntRect&) = default;
};

using Rgba = std::array<std::uint8_t, 4>;

struct Surface {
    int width{0};
    int height{0};
    std::vector<std::uint8_t> pixels;  // width * height * 4

    Surface() = default;
    Surface(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4) {}
    std::uint8_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width * 4; }
    const std::uint8_t* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width * 4; }
    Rgba pixel(int x, int y) const;
    // Resizes (contents lost, memory of another size given back) and fills with an opaque colour.
    void reset(int w, int h, Rgba fill);
};

struct Texture {
    // twoTone: per pixel, how far it lies inside the border band (0: on it,
    // 255: in the fill) then its coverage; coloured `edge` and `fill`.
    enum class Kind { rgba, mask, twoTone };
    // Per row, the pixels that are not fully transparent [begin, end), and
    // inside them the longest run of fully opaque ones [opaqueBegin,
    // opaqueEnd): the compositor skips the first, copies the second.
    struct Row {
        int begin{0};
        int end{0};
        int opaqueBegin{0};
        int opaqueEnd{0};
    };

    Kind kind{Kind::rgba};
    int width{0};
    int height{0};
    std::vector<std::uint8_t> data;  // 4 bytes a pixel (rgba) or 1 (mask)
    std::vector<Row> rows;
    Rgba edge{};
    Rgba fill{};

    Texture() = default;
    Texture(Kind k, int w, int h) : kind(k), width(w), height(h), data(static_cast<std::size_t>(w) * h * channels()) {}
    int channels() const { return kind == Kind::rgba ? 4 : kind == Kind::twoTone ? 2 : 1; }
    // A two-tone texel as premultiplied RGBA.
    Rgba toneAt(const std::uint8_t* texel) const;
    std::uint8_t* row(int y) { return data.data() + static_cast<std::size_t>(y) * width * channels(); }
    const std::uint8_t* row(int y) const { return data.data() + static_cast<std::size_t>(y) * width * channels(); }
    // Computes `rows` from the pixels; call once the pixels are final.
    void measureRows();
    std::size_t bytes() const { return data.size() + rows.size() * sizeof(Row); }
};

// A straight-alpha surface as a premultiplied texture of the same size.
Texture premultiplied(const Surface& picture);
// And back: an RGBA texture as a straight-alpha surface (to write it out).
Surface straightened(const Texture& texture);

}  // namespace platform::render
