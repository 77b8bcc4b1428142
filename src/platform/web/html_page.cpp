/*
 * Turns an HTML string into a texture, using litehtml to read, style and lay out the page and
 * serving as the container it calls back for fonts, text widths, pictures and painting. Work
 * starts with layout(), which creates the document; until then, or when the page is refused, doc_
 * is null and hitAt() and boxOf() answer with nothing. drawn() paints the laid-out document into a
 * surface and keeps the result until painted_ is cleared. A picture that arrives clears laidOut_
 * and painted_ and tells the owner, so the next layout() and drawn() take in its size.
 */
#include "platform/web/html_page.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/render/compositor.hpp"
#include "platform/render/text_layout.hpp"
#include "platform/render/utf8.hpp"
#include "platform/web/default_style.hpp"
#include "platform/web/page_paint.hpp"
#include "platform/web_address.hpp"

namespace platform::web {
namespace {

// The default stylesheet is parsed once, on first use, and shared by every page. Being static, the
// context outlasts the call that created a document with it.
litehtml::context& context() {
    static litehtml::context c = [] {
        litehtml::context made;
        made.load_master_stylesheet(defaultStyle);
        return made;
    }();
    return c;
}

// The library passes its drawing handle through untouched: it is the address of the local surface
// in drawn(), valid only while that draw call runs.
render::Surface& surfaceOf(litehtml::uint_ptr hdc) { return *reinterpret_cast<render::Surface*>(hdc); }
render::Tint tintOf(litehtml::web_color c) { return {c.red, c.green, c.blue, c.alpha}; }
render::IntRect rectOf(const litehtml::position& p) { return {p.x, p.y, p.width, p.height}; }
CornerRadii radiiOf(const litehtml::border_radiuses& r) {
    return {r.top_left_x,     r.top_left_y,     r.top_right_x,   r.top_right_y,
            r.bottom_right_x, r.bottom_right_y, r.bottom_left_x, r.bottom_left_y};
}

// The most characters of one text run drawn: more than any view shows in a line.
constexpr int maxDrawnCharacters = 4096;
// A UTF-8 character takes at most 4 bytes, so a text longer than 4 * 4096 = 16384 bytes certainly
// holds more than 4096 characters.
constexpr std::size_t maxDrawnBytes = 4 * maxDrawnCharacters;

// Table boxes inside one another: the library lays each table out again for
// every table around it (about twice the time for each more).
constexpr int maxNestedTables = 8;

// Cells count as well as tables, so each table placed in another's cell adds two: four such tables
// with their cells make 8 boxes and pass, and a fifth table makes 9 and is refused.
bool isTableBox(litehtml::style_display d) {
    return d == litehtml::display_table || d == litehtml::display_inline_table || d == litehtml::display_table_cell;
}

// Why the tree, as styled, nests too many table boxes, or none (walked without recursion).
std::optional<std::string> tableRefusal(const litehtml::element::ptr& root) {
    // Each entry pairs an element with the number of table boxes above it. The count follows one
    // path down the tree, so any number of tables side by side is accepted.
    std::vector<std::pair<litehtml::element*, int>> pending{{root.get(), 0}};
    while (!pending.empty()) {
        auto [el, tables] = pending.back();
        pending.pop_back();
        // The count rises only when the element is itself a table box, and its children then
        // inherit the raised number.
        if (isTableBox(el->get_display()) && ++tables > maxNestedTables)
            return "its style nests tables or table cells more than " + std::to_string(maxNestedTables) + " deep";
        for (std::size_t k = 0; k < el->get_children_count(); ++k) pending.emplace_back(el->get_child(static_cast<int>(k)).get(), tables);
    }
    return std::nullopt;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

}  // namespace

// Nothing is read here, as the view's size is not known yet. The HTML text is kept because
// layout() reads it again for each new size.
HtmlPage::HtmlPage(render::FontRasterizer& fonts, render::PictureCodec& pictures, const std::string& html, std::string url,
                   float cssPixel, PageContext context)
    : rasterizer_(fonts),
      html_(html),
      url_(std::move(url)),
      base_(url_),
      cssPixel_(cssPixel),
      changed_(std::move(context.changed)),
      images_(pictures, std::move(context.mayFetch), [this] {
          // A picture's size moves what follows it: lay out again.
          laidOut_ = painted_ = false;
          if (changed_) changed_();
      }) {}

// The library hands its fonts back to the container when a document dies, so the document goes
// first, while all the other members still exist.
HtmlPage::~HtmlPage() { doc_.reset(); }

// Does the least that is needed: nothing when the size is the same and the layout stands, only a
// new render when a picture has arrived, and a full reading when the size changes or there is no
// document.
void HtmlPage::layout(int width, int height) {
    if (laidOut_ && width == width_ && height == height_) return;
    // Lengths relative to the view (vw, vh) and fonts are fixed as the
    // document is read: a new size reads it again.
    if (!doc_ || width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        // Comes before the document is created, since reading it can already ask for pictures
        // through load_image().
        images_.fitWithin(width, height);
        // The old document's font handles refer to entries of fonts_, so it has to go before the
        // list is emptied and numbering starts again.
        doc_.reset();
        fonts_.clear();
        doc_ = litehtml::document::createFromUTF8(html_.c_str(), this, &context());
        // Checked after styling, which decides what is a table box, but before render(), where
        // nested tables cost their time. The assignment also clears the refusal of an earlier
        // reading when this one passes.
        if ((refusal_ = tableRefusal(doc_->root()))) doc_.reset();
    }
    if (!doc_) return;
    doc_->render(width);
    laidOut_ = true;
    painted_ = false;
}

// Walks from the innermost element at the point out to the root, so ids are listed innermost first
// and the nearest link wins. The link is the href as written, not resolved against the base
// address.
WebPage::Hit HtmlPage::hitAt(int x, int y) {
    Hit hit;
    if (!doc_) return hit;
    for (auto el = doc_->root()->get_element_by_point(x, y, x, y); el; el = el->parent()) {
        if (const char* id = el->get_attr("id"); id && *id) hit.ids.emplace_back(id);
        const char* tag = el->get_tagName();
        const char* href = el->get_attr("href");
        if (hit.link.empty() && tag && litehtml::t_strcasecmp(tag, "a") == 0 && href && *href) hit.link = href;
    }
    return hit;
}

std::optional<ViewRect> HtmlPage::boxOf(const std::string& id) {
    // The id is pasted into a CSS selector, where other characters could change its meaning: "a.b"
    // would ask for id a with class b.
    const bool plain = !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
    if (!plain || !doc_) return std::nullopt;
    auto el = doc_->root()->select_one("#" + id);
    if (!el) return std::nullopt;
    // The placement is the content's box; taps and looks take the border's.
    const litehtml::position p = el->get_placement();
    // The content margins add up margin, border and padding, so taking the margin off leaves
    // border and padding. With margin 10, border 2 and padding 5 that is 17 - 10 = 7 a side:
    // content at x 50, 100 wide, gives a box at 43, 114 wide.
    const int left = el->content_margins_left() - el->margin_left(), right = el->content_margins_right() - el->margin_right();
    const int top = el->content_margins_top() - el->margin_top(), bottom = el->content_margins_bottom() - el->margin_bottom();
    return ViewRect{p.x - left, p.y - top, p.width + left + right, p.height + top + bottom};
}

// The reference is to a member that the next repaint overwrites. Without a document the texture is
// returned as it stands.
const render::Texture& HtmlPage::drawn() {
    if (!painted_ && doc_) {
        render::Surface frame;
        // Starts opaque white, for pages that paint no background, and at least one pixel each way
        // even when the view is empty.
        frame.reset(std::max(1, width_), std::max(1, height_), {255, 255, 255, 255});
        const litehtml::position clip(0, 0, width_, height_);
        doc_->draw(reinterpret_cast<litehtml::uint_ptr>(&frame), 0, 0, &clip);
        texture_ = render::premultiplied(frame);
        painted_ = true;
    }
    return texture_;
}

// A base address passed by the library wins over the page's own. Fetching, measuring and drawing a
// picture all resolve through here, so they ask for it under the same address.
std::string HtmlPage::resolve(const char* src, const char* baseurl) const {
    return resolveLink(baseurl && *baseurl ? std::string(baseurl) : base_, src ? src : "");
}

// The family and the italic style are ignored, as one rasterizer draws all text; weights from 600
// up count as bold. At size 16 the ascent is 16 * 0.88 = 14.08, rounded to 14, and the descent is
// what remains of the line height.
litehtml::uint_ptr HtmlPage::create_font(const char*, int size, int weight, litehtml::font_style, unsigned int decoration,
                                         litehtml::font_metrics* fm) {
    size = std::clamp(size, 1, 512);
    // The Japanese font's ascent is about 0.88 of its size.
    const Font f{size, weight >= 600, (decoration & litehtml::font_decoration_underline) != 0,
                 static_cast<int>(std::lround(size * 0.88))};
    if (fm) {
        fm->height = rasterizer_.lineHeight(size);
        fm->ascent = f.ascent;
        fm->descent = std::max(0, fm->height - f.ascent);
        fm->x_height = size / 2;
        fm->draw_spaces = false;
    }
    fonts_.push_back(f);
    // The handle is the position in the list plus one, so the first font gets 1 and no handle is
    // 0.
    return fonts_.size();
}

int HtmlPage::text_width(const char* text, litehtml::uint_ptr hFont) {
    const Font& f = font(hFont);
    // The extra pixel makes room for the second, shifted pass that draw_text() uses for bold; the
    // two must agree or bold words would overrun their boxes.
    return rasterizer_.measure(text, f.size) + (f.bold ? 1 : 0);
}

void HtmlPage::draw_text(litehtml::uint_ptr hdc, const char* text, litehtml::uint_ptr hFont, litehtml::web_color color,
                         const litehtml::position& pos) {
    const Font& f = font(hFont);
    render::Surface& frame = surfaceOf(hdc);
    const int h = rasterizer_.lineHeight(f.size);
    const int top = std::max(pos.y, 0), bottom = std::min(pos.y + h, frame.height);
    if (h <= 0 || top >= bottom || pos.x >= frame.width) return;
    // Only the characters that reach into the view are drawn, into a mask no
    // larger than the part of the view the run crosses: a run may be far
    // wider than the view (one long word).
    std::string_view shown(text);
    // Measuring a very long text whole would be wasteful, so its right edge is simply put far
    // enough out that the test below always sends it through the character walk.
    int left = pos.x, right = pos.x + (shown.size() <= maxDrawnBytes ? text_width(text, hFont) : frame.width + 1);
    if (left < 0 || right > frame.width) {
        const std::string_view all = shown;
        std::size_t from = 0, to = 0;
        int x = pos.x;
        // The limit also counts characters left of the view, so the work stays bounded wherever
        // the run starts.
        for (int counted = 0; to < all.size() && x < frame.width && counted < maxDrawnCharacters; ++counted) {
            const std::size_t n = render::utf8Length(all, to);
            x += rasterizer_.measure(all.substr(to, n), f.size);
            to += n;
            // With x at -25 and characters 10 wide, the first two end at -15 and -5 and are
            // skipped; the third ends at 5, so drawing starts with it at left = -5.
            if (x <= 0) from = to, left = x;  // still left of the view
        }
        shown = all.substr(from, to - from);
        right = x + (f.bold ? 1 : 0);
    }
    const int maskLeft = std::max(left, 0), maskRight = std::min(right, frame.width);
    if (shown.empty() || maskLeft >= maskRight) return;
    render::Texture mask(render::Texture::Kind::mask, maskRight - maskLeft, bottom - top);
    // The offsets are zero or negative: a run starting at -5 is drawn at -5 in a mask that begins
    // at the view's edge, which cuts off the hidden part.
    rasterizer_.drawLine(shown, f.size, mask, left - maskLeft, pos.y - top);
    if (f.bold) rasterizer_.drawLine(shown, f.size, mask, left - maskLeft + 1, pos.y - top);  // a second pass a pixel on thickens the strokes
    mask.measureRows();
    render::composite(frame, mask, {maskLeft, top, mask.width, mask.height}, tintOf(color));
    // The line is one pixel thick up to size 27 and two from size 28.
    if (f.underline) render::fillRect(frame, {left, pos.y + f.ascent + 1, right - left, std::max(1, f.size / 14)}, tintOf(color));
}

// 72 points and 96 CSS pixels both make an inch: 12 pt is 16 CSS pixels, or 32 here when cssPixel_
// is 2.
int HtmlPage::pt_to_px(int pt) const { return static_cast<int>(std::lround(pt * 96.0 / 72.0 * cssPixel_)); }

int HtmlPage::get_default_font_size() const { return std::max(1, static_cast<int>(std::lround(16 * cssPixel_))); }

void HtmlPage::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) {
    const render::IntRect box = rectOf(marker.pos);
    // Half the width as the radius of every corner turns a square marker box into a disc.
    const int r = box.w / 2;
    render::Surface& frame = surfaceOf(hdc);
    fillRounded(frame, box, {r, r, r, r, r, r, r, r}, tintOf(marker.color), {0, 0, frame.width, frame.height});
}

void HtmlPage::load_image(const char* src, const char* baseurl, bool) { images_.fetch(resolve(src, baseurl)); }

// A picture of unknown size takes no room; its arrival triggers the new layout that gives it some.
void HtmlPage::get_image_size(const char* src, const char* baseurl, litehtml::size& sz) {
    const auto size = images_.sizeOf(resolve(src, baseurl));
    sz.width = size ? size->first : 0;
    sz.height = size ? size->second : 0;
}

// The library paints img elements through this call as well as CSS backgrounds. The colour goes
// down first so that the picture lies over it.
void HtmlPage::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) {
    render::Surface& frame = surfaceOf(hdc);
    const render::IntRect clip = rectOf(bg.clip_box);
    if (bg.color.alpha > 0) fillRounded(frame, rectOf(bg.border_box), radiiOf(bg.border_radius), tintOf(bg.color), clip);
    if (bg.image.empty()) return;
    if (const render::Texture* t =
            images_.drawnAt(resolve(bg.image.c_str(), bg.baseurl.c_str()), bg.image_size.width, bg.image_size.height))
        render::composite(frame, *t, {bg.position_x, bg.position_y, bg.image_size.width, bg.image_size.height}, {});
}

