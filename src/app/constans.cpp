/*
 * Composes server addresses from the settings as they are at each call, leaving the #name# parts
 * in place, and makes the lists of values for them.
 */
#include "app/constans.hpp"

#include "app/game_env.hpp"
#include "app/settings.hpp"

namespace com::velkor {

std::string Constans::ゲームURL() { return Settings::current().serverUrl; }

std::string Constans::自社広告共通処理URL() {
    return Settings::current().webRoot + "webview/ourapp/ourapp.php?os=#OS#&version=#バージョン#&aid=#aid#&u=#固有ID#";
}

std::string Constans::自社広告リスト共通処理URL() {
    return Settings::current().webRoot + "webview/ourapp/oneapp.php?os=#OS#&version=#バージョン#&aid=#aid#&u=#固有ID#";
}

UrlParams Constans::共通パラメータ() { return {{"OS", OS}, {"バージョン", バージョン}, {"aid", aid}}; }

UrlParams Constans::共通パラメータと固有ID() {
    UrlParams p = 共通パラメータ();
    // Asking for the identifier creates and saves one if none is stored yet.
    p.emplace_back("固有ID", GameEnv::get固有ID());
    return p;
}

}  // namespace com::velkor
