/*
 * Fetches, checks, decodes and shrinks a page's pictures. An address passes from fetch through the
 * waiting queue to an HTTP request, and its answer ends in received, which stores a texture or
 * logs why there is none. The entry in pictures_ is made before the request, so an entry without a
 * texture means pending or failed. The layout asks for a picture's own size, while drawing gets a
 * texture that may have been made smaller.
 */
#include "platform/web/page_images.hpp"

#include <algorithm>
#include <cmath>

#include "platform/log.hpp"
#include "platform/render/resample.hpp"
#include "platform/runtime.hpp"
#include "platform/web/picture_header.hpp"

namespace platform::web {
namespace {

// Only logs: the entry stays in pictures_ without a texture, so fetch does not ask for that
// address again.
void cannotShow(const std::string& address, const std::string& why) {
    log::error("web view: cannot show the picture " + log::excerpt(address) + ": " + why);
}

// The largest size of that shape within the box; the picture's own when it fits.
std::pair<int, int> fitted(int w, int h, int boxW, int boxH) {
    // A box with no size yet sets no bound. Otherwise the tighter side decides: 4000 x 2000 in
    // 1000 x 1000 scales by 0.25 to 1000 x 500.
    if (boxW <= 0 || boxH <= 0 || (w <= boxW && h <= boxH)) return {w, h};
    const double scale = std::min(static_cast<double>(boxW) / w, static_cast<double>(boxH) / h);
    // A thin picture keeps at least one pixel: 4000 x 2 in a box of 100 x 100 would otherwise
    // round to a height of 0.
    return {std::max(1, static_cast<int>(std::lround(w * scale))), std::max(1, static_cast<int>(std::lround(h * scale)))};
}

}  // namespace

PageImages::PageImages(render::PictureCodec& codec, std::function<bool(const std::string&)> mayFetch,
                       std::function<void()> arrived, PictureLimits limits)
    : codec_(codec),
      mayFetch_(std::move(mayFetch)),
      arrived_(std::move(arrived)),
      limits_(limits),
      self_(std::make_shared<PageImages*>(this)) {}

// Requests may still be in flight; their callbacks find the null pointer, or no pointer at all,
// and return without touching this object.
PageImages::~PageImages() { *self_ = nullptr; }

void PageImages::fetch(const std::string& address) {
    if (address.empty() || pictures_.contains(address)) return;
    // Refused and failed addresses count too, since each has an entry.
    if (static_cast<int>(pictures_.size()) >= limits_.perPage) {
        if (!toldOfMore_) log::error("web view: the page asks for more than " + std::to_string(limits_.perPage) + " pictures; the rest are not fetched");
        toldOfMore_ = true;
        return;
    }
    pictures_[address];
    if (mayFetch_ && !mayFetch_(address)) return cannotShow(address, "it is not on the game's servers");
    waiting_.push_back(address);
    startNext();
}

void PageImages::startNext() {
    if (!Runtime::exists()) return;
    while (inFlight_ < limits_.atOnce && !waiting_.empty()) {
        const std::string address = std::move(waiting_.front());
        waiting_.pop_front();
        // Counted before the request goes out; received takes it back, so each answer must reach
        // received exactly once.
        ++inFlight_;
        std::weak_ptr<PageImages*> self = self_;
        Runtime::current().http().get(address, [self, address](const HttpResponse& r) {
            auto images = self.lock();
            if (!images || !*images) return;
            PageImages& i = **images;
            // The address was checked before the request, but a redirect can lead elsewhere, so
            // the final one is checked before the body is used.
            if (!r.finalUrl.empty() && r.finalUrl != address && i.mayFetch_ && !i.mayFetch_(r.finalUrl))
                return i.received(address, false, 0, {}, "it was sent on to " + log::excerpt(r.finalUrl) + ", off the game's servers");
            i.received(address, r.done, r.status, r.body, r.error);
        });
    }
}

// Returns an empty string when the body may be decoded. It reads only the header, so an oversized
// picture costs no decoding.
std::string PageImages::refusal(const std::string& body) {
    std::string why;
    const auto header = readPictureHeader(body, why);
    if (!header) return why;
    const std::string size = std::to_string(header->width) + " x " + std::to_string(header->height);
    if (header->width <= 0 || header->height <= 0) return "its header gives it no size (" + size + ")";
    if (header->width > limits_.side || header->height > limits_.side)
        return "it is " + size + " pixels, more than " + std::to_string(limits_.side) + " on a side";
    // Sides within the cap can still give too many pixels: 3000 x 2000 is 6,000,000, over the
    // default 4,194,304.
    const long long pixels = header->width * header->height;
    if (pixels > limits_.pixels) return "it is " + size + " pixels, more than " + std::to_string(limits_.pixels) + " in all";
    if (pixels_ + pixels > limits_.pixelsPerPage)
        return "the page's pictures would take more than " + std::to_string(limits_.pixelsPerPage) + " pixels";
    return "";
}

void PageImages::received(const std::string& address, bool done, int status, const std::string& body, const std::string& error) {
    --inFlight_;
    // The freed slot is refilled first, so a picture that fails below does not hold up the queue.
    startNext();
    std::string why = !done ? error : status >= 400 ? "HTTP status " + std::to_string(status) : refusal(body);
    if (why.empty()) {
        auto decoded = codec_.decodeBytes(body, why);
        // The decoded size is checked again, as it need not match the header.
        if (decoded && decoded->width > 0 && decoded->height > 0 &&
            static_cast<long long>(decoded->width) * decoded->height <= limits_.pixels) {
            pixels_ += static_cast<long long>(decoded->width) * decoded->height;
            Picture& p = pictures_[address];
            p.width = decoded->width;
            p.height = decoded->height;
            render::Texture texture = render::premultiplied(*decoded);
            // Frees the decoder's copy before resampling needs room for another texture.
            decoded.reset();
            const auto [w, h] = fitted(p.width, p.height, fitWidth_, fitHeight_);
            p.texture = w == p.width && h == p.height ? std::move(texture) : render::resampled(texture, w, h);
            if (arrived_) arrived_();
            return;
        }
        if (why.empty()) why = decoded ? "it is not the size its header says" : "it cannot be decoded";
    }
    cannotShow(address, why);
}

// Gives the original size even when the texture was shrunk, so shrinking does not change the
// layout.
std::optional<std::pair<int, int>> PageImages::sizeOf(const std::string& address) const {
    auto it = pictures_.find(address);
    if (it == pictures_.end() || !it->second.texture) return std::nullopt;
    return std::pair{it->second.width, it->second.height};
}

const render::Texture* PageImages::drawnAt(const std::string& address, int width, int height) {
    auto it = pictures_.find(address);
    if (it == pictures_.end() || !it->second.texture || width <= 0 || height <= 0) return nullptr;
    render::Texture& t = *it->second.texture;
    // Shrinks only when both sides are smaller; otherwise the texture is returned at the size it
    // has, which may differ from the one asked for.
    if (width < t.width && height < t.height) t = render::resampled(t, width, height);
    return &t;
}

// The size is also kept for pictures that arrive later. Those already here are fitted from their
// current texture, so a larger view does not bring back lost detail.
void PageImages::fitWithin(int width, int height) {
    fitWidth_ = width;
    fitHeight_ = height;
    for (auto& [address, p] : pictures_) {
        if (!p.texture) continue;
        const auto [w, h] = fitted(p.texture->width, p.texture->height, width, height);
        if (w != p.texture->width || h != p.texture->height) p.texture = render::resampled(*p.texture, w, h);
    }
}

}  // namespace platform::web
