#pragma once
// ItemBoxCell: one cell of the item box. It holds at most one item (its
// name and picture), draws one of two frames for selected and not, and
// hands a tap on its button to the box.
#include <cstdint>
#include <string>

#include "platform/component.hpp"
#include "platform/graphics.hpp"

namespace com::velkor::adv::ui {

class ItemBox;

// Counts every time the game asks which item is selected, over the whole
// run. Copying the selection along with a moving item is no question and
// is not counted. The explorer reads it to learn whether a move's outcome
// could depend on the item selected.
inline thread_local std::uint64_t selectionReads{0};

class ItemBoxCell : public platform::Behaviour {
public:
    platform::Ref<ItemBox> アイテムボックス全体;
    platform::Button* アイテムボタン{nullptr};
    platform::Image* 枠選択状態{nullptr};
    platform::Image* 枠通常{nullptr};
    std::string アイテム画像パス;
    platform::Image* アイテム画像{nullptr};
    std::string アイテム名;  // "" when the cell is empty
    bool _選択状態{false};

    bool empty() const { return アイテム名.empty(); }

    bool get選択状態() const {
        ++selectionReads;
        return _選択状態;
    }
    void set選択状態(bool v);

    void アイテムセット(const std::string& name, const std::string& imgpath);
    void アイテム削除();

    std::string toString() const;

protected:
    void awake() override;

private:
    void onClickアイテムボタン();
};

}  // namespace com::velkor::adv::ui
