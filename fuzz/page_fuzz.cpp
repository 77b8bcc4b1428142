// A web view's page from any server: the input is the page's HTML and,
// after a line "--picture--", the bytes every picture it asks for is
// answered with. The page is checked, laid out, drawn and tapped as a
// shown view does it. It must never crash, read out of bounds or leak,
// and must stay within the fuzzer's time and memory limits.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backends/sdl/sdl_media.hpp"
#include "platform/http.hpp"
#include "platform/log.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime.hpp"
#include "platform/web/page_engine.hpp"
#include "platform/web_view.hpp"

namespace {

constexpr const char* pageAddress = "http://pages.test/page.html";

// Answers the page's address with the page, and every other one with the picture.
class InputServer : public platform::HttpTransport {
public:
    std::string page, picture;

    void start(const std::string& url, double, std::size_t, Finished finished) override {
        pending_.push_back({url, std::move(finished)});
    }
    void pump(double) override {
        auto now = std::move(pending_);
        pending_.clear();
        for (auto& [url, finished] : now) finished({true, 200, url == pageAddress ? page : picture, {}});
    }
    std::size_t inFlight() const override { return pending_.size(); }

private:
    std::vector<std::pair<std::string, Finished>> pending_;
};

struct World {
    platform::sdl::SdlFonts fonts;
    platform::sdl::SdlPictureCodec pictures;
    platform::Runtime rt{{{}, {}, {640, 1384}, platform::FrameClock::Mode::virtual_time}};
    platform::render::Renderer renderer{rt, pictures, fonts};
    InputServer* server{nullptr};

    World() {
        auto transport = std::make_unique<InputServer>();
        server = transport.get();
        rt.http().setTransport(std::move(transport));
        platform::WebView::setPageEngine(platform::web::makePageEngine(fonts, pictures));
        platform::WebView::setGameOrigins({"http://pages.test/"});
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World* world = [] {
        platform::log::setEcho(false);
        return new World;
    }();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find("\n--picture--\n");
    world->server->page = std::string(input.substr(0, cut));
    world->server->picture = cut == std::string_view::npos ? "" : std::string(input.substr(cut + 13));

    platform::WebView view;
    view.setMargins({20, 200, 20, 284});
    view.setVisible(true);
    view.load(pageAddress);
    for (int i = 0; i < 4; ++i) world->rt.runFrame();
    world->renderer.draw();
    // Taps where links may lie: each may follow one, post a message or hand an address over.
    for (int y = 220; y < 1100; y += 220) (void)view.tap(world->rt.screen(), 320, y);
    for (int i = 0; i < 3; ++i) world->rt.runFrame();
    world->renderer.draw();
    platform::log::clear();
    return 0;
}
