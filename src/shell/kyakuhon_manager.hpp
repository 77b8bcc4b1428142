#pragma once
// The dialogue script: short lines of narration packaged with the game as
// "Xml/advdata", grouped into entries by key. kyakuhonManager reads the
// script once, when its scene starts, and hands entries out by key; each
// entry (脚本内容) hands out its lines one after another, and after its last
// line starts again at the first.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.hpp"

class 脚本内容 {
public:
    std::string イベント名;
    int 脚本開始行;
    int 脚本終了行{9999999};
    int セリフ件数{0};
    std::vector<std::string> セリフ;
    // The line handed out last; -1 before the first and right after the last.
    int セリフ場所{-1};

    脚本内容(std::string key, int startRow) : イベント名(std::move(key)), 脚本開始行(startRow) {}

    void setセリフ(const std::string& s);
    // The next line. An entry without lines logs an error and answers "",
    // and reads as being on its last line, so the panel offers its close
    // button instead of a next button that would never end.
    std::string getセリフ();
    std::string ToString() const;
};

class kyakuhonManager : public platform::Behaviour {
public:
    static constexpr const char* 脚本リソース = "Xml/advdata";
    static inline thread_local kyakuhonManager* _instance{nullptr};

    std::map<std::string, std::shared_ptr<脚本内容>> 脚本;
    bool dumpbutton_placeholder{false};

    // The entry of that key, or null (with an error line) when there is none.
    static std::shared_ptr<脚本内容> get脚本情報(const std::string& イベント名);

    void create脚本データ();
    // Builds the table from the script's text; what loaded before an error stays.
    void 脚本読込(std::string_view xml);

    std::string ToString() const;
    void dump() const;

    void describe(platform::Fields& f) override;

protected:
    void start() override;
    void onDestroy() override;
};
