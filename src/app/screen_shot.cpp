/*
 * Saves the screen to a PNG in the data folder and reads a PNG back as a picture. Both capture
 * routines wait for the end of a frame, grab the screen, write the file, log its path and then run
 * the callback; if the grab or the write fails they stop without running it. The loaders all end
 * in the overload that takes a path and a size, which returns a picture even when nothing could be
 * read.
 */
#include "app/screen_shot.hpp"

#include <cmath>

#include "platform/log.hpp"
#include "platform/render/screen_capture.hpp"
#include "platform/runtime.hpp"

namespace com::velkor {
namespace {

using platform::render::ScreenCapture;
using platform::render::Surface;

constexpr int kSavedHeight = 500;
constexpr int kLoadedHeight = 580;

void logPath(const std::string& path) { platform::log::info("ScreenshotPath---->" + path); }

void logFailure(const std::string& path, const std::string& why) {
    platform::log::warning("ScreenshotPath---->" + path);
    platform::log::warning(why);
}

std::pair<int, int> screenSize() {
    const auto& s = platform::Runtime::current().screen();
    return {s.width, s.height};
}

// The frame as an opaque picture, or none (logged) when nothing draws.
std::optional<Surface> grabScreen() {
    ScreenCapture* capture = ScreenCapture::current();
    if (!capture) {
        logFailure(ScreenShot::FilePath(), "there is no screen to capture in this run");
        return std::nullopt;
    }
    return capture->grab();
}

bool write(const Surface& picture, const std::string& path) {
    std::string error;
    // Needs a current ScreenCapture: the routines below call this only after grabScreen has
    // returned a picture.
    if (!ScreenCapture::current()->codec().writePng(picture, path, error, platform::render::PictureCodec::Channels::rgb)) {
        logFailure(path, error);
        return false;
    }
    return true;
}

}  // namespace

std::string ScreenShot::FilePath() {
    // Built on the first call and kept for the rest of the run, so the runtime must know its data
    // folder by then.
    static const std::string path = (platform::Runtime::current().dataDir() / FileName()).string();
    return path;
}

std::string ScreenShot::FileName() { return "Screenshot.png"; }

std::pair<int, int> ScreenShot::sizeAtHeight(int height, int screenWidth, int screenHeight) {
    // The division is done in float, since in integers 500 / 1080 would be 0. For height 500 on a
    // 1920 by 1080 screen the width is 888.9, floored to 888. The screen height must not be 0.
    const float width = static_cast<float>(height) / static_cast<float>(screenHeight) * static_cast<float>(screenWidth);
    return {static_cast<int>(std::floor(width)), height};
}

platform::Routine ScreenShot::ICaptureScreenshot(std::function<void()> callback) {
    co_await platform::endOfFrame();
    auto frame = grabScreen();
    if (!frame || !write(*frame, FilePath())) co_return;
    logPath(FilePath());
    if (callback) callback();
}

platform::Routine ScreenShot::ITakeScreenShot(std::function<void()> callback) {
    co_await platform::endOfFrame();
    auto frame = grabScreen();
    if (!frame) co_return;
    auto [sw, sh] = screenSize();
    auto [w, h] = sizeAtHeight(kSavedHeight, sw, sh);
    Surface small = platform::render::scaled(*frame, w, h);
    // The scaled copy is already held here, so what is drawn while the write waits for the next
    // frame's end does not change the picture.
    co_await platform::nextFrame();
    co_await platform::endOfFrame();
    if (!write(small, FilePath())) co_return;
    logPath(FilePath());
    if (callback) callback();
}

ScreenShotTexture ScreenShot::LoadScreenShot() { return LoadScreenShot(FilePath()); }

ScreenShotTexture ScreenShot::LoadScreenShot(const std::string& path) {
    auto [sw, sh] = screenSize();
    auto [w, h] = sizeAtHeight(kLoadedHeight, sw, sh);
    return LoadScreenShot(path, w, h);
}

ScreenShotTexture ScreenShot::LoadScreenShot(int width, int height) { return LoadScreenShot(FilePath(), width, height); }

ScreenShotTexture ScreenShot::LoadScreenShot(const std::string& path, int width, int height) {
    logPath(path);
    ScreenShotTexture texture{"", Surface(width, height)};
    // Pixels take four bytes each with alpha last, so starting at 3 and stepping by 4 touches
    // alpha alone.
    for (std::size_t i = 3; i < texture.image.pixels.size(); i += 4) texture.image.pixels[i] = 255;  // opaque black
    ScreenCapture* capture = ScreenCapture::current();
    if (!capture) {
        logFailure(path, "there is no picture reader in this run");
        return texture;
    }
    std::string error;
    auto picture = capture->codec().decode(path, error);
    if (!picture) {
        logFailure(path, error);
        return texture;
    }
    texture.image = std::move(*picture);  // the file's own size replaces the one asked for
    texture.name = "スクショ";
    return texture;
}

}  // namespace com::velkor
