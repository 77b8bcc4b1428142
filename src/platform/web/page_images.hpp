#pragma once
// The pictures of one page, fetched through the platform's HTTP client by
// their full address, each once, and decoded as they arrive. A picture
// that cannot be had is logged once and stays missing (the page lays out
// as if it had none).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/media.hpp"
#include "platform/render/surface.hpp"

namespace platform::web {

class PageImages {
public:
    // `arrived` is called when a picture came in (the page must be laid out again).
    PageImages(render::PictureCodec& codec, std::function<void()> arrived);
    ~PageImages();
    PageImages(const PageImages&) = delete;
    PageImages& operator=(const PageImages&) = delete;

    // Asks for the picture unless it was already asked for.
    void fetch(const std::string& address);
    // The picture, once it has arrived.
    const render::Texture* find(const std::string& address) const;

private:
    void received(const std::string& address, bool done, int status, const std::string& body, const std::string& error);

    render::PictureCodec& codec_;
    std::function<void()> arrived_;
    std::map<std::string, std::optional<render::Texture>> pictures_;  // none: asked for, not (or never) here
    std::shared_ptr<PageImages*> self_;
};

}  // namespace platform::web
