#include "engine/many_item_box.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene_object.hpp"
#include "platform/element.hpp"
#include "platform/fields.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"

namespace com::velkor::adv::ui {

void manyItemBox::describe(platform::Fields& f) {
    f.field("アイテムpos", アイテムpos);
    f.field("アイテム6個幅", アイテム6個幅);
    f.field("アイテム初期位置", アイテム初期位置);
}

void manyItemBox::setitem(const std::string& itemname, const std::string& imgpath) {
    ItemBox::setitem(itemname, imgpath);
    ボタン再描画();
}

void manyItemBox::deleteitem(const std::string& itemname) {
    ItemBox::deleteitem(itemname);
    ボタン再描画();
}

void manyItemBox::ボタン再描画() {
    // The right arrow while items lie beyond the page shown; the left one
    // off the first page. Shown, they react only while the box does.
    const int items = static_cast<int>(割当表.size());
    const SceneObject* self = element().get<SceneObject>();
    const bool reacts = !self || self->getタップ可();
    auto place = [reacts](const char* name, bool wanted) {
        if (SceneObject* arrow = SceneObject::Find(name)) {
            arrow->set表示可(wanted);
            arrow->setタップ可(wanted && reacts);
        }
    };
    place("アイテム右ボタン", アイテムpos * cellsPerPage + cellsPerPage < items);
    place("アイテム左ボタン", アイテムpos != 0);
}

void manyItemBox::アイテム右スライド() {
    if (アイテムpos >= lastPage) return;
    ++アイテムpos;
    ボタン再描画();
    startRoutine(アイテム移動(0.5f));
}

void manyItemBox::アイテム左スライド() {
    if (アイテムpos <= 0) return;
    --アイテムpos;
    ボタン再描画();
    startRoutine(アイテム移動(0.5f));
}

platform::Routine manyItemBox::アイテム移動(float time) {
    // Found again every frame: the strip may go while the routine waits.
    auto strip = [] { return platform::Runtime::current().scenes().find("アイテムボックス"); };
    if (!strip()) {
        platform::log::error("アイテムボックスが見つかりません");
        co_return;
    }
    const platform::Vec2 start = strip()->rect().anchoredPosition;
    const platform::Vec2 end{static_cast<float>(アイテム初期位置 - アイテム6個幅 * アイテムpos), start.y};
    // Frames counted as whole numbers: summing a step of 1/12 would reach 1
    // a frame late in floating point. No frames (time 0 or less) jumps there.
    const int frames = time > 0 ? std::max(1, static_cast<int>(std::ceil(time * 24 - 1e-4))) : 0;
    for (int i = 1; i <= frames; ++i) {
        const float rate = std::min(1.0f, static_cast<float>(i) / (time * 24));
        platform::Element* e = strip();
        if (!e) co_return;
        e->rect().anchoredPosition = {start.x + (end.x - start.x) * rate, start.y + (end.y - start.y) * rate};
        co_await platform::nextFrame();
    }
    if (platform::Element* e = strip()) e->rect().anchoredPosition = end;
    co_await platform::nextFrame();
}

}  // namespace com::velkor::adv::ui
