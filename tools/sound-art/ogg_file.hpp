#pragma once
// Writes a sound as an OGG Vorbis file, and reads one back. The stream's serial number comes
// from the file's name, so the same samples always give the same bytes.
#include <filesystem>
#include <string>

#include "loudness.hpp"

namespace sound_art {

// False, with `why` filled, when the file cannot be written.
bool writeOgg(const std::filesystem::path& file, const Channels& channels, float quality, std::string& why);
// The samples of an OGG Vorbis file, as a player decodes them; none when it cannot be read.
Channels readOgg(const std::filesystem::path& file);

}  // namespace sound_art
