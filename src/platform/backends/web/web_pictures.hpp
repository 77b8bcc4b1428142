#pragma once
// Pictures in the browser: PNG files through stb (stb_media.hpp), SVG
// sources drawn by the browser's own SVG renderer, the view box stretched
// over the pixels asked for as the window draws them. The browser draws a
// picture when it is ready: the game waits for it, giving the browser its
// turn meanwhile (browser_wait.hpp).
#include "platform/backends/web/stb_media.hpp"

namespace platform::web {

class WebPictureCodec final : public StbPictureCodec {
public:
    std::optional<render::Texture> rasterize(const std::filesystem::path& svgFile, int width, int height,
                                             std::string& error) override;
};

}  // namespace platform::web
