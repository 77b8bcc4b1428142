/*
 * Turns the state that decides a frame's pixels into one byte string, which the frame loop
 * compares with that of the frame last presented. Writer appends raw values in a fixed order, with
 * a letter tag before most kinds of entry. Whatever starts to affect drawing has to be written
 * here too, or a change in it would leave the old frame in the window.
 */
#include "platform/render/frame_signature.hpp"

#include <type_traits>

#include "platform/element.hpp"
#include "platform/graphics.hpp"
#include "platform/particles.hpp"
#include "platform/runtime.hpp"
#include "platform/web_view.hpp"

namespace platform::render {
namespace {

class Writer {
public:
    explicit Writer(std::string& out) : out_(out) { out_.clear(); }

    template <class T>
    Writer& operator<<(const T& value) {
        // Raw bytes only mean something for plain values; a type that owns memory would write its
        // pointers, not its contents.
        static_assert(std::is_trivially_copyable_v<T>);
        out_.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    // Its length first, so that neighbouring texts cannot run into each other.
    Writer& operator<<(const std::string& text) {
        *this << text.size();
        out_.append(text);
        return *this;
    }

private:
    std::string& out_;
};

void describe(Writer& w, const Image& image) {
    const Placeholder& p = image.placeholder;
    // A picture without a file is drawn from its element's name.
    w << 'i' << image.sprite.path << p.shape << p.caption << p.fill.has_value() << p.fill.value_or(Color{})
      << image.element().name();
}

void describe(Writer& w, const Text& text) { w << 't' << text.text << text.fontSize << text.align; }

}  // namespace

void describeFrame(Runtime& runtime, std::vector<DrawItem>& scratch, std::string& out) {
    Writer w(out);
    const Screen& screen = runtime.screen();
    w << screen.width << screen.height << runtime.redrawRequests();
    // Fills scratch for the loop below. The count written is where the web views cut the list, so
    // an item moving from under them to over them changes the signature.
    w << collectDrawList(runtime.scenes(), screen, scratch);
    for (const DrawItem& item : scratch) {
        w << item.world << item.graphic->color;
        if (auto* image = dynamic_cast<const Image*>(item.graphic)) describe(w, *image);
        else if (auto* text = dynamic_cast<const Text*>(item.graphic)) describe(w, *text);
    }
    for (Scene* s : runtime.scenes().all())
        s->forEachActive([&](Element& e) {
            auto* emitter = e.get<ParticleEmitter>();
            if (!emitter) return;
            for (const auto& p : emitter->particles()) w << 'p' << p.at << emitter->age(p) << emitter->radius << emitter->color;
        });
    // What a page shows moves the views' revision (a page or a picture arrived).
    w << 'w' << WebView::revision();
    for (const WebView* view : WebView::all()) {
        w << 'w' << view->visible() << view->url();
        // A hidden view's rectangle affects no pixel, so moving it causes no redraw.
        if (view->visible()) w << view->rect(screen);
    }
}

}  // namespace platform::render
