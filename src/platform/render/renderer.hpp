#pragma once
// The software renderer both backends share: draws what the loaded scenes
// show into an RGBA frame at the screen's size, so a headless run renders
// exactly what the window shows. Pictures come from SVG sources (drawn at
// the size they take on screen) or PNG files under the content folder;
// where a picture has no file a placeholder stands in.
// Textures (scaled pictures, placeholders, text) are kept between frames.
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/render/draw_list.hpp"
#include "platform/render/media.hpp"
#include "platform/render/surface.hpp"
#include "platform/render/texture_cache.hpp"
#include "platform/screen.hpp"

namespace platform {
class Image;
class Runtime;
class Text;
}  // namespace platform

namespace platform::render {

struct PlaceholderLook;

class Renderer {
public:
    // Textures are never made larger than this a side; bigger graphics are sampled from them.
    static constexpr int maxTextureSide = 4096;
    // Stand-in shapes of this many pixels or more are kept in half the memory
    // (two-tone, the caption drawn over them); smaller ones, the many items
    // and buttons, as RGBA with their caption, the quickest to draw.
    static constexpr int twoToneFromPixels = 256 * 256;
    // The game's area is fitted whole inside the frame; the bars beside it are plain.
    static constexpr Rgba barColour{0, 0, 0, 255};

    Renderer(Runtime& runtime, PictureCodec& pictures, FontRasterizer& fonts);

    // Draws the current state of the loaded scenes at the runtime's screen,
    // or at another (a window drawing its game's area smaller than it shows
    // it); the frame stays valid until the next draw.
    const Surface& draw();
    const Surface& draw(const Screen& screen);
    const Surface& frame() const { return frame_; }

    struct Stats {
        std::size_t textures{0};
        std::size_t textureBytes{0};
    };
    Stats stats() const { return {cache_.count(), cache_.bytes()}; }

private:
    // Marks the items of [from, to) that an opaque picture above them hides.
    void findHidden(std::size_t from, std::size_t to);
    void drawItems(std::size_t from, std::size_t to);
    // The item is a large opaque picture (or plain rectangle): what lies wholly inside it is hidden.
    bool hidesWhatIsUnder(const DrawItem& item, IntRect where, IntRect shown, IntRect visible);
    void drawImage(const Image& image, IntRect where);
    void drawText(const Text& text, IntRect where);
    // A stand-in: its shape, then its caption.
    void drawBox(const PlaceholderLook& look, IntRect where, std::uint8_t alpha);
    void drawShape(const PlaceholderLook& look, IntRect where, int width, int height, std::uint8_t alpha);
    void drawCaption(const PlaceholderLook& look, IntRect where, std::uint8_t alpha);
    // The in-app web views, over every canvas but the advert layer.
    void drawWebViews();
    // The tap effect's particles, over everything.
    void drawParticles();
    // The picture's texture at that size; null when it has no readable file.
    const Texture* pictureTexture(const std::string& path, int width, int height);
    static constexpr const char* pictureKeyPrefix = "picture:";
    static std::string sizedPictureKey(const std::string& path, int width, int height);
    // Marks the picture's texture used this frame, if it is held.
    void touchPicture(const std::string& path, int width, int height);
    const Texture* svgTexture(const std::filesystem::path& file, const std::string& sizedKey, int width, int height);
    const Texture* bitmapTexture(const std::filesystem::path& file, const std::string& path, const std::string& sizedKey,
                                 int width, int height);

    Runtime& runtime_;
    PictureCodec& pictures_;
    FontRasterizer& fonts_;
    TextureCache cache_;
    // Pictures with no file, or one that failed to decode (reported once): placeholders stand in.
    std::unordered_set<std::string> noPicture_;
    std::vector<DrawItem> items_;
    std::vector<bool> hidden_;     // per item of the frame
    std::vector<IntRect> covers_;  // the opaque pictures over the range being searched, top down
    Surface frame_;
    Screen screen_;  // the one being drawn at
    float scale_{1};
};

}  // namespace platform::render
