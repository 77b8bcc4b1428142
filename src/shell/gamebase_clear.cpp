// The stage shell's clear: the furthest stage cleared is kept (it only
// grows), and every clear is reported to the game server.
#include "app/constans.hpp"
#include "app/game_env.hpp"
#include "engine/game_stat.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"
#include "platform/text_util.hpp"
#include "shell/gamebase.hpp"
#include "shell/gamefront.hpp"
#include "shell/objects.hpp"

using com::velkor::Constans;
using com::velkor::GameEnv;
using com::velkor::Util;
using com::velkor::adv::GameStat;

namespace {

// A stage number stored as a state value; text that is no number reads as
// the default -1, with an error line.
int stageValue(const char* key) {
    const std::string text = GameStat::get値(key, "-1");
    if (auto n = platform::parseInt(text)) return *n;
    platform::log::error(std::string("ステージ番号が整数ではありません key=") + key + " value=" + text);
    return -1;
}

}  // namespace

void gamebase::クリア記録() {
    const int stage = stageValue("ステージ");
    const int last = stageValue("最終クリア");
    platform::log::info("hhoyuji=" + std::to_string(stage) + "/saigo=" + std::to_string(last));
    if (last < stage) GameStat::set値("最終クリア", std::to_string(stage));
    startRoutine(クリア通知(std::to_string(stage)));
}

platform::Routine gamebase::クリア通知(std::string シーン番号) {
    auto params = Constans::共通パラメータと固有ID();
    params.emplace_back("ステージ", シーン番号);
    const std::string url = Util::replaceUrl(Constans::ゲームURL() + Constans::クリア調査PHP, params);
    platform::log::info("urlllll=" + url);
    // The answer is not used: a clear the server did not hear of changes nothing.
    co_await platform::Runtime::current().http().get(url);
}

void gamebase::クリア表示() {
    GameEnv::se再生("clear");
    クリア記録();
    shell::setActive("クリアボタン", true);
}

void gamebase::オールクリア表示() {
    フッターヘッダー非表示();
    if (front) front->オールクリア画面表示();
    クリア記録();
}

void gamebase::ジョイント表示() {
    クリア記録();
    フッターヘッダー非表示();
    if (front) front->ジョイント待ち画面表示();
}

void gamebase::ジョイント表示_2() {
    クリア記録();
    フッターヘッダー非表示();
    if (front) front->ジョイント待ち画面表示_2();
}
