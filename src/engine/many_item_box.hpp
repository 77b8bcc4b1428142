#pragma once
// manyItemBox: the game's item box. It shows six cells at a time and
// slides the strip sideways by pages of six, with arrows to page it.
#include <string>

#include "engine/item_box.hpp"

namespace com::velkor::adv::ui {

class manyItemBox : public ItemBox {
public:
    static constexpr int cellsPerPage = 6;
    static constexpr int lastPage = 2;

    int アイテムpos{0};
    int アイテム6個幅{527};
    int アイテム初期位置{-263};

    void setitem(const std::string& itemname, const std::string& imgpath) override;
    void deleteitem(const std::string& itemname) override;

    void ボタン再描画();
    void アイテム右スライド();
    void アイテム左スライド();
    // Moves the strip to the page shown. Counted in frames of a 24 per
    // second rate, not in seconds: 0.5 takes 12 frames at any frame rate.
    platform::Routine アイテム移動(float time);

    void describe(platform::Fields& f) override;

protected:
    void start() override { ボタン再描画(); }
};

}  // namespace com::velkor::adv::ui
