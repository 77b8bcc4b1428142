/*
 * Turns packaged names into files under the content folder, trying known extensions in a fixed
 * order, and reads texts and picture sizes from them. Lookups go through inside(), which answers
 * only for an existing regular file, so a missing resource comes back as none. A picture's size is
 * taken from the start of its file, without decoding the picture.
 */
#include "platform/resources.hpp"

#include <array>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr std::string_view kSoundExtensions[] = {".ogg", ".wav"};

}  // namespace

std::optional<fs::path> Resources::inside(std::string_view path, std::string_view ext) const {
    fs::path rel(std::string(path) + std::string(ext));
    // An absolute path would replace dir_ in the join below, and a ".." part would climb out of
    // it, so both give none. The test goes part by part: a name like "a..b" passes.
    if (rel.is_absolute()) return std::nullopt;
    for (auto& part : rel)
        if (part == "..") return std::nullopt;
    fs::path full = dir_ / rel;
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code ec;
    if (!fs::is_regular_file(full, ec)) return std::nullopt;
    return full;
}

std::optional<std::string> Resources::text(std::string_view path) const {
    for (std::string_view ext : {".xml", ".txt", ""}) {
        auto file = inside(path, ext);
        if (!file) continue;
        std::ifstream in(*file, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    return std::nullopt;
}

std::optional<fs::path> Resources::soundFile(std::string_view name) const {
    const std::string path = "sounds/" + std::string(name);
    for (std::string_view ext : kSoundExtensions)
        if (auto file = inside(path, ext)) return file;
    return std::nullopt;
}

std::vector<std::pair<std::string, fs::path>> Resources::soundFiles() const {
    std::map<std::string, fs::path> byName;
    std::error_code ec;
    for (auto it = fs::directory_iterator(dir_ / "sounds", ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().stem().string();
        // With both ok.ogg and ok.wav present, the stem "ok" comes up twice but is listed once, as
        // ok.ogg. A stem without a sound extension beside it finds nothing and is left out.
        if (!byName.count(name))
            if (auto file = soundFile(name)) byName.emplace(name, *file);  // the same file soundFile gives
    }
    return {byName.begin(), byName.end()};
}

std::optional<fs::path> Resources::imageFile(std::string_view path) const {
    if (auto svg = inside(path, ".svg")) return svg;
    return inside(path, ".png");
}

namespace {
// An SVG source's size is its view box's ("0 0 W H"), in reference units.
std::optional<Sprite> svgSprite(std::string_view path, const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    const std::size_t at = head.find("viewBox=\"");
    if (at == std::string::npos) return std::nullopt;
    // The 9 skips viewBox=" itself, so the numbers come next: "0 0 120.5 80" gives a sprite of 121
    // by 80.
    std::istringstream box(head.substr(at + 9));
    float x = 0, y = 0, w = 0, h = 0;
    if (!(box >> x >> y >> w >> h) || w <= 0 || h <= 0) return std::nullopt;
    return Sprite{std::string(path), static_cast<int>(w + 0.5f), static_cast<int>(h + 0.5f), {0.5f, 0.5f}};
}
}  // namespace

std::optional<Sprite> Resources::sprite(std::string_view path) const {
    auto file = imageFile(path);
    if (!file) return std::nullopt;
    if (file->extension() == ".svg") return svgSprite(path, *file);
    // The size is in the PNG header: signature (8), chunk length (4), "IHDR", width, height.
    std::ifstream in(*file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    if (in.gcount() != static_cast<std::streamsize>(head.size())) return std::nullopt;
    // PNG stores its numbers with the high byte first: the bytes 0, 0, 1, 64 make 256 + 64 = 320.
    auto be32 = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    return Sprite{std::string(path), be32(16), be32(20), {0.5f, 0.5f}};
}

}  // namespace platform
