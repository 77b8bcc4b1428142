// The driver's commands on the state store and the preferences store:
// expect, set and print one entry. With no state store awake they read and
// write its slot-0 save directly.
#include <optional>
#include <ostream>

#include "driver/driver.hpp"
#include "engine/game_stat.hpp"
#include "platform/text_util.hpp"

namespace driver {
namespace {

using Args = std::vector<std::string>;
using com::velkor::adv::GameStat;
using com::velkor::adv::OrderedStringMap;

// "-" stands for an absent entry.
constexpr std::string_view absent = "-";

std::string shown(const std::optional<std::string>& v) { return v ? "\"" + *v + "\"" : "absent"; }

std::optional<std::string> stateEntry(const std::string& key) {
    if (GameStat::instance) {
        const std::string* v = GameStat::instance->状態リスト.find(key);
        return v ? std::optional(*v) : std::nullopt;
    }
    auto map = GameStat::Load(GameStat::saveKey(0));
    const std::string* v = map ? map->find(key) : nullptr;
    return v ? std::optional(*v) : std::nullopt;
}

std::optional<std::string> prefEntry(Driver& d, const std::string& key) { return d.runtime().prefs().text(key); }

std::string expect(const std::string& what, const std::string& key, const std::string& want, std::optional<std::string> got) {
    const bool holds = want == absent ? !got : got && *got == want;
    if (holds) return {};
    return what + " \"" + key + "\" is " + shown(got) + ", not " + (want == absent ? "absent" : "\"" + want + "\"");
}

// Whether this write reached the disk: the save's own last write was
// stored and the stored save holds the entry (it is not written at all
// when an unreadable save before it could not be kept).
std::string saveWritten(Driver& d, const std::string& save, const Args& a) {
    if (auto why = d.runtime().prefs().refusal(save)) return "the state store's save could not be written: " + *why;
    auto stored = GameStat::Load(save);
    const std::string* v = stored ? stored->find(a[0]) : nullptr;
    if (!v || *v != a[1]) return "the state store's save could not be written (see the error lines)";
    return {};
}

std::string setKey(Driver& d, const Args& a) {
    if (GameStat::instance) {
        GameStat::set値(a[0], a[1]);
        return saveWritten(d, GameStat::saveKey(GameStat::getスロット番号()), a);
    }
    const std::string save = GameStat::saveKey(0);
    auto map = GameStat::Load(save).value_or(OrderedStringMap{});
    map.set(a[0], a[1]);
    GameStat::Save(save, map);
    return saveWritten(d, save, a);
}

// A preference write fails only when its own write was refused; the save
// after it retries earlier refused writes, which report themselves.
std::string prefWritten(Driver& d, const std::string& key, platform::PrefsWrite result) {
    auto& prefs = d.runtime().prefs();
    if (result == platform::PrefsWrite::refused)
        return "the preference \"" + key + "\" could not be written: " + prefs.refusal(key).value_or("refused");
    prefs.save();
    return {};
}

std::string setPref(Driver& d, const Args& a) { return prefWritten(d, a[0], d.runtime().prefs().setString(a[0], a[1])); }

std::string setPrefInt(Driver& d, const Args& a) {
    auto n = platform::parseInt(a[1]);
    if (!n) return "set pref-int takes a whole number, got \"" + a[1] + "\"";
    return prefWritten(d, a[0], d.runtime().prefs().setInt(a[0], *n));
}

std::string print(Driver& d, const std::string& key, const std::optional<std::string>& v) {
    d.out() << key << "\t" << (v ? *v : std::string(absent)) << "\n";
    return {};
}

}  // namespace

void addStorageCommands(Driver& d) {
    d.add({"expect key", "expect key KEY VALUE", 2, 2,
           [](Driver&, const Args& a) { return expect("state key", a[0], a[1], stateEntry(a[0])); }});
    d.add({"expect pref", "expect pref KEY VALUE", 2, 2,
           [](Driver& d, const Args& a) { return expect("preference", a[0], a[1], prefEntry(d, a[0])); }});
    d.add({"set key", "set key KEY VALUE", 2, 2, setKey});
    d.add({"set pref", "set pref KEY VALUE", 2, 2, setPref});
    d.add({"set pref-int", "set pref-int KEY N", 2, 2, setPrefInt});
    d.add({"print key", "print key KEY", 1, 1, [](Driver& d, const Args& a) { return print(d, a[0], stateEntry(a[0])); }});
    d.add({"print pref", "print pref KEY", 1, 1,
           [](Driver& d, const Args& a) { return print(d, a[0], prefEntry(d, a[0])); }});
}

}  // namespace driver
