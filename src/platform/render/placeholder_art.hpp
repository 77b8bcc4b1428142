#pragma once
// How an image without a picture file is drawn: a shape, a fill colour and
// a caption. The scene file chooses them (`shape=`, `fill=`, `caption=`);
// for a picture whose file is missing, what it leaves out is derived from
// the picture's name, so each stand-in has a colour of its own and says
// what it stands for.
#include <optional>
#include <string>

#include "platform/graphics.hpp"
#include "platform/render/media.hpp"
#include "platform/render/shapes.hpp"

namespace platform::render {

struct PlaceholderLook {
    Shape shape{Shape::box};
    Rgb fill;             // with the image's colour multiplied in
    std::string caption;  // empty: none
    bool border{false};   // stand-ins for missing pictures have one
};

// `missingPicture`: the image names a picture whose file is missing or cannot be read.
PlaceholderLook lookOf(const Image& image, const std::string& elementName, bool missingPicture);

// A colour of its own for each name: light and not too strong, so captions stay readable.
Rgb colourFromName(std::string_view name);

// The look at a pixel size; `scale` is pixels per reference unit (captions follow it).
Texture paintPlaceholder(const PlaceholderLook& look, int width, int height, float scale, FontRasterizer& fonts);

// The parts of the look, for a box drawn straight onto the frame (a room's
// stand-in as big as the screen needs no texture of its own): the border's
// colour and width in pixels (0: none), the caption's colour, and its mask,
// which is centred in the box.
Rgb borderColourOf(const PlaceholderLook& look);
int borderPixels(const PlaceholderLook& look, float scale);
Rgb inkOf(const PlaceholderLook& look);
std::optional<Texture> paintCaption(const PlaceholderLook& look, int width, int height, float scale, FontRasterizer& fonts);

// A cache key naming everything the painted texture depends on.
std::string placeholderKey(const PlaceholderLook& look, int width, int height);

}  // namespace platform::render
