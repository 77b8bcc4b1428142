/*
 * Reads the dialogue script into a table of entries and lets each entry hand out its lines in a
 * loop. start() publishes the manager as _instance, then loads the table that get脚本情報 searches. A
 * record with an event name opens an entry, and the nameless records after it add their lines to
 * that entry. Entries are handed out as shared pointers, so all holders of one also share its
 * place, セリフ場所.
 */
#include "shell/kyakuhon_manager.hpp"

#include <algorithm>

#include "platform/fields.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"
#include "platform/xml/xml.hpp"

// ---- an entry -------------------------------------------------------------------

void 脚本内容::setセリフ(const std::string& s) {
    // A record without text adds no line, so an entry can end up with none.
    if (s.empty()) return;
    ++セリフ件数;
    セリフ.push_back(s);
}

std::string 脚本内容::getセリフ() {
    ++セリフ場所;
    const int count = static_cast<int>(セリフ.size());
    if (セリフ場所 < count) {
        std::string line = セリフ[セリフ場所];
        if (セリフ場所 == count - 1) セリフ場所 = -1;
        return line;
    }
    platform::log::error("存在しないセリフを出力しようとしました/" + ToString());
    セリフ場所 = -1;
    return "";
}

std::string 脚本内容::ToString() const {
    std::string out = "イベント名=" + イベント名 + "\n開始番号=" + std::to_string(脚本開始行) + "\n終了番号=" +
                      std::to_string(脚本終了行) + "\nセリフ場所=" + std::to_string(セリフ場所) + "\n";
    for (std::size_t i = 0; i < セリフ.size(); ++i) out += "セリフ[" + std::to_string(i) + "]" + セリフ[i] + "\n";
    return out;
}

// ---- the manager ------------------------------------------------------------------

void kyakuhonManager::describe(platform::Fields& f) { f.field("dumpbutton_placeholder", dumpbutton_placeholder); }

void kyakuhonManager::start() {
    _instance = this;
    create脚本データ();
}

void kyakuhonManager::onDestroy() {
    // Only the manager that is still published withdraws itself; a later one stays in place.
    if (_instance == this) _instance = nullptr;
}

std::shared_ptr<脚本内容> kyakuhonManager::get脚本情報(const std::string& イベント名) {
    if (!_instance) {
        platform::log::error("脚本がまだ読み込まれていません イベント名=" + イベント名);
        return nullptr;
    }
    auto it = _instance->脚本.find(イベント名);
    if (it == _instance->脚本.end()) {
        platform::log::error("脚本にないイベント名です イベント名=" + イベント名);
        return nullptr;
    }
    return it->second;
}

void kyakuhonManager::create脚本データ() {
    auto text = platform::Runtime::current().resources().text(脚本リソース);
    if (!text) {
        platform::log::error(std::string("指示書XMLの読み込みに失敗しました。") + 脚本リソース + " がありません");
        return;
    }
    脚本読込(*text);
}

void kyakuhonManager::脚本読込(std::string_view xml) {
    platform::xml::Document doc;
    if (std::string error = doc.parse(xml); !error.empty()) {
        platform::log::error("指示書XMLの読み込みに失敗しました。" + error);
        return;
    }
    const auto records = doc.root().select("指示書/*");
    std::shared_ptr<脚本内容> current;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto& record = records[i];
        const int row = static_cast<int>(i);
        const std::string event = record.attribute("イベント名");
        if (event.empty()) {
            // A line with no entry before it has nowhere to go.
            if (!current) {
                platform::log::error("イベント名のない最初の行は読み飛ばします 行=" + std::to_string(row));
                continue;
            }
            current->setセリフ(record.attribute("テキスト"));
            continue;
        }
        // The key joins element name and event name: an element A with event name "1" is stored as
        // "A1", and lookups must pass that whole text.
        const std::string key = record.name() + event;
        // An entry ends on the row before the next one: if entries start at rows 0 and 3, the
        // first ends at 2. The last entry gets its end after the loop.
        if (current) current->脚本終了行 = row - 1;
        current = std::make_shared<脚本内容>(key, row);
        current->setセリフ(record.attribute("テキスト"));
        // The repeated entry is not stored and reading stops here; the entry before it already has
        // its end row.
        if (脚本.count(key)) {
            platform::log::error("同一のイベント名が存在しています イベント名=" + key);
            return;
        }
        // The table and current share one object, so lines read after this still reach the stored
        // entry.
        脚本.emplace(key, current);
    }
    if (current) {
        current->脚本終了行 = static_cast<int>(records.size()) - 1;
    } else {
        platform::log::error("脚本データが読み込めていません。データを確認してください。xml=" + std::string(xml));
    }
}

namespace {

// The entries in script order, as they were read.
std::vector<const 脚本内容*> inScriptOrder(const std::map<std::string, std::shared_ptr<脚本内容>>& table) {
    std::vector<const 脚本内容*> entries;
    for (const auto& [key, entry] : table) entries.push_back(entry.get());
    // The map is ordered by key, so script order has to be restored from the start rows.
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->脚本開始行 < b->脚本開始行; });
    return entries;
}

std::string block(const 脚本内容& e) { return "[イベント名=" + e.イベント名 + "]\n--------\n" + e.ToString() + "--------------\n"; }

}  // namespace

std::string kyakuhonManager::ToString() const {
    std::string out;
    for (const auto* e : inScriptOrder(脚本)) out += block(*e);
    return out;
}

void kyakuhonManager::dump() const {
    for (const auto* e : inScriptOrder(脚本)) platform::log::info(block(*e));
}
