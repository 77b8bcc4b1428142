#pragma once
// ScreenShot: saves the screen as a PNG file in the data folder and reads
// such a file back as a picture, scaled to a fixed height.
#include <functional>
#include <string>
#include <utility>

#include "platform/render/surface.hpp"
#include "platform/routine.hpp"

namespace com::velkor {

struct ScreenShotTexture {
    std::string name;                 // "スクショ" once a file has been read into it
    platform::render::Surface image;  // the file's own size when read, else the size asked for (black)
};

class ScreenShot {
public:
    static std::string FilePath();  // the data folder followed by "/Screenshot.png"
    static std::string FileName();  // "Screenshot.png"

    // Captures the whole screen at the end of this frame to FileName.
    static platform::Routine ICaptureScreenshot(std::function<void()> callback);
    // Captures the screen, scales it to 500 pixels high and writes FilePath.
    static platform::Routine ITakeScreenShot(std::function<void()> callback);

    static ScreenShotTexture LoadScreenShot();
    static ScreenShotTexture LoadScreenShot(const std::string& path);
    static ScreenShotTexture LoadScreenShot(int width, int height);
    static ScreenShotTexture LoadScreenShot(const std::string& path, int width, int height);

    // ⌊height / screen height × screen width⌋ × height.
    static std::pair<int, int> sizeAtHeight(int height, int screenWidth, int screenHeight);
};

}  // namespace com::velkor
