#pragma once
// A page laid out and drawn by litehtml: HTML and CSS (blocks, inline
// text, tables, floats, borders and backgrounds with rounded corners,
// pictures; no script, no flexible boxes, no gradients), in the game's
// Japanese font, painted into a texture the size of its web view.
// Japanese text breaks between characters as the game's own texts do. The
// page does not scroll: what does not fit the view is cut off. Stylesheets
// of other files are not fetched; a page keeps its style in its own <style>
// elements. A page's HTML is the engine's to check before it makes one
// (see page_limits.hpp); every text run is drawn clipped to the view.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <litehtml.h>

#include "platform/render/media.hpp"
#include "platform/render/surface.hpp"
#include "platform/web/page_images.hpp"
#include "platform/web_view.hpp"

namespace platform::web {

class HtmlPage : public WebPage, private litehtml::document_container {
public:
    // `cssPixel`: screen pixels to a CSS pixel, which scales the default font size.
    HtmlPage(render::FontRasterizer& fonts, render::PictureCodec& pictures, const std::string& html, std::string url,
             float cssPixel, PageContext context);
    ~HtmlPage();

    void layout(int width, int height) override;
    std::optional<std::string> refusal() const override { return refusal_; }
    Hit hitAt(int x, int y) override;
    std::optional<ViewRect> boxOf(const std::string& id) override;
    const render::Texture& drawn() override;

private:
    struct Font {
        int size;
        bool bold;
        bool underline;
        int ascent;
    };
    const Font& font(litehtml::uint_ptr handle) const { return fonts_[handle - 1]; }
    std::string resolve(const char* src, const char* baseurl) const;

    litehtml::uint_ptr create_font(const char* faceName, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr) override {}
    int text_width(const char* text, litehtml::uint_ptr hFont) override;
    void draw_text(litehtml::uint_ptr hdc, const char* text, litehtml::uint_ptr hFont, litehtml::web_color color,
                   const litehtml::position& pos) override;
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const char* get_default_font_name() const override { return "sans-serif"; }
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const char* src, const char* baseurl, bool redraw_on_ready) override;
    void get_image_size(const char* src, const char* baseurl, litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos,
                      bool root) override;
    void set_caption(const char*) override {}
    void set_base_url(const char* base_url) override;
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(const char*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override {
        return nullptr;
    }
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;
    void split_text(const char* text, const std::function<void(const char*)>& on_word,
                    const std::function<void(const char*)>& on_space) override;

    render::FontRasterizer& rasterizer_;
    std::string html_;
    std::string url_;
    std::string base_;
    float cssPixel_;
    std::function<void()> changed_;
    PageImages images_;
    std::vector<Font> fonts_;
    std::shared_ptr<litehtml::document> doc_;
    int width_{0};
    int height_{0};
    std::optional<std::string> refusal_;
    bool laidOut_{false};
    bool painted_{false};
    render::Texture texture_;
};

}  // namespace platform::web
