/*
 * Shows web views as iframes over the canvas. Each IframePage owns one frame in the page's script,
 * created and removed with the object and known on both sides by its id. placeIframes sends the
 * visible views' rectangles to the script, and deliverIframeLinks brings clicked links back, using
 * viewOf to get from a frame's id to its view.
 */
#include "platform/backends/web/web_iframes.hpp"

#include <emscripten.h>

#include <string>

#include "platform/backends/web/page_text.hpp"
#include "platform/render/surface.hpp"
#include "platform/runtime.hpp"
#include "platform/screen.hpp"

namespace platform::web {
namespace {

// The frames are kept by id in trelmPage.views (trelm-page.js).
// clang-format off
EM_JS(void, trelm_view_create, (int id, const char* html, const char* url), {
    trelmPage.views.create(id, UTF8ToString(html), UTF8ToString(url));
});
EM_JS(void, trelm_view_remove, (int id), { trelmPage.views.remove(id); });
// Between begin and end, the frames placed are shown there; every other one is hidden.
EM_JS(void, trelm_view_begin_placing, (), { trelmPage.views.beginPlacing(); });
EM_JS(void, trelm_view_place, (int id, int x, int y, int w, int h), { trelmPage.views.place(id, x, y, w, h); });
EM_JS(void, trelm_view_end_placing, (), { trelmPage.views.endPlacing(); });
// What lies at a point: "ID\nID\n...\tLINK" (ids innermost first).
EM_JS(char*, trelm_view_hit, (int id, int x, int y), {
    return allocateUTF8(trelmPage.views.hit(id, x, y));
});
EM_JS(int, trelm_view_box, (int id, const char* element, int* out), {
    var box = trelmPage.views.box(id, UTF8ToString(element));
    if (!box) return 0;
    for (var i = 0; i < 4; ++i) HEAP32[(out >> 2) + i] = box[i];
    return 1;
});
// The next link clicked in a frame: its frame's id, the link into *link; 0 when none.
EM_JS(int, trelm_view_next_link, (char** link), {
    var next = trelmPage.views.clicked.shift();
    if (!next) return 0;
    HEAPU32[link >> 2] = allocateUTF8(next[1]);
    return next[0];
});
// clang-format on

class IframePage final : public WebPage {
public:
    // Ids start at 1 and count up, since 0 means that no link is waiting in trelm_view_next_link.
    // A page made later thus never answers to an earlier frame's clicks.
    IframePage(const std::string& html, const std::string& url) : id_(next_++) { trelm_view_create(id_, html.c_str(), url.c_str()); }
    ~IframePage() override { trelm_view_remove(id_); }
    // A copy would share the id, and the first of the two destroyed would remove the other's
    // frame.
    IframePage(const IframePage&) = delete;
    IframePage& operator=(const IframePage&) = delete;

    int id() const { return id_; }

    // The browser lays out the HTML itself inside the rectangle that placeIframes gives the frame.
    void layout(int, int) override {}

    Hit hitAt(int x, int y) override {
        const std::string text = takeText(trelm_view_hit(id_, x, y));
        Hit hit;
        // For "play\nmenu\n\tshop" the link is "shop" and the ids are "play" and "menu". Without a
        // tab the link is empty and the whole text is read as ids.
        const std::size_t tab = text.find('\t');
        hit.link = tab == std::string::npos ? std::string() : text.substr(tab + 1);
        const std::string ids = text.substr(0, tab);
        for (std::size_t at = 0; at < ids.size();) {
            std::size_t end = ids.find('\n', at);
            if (end == std::string::npos) end = ids.size();
            // Empty pieces are skipped, so a doubled line break adds no id.
            if (end > at) hit.ids.push_back(ids.substr(at, end - at));
            at = end + 1;
        }
        return hit;
    }

    std::optional<ViewRect> boxOf(const std::string& id) override {
        int box[4];
        // The script fills box only when it finds the element, so the values are read only after a
        // non-zero answer.
        if (!trelm_view_box(id_, id.c_str(), box)) return std::nullopt;
        return ViewRect{box[0], box[1], box[2], box[3]};
    }

    // The frame shows the page; the canvas draws nothing under it.
    const render::Texture& drawn() override { return nothing_; }

private:
    static inline int next_ = 1;
    int id_;
    render::Texture nothing_;
};

// The view whose page is the frame with that id.
WebView* viewOf(int frame) {
    const Screen& screen = Runtime::current().screen();
    for (WebView* view : WebView::all())
        if (auto* page = dynamic_cast<IframePage*>(view->page(screen)); page && page->id() == frame) return view;
    // No view shows that frame now, for instance when its page was replaced after the click was
    // queued.
    return nullptr;
}

}  // namespace

PageEngine makeIframePageEngine() {
    PageEngine engine;
    engine.make = [](const std::string& html, const std::string& url, PageContext) -> std::unique_ptr<WebPage> {
        return std::make_unique<IframePage>(html, url);
    };
    return engine;
}

void placeIframes(const Screen& screen) {
    trelm_view_begin_placing();
    for (WebView* view : WebView::all()) {
        // A view skipped here is not placed in this round, and that is what hides its frame when
        // the placing ends.
        if (!view->visible()) continue;
        if (auto* page = dynamic_cast<IframePage*>(view->page(screen))) {
            const ViewRect r = view->rect(screen);
            trelm_view_place(page->id(), r.x, r.y, r.w, r.h);
        }
    }
    trelm_view_end_placing();
}

void deliverIframeLinks() {
    char* link = nullptr;
    // Each link leaves the script's queue before it is followed, so a view that replaces its page
    // meanwhile does not disturb the loop.
    while (int frame = trelm_view_next_link(&link)) {
        const std::string followed = takeText(link);
        // takeText has freed the text, so the pointer must not be kept for the next round.
        link = nullptr;
        // A click whose view is gone is dropped.
        if (WebView* view = viewOf(frame)) view->follow(followed);
    }
}

}  // namespace platform::web
