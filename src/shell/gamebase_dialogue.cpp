// The stage shell's dialogue panel: a script entry's lines, typed out one
// character a frame, with a next button while more lines follow (and a
// cover that keeps the rest of the screen from taps) and a close button on
// the last line.
#include "app/game_env.hpp"
#include "platform/log.hpp"
#include "shell/gamebase.hpp"
#include "shell/kyakuhon_manager.hpp"
#include "shell/objects.hpp"
#include "shell/utf16_text.hpp"

using com::velkor::GameEnv;
using com::velkor::adv::TextArea;

void gamebase::setup_serifu() {
    shell::bind("セリフ送りボタン", [this](SceneObject& me) { onTapセリフ送りボタン(me); });
    shell::bind("セリフ閉じるボタン", [this](SceneObject& me) { onTapセリフ閉じるボタン(me); });
    セリフテキスト = TextArea::Find("セリフテキスト");
    if (!セリフテキスト) platform::log::error("セリフテキストが見つかりません");
}

void gamebase::セリフセット(const std::string& イベント名) {
    auto entry = kyakuhonManager::get脚本情報(イベント名);
    if (!entry) return;  // logged: nothing to show
    constexpr std::size_t kept = 256;
    if (開始した脚本.size() >= kept) 開始した脚本.erase(開始した脚本.begin());
    開始した脚本.push_back(イベント名);
    実行中脚本 = std::move(entry);
    セリフ表示();
}

void gamebase::セリフ表示() {
    if (!実行中脚本) return;
    セリフ表示中 = true;
    platform::log::info("sss");
    if (SceneObject* panel = shell::need("セリフ")) panel->set表示可(true, false);
    std::string line = 実行中脚本->getセリフ();
    startRoutine(タイピング(std::move(line), ++打鍵世代));
    const bool last = 実行中脚本->セリフ場所 == -1;
    shell::setActive("セリフ閉じるボタン", last);
    shell::setActive("セリフ送りボタン", !last);
    shell::setActive("タッチ不可カバー", !last);
    shell::setActive("閉じるボタン", false);
}

void gamebase::セリフ閉じる() {
    if (!セリフ表示中) return;
    セリフ表示中 = false;
    shell::setActive("セリフ閉じるボタン", false);
    if (SceneObject* panel = shell::need("セリフ")) panel->set表示可(false, false);
    shell::setActive("閉じるボタン", true);
}

void gamebase::onTapセリフ送りボタン(SceneObject&) {
    GameEnv::se再生("ok");
    セリフ表示();
}

void gamebase::onTapセリフ閉じるボタン(SceneObject&) {
    GameEnv::se再生("cancel");
    セリフ閉じる();
}

// One more character each frame: a line of n characters is whole after n frames.
platform::Routine gamebase::タイピング(std::string line, int generation) {
    セリフ打鍵中 = true;
    const std::size_t length = shell::utf16Length(line);
    for (std::size_t shown = 0; shown < length; ++shown) {
        if (generation != 打鍵世代) co_return;
        if (セリフテキスト) セリフテキスト->settext(shell::utf16Prefix(line, shown));
        co_await platform::nextFrame();
    }
    if (generation != 打鍵世代) co_return;
    if (セリフテキスト) セリフテキスト->settext(line);
    セリフ打鍵中 = false;
    co_await platform::nextFrame();
}
