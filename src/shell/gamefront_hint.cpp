/*
 * Draws the hint screen from unlock flags kept in the preferences and runs the advert that sets
 * them. A button tap shows the text of an unlocked hint, asks for the earlier hints first, or
 * picks one of the two adverts by a weighted draw. The advert's callbacks store their outcome in
 * proc, and update() runs it later on this object. A finished advert writes the flag and then
 * redraws, so the redraw already finds the hint open. The running flag spans the time from
 * starting an advert to handling its outcome and turns away a second start.
 */
#include "shell/gamefront_hint.hpp"

#include <random>

#include "ad/ad.hpp"
#include "app/game_env.hpp"
#include "engine/text_area.hpp"
#include "platform/log.hpp"
#include "platform/prefs/preferences.hpp"
#include "platform/text_util.hpp"
#include "shell/gamefront.hpp"
#include "shell/hint.hpp"
#include "shell/objects.hpp"

using com::velkor::GameEnv;
using com::velkor::adv::TextArea;
using com::velkor::ad::Ad;

namespace {

// These three arrays run in parallel and are indexed by the enum's value, so their order must
// match ヒント種類: ヒント2 has value 1 and takes "ヒントボタン2" and btn_hint_2.
constexpr ヒント種類 kKinds[] = {ヒント種類::ヒント1, ヒント種類::ヒント2, ヒント種類::ヒント3};
constexpr const char* kButtons[] = {"ヒントボタン", "ヒントボタン2", "ヒントボタン3"};
constexpr const char* kPictures[] = {"Images/Stage/ui/btn_hint_1", "Images/Stage/ui/btn_hint_2", "Images/Stage/ui/btn_hint_3"};

int index(ヒント種類 kind) { return static_cast<int>(kind); }

std::string flagKey(const std::string& id, ヒント種類 kind) { return id + std::string(名前(kind)); }

void setHintText(const std::string& text) {
    if (TextArea* t = TextArea::Find("ヒントテキスト")) t->settext(text);
    else platform::log::error("ヒントテキストが見つかりません");
}

// What differs between the two kinds of advert: its log lines and its texts.
struct AdvertWords {
    const char* 開始;
    const char* なし;
    const char* 実行中でキャンセル;
    const char* 実行中;
    const char* 表示;
    const char* 終了;
    const char* エラー文;
};
// The texts are matched to the fields by position alone, so a field added or moved in AdvertWords
// needs the same change in both tables.
constexpr AdvertWords kVideo{"動画広告報酬開始",
                             "動画DEBUG ad=null",
                             "動画DEBUG 広告報酬実行中でキャンセル",
                             "動画DEBUG 広告報酬実行中 = true",
                             "動画DEBUG ad.show",
                             "動画DEBUG 広告報酬実行中 = false",
                             "キャンセルされたか、動画再生でエラーが発生しました。\nネット環境が良いところで再起動後お試しください"};
constexpr AdvertWords kIncentive{"AAA広告報酬開始",
                                 "AAA広告DEBUG ad=null",
                                 "AAA広告DEBUG 広告報酬実行中でキャンセル",
                                 "AAA広告DEBUG 広告報酬実行中 = true",
                                 "AAA広告DEBUG ad.show",
                                 "AAA広告DEBUG 広告報酬実行中 = false",
                                 "AAA広告でエラーが発生しました。\nネット環境が良いところで再起動後お試しください"};

}  // namespace

std::string_view 名前(ヒント種類 kind) {
    switch (kind) {
        case ヒント種類::ヒント1: return "ヒント1";
        case ヒント種類::ヒント2: return "ヒント2";
        case ヒント種類::ヒント3: return "ヒント3";
    }
    return "";
}

void gamefront_hint::setup(gamefront& parent) {
    親 = &parent;
    shell::bind("閉じるボタンinヒント", [this](SceneObject& me) {
        if (親) 親->onTap閉じるボタンinメニュー(me);
    });
    for (ヒント種類 kind : kKinds)
        shell::bind(kButtons[index(kind)], [this, kind](SceneObject& me) { onTapヒントボタン(me, kind); });
}

void gamefront_hint::update() {
    if (!proc) return;
    // The slot is emptied before the work runs, so work that sets proc again is kept for a later
    // update instead of being cleared. A moved-from std::function has no guaranteed state, hence
    // the explicit nullptr.
    auto work = std::move(proc);
    proc = nullptr;
    work();
}

// ---- flags and texts --------------------------------------------------------------

int gamefront_hint::ヒント状況取得(const std::string& id, ヒント種類 kind) { return platform::prefs().getInt(flagKey(id, kind), 0); }

std::array<int, 3> gamefront_hint::ヒント状況取得(const std::string& id) {
    return {ヒント状況取得(id, ヒント種類::ヒント1), ヒント状況取得(id, ヒント種類::ヒント2), ヒント状況取得(id, ヒント種類::ヒント3)};
}

std::array<std::string, 3> gamefront_hint::ヒント内容取得(const std::string& id) {
    return {hint::getヒント1(id), hint::getヒント2(id), hint::getヒント3(id)};
}

void gamefront_hint::ヒント開放(const std::string& id, ヒント種類 kind) {
    const std::string key = flagKey(id, kind);
    auto& prefs = platform::prefs();
    prefs.setInt(key, 1);
    prefs.save();
    platform::log::info("動画DEBUG ヒント開放=" + id);
    platform::log::info("動画DEBUG ヒント開放=" + key);
}

// ---- the screen ----------------------------------------------------------------------

