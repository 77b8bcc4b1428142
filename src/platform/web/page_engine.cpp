/*
 * Builds the engine whose two callbacks check a page's HTML and make an HtmlPage from it.
 */
#include "platform/web/page_engine.hpp"

#include "platform/runtime.hpp"
#include "platform/web/html_page.hpp"
#include "platform/web/page_limits.hpp"

namespace platform::web {

PageEngine makePageEngine(render::FontRasterizer& fonts, render::PictureCodec& pictures) {
    PageEngine engine;
    engine.refusal = [](const std::string& html) { return pageRefusal(html); };
    // The scale is worked out anew for each page: a screen 1080 wide gives 3.0, and with no
    // runtime it is 1.
    engine.make = [&fonts, &pictures](const std::string& html, const std::string& url, PageContext context) {
        // A phone's page is about 360 CSS pixels across the screen.
        const float cssPixel = Runtime::exists() ? Runtime::current().screen().width / 360.0f : 1.0f;
        return std::make_unique<HtmlPage>(fonts, pictures, html, url, cssPixel, std::move(context));
    };
    return engine;
}

}  // namespace platform::web
