#pragma once
// Build constants of every server request. The hosts come from the
// settings; the paths and query keys are fixed.
#include <string>

#include "app/util.hpp"

namespace com::velkor {

struct Constans {
    static constexpr const char* バンドル名 = "com.velkorgame.trelm";
    static constexpr const char* アプリ名 = "クロフェル";
    static constexpr const char* バンドルバージョン = "1.0.0";
    static constexpr const char* バージョン = "100";
    static constexpr const char* OS = "android";
    static constexpr const char* aid = "10060";
    static constexpr const char* クリア調査PHP =
        "stage.php?os=#OS#&version=#バージョン#&aid=#aid#&u=#固有ID#&last_clear_stage=#ステージ#";

    // The game server's base URL (ending in "/").
    static std::string ゲームURL();
    static std::string 自社広告共通処理URL();
    static std::string 自社広告リスト共通処理URL();

    // OS, バージョン and aid: what every server request fills in.
    static UrlParams 共通パラメータ();
    // The same and the device's identifier.
    static UrlParams 共通パラメータと固有ID();
};

}  // namespace com::velkor
