#include "platform/render/renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/element.hpp"
#include "platform/graphics.hpp"
#include "platform/log.hpp"
#include "platform/render/compositor.hpp"
#include "platform/render/placeholder_art.hpp"
#include "platform/render/resample.hpp"
#include "platform/render/text_raster.hpp"
#include "platform/runtime.hpp"

namespace platform::render {
namespace {

// Far-away elements (views parked off screen) must not overflow an int.
int toPixel(float v) { return static_cast<int>(std::lround(std::clamp(v, -1e7f, 1e7f))); }

IntRect pixelRect(const Rect& world, const Screen& screen) {
    // World y points up and pixel y points down, so the top-left corner takes the world's largest
    // y.
    const Vec2 topLeft = screen.toScreen({world.min.x, world.max.y}), bottomRight = screen.toScreen({world.max.x, world.min.y});
    const int x0 = toPixel(topLeft.x), x1 = toPixel(bottomRight.x);
    const int y0 = toPixel(topLeft.y), y1 = toPixel(bottomRight.y);
    // The edges are rounded, not the size, so rectangles sharing an edge in the world meet without
    // a gap. Edges at 10.4 and 20.6 give 10 and 21, a width of 11.
    return {x0, y0, x1 - x0, y1 - y0};
}

IntRect areaRect(const Screen& screen) {
    const Screen::Area a = screen.area();
    return {a.x, a.y, a.width, a.height};
}

int textureSide(int pixels) { return std::clamp(pixels, 1, Renderer::maxTextureSide); }

bool contains(const IntRect& outer, const IntRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

Renderer::Renderer(Runtime& runtime, PictureCodec& pictures, FontRasterizer& fonts)
    : runtime_(runtime), pictures_(pictures), fonts_(fonts) {}

const Surface& Renderer::draw() { return draw(runtime_.screen()); }

const Surface& Renderer::draw(const Screen& screen) {
    screen_ = screen;
    scale_ = screen.scale();
    frame_.reset(screen.width, screen.height, barColour);
    const std::size_t overWebViews = collectDrawList(runtime_.scenes(), screen, items_);
    // Top down: what lies over the web views first, then what lies under them.
    hidden_.assign(items_.size(), false);
    findHidden(overWebViews, items_.size());
    findHidden(0, overWebViews);
    // Every picture this frame shows is marked used: what else is held, the
    // last view's pictures, goes before this view's new ones are made.
    cache_.dropUnusedNow(pictureKeyPrefix);
    drawItems(0, overWebViews);
    drawWebViews();
    drawItems(overWebViews, items_.size());
    drawParticles();  // every tap is answered, on a web view or an advert too
    // Whatever reached past the game's area is covered by the plain bars.
    fillRing(frame_, {0, 0, frame_.width, frame_.height}, areaRect(screen), {barColour[0], barColour[1], barColour[2], 255});
    cache_.endFrame();
    return frame_;
}

// An opaque picture hides what lies wholly inside it (a close-up over its
// room, a sequence's frame over the one before): what it hides is not
// drawn, so no texture is made or kept for it. The pictures shown are
// marked used on the way.
void Renderer::findHidden(std::size_t from, std::size_t to) {
    const IntRect visible = areaRect(screen_);
    covers_.clear();
    for (std::size_t i = to; i-- > from;) {
        const IntRect where = pixelRect(items_[i].world, screen_);
        const IntRect shown = where.intersect(visible);
        if (shown.empty() || std::any_of(covers_.begin(), covers_.end(), [&](const IntRect& c) { return contains(c, shown); })) {
            hidden_[i] = true;
            continue;
        }
        if (hidesWhatIsUnder(items_[i], where, shown, visible)) covers_.push_back(shown);
        else if (auto* image = dynamic_cast<const Image*>(items_[i].graphic); image && !image->sprite.empty())
            touchPicture(image->sprite.path, textureSide(where.w), textureSide(where.h));
    }
}

void Renderer::drawItems(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        if (hidden_[i]) continue;
        const DrawItem& item = items_[i];
        const IntRect where = pixelRect(item.world, screen_);
        if (auto* image = dynamic_cast<const Image*>(item.graphic)) drawImage(*image, where);
        else if (auto* text = dynamic_cast<const Text*>(item.graphic)) drawText(*text, where);
    }
}

// Large opaque pictures and plain rectangles only: a small one hides little,
// and each cover is tried against every item under it.
bool Renderer::hidesWhatIsUnder(const DrawItem& item, IntRect where, IntRect shown, IntRect visible) {
    const auto* image = dynamic_cast<const Image*>(item.graphic);
    if (!image || image->color.a < 1) return false;
    if (static_cast<long long>(shown.w) * shown.h * 16 < static_cast<long long>(visible.w) * visible.h) return false;
    if (image->sprite.empty()) return image->placeholder.shape.empty() && image->placeholder.caption.empty();
    const int tw = textureSide(where.w), th = textureSide(where.h);
    // A large new picture (a view opening) is made once what is held for no
    // picture shown above it has gone: the views it covers are not kept beside it.
    if (!cache_.find(sizedPictureKey(image->sprite.path, tw, th))) cache_.dropUnusedNow(pictureKeyPrefix);
    const Texture* t = pictureTexture(image->sprite.path, tw, th);
    if (!t || t->kind != Texture::Kind::rgba || t->width != where.w || t->height != where.h ||
        t->rows.size() != static_cast<std::size_t>(t->height))
        return false;
    return std::all_of(t->rows.begin(), t->rows.end(), [&](const Texture::Row& r) { return r.opaqueBegin == 0 && r.opaqueEnd == t->width; });
}

void Renderer::drawImage(const Image& image, IntRect where) {
    // Only the texture is limited: a graphic 5000 pixels wide gets a 4096 texture, which is
    // stretched over the full rectangle.
    const int tw = textureSide(where.w), th = textureSide(where.h);
    bool missing = false;
    if (!image.sprite.empty()) {
        if (const Texture* t = pictureTexture(image.sprite.path, tw, th)) return composite(frame_, *t, where, tintOf(image.color));
        missing = true;
    }
    const PlaceholderLook look = lookOf(image, image.element().name(), missing);
    // The red, green and blue of the image's colour are already in look.fill, so only the alpha is
    // left to apply.
    const std::uint8_t alpha = toByte(image.color.a);
    // An image with no picture and nothing to say is a plain coloured rectangle.
    if (!missing && image.placeholder.shape.empty() && look.caption.empty())
        return fillRect(frame_, where, {look.fill.r, look.fill.g, look.fill.b, alpha});
    // A box whose side was clamped, such as one 5000 pixels wide, does not match here and goes by
    // its pixel count below.
    if (look.shape == Shape::box && tw == where.w && th == where.h) drawBox(look, where, alpha);
    else if (tw * th >= twoToneFromPixels) drawShape(look, where, tw, th, alpha);
    else return composite(frame_, *cache_.get(placeholderKey(look, tw, th), [&] { return paintPlaceholder(look, tw, th, scale_, fonts_); }),
                          where, {255, 255, 255, alpha});
    drawCaption(look, where, alpha);
}

// A box is its fill and its border band, drawn straight onto the frame.
void Renderer::drawBox(const PlaceholderLook& look, IntRect where, std::uint8_t alpha) {
    // Limited to half the shorter side, so the inside never gets a negative size: a 3x10 box has
    // at most a border of 1, leaving 1x8.
    const int b = std::min(borderPixels(look, scale_), std::min(where.w, where.h) / 2);
    const IntRect inside{where.x + b, where.y + b, where.w - 2 * b, where.h - 2 * b};
    const Rgb edge = borderColourOf(look);
    // The ring and the inside do not overlap. With a translucent alpha, filling the whole box
    // first would blend the border twice.
    fillRing(frame_, where, inside, {edge.r, edge.g, edge.b, alpha});
    fillRect(frame_, inside, {look.fill.r, look.fill.g, look.fill.b, alpha});
}

// Other large shapes are kept as two-tone textures (the caption goes over them).
void Renderer::drawShape(const PlaceholderLook& look, IntRect where, int width, int height, std::uint8_t alpha) {
    PlaceholderLook shape = look;
    shape.caption.clear();
    const Texture* t = cache_.get("tones:" + placeholderKey(shape, width, height), [&] {
        return paintShapeTones(look.shape, width, height, look.fill, borderColourOf(look), static_cast<float>(borderPixels(look, scale_)));
    });
    composite(frame_, *t, where, {255, 255, 255, alpha});
}

// Only the caption's mask is kept, so a stand-in as big as the screen needs no texture of its own.
void Renderer::drawCaption(const PlaceholderLook& look, IntRect where, std::uint8_t alpha) {
    if (look.caption.empty()) return;
    // The scale is in the key because it limits the caption's size. The ink is not, since it is
    // applied while compositing.
    const std::string key = "caption:" + std::to_string(where.w) + "x" + std::to_string(where.h) + ":" +
                            std::to_string(scale_) + ":" + look.caption;
    const Texture* mask = cache_.get(key, [&] { return paintCaption(look, where.w, where.h, scale_, fonts_); });
    // There is no mask when the box is under 8 pixels on a side.
    if (!mask) return;
    const Rgb ink = inkOf(look);
    const IntRect at{where.x + (where.w - mask->width) / 2, where.y + (where.h - mask->height) / 2, mask->width, mask->height};
    composite(frame_, *mask, at, {ink.r, ink.g, ink.b, alpha});
}

void Renderer::drawText(const Text& text, IntRect where) {
    // Font size 24 at scale 1.5 gives 36 pixels; the cap of 512 bounds the size of the mask.
    const int px = std::min(512, static_cast<int>(std::lround(text.fontSize * scale_)));
    if (px < 1 || text.text.empty()) return;
    const int width = textureSide(where.w);
    // The text's colour is left out, so a text that fades or changes colour keeps its mask.
    const std::string key = "text:" + std::to_string(px) + ":" + std::to_string(width) + ":" +
                            std::to_string(static_cast<int>(text.align)) + ":" + text.text;
    const Texture* mask = cache_.get(key, [&] { return rasterizeText(fonts_, text.text, px, width, text.align); });
    if (!mask) return;
    // Lines are centred on the box's height, and may overflow it.
    composite(frame_, *mask, {where.x, where.y + (where.h - mask->height) / 2, mask->width, mask->height}, tintOf(text.color));
}

std::string Renderer::sizedPictureKey(const std::string& path, int width, int height) {
    return pictureKeyPrefix + path + "@" + std::to_string(width) + "x" + std::to_string(height);
}

void Renderer::touchPicture(const std::string& path, int width, int height) {
    if (!cache_.find(sizedPictureKey(path, width, height))) cache_.find(pictureKeyPrefix + path);  // a PNG's decoded source
}

const Texture* Renderer::pictureTexture(const std::string& path, int width, int height) {
    const std::string sizedKey = sizedPictureKey(path, width, height);
    if (const Texture* t = cache_.find(sizedKey)) return t;
    if (noPicture_.contains(path)) return nullptr;
    auto file = runtime_.resources().imageFile(path);
    if (!file) {
        log::error("no picture file for " + path + " (" + path + ".svg): a stand-in is drawn in its place");
        noPicture_.insert(path);
        return nullptr;
    }
    const Texture* t = file->extension() == ".svg" ? svgTexture(*file, sizedKey, width, height)
                                                    : bitmapTexture(*file, path, sizedKey, width, height);
    if (!t) noPicture_.insert(path);
    return t;
}

// An SVG source is drawn at the size it takes on screen, never scaled from another size.
const Texture* Renderer::svgTexture(const std::filesystem::path& file, const std::string& sizedKey, int width, int height) {
    return cache_.get(sizedKey, [&]() -> std::optional<Texture> {
        std::string error;
        auto drawn = pictures_.rasterize(file, width, height, error);
        if (drawn && drawn->width == width && drawn->height == height) return drawn;
        log::error("cannot draw the picture " + file.string() + ": " + (error.empty() ? "it drew at another size" : error) +
                   "; a stand-in is drawn in its place");
        return std::nullopt;
    });
}

// A PNG file is decoded once and resampled to each size it is drawn at.
const Texture* Renderer::bitmapTexture(const std::filesystem::path& file, const std::string& path, const std::string& sizedKey,
                                       int width, int height) {
    const std::string sourceKey = pictureKeyPrefix + path;
    const Texture* source = cache_.get(sourceKey, [&]() -> std::optional<Texture> {
        std::string error;
        auto decoded = pictures_.decode(file, error);
        if (decoded && decoded->width > 0 && decoded->height > 0) return premultiplied(*decoded);
        log::error("cannot read the picture " + file.string() + ": " + (error.empty() ? "it is empty" : error));
        return std::nullopt;
    });
    if (!source || (source->width == width && source->height == height)) return source;
    return cache_.get(sizedKey, [&] { return resampled(*source, width, height); });
}

}  // namespace platform::render