void gamefront_hint::ヒント画面表示(const std::string& id) {
    if (親 && 親->UIViews) 親->UIViews->show("ヒントview", false);
    // The tap handler reads the id from here, so it must be set for taps to act on the stage's
    // hint.
    表示中のヒント名 = id;
    ヒント画面描画(id, ヒント種類::ヒント1);
}

// Pictures follow all three flags, while the text follows only the chosen kind. With flags {1, 0,
// 0} and ヒント2, the first button gets btn_hint_1_free, the others keep their plain pictures and the
// text is blank.
void gamefront_hint::ヒント画面描画(const std::string& id, ヒント種類 kind) {
    const auto flags = ヒント状況取得(id);
    const auto texts = ヒント内容取得(id);
    for (ヒント種類 k : kKinds)
        if (SceneObject* button = shell::need(kButtons[index(k)]))
            button->set画像(std::string(kPictures[index(k)]) + (flags[index(k)] != 0 ? "_free" : ""));
    setHintText(flags[index(kind)] == 1 ? texts[index(kind)] : "");
}

void gamefront_hint::onTapヒントボタン(SceneObject&, ヒント種類 kind) {
    const std::string id = 表示中のヒント名;
    GameEnv::se再生("ok");
    if (ヒント状況取得(id, kind) == 1) {
        ヒント画面描画(id, kind);
        return;
    }
    // Neither check below holds back ヒント1; ヒント3 needs both earlier flags.
    const bool first = ヒント状況取得(id, ヒント種類::ヒント1) == 1;
    const bool second = ヒント状況取得(id, ヒント種類::ヒント2) == 1;
    if (kind == ヒント種類::ヒント2 && !first) {
        setHintText("ヒント1を開放してください");
        return;
    }
    if (kind == ヒント種類::ヒント3 && (!first || !second)) {
        setHintText("ヒント1及び、ヒント2を開放してください");
        return;
    }
    const std::string text = platform::prefs().getString("広告報酬AAA比率", "100");
    auto ratio = platform::parseInt(text);
    if (!ratio) {
        platform::log::error("広告報酬AAA比率が整数ではありません。100として扱います value=" + text);
        ratio = 100;
    }
    // Seeded once per thread and then reused, so later taps continue the same sequence.
    thread_local std::mt19937 generator{std::random_device{}()};
    const int r = std::uniform_int_distribution<int>(0, 99)(generator);
    // r runs from 0 to 99, so the ratio is a percentage: 30 wins for r = 0 to 29, 30 cases in 100.
    // A ratio of 0 or less always gives the video, 100 or more always the incentive advert.
    if (*ratio > r) AAA広告報酬(id, kind);
    else 動画広告報酬(id, kind);
}

void gamefront_hint::動画広告報酬(const std::string& id, ヒント種類 kind) { 広告報酬(id, kind, false); }

void gamefront_hint::AAA広告報酬(const std::string& id, ヒント種類 kind) { 広告報酬(id, kind, true); }

void gamefront_hint::onFinishインセンティブ(const std::string& id, ヒント種類 kind) {
    ヒント開放(id, kind);
    ヒント画面描画(id, kind);
}

// Both adverts take the same steps. Their callbacks may come while the
// screen is gone (the advert outlives the stage scene); then they do nothing.
void gamefront_hint::広告報酬(const std::string& id, ヒント種類 kind, bool incentive) {
    // Points to a table with static lifetime, so the callbacks can keep the pointer after this
    // function returns.
    const AdvertWords* words = incentive ? &kIncentive : &kVideo;
    platform::log::info(words->開始);
    auto* video = incentive ? nullptr : Ad::get動画広告("ヒント動画");
    auto* offer = incentive ? Ad::getインセンティブ広告() : nullptr;
    // At most one of the two pointers is set, which lets the later steps choose by testing video
    // alone.
    if (!video && !offer) {
        platform::log::info(words->なし);
        return;
    }
    if (広告報酬実行中) {
        platform::log::info(words->実行中でキャンセル);
        return;
    }
    広告報酬実行中 = true;
    platform::log::info(words->実行中);

    platform::Ref<gamefront_hint> self = this;
    // id is captured as a copy, since the caller's string may be gone when the advert ends.
    auto onFinish = [self, id, kind, incentive, words](bool skipped) {
        if (!self) return;
        // The raw pointer is enough here: proc belongs to the same object and is run by its own
        // update().
        self->proc = [hint = self.get(), id, kind, incentive, skipped, words] {
            if (incentive) platform::log::info("AAA広告DEBUG setOnFinish");
            if (skipped) {
                platform::log::info("スキップされました");
                // A skipped advert unlocks nothing, but the flag is released so the player can
                // start another.
                hint->広告報酬実行中 = false;
                setHintText("再生がキャンセルされました");
                return;
            }
            if (!incentive) platform::log::info("動画DEBUG setOnFinish");
            hint->広告報酬実行中 = false;
            ヒント開放(id, kind);
            hint->ヒント画面描画(id, kind);
            platform::log::info(words->終了);
        };
    };
    auto onError = [self, words] {
        if (!self) return;
        self->proc = [hint = self.get(), words] {
            platform::log::info(words->終了);
            hint->広告報酬実行中 = false;
            setHintText(words->エラー文);
        };
    };
    // Both callbacks are in place before show(), so an early finish or error is not missed.
    if (video) {
        video->setOnFinish(onFinish);
        video->setOnError(onError);
    } else {
        offer->setOnFinish(onFinish);
        offer->setOnError(onError);
    }
    // Showing the advert sends the application to the background; the
    // resume that follows must not show an interstitial.
    platform::prefs().setString("広告報酬発生", "yes");
    platform::log::info(words->表示);
    if (video) video->show();
    else offer->show();
}
