#pragma once
// ItemBox: the strip of cells that holds the items the player picked up.
// The newest item takes the first cell and pushes the others back; taking
// one out closes the gap. A tap selects an item (one at most); a tap on the
// selected item asks for its close-up.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/item_box_cell.hpp"
#include "platform/component.hpp"
#include "platform/routine.hpp"

namespace com::velkor::adv::ui {

class ItemBox : public platform::Behaviour {
public:
    using Kicker = std::function<void(const std::string&)>;
    using RoutineMaker = std::function<platform::Routine(const std::string&)>;

    // The cells in display order, the front of the box first: the cells
    // among the box element's children, in the scene's order.
    std::vector<platform::Ref<ItemBoxCell>> boxCells;
    std::map<std::string, platform::Ref<ItemBoxCell>> 割当表;
    std::string 選択中アイテム名;
    Kicker onShowCallKicker;
    Kicker onSelectKicker;

    static ItemBox* Find(std::string_view objname);

    virtual void setitem(const std::string& itemname, const std::string& imgpath);
    virtual void deleteitem(const std::string& itemname);
    virtual void onClick(ItemBoxCell& c);

    const std::string& get選択中() const {
        ++selectionReads;
        return 選択中アイテム名;
    }
    bool is選択中(const std::string& itemname) const;
    void 全選択解除();

    void onShowCall(Kicker k) { onShowCallKicker = std::move(k); }
    void onSelect(Kicker k) { onSelectKicker = std::move(k); }
    // The kicker starts the routine on the box, a new one every call.
    void onShowCallCoroutine(RoutineMaker routine) { onShowCallKicker = startingOnBox(std::move(routine)); }
    void onSelectCoroutine(RoutineMaker routine) { onSelectKicker = startingOnBox(std::move(routine)); }

protected:
    void awake() override;

private:
    Kicker startingOnBox(RoutineMaker routine);
    // A cell destroyed on its own leaves the box, and its item with it.
    void dropGoneCells();
    ItemBoxCell* cell(std::size_t i) const { return boxCells[i].get(); }
};

}  // namespace com::velkor::adv::ui
