// The own-apps page as the title shows it (600 x 900 pixels): read, laid out
// and drawn once, what its arrival costs; and a headless frame with it on
// screen, drawn before, what every later frame costs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/backends/sdl/sdl_media.hpp"
#include "platform/log.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime.hpp"
#include "platform/web/html_page.hpp"
#include "platform/web/page_engine.hpp"
#include "platform/web_view.hpp"

namespace {

std::string ownAppsPage() {
    std::ifstream in(std::filesystem::path(TRELM_CONTENT_DIR) / "server/web/oneapp.html");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

platform::sdl::SdlFonts& fonts() {
    static platform::sdl::SdlFonts f;
    return f;
}
platform::sdl::SdlPictureCodec& pictures() {
    static platform::sdl::SdlPictureCodec c;
    return c;
}

void BM_WebPage_ArrivesLaidOutAndDrawn(benchmark::State& state) {
    const std::string html = ownAppsPage();
    for (auto _ : state) {
        platform::web::HtmlPage page(fonts(), pictures(), html, "http://bench.test/webview/ourapp/oneapp.php", 640 / 360.0f, {});
        page.layout(600, 900);
        benchmark::DoNotOptimize(page.drawn().data.data());
    }
}
BENCHMARK(BM_WebPage_ArrivesLaidOutAndDrawn)->Unit(benchmark::kMillisecond);

void BM_WebPage_FrameWithThePageShown(benchmark::State& state) {
    platform::log::setEcho(false);
    platform::Runtime runtime({{}, {}, {}, platform::FrameClock::Mode::virtual_time});
    platform::render::Renderer renderer(runtime, pictures(), fonts());
    platform::WebView::setPageEngine(platform::web::makePageEngine(fonts(), pictures()));
    platform::WebView view;
    view.load("http://bench.test/oneapp.php");  // no network: the error page, drawn the same way
    view.setMargins({20, 200, 20, 284});
    view.setVisible(true);
    renderer.draw();
    for (auto _ : state) benchmark::DoNotOptimize(renderer.draw().pixels.data());
    platform::WebView::setPageEngine({});
}
BENCHMARK(BM_WebPage_FrameWithThePageShown)->Unit(benchmark::kMicrosecond);

}  // namespace
