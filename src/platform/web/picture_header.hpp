#pragma once
// What a picture's first bytes say it is, read before any of it is
// decoded: a page's pictures are outside input, and a header of a few
// bytes can claim a picture of gigabytes.
#include <optional>
#include <string>
#include <string_view>

namespace platform::web {

struct PictureHeader {
    enum class Format { png, jpeg };
    Format format;
    long long width;
    long long height;
};

// The format and size of a PNG or JPEG picture; none, with `error` set,
// for any other format or a header that does not give the size.
std::optional<PictureHeader> readPictureHeader(std::string_view bytes, std::string& error);

}  // namespace platform::web
