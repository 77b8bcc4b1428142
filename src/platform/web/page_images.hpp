#pragma once
// The pictures of one page, fetched through the platform's HTTP client by
// their full address, each once, and decoded as they arrive. A picture
// that cannot be had is logged once and stays missing (the page lays out
// as if it had none).
//
// A page's pictures are outside input, so each is bounded: only addresses
// the page may fetch from are asked for, a few at once and a set number a
// page (the rest stay empty boxes); a picture is decoded only when its
// header says PNG or JPEG of a size within the caps, and what is kept is
// one texture, no larger than the size it is drawn at (or the view).
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/media.hpp"
#include "platform/render/surface.hpp"

namespace platform::web {

struct PictureLimits {
    int perPage{32};                  // pictures asked for; later ones are not
    int atOnce{4};                    // fetches in flight
    long long side{4096};             // pixels on either side
    long long pixels{2048LL * 2048};  // of one picture
    long long pixelsPerPage{4096LL * 2048};
};

class PageImages {
public:
    // `mayFetch` says which addresses the page may fetch from; `arrived` is
    // called when a picture came in (the page must be laid out again).
    PageImages(render::PictureCodec& codec, std::function<bool(const std::string&)> mayFetch, std::function<void()> arrived,
               PictureLimits limits = {});
    ~PageImages();
    PageImages(const PageImages&) = delete;
    PageImages& operator=(const PageImages&) = delete;

    // Asks for the picture unless it was already asked for.
    void fetch(const std::string& address);
    // The picture's own size, once it has arrived.
    std::optional<std::pair<int, int>> sizeOf(const std::string& address) const;
    // The picture as drawn at that size, once it has arrived. The texture
    // kept is made that size when it is larger, and never grows again.
    const render::Texture* drawnAt(const std::string& address, int width, int height);
    // Keeps no texture larger than that (the view's size).
    void fitWithin(int width, int height);

private:
    struct Picture {
        int width{0}, height{0};  // its own size
        std::optional<render::Texture> texture;
    };
    void startNext();
    void received(const std::string& address, bool done, int status, const std::string& body, const std::string& error);
    std::string refusal(const std::string& body);

    render::PictureCodec& codec_;
    std::function<bool(const std::string&)> mayFetch_;
    std::function<void()> arrived_;
    PictureLimits limits_;
    std::map<std::string, Picture> pictures_;  // every one asked for; no texture: not (or never) here
    std::deque<std::string> waiting_;
    int inFlight_{0};
    long long pixels_{0};  // of the pictures decoded so far
    bool toldOfMore_{false};
    int fitWidth_{0}, fitHeight_{0};
    std::shared_ptr<PageImages*> self_;
};

}  // namespace platform::web
