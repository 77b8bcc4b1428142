#pragma once
// The game's page for browsers (the web build's folder, build/web/play),
// served under /play/: every file of the folder read once at start, each
// with its type and, where the build left one beside it (FILE.gz), its
// compressed form for the clients that take gzip. Which paths exist is
// fixed at start from the folder's listing; no request names a file.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/http_message.hpp"

namespace server {

class PlayFiles {
public:
    // Throws Unservable when the folder cannot be read or has no index.html.
    explicit PlayFiles(const std::filesystem::path& dir);

    // The paths served, "/play/" (the index) among them.
    std::vector<std::string> paths() const;
    // The answer for one of those paths.
    Response answer(const std::string& path, std::string_view acceptEncoding) const;

private:
    struct File {
        std::string contentType;
        std::shared_ptr<const std::string> plain;
        std::shared_ptr<const std::string> gzipped;  // null when the build left none
    };
    std::map<std::string, File> files_;
};

// The type a file of the page is served with, by its extension.
std::string playContentType(const std::filesystem::path& file);
// Whether an Accept-Encoding value takes gzip (not refused with q=0).
bool acceptsGzip(std::string_view acceptEncoding);

}  // namespace server
