// What is drawn over every canvas: the tap effect's particles, and the
// in-app web views showing their pages.
#include <algorithm>
#include <cmath>

#include "platform/element.hpp"
#include "platform/particles.hpp"
#include "platform/render/compositor.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/shapes.hpp"
#include "platform/runtime.hpp"
#include "platform/web_view.hpp"

namespace platform::render {

void Renderer::drawParticles() {
    for (Scene* s : runtime_.scenes().all())
        s->forEachActive([&](Element& e) {
            auto* emitter = e.get<ParticleEmitter>();
            if (!emitter) return;
            for (const auto& p : emitter->particles()) {
                const float age = emitter->age(p);
                // A disc that spreads and fades over the particle's life; its
                // dark rim shows it on a light page too.
                const int d = std::max(2, static_cast<int>(std::lround(2 * emitter->radius * (0.3f + 0.7f * age) * scale_)));
                const Texture* disc = cache_.get("particle:" + std::to_string(d), [&] {
                    return paintShape(Shape::ellipse, d, d, {255, 255, 255}, {60, 60, 60}, std::max(1.5f, d / 8.0f));
                });
                const Vec2 at = screen_.toScreen({p.at.x, p.at.y});
                Color c = emitter->color;
                c.a *= 1.0f - age;
                composite(frame_, *disc, {static_cast<int>(at.x) - d / 2, static_cast<int>(at.y) - d / 2, d, d}, tintOf(c));
            }
        });
}

void Renderer::drawWebViews() {
    for (WebView* view : WebView::all()) {
        if (!view->visible()) continue;
        const ViewRect r = view->rect(screen_);
        if (r.empty()) continue;
        const IntRect panel{r.x, r.y, r.w, r.h};
        // A page still loading (or with no page engine) is a blank panel, as a browser shows it.
        if (WebPage* page = view->page(screen_)) composite(frame_, page->drawn(), panel, {});
        else fillRect(frame_, panel, {255, 255, 255, 255});
    }
}

}  // namespace platform::render
