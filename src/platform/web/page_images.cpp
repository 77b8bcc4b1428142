/*
 * Keeps a page's pictures in a map from address to optional texture, where an empty entry means
 * asked for but not here. fetch adds the entry and starts the request, received fills it after
 * decoding and then calls arrived_, and find reads it. A failed answer is logged and leaves the
 * entry empty, so the address is not requested again.
 */
#include "platform/web/page_images.hpp"

#include "platform/log.hpp"
#include "platform/runtime.hpp"

namespace platform::web {

PageImages::PageImages(render::PictureCodec& codec, std::function<void()> arrived)
    : codec_(codec), arrived_(std::move(arrived)), self_(std::make_shared<PageImages*>(this)) {}

PageImages::~PageImages() { *self_ = nullptr; }

void PageImages::fetch(const std::string& address) {
    if (address.empty() || pictures_.contains(address)) return;
    // Entered before the request goes out, so a second fetch of this address returns above while
    // the first is under way.
    pictures_[address];
    if (!Runtime::exists()) return;
    std::weak_ptr<PageImages*> self = self_;
    Runtime::current().http().get(address, [self, address](const HttpResponse& r) {
        if (auto images = self.lock(); images && *images) (*images)->received(address, r.done, r.status, r.body, r.error);
    });
}

void PageImages::received(const std::string& address, bool done, int status, const std::string& body, const std::string& error) {
    std::string why = !done ? error : status >= 400 ? "HTTP status " + std::to_string(status) : "";
    if (why.empty()) {
        if (auto decoded = codec_.decodeBytes(body, why); decoded && decoded->width > 0 && decoded->height > 0) {
            pictures_[address] = render::premultiplied(*decoded);
            if (arrived_) arrived_();
            return;
        }
        if (why.empty()) why = "it is empty";
    }
    log::error("web view: cannot show the picture " + address + ": " + why);
}

const render::Texture* PageImages::find(const std::string& address) const {
    auto it = pictures_.find(address);
    return it != pictures_.end() && it->second ? &*it->second : nullptr;
}

}  // namespace platform::web
