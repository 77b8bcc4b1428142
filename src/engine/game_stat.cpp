#include "engine/game_stat.hpp"

#include <chrono>
#include <map>

#include "engine/storage/save_codec.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"

namespace com::velkor::adv {

std::string GameStat::saveKey(int slot) { return std::string(savePrefix) + std::to_string(slot); }

GameStat* GameStat::live() {
    if (!instance) platform::log::error("GameStat: no state store is awake");
    return instance;
}

void GameStat::awake() {
    instance = this;
    setスロット(platform::prefs().getInt(designatedSlotKey, 0));
    load();
}

void GameStat::onDestroy() {
    if (instance == this) instance = nullptr;
}

void GameStat::setスロット(int i) {
    if (auto* s = live()) s->スロット番号 = i;
}

int GameStat::getスロット番号() {
    auto* s = live();
    return s ? s->スロット番号 : 0;
}

namespace {

// The text last written or read under each key. It decodes, so a write over
// it needs no check: decoding a save costs several times what writing one does.
std::map<std::string, std::string, std::less<>>& knownReadable() {
    thread_local std::map<std::string, std::string, std::less<>> texts;
    return texts;
}

// Keeps the text under prefKey when it does not decode, so that writing
// over it loses nothing: what it held may still be read by hand. The
// oldest copies go so that a few are kept. False when the copy was refused.
bool keepUnreadable(const std::string& prefKey) {
    auto& prefs = platform::prefs();
    if (!prefs.hasKey(prefKey)) return true;
    const std::string text = prefs.getString(prefKey);
    if (auto known = knownReadable().find(prefKey); known != knownReadable().end() && known->second == text) return true;
    if (decodeSave(text).ok()) return true;
    const std::string prefix = prefKey + std::string(GameStat::unreadableCopyPrefix);
    auto copies = prefs.keysStartingWith(prefix);
    // Named by the time in seconds and microseconds, so the names sort as
    // the copies were made; one that would not sort last follows the last.
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::string fraction = std::to_string(micros % 1000000);
    std::string copy = prefix + std::to_string(micros / 1000000) + "." + std::string(6 - fraction.size(), '0') + fraction;
    if (!copies.empty() && copy <= copies.back()) copy = copies.back() + "1";
    if (prefs.setString(copy, text) == platform::PrefsWrite::refused) return false;
    platform::log::error("GameStat: the unreadable save \"" + prefKey + "\" is kept as \"" + copy + "\" before it is written over");
    while (copies.size() + 1 > GameStat::unreadableCopiesKept) {
        prefs.deleteKey(copies.front());
        copies.erase(copies.begin());
    }
    return true;
}

}  // namespace

std::string GameStat::Save(const std::string& prefKey, const OrderedStringMap& map) {
    std::string text = encodeSave(map);
    if (!keepUnreadable(prefKey) || platform::prefs().setString(prefKey, text) == platform::PrefsWrite::refused) {
        platform::log::error("セーブで例外発生");
        return "false";
    }
    knownReadable().insert_or_assign(prefKey, std::move(text));
    return "true";
}

std::optional<OrderedStringMap> GameStat::Load(const std::string& prefKey) {
    auto& prefs = platform::prefs();
    if (!prefs.hasKey(prefKey)) return std::nullopt;
    std::string text = prefs.getString(prefKey);
    auto decoded = decodeSave(text);
    if (!decoded.ok()) {
        platform::log::error("GameStat: the save \"" + prefKey + "\" cannot be read: " + decoded.error);
        return std::nullopt;
    }
    knownReadable().insert_or_assign(prefKey, std::move(text));
    return std::move(decoded.map);
}

void GameStat::load() {
    auto* s = live();
    if (!s) return;
    auto map = Load(saveKey(s->スロット番号));
    if (!map) {
        platform::log::info("読み込みできませんでした");
        map.emplace();
    }
    s->状態リスト = std::move(*map);
}

void GameStat::save() {
    auto* s = live();
    if (!s) return;
    Save(saveKey(s->スロット番号), s->状態リスト);
    platform::prefs().save();
}

void GameStat::allclear() {
    auto* s = live();
    if (!s) return;
    s->状態リスト.clear();
    save();
}

void GameStat::set状態(const std::string& key, bool b) { set値(key, b ? "true" : "false"); }

void GameStat::set状態(const std::string& key, int b) { set状態(key, b < 1); }

void GameStat::set値(const std::string& key, const std::string& value) {
    auto* s = live();
    if (!s) return;
    s->状態リスト.set(key, value);
    save();
}

void GameStat::delete状態(const std::string& key) {
    auto* s = live();
    if (s && s->状態リスト.erase(key)) save();
}

bool GameStat::get状態(const std::string& key, bool b) {
    auto* s = live();
    const std::string* v = s ? s->状態リスト.find(key) : nullptr;
    return v ? *v == "true" : b;
}

std::string GameStat::get値(const std::string& key, const std::string& value) {
    auto* s = live();
    const std::string* v = s ? s->状態リスト.find(key) : nullptr;
    return v ? *v : value;
}

std::string GameStat::ToString() {
    std::string out;
    if (auto* s = live())
        for (const auto& [k, v] : s->状態リスト) out += k + "[" + v + "]\n";
    return out;
}

}  // namespace com::velkor::adv
