#pragma once
// The page engine the program installs for its web views (see
// platform/web_view.hpp): litehtml pages in the game's font, their pictures
// decoded by the program's picture codec.
#include "platform/render/media.hpp"
#include "platform/web_view.hpp"

namespace platform::web {

// Both must outlive every page.
PageEngine makePageEngine(render::FontRasterizer& fonts, render::PictureCodec& pictures);

}  // namespace platform::web
