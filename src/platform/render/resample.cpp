/*
 * Scales an RGBA texture in two passes, across and then down, which costs far less than weighing a
 * whole block of source pixels for each target pixel. tapsFor works out the weights of one axis
 * once, and they are reused for each row or column. The colours are expected premultiplied, so
 * that transparent pixels do not bleed their colour into the edges.
 */
#include "platform/render/resample.hpp"

#include <algorithm>
#include <cmath>

namespace platform::render {
namespace {

// For each target pixel along one axis: the source pixels it draws on and their weights.
struct Taps {
    // Index of the source pixel that weights[0] belongs to; the others follow it without gaps.
    int first{0};
    std::vector<float> weights;
};

std::vector<Taps> tapsFor(int sourceSize, int targetSize) {
    const float scale = static_cast<float>(sourceSize) / targetSize;
    // When shrinking, the reach grows with the scale so that no source pixel is skipped; when
    // enlarging it stays at 1, which blends neighbouring pixels.
    const float radius = std::max(1.0f, scale);
    std::vector<Taps> out(targetSize);
    for (int i = 0; i < targetSize; ++i) {
        // Pixel centres lie at half positions, so both images line up at their middle and not at
        // their first pixel.
        const float centre = (i + 0.5f) * scale;
        const int lo = std::max(0, static_cast<int>(std::floor(centre - radius)));
        const int hi = std::min(sourceSize, static_cast<int>(std::ceil(centre + radius)));
        Taps& t = out[i];
        t.first = lo;
        float sum = 0;
        for (int j = lo; j < hi; ++j) {
            // The weight falls linearly to zero at the radius. From 4 pixels to 2, target 0 has
            // centre 1 and radius 2: sources 0, 1 and 2 weigh 0.75, 0.75 and 0.25.
            const float w = std::max(0.0f, 1.0f - std::abs(j + 0.5f - centre) / radius);
            t.weights.push_back(w);
            sum += w;
        }
        if (sum <= 0) {  // a target pixel between source pixels at the very edge: take the nearest
            t.first = std::clamp(static_cast<int>(centre), 0, sourceSize - 1);
            t.weights.assign(1, 1.0f);
            continue;
        }
        // Brings the sum to 1, here 3/7, 3/7 and 1/7. Without it the edges, where part of the
        // reach is cut off, would come out darker and more transparent.
        for (float& w : t.weights) w /= sum;
    }
    return out;
}

}  // namespace

Texture resampled(const Texture& source, int width, int height) {
    Texture out(Texture::Kind::rgba, width, height);
    // Must come before tapsFor, which divides by the target size.
    if (source.width <= 0 || source.height <= 0 || width <= 0 || height <= 0) return out;
    if (width == source.width && height == source.height) return source;
    const auto across = tapsFor(source.width, width);
    const auto down = tapsFor(source.height, height);
    // Across first, into floats: width x source.height.
    std::vector<float> mid(static_cast<std::size_t>(width) * source.height * 4);
    for (int y = 0; y < source.height; ++y) {
        const std::uint8_t* src = source.row(y);
        float* m = mid.data() + static_cast<std::size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x, m += 4) {
            const Taps& t = across[x];
            for (std::size_t k = 0; k < t.weights.size(); ++k) {
                const std::uint8_t* s = src + (t.first + k) * 4;
                for (int c = 0; c < 4; ++c) m[c] += s[c] * t.weights[k];
            }
        }
    }
    for (int y = 0; y < height; ++y) {
        const Taps& t = down[y];
        std::uint8_t* dst = out.row(y);
        for (int x = 0; x < width; ++x, dst += 4) {
            float acc[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < t.weights.size(); ++k) {
                // The middle image is already width pixels wide but still has the source's rows,
                // so the taps here step over whole rows.
                const float* m = mid.data() + ((t.first + k) * width + x) * 4;
                for (int c = 0; c < 4; ++c) acc[c] += m[c] * t.weights[k];
            }
            // The weights add up to 1, so this only catches float rounding before the cast to a
            // byte.
            const float a = std::clamp(acc[3], 0.0f, 255.0f);
            dst[3] = static_cast<std::uint8_t>(std::lround(a));
            // Premultiplied colour never exceeds its alpha.
            for (int c = 0; c < 3; ++c) dst[c] = static_cast<std::uint8_t>(std::lround(std::clamp(acc[c], 0.0f, a)));
        }
    }
    out.measureRows();
    return out;
}

}  // namespace platform::render
