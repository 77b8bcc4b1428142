#pragma once
// The advert slots of the server's configuration: each slot names its
// position, its kind and the networks that may fill it, with their rates.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::xml {
class Document;
}

namespace com::velkor::ad {

struct 広告ASPパラメータ {
    std::string パラメーター名;
    std::string 値;
};

struct 広告ASP {
    int 表示レート{0};
    std::string ASP名;
    std::vector<広告ASPパラメータ> パラメータリスト;
};

struct 枠情報 {
    std::string 枠名;
    std::string アンカー;
    int マージン{0};
    std::string 広告タイプ;
    std::vector<広告ASP> asp;

    // A weighted draw over the networks: rates are percent points taken in
    // document order; what they leave free of 100 chooses nothing.
    const 広告ASP* ASP抽選() const;
    // The same draw with a given r in 0..99 (tests choose it).
    const 広告ASP* ASP抽選(int r) const;
};

class AdWakuVars {
public:
    std::map<std::string, 枠情報> 枠リスト;

    // Every waku element of the document. A slot name given twice or a
    // network without a whole-number rate fails, with the reason in `error`.
    static std::optional<AdWakuVars> read(const platform::xml::Document& doc, std::string& error);

    std::string ToString() const;
};

}  // namespace com::velkor::ad
