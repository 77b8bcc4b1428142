#pragma once
// hint: the hint texts of a stage scene, downloaded from the game server
// when the scene starts: up to three hints per hint id (four digits, the
// stage's digit and a step number).
#include <map>
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/routine.hpp"

namespace platform::xml {
class Document;
}

class hint : public platform::Behaviour {
public:
    static constexpr const char* ヒントPHP = "h.php?os=#OS#&version=#バージョン#&aid=#aid#";
    static constexpr const char* 取得失敗文 = "ヒントの取得で問題が発生しています。\n再起動をお願いします。";
    static inline thread_local hint* instance{nullptr};

    struct hintobj {
        std::string 場所;
        std::string タイトル;
        std::string ヒント1;
        std::string ヒント2;
        std::string ヒント3;
        std::string ヒント4;
    };

    bool dumpbutton_placeholder{false};
    std::vector<std::string> ヒントタイトルリスト;
    std::map<std::string, hintobj> ヒントリスト;

    // That hint's text; 取得失敗文 without an instance or an entry for the id.
    static std::string getヒント1(const std::string& id);
    static std::string getヒント2(const std::string& id);
    static std::string getヒント3(const std::string& id);
    static const std::vector<std::string>* getヒントリスト();

    // Fills the list and the map from a hint document. A hint id given
    // twice stops it there; the answer says why ("" when all were read).
    std::string ヒント作成(const platform::xml::Document& document);

    std::string ToString() const;
    void dump() const;

    void describe(platform::Fields& f) override;

protected:
    void start() override;
    void onDestroy() override;

private:
    platform::Routine 読込();
};

// A hint text as shown: each backslash-n becomes a line break, and white
// space is trimmed from both ends.
std::string ヒント文面(const std::string& raw);
