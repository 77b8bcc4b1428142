/*
 * Downloads the hint texts and answers lookups by hint id. start() publishes the object as
 * hint::instance and starts the download; ヒント作成 then turns the reply into ヒントリスト, keyed by the 項目
 * attribute. Until an entry is there, the text getters answer 取得失敗文, so their callers always have
 * something to show.
 */
#include "shell/hint.hpp"

#include "app/constans.hpp"
#include "app/xml_loader.hpp"
#include "platform/element.hpp"
#include "platform/fields.hpp"
#include "platform/log.hpp"
#include "platform/text_util.hpp"
#include "platform/xml/xml.hpp"

using com::velkor::Constans;
using com::velkor::Util;
using com::velkor::XmlLoader;

namespace {

// White space as the platform's text trimming knows it: the ASCII
// controls and space, and the Unicode spaces (the ideographic space of
// Japanese text among them), as UTF-8.
constexpr std::string_view kSpaces[] = {
    "\t", "\n", "\v", "\f", "\r", " ", "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003",
    "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000",
};

std::size_t spaceAtStart(std::string_view s) {
    for (auto sp : kSpaces)
        if (s.starts_with(sp)) return sp.size();
    return 0;
}

std::size_t spaceAtEnd(std::string_view s) {
    for (auto sp : kSpaces)
        if (s.ends_with(sp)) return sp.size();
    return 0;
}

// The pointer leads into the instance's own map, so use it at once and do not keep it beyond the
// scene.
const hint::hintobj* entry(const std::string& id) {
    if (!hint::instance) return nullptr;
    auto it = hint::instance->ヒントリスト.find(id);
    return it == hint::instance->ヒントリスト.end() ? nullptr : &it->second;
}

}  // namespace

std::string ヒント文面(const std::string& raw) {
    // Unescaping comes before trimming, so a backslash-n at either end becomes a line break and is
    // then trimmed away too.
    std::string text = platform::unescapeLineBreaks(raw);
    std::string_view s = text;
    while (std::size_t n = spaceAtStart(s)) s.remove_prefix(n);
    while (std::size_t n = spaceAtEnd(s)) s.remove_suffix(n);
    // s only views the local text, so the result has to be a copy.
    return std::string(s);
}

void hint::describe(platform::Fields& f) { f.field("dumpbutton_placeholder", dumpbutton_placeholder); }

void hint::start() {
    instance = this;
    startRoutine(読込());
}

void hint::onDestroy() {
    // Another hint may have taken the place by now, and this one's end must not clear it.
    if (instance == this) instance = nullptr;
}

// Starts the download and does not wait for it.
platform::Routine hint::読込() {
    const std::string url = Util::replaceUrl(Constans::ゲームURL() + ヒントPHP, Constans::共通パラメータ());
    auto& loader = element().add<XmlLoader>();
    auto loaded = [this](const platform::xml::Document& document) {
        if (std::string why = ヒント作成(document); !why.empty()) platform::log::error(why);
    };
    auto failed = [] { platform::log::error("ヒントの取得でエラーが発生しました"); };
    loader.startRoutine(loader.LoadingXml(url, loaded, failed));
    co_await platform::nextFrame();
}

std::string hint::ヒント作成(const platform::xml::Document& document) {
    for (const auto& e : document.elementsByTagName("ヒント")) {
        // 項目 becomes タイトル, the id used by the lookups; ヒント4 is left empty.
        hintobj h{e.attribute("場所"), e.attribute("項目"), ヒント文面(e.attribute("ヒント1")),
                  ヒント文面(e.attribute("ヒント2")), ヒント文面(e.attribute("ヒント3")), ""};
        ヒントタイトルリスト.push_back(h.タイトル);
        if (ヒントリスト.count(h.タイトル)) return "同じ項目のヒントが二つあります。以降のヒントは読み込みません 項目=" + h.タイトル;
        // The key is copied before h is moved from, because a pair builds its first member first.
        ヒントリスト.emplace(h.タイトル, std::move(h));
    }
    return "";
}

std::string hint::getヒント1(const std::string& id) {
    const hintobj* h = entry(id);
    return h ? h->ヒント1 : 取得失敗文;
}

std::string hint::getヒント2(const std::string& id) {
    const hintobj* h = entry(id);
    return h ? h->ヒント2 : 取得失敗文;
}

std::string hint::getヒント3(const std::string& id) {
    const hintobj* h = entry(id);
    return h ? h->ヒント3 : 取得失敗文;
}

// Null without an instance; otherwise the ids in document order, where the map would give them
// sorted.
const std::vector<std::string>* hint::getヒントリスト() { return instance ? &instance->ヒントタイトルリスト : nullptr; }

std::string hint::ToString() const {
    std::string out;
    for (const auto& [id, h] : ヒントリスト)
        out += id + "\n[" + "場所=" + h.場所 + "/タイトル=" + h.タイトル + "/ヒント１=" + h.ヒント1 + "/ヒント２=" + h.ヒント2 +
               "/ヒント3=" + h.ヒント3 + "]\n\n";
    return out;
}

void hint::dump() const { platform::log::info(ToString()); }
