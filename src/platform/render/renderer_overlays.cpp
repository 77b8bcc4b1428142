// What is drawn over every canvas: the tap effect's particles, and the
// in-app web views as framed panels showing the page's address.
#include <algorithm>
#include <cmath>

#include "platform/element.hpp"
#include "platform/particles.hpp"
#include "platform/render/compositor.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/shapes.hpp"
#include "platform/render/text_raster.hpp"
#include "platform/runtime.hpp"
#include "platform/web_view.hpp"

namespace platform::render {

void Renderer::drawParticles() {
    const Screen& screen = runtime_.screen();
    for (Scene* s : runtime_.scenes().all())
        s->forEachActive([&](Element& e) {
            auto* emitter = e.get<ParticleEmitter>();
            if (!emitter) return;
            for (const auto& p : emitter->particles()) {
                const float age = emitter->age(p);
                // A ring that spreads and fades over the particle's life.
                const int d = std::max(2, static_cast<int>(std::lround(2 * emitter->radius * (0.3f + 0.7f * age) * scale_)));
                const Texture* ring = cache_.get("particle:" + std::to_string(d), [&] {
                    return paintShape(Shape::ellipse, d, d, {255, 255, 255}, {255, 255, 255}, 0);
                });
                const Vec2 at = screen.toScreen({p.at.x, p.at.y});
                Color c = emitter->color;
                c.a *= 1.0f - age;
                composite(frame_, *ring, {static_cast<int>(at.x) - d / 2, static_cast<int>(at.y) - d / 2, d, d}, tintOf(c));
            }
        });
}

void Renderer::drawWebViews() {
    const Screen& screen = runtime_.screen();
    for (const WebView* view : WebView::all()) {
        if (!view->visible() || view->drawnByPage()) continue;
        const Screen::Area place = view->placeOn(screen);
        const IntRect panel{place.x, place.y, place.width, place.height};
        if (panel.empty()) continue;
        const int border = std::max(2, static_cast<int>(std::lround(4 * scale_)));
        fillRect(frame_, panel, {60, 70, 80, 255});
        fillRect(frame_, {panel.x + border, panel.y + border, panel.w - 2 * border, panel.h - 2 * border}, {250, 250, 250, 255});
        const int px = std::max(8, static_cast<int>(std::lround(22 * scale_)));
        const int width = std::max(1, panel.w - 4 * border);
        const std::string text = "ウェブページ\n" + view->url();
        const Texture* mask = cache_.get("webview:" + std::to_string(px) + ":" + std::to_string(width) + ":" + text,
                                         [&] { return rasterizeText(fonts_, text, px, width, Text::Align::left); });
        if (mask) composite(frame_, *mask, {panel.x + 2 * border, panel.y + 2 * border, mask->width, mask->height}, {40, 40, 40, 255});
    }
}

}  // namespace platform::render