void HtmlPage::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& b, const litehtml::position& p, bool) {
    render::Surface& frame = surfaceOf(hdc);
    auto shown = [](const litehtml::border& edge) {
        // The styles none and hidden come first in the library's list, so this leaves them out;
        // every other style is drawn as a solid line.
        return edge.width > 0 && edge.style > litehtml::border_style_hidden && edge.color.alpha > 0;
    };
    auto same = [](const litehtml::border& x, const litehtml::border& y) {
        return x.width == y.width && x.style == y.style && x.color.red == y.color.red && x.color.green == y.color.green &&
               x.color.blue == y.color.blue && x.color.alpha == y.color.alpha;
    };
    const CornerRadii radii = radiiOf(b.radius);
    // One border all round, with rounded corners: a ring.
    if (!radii.none() && shown(b.top) && same(b.top, b.bottom) && same(b.top, b.left) && same(b.top, b.right))
        return strokeRounded(frame, rectOf(p), radii, b.top.width, tintOf(b.top.color));
    auto side = [&](const litehtml::border& edge, render::IntRect r) {
        if (shown(edge)) render::fillRect(frame, r, tintOf(edge.color));
    };
    // The sides are plain bars that overlap at the corners, where left and right, painted last,
    // cover top and bottom.
    side(b.top, {p.x, p.y, p.width, b.top.width});
    side(b.bottom, {p.x, p.bottom() - b.bottom.width, p.width, b.bottom.width});
    side(b.left, {p.x, p.y, b.left.width, p.height});
    side(b.right, {p.right() - b.right.width, p.y, b.right.width, p.height});
}

