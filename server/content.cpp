/*
 * Pairs each served file with a function that turns its raw text into what is sent. The XML
 * documents lose a byte-order mark, get the web root filled in, and are checked and then
 * enciphered; a failed check throws Unservable. Pages get only the web root, and the icon's bytes
 * pass through unchanged.
 */
#include "server/content.hpp"

#include <optional>
#include <string_view>

#include "server/document_checks.hpp"

namespace server {

namespace {

constexpr std::string_view kWebRootMark = "#WEB_ROOT#";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

using Check = std::optional<std::string> (*)(std::string_view);

std::string withWebRoot(std::string text, const std::string& webRoot) {
    // The search resumes after the inserted root, so a root that itself contained the mark could
    // not loop for ever.
    for (size_t at = text.find(kWebRootMark); at != std::string::npos; at = text.find(kWebRootMark, at + webRoot.size()))
        text.replace(at, kWebRootMark.size(), webRoot);
    return text;
}

ServedFile::Prepare document(const ContentOptions& o, Check check) {
    // Captures copies, since the returned function outlives this call and must not depend on the
    // caller's options.
    return [webRoot = o.webRoot, encipher = o.encipher, check](std::string text) {
        // The game parses what it deciphers as it is; a byte-order mark
        // would reach its parser as text before the root.
        if (std::string_view(text).starts_with(kUtf8Bom)) text.erase(0, kUtf8Bom.size());
        text = withWebRoot(std::move(text), webRoot);
        // Checked after the replacement, so a web root that breaks the XML, say with a bare &, is
        // caught too.
        if (auto problem = check(text)) throw Unservable(*problem);
        return encipher(text);
    };
}

ServedFile::Prepare page(const ContentOptions& o) {
    return [webRoot = o.webRoot](std::string text) { return withWebRoot(std::move(text), webRoot); };
}

}  // namespace

Content::Content(const ContentOptions& o)
    : configuration(o.dir / "config.xml", document(o, configurationProblem), o.checkEvery),
      hints(o.dir / "hints.xml", document(o, hintsProblem), o.checkEvery),
      footerBanner(o.dir / "web/banner_footer.html", page(o), o.checkEvery),
      rectangleBanner(o.dir / "web/banner_rect.html", page(o), o.checkEvery),
      ownApps(o.dir / "web/ourapp.html", page(o), o.checkEvery),
      ownAppsList(o.dir / "web/oneapp.html", page(o), o.checkEvery),
      incentiveOffer(o.dir / "web/incentive.html", page(o), o.checkEvery),
      shopPage(o.dir / "web/shop.html", page(o), o.checkEvery),
      developerPage(o.dir / "web/developer.html", page(o), o.checkEvery),
      messagingPage(o.dir / "web/messaging.html", page(o), o.checkEvery),
      reviewPage(o.dir / "web/review.html", page(o), o.checkEvery),
      appIcon(o.dir / "web/icon.png", [](std::string bytes) { return bytes; }, o.checkEvery) {}

}  // namespace server
