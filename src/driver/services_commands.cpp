// Expectations on what the game asked of the platform's services: sounds
// started and addresses handed to the system, each since the previous
// expectation of its kind (or since the start); the voices the sound's
// backend plays now; the pages web views show.
#include "driver/services_commands.hpp"

#include <cmath>
#include <memory>
#include <optional>

#include "platform/text_util.hpp"
#include "platform/web_view.hpp"

namespace driver {
namespace {

using Args = std::vector<std::string>;

// Each field is the index of the first entry its expectation has not yet examined: after a check
// that saw three audio entries, sound is 3 and the next check starts at record[3].
struct Cursors {
    std::size_t sound{0};
    std::size_t opened{0};
};

std::string quotedList(const std::vector<std::string>& items) {
    if (items.empty()) return "none";
    std::string out;
    for (const auto& i : items) out += (out.empty() ? "\"" : ", \"") + i + "\"";
    return out;
}

// Rounding matters because levels are fractions: 0.29 * 100 comes out just under 29, and plain
// truncation would make it 28.
int percent(double level) { return static_cast<int>(std::lround(level * 100)); }

// With `level` (percent), only a start at that level counts.
std::string expectSound(Driver& d, Cursors& c, const std::string& name, const std::optional<int>& level) {
    const auto& record = d.runtime().audio().record();
    std::string started;
    bool found = false;
    for (std::size_t i = c.sound; i < record.size(); ++i) {
        // Entries that are not starts cannot match, yet the cursor still moves past them below.
        if (!record[i].started()) continue;
        started += (started.empty() ? "\"" : ", \"") + record[i].name + "\"" + (level ? " at " + std::to_string(percent(record[i].level)) : "");
        found = found || (record[i].name == name && (!level || percent(record[i].level) == *level));
    }
    // Moves on whether or not the sound was found, and past other names too: if A and B both
    // started, expecting A consumes B's start as well.
    c.sound = record.size();
    if (found) return {};
    const std::string what = "\"" + name + "\"" + (level ? " at level " + std::to_string(*level) : "");
    return "no sound " + what + " started since the previous expect sound (started: " + (started.empty() ? "none" : started) + ")";
}

std::string expectVoices(Driver& d, const std::string& name, const std::string& count) {
    auto n = platform::parseInt(count);
    if (!n || *n < 0) return "expect voices takes a count of 0 or more, got \"" + count + "\"";
    // Reads the present state and moves no cursor, so repeating the check is harmless; a count of
    // 0 expects silence for that name.
    const int playing = d.runtime().audio().voices(name);
    if (playing == *n) return {};
    return "\"" + name + "\" has " + std::to_string(playing) + " voice" + (playing == 1 ? "" : "s") + " playing, not " + count;
}

std::string expectOpened(Driver& d, Cursors& c, const std::string& text) {
    const auto& opened = d.runtime().handoff().opened();
    // Copied before the cursor moves, because the failure message lists these same addresses.
    std::vector<std::string> since(opened.begin() + static_cast<std::ptrdiff_t>(c.opened), opened.end());
    c.opened = opened.size();
    for (const auto& address : since)
        if (address.find(text) != std::string::npos) return {};
    return "no address containing \"" + text + "\" handed to the system since the previous expect opened (handed: " +
           quotedList(since) + ")";
}

// Hidden views are ignored. A visible view whose address matches but has not loaded does not
// count; it is listed as "(not loaded)" so the failure explains itself.
std::string expectPage(const std::string& text) {
    std::vector<std::string> shown;
    for (platform::WebView* view : platform::WebView::all()) {
        if (!view->visible()) continue;
        if (view->loaded() && view->url().find(text) != std::string::npos) return {};
        shown.push_back(view->url() + (view->loaded() ? "" : " (not loaded)"));
    }
    return "no web view shows a page whose address contains \"" + text + "\" (shown: " + quotedList(shown) + ")";
}

}  // namespace

void addServicesCommands(Driver& d) {
    // The handlers outlive this call, so they share ownership of the cursors. Both start at 0, so
    // the first expectation of each kind covers everything recorded so far.
    auto cursors = std::make_shared<Cursors>();
    d.add({"expect sound", "expect sound NAME [LEVEL]", 1, 2, [cursors](Driver& d, const Args& a) -> std::string {
               if (a.size() == 1) return expectSound(d, *cursors, a[0], std::nullopt);
               auto level = platform::parseInt(a[1]);
               // A bad level returns before expectSound runs, leaving the sound cursor where it
               // was.
               if (!level || *level < 0 || *level > 100) return "expect sound takes a level from 0 to 100, got \"" + a[1] + "\"";
               return expectSound(d, *cursors, a[0], level);
           }});
    d.add({"expect voices", "expect voices NAME N", 2, 2, [](Driver& d, const Args& a) { return expectVoices(d, a[0], a[1]); }});
    d.add({"expect opened", "expect opened TEXT", 1, 1,
           [cursors](Driver& d, const Args& a) { return expectOpened(d, *cursors, a[0]); }});
    d.add({"expect page", "expect page TEXT", 1, 1, [](Driver&, const Args& a) { return expectPage(a[0]); }});
}

}  // namespace driver