void HtmlPage::set_base_url(const char* base_url) {
    // Resolved against the page's own address rather than the current base, so repeated calls do
    // not build on each other.
    if (base_url && *base_url) base_ = resolveLink(url_, base_url);
}

void HtmlPage::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
    if (tt == litehtml::text_transform_uppercase)
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    else if (tt == litehtml::text_transform_lowercase)
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

void HtmlPage::get_client_rect(litehtml::position& client) const { client = {0, 0, width_, height_}; }

// Media queries are answered with the view's own size, for the window and the device alike. A
// cssPixel_ of 2 reports 192 dots per inch.
void HtmlPage::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = width_;
    media.height = media.device_height = height_;
    media.color = 8;
    media.monochrome = 0;
    media.color_index = 256;
    media.resolution = static_cast<int>(std::lround(96 * cssPixel_));
}

void HtmlPage::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
    language = "ja";
    culture = "JP";
}

void HtmlPage::split_text(const char* text, const std::function<void(const char*)>& on_word,
                          const std::function<void(const char*)>& on_space) {
    // Each white-space character is a space of its own; between them, the
    // pieces a line may not be broken inside of are the words.
    const std::string_view all(text);
    for (std::size_t i = 0; i < all.size();) {
        if (isSpace(all[i])) {
            // The library takes a null-terminated string, so each space is copied into one that
            // lives only for the call.
            on_space(std::string(1, all[i]).c_str());
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < all.size() && !isSpace(all[end])) ++end;
        auto pieces = render::piecesOf(all.substr(i, end - i));
        // The text's last piece keeps the one before it, so a paragraph never
        // ends on a line holding one character ("す。") alone.
        if (end == all.size() && pieces.size() >= 3) {
            // Pieces A, B, C become A, BC. This applies only when the word ends the text, so a
            // trailing space prevents it, and two pieces are left alone so that they can still be
            // broken apart.
            pieces[pieces.size() - 2].text += pieces.back().text;
            pieces.pop_back();
        }
        for (const auto& piece : pieces) on_word(piece.text.c_str());
        i = end;
    }
}

}  // namespace platform::web
