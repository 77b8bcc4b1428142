#pragma once
// Packaged resources under the content folder, named by path without
// extension: text assets ("Xml/advdata"), pictures ("Images/Stage/...")
// and sounds ("sounds/ok").
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/graphics.hpp"

namespace platform {

class Resources {
public:
    explicit Resources(std::filesystem::path contentDir) : dir_(std::move(contentDir)) {}

    const std::filesystem::path& contentDir() const { return dir_; }

    // The text of a packaged text asset (tried as .xml, .txt, then as named).
    std::optional<std::string> text(std::string_view path) const;
    // The picture at that path, with its size (an SVG source's view box, a
    // PNG file's pixels); none when no file exists (a generated placeholder
    // stands in when it is drawn).
    std::optional<Sprite> sprite(std::string_view path) const;
    // The picture's file: its SVG source, else a PNG file.
    std::optional<std::filesystem::path> imageFile(std::string_view path) const;
    // The file of a sound by its name, under sounds/ (.ogg or .wav).
    std::optional<std::filesystem::path> soundFile(std::string_view name) const;
    // Every sound file under sounds/, by name, in name order.
    std::vector<std::pair<std::string, std::filesystem::path>> soundFiles() const;

private:
    // A packaged path must stay inside the content folder.
    std::optional<std::filesystem::path> inside(std::string_view path, std::string_view ext) const;
    std::filesystem::path dir_;
};

}  // namespace platform
