/*
 * Loads a folder of web files into memory and answers requests for them from there. The
 * constructor does all the disk reading and fills a map from request path to content. After that
 * paths() gives the keys to register as routes and answer() looks one up, picking the plain or the
 * gzip form by the client's Accept-Encoding.
 */
#include "server/play_files.hpp"

#include <fstream>
#include <iterator>

#include "server/served_file.hpp"

namespace server {
namespace fs = std::filesystem;

namespace {

// An empty file gives an empty string, not a null pointer, so a null gzipped still means that no
// packed copy was found.
std::shared_ptr<const std::string> readWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Unservable("cannot read " + file.string());
    return std::make_shared<const std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
}

}  // namespace

std::string playContentType(const fs::path& file) {
    static const std::map<std::string, std::string> types = {
        {".html", "text/html; charset=utf-8"},     {".js", "text/javascript; charset=utf-8"},
        {".wasm", "application/wasm"},             {".data", "application/octet-stream"},
        {".json", "application/json"},             {".webmanifest", "application/manifest+json"},
        {".png", "image/png"},                     {".svg", "image/svg+xml"},
        {".css", "text/css; charset=utf-8"},       {".txt", "text/plain; charset=utf-8"},
    };
    // Looked up in lower case, so "A.PNG" finds ".png"; an unlisted or missing extension is served
    // as plain bytes.
    auto it = types.find(lower(file.extension().string()));
    return it == types.end() ? "application/octet-stream" : it->second;
}

// Stops at the first gzip or * item that is not refused. In "br;q=1.0, gzip;q=0.5" the first item
// is passed over; the second leaves "q=0.5", whose 5 is neither 0 nor a dot, so gzip is accepted.
// An empty value gives false.
bool acceptsGzip(std::string_view acceptEncoding) {
    const std::string value = lower(acceptEncoding);
    for (std::size_t at = 0; at < value.size();) {
        std::size_t end = value.find(',', at);
        if (end == std::string::npos) end = value.size();
        std::string_view item(value.data() + at, end - at);
        // Moved on before the continue below, or a skipped item would be read for ever.
        at = end + 1;
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        const std::size_t semi = item.find(';');
        std::string_view coding = item.substr(0, semi);
        while (!coding.empty() && coding.back() == ' ') coding.remove_suffix(1);
        if (coding != "gzip" && coding != "*") continue;
        if (semi == std::string_view::npos) return true;
        std::string_view q = item.substr(semi + 1);
        while (!q.empty() && q.front() == ' ') q.remove_prefix(1);
        // "q=0", "q=0.0", "q=0.000": refused.
        if (!(q.starts_with("q=0") && q.find_first_not_of("0.", 2) == std::string_view::npos)) return true;
    }
    return false;
}

PlayFiles::PlayFiles(const fs::path& dir) {
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) throw Unservable("cannot read the game's page folder " + dir.string() + ": " + ec.message());
    for (const fs::directory_entry& entry : it) {
        const fs::path file = entry.path();
        // A packed copy gets no path of its own: app.js.gz is picked up with app.js and served as
        // /play/app.js.
        if (!entry.is_regular_file() || file.extension() == ".gz") continue;
        File f{playContentType(file), readWhole(file), nullptr};
        if (fs::path packed = file.string() + ".gz"; fs::is_regular_file(packed)) f.gzipped = readWhole(packed);
        files_.emplace("/play/" + file.filename().string(), std::move(f));
    }
    auto index = files_.find("/play/index.html");
    if (index == files_.end()) throw Unservable("the game's page folder " + dir.string() + " has no index.html");
    // Both paths share the same bodies through the pointers.
    files_.emplace("/play/", index->second);
}

std::vector<std::string> PlayFiles::paths() const {
    std::vector<std::string> out;
    for (const auto& [path, file] : files_) out.push_back(path);
    return out;
}

// The path must be one of paths(), since at() throws for others. Vary goes out with both forms, so
// that a cache keeps them apart.
Response PlayFiles::answer(const std::string& path, std::string_view acceptEncoding) const {
    const File& f = files_.at(path);
    Response r;
    r.contentType = f.contentType;
    // Revalidated at every start; the page's service worker keeps a copy for playing offline.
    r.headers = {{"Cache-Control", "no-cache"}, {"Vary", "Accept-Encoding"}};
    if (f.gzipped && acceptsGzip(acceptEncoding)) {
        r.headers.emplace_back("Content-Encoding", "gzip");
        r.body = f.gzipped;
    } else {
        r.body = f.plain;
    }
    return r;
}

}  // namespace server
