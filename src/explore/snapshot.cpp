#include "explore/snapshot.hpp"

#include "engine/game_stat.hpp"
#include "engine/game_views_for_front.hpp"
#include "engine/item_box.hpp"
#include "engine/item_box_cell.hpp"
#include "engine/many_item_box.hpp"
#include "engine/scene_object.hpp"
#include "explore/codec.hpp"
#include "platform/element.hpp"
#include "platform/graphics.hpp"
#include "platform/runtime.hpp"
#include "shell/gamebase.hpp"
#include "shell/kyakuhon_manager.hpp"
#include "stages/stage_controller.hpp"

namespace explore {
namespace {

using com::velkor::adv::GameStat;
using com::velkor::adv::GameViews;
using com::velkor::adv::GameViewsForFront;
using com::velkor::adv::SceneObject;
using com::velkor::adv::ui::ItemBox;
using com::velkor::adv::ui::ItemBoxCell;
using com::velkor::adv::ui::manyItemBox;

void transferColor(Codec& c, platform::Color& colour) {
    c.field(colour.r);
    c.field(colour.g);
    c.field(colour.b);
    c.field(colour.a);
}

void transferGraphic(Codec& c, platform::Graphic& g) {
    transferColor(c, g.color);
    c.field(g.raycastTarget);
    if (auto* image = dynamic_cast<platform::Image*>(&g)) {
        c.field(image->sprite.path);
        c.field(image->sprite.width);
        c.field(image->sprite.height);
        c.field(image->sprite.pivot.x);
        c.field(image->sprite.pivot.y);
    } else if (auto* text = dynamic_cast<platform::Text*>(&g)) {
        c.field(text->text);
    }
}

void transferViews(Codec& c, GameViews& v) {
    c.field(v.前回のview名);
    c.field(v.現在のview名);
    c.field(v.現在の順番);
    std::vector<std::string> order = *v.順番;
    c.field(order);
    if (c.isReading() && order != *v.順番) v.set順序(std::move(order));
    if (auto* front = dynamic_cast<GameViewsForFront*>(&v)) {
        c.field(front->表示中か);
        c.field(front->views);
    }
}

// The open dialogue is its entry's key; the entries themselves live in the
// dialogue script, where each one remembers its line.
void transferShell(Codec& c, gamebase& base) {
    c.field(base.アイテムアップ中);
    c.field(base.セリフ表示中);
    c.field(base.スクロール表示中);
    std::string open = base.実行中脚本 ? base.実行中脚本->イベント名 : std::string();
    c.field(open);
    if (c.isReading()) base.実行中脚本 = open.empty() ? nullptr : kyakuhonManager::get脚本情報(open);
}

void transferBehaviour(Codec& c, platform::Behaviour& b) {
    if (auto* o = dynamic_cast<SceneObject*>(&b)) {
        c.field(o->_タップ可);
        c.field(o->_表示可);
        c.field(o->_アルファ);
    } else if (auto* v = dynamic_cast<GameViews*>(&b)) {
        transferViews(c, *v);
    } else if (auto* cell = dynamic_cast<ItemBoxCell*>(&b)) {
        c.field(cell->アイテム名);
        c.field(cell->アイテム画像パス);
        c.field(cell->_選択状態);
    } else if (auto* box = dynamic_cast<ItemBox*>(&b)) {
        c.field(box->選択中アイテム名);
        if (auto* paged = dynamic_cast<manyItemBox*>(box)) c.field(paged->アイテムpos);
    } else if (auto* base = dynamic_cast<gamebase*>(&b)) {
        transferShell(c, *base);
    } else if (auto* script = dynamic_cast<kyakuhonManager*>(&b)) {
        for (auto& [key, entry] : script->脚本)
            if (entry) c.field(entry->セリフ場所);
    } else if (auto* stage = dynamic_cast<StageController*>(&b)) {
        c.field(stage->help_str);
        stage->ownFields(c);
    }
}

void transferElement(Codec& c, platform::Element& e) {
    bool active = e.activeSelf();
    c.field(active);
    c.field(e.rect().anchoredPosition.x);
    c.field(e.rect().anchoredPosition.y);
    for (const auto& component : e.components()) {
        bool enabled = component->enabled();
        c.field(enabled);
        if (c.isReading()) component->setEnabled(enabled);
        if (auto* g = dynamic_cast<platform::Graphic*>(component.get())) transferGraphic(c, *g);
        else if (auto* b = dynamic_cast<platform::Behaviour*>(component.get())) transferBehaviour(c, *b);
    }
    // Last: activating wakes what never woke, which should see the fields above.
    if (c.isReading() && active != e.activeSelf()) e.setActive(active);
}

void transferGlobals(Codec& c) {
    std::vector<std::string> entries;
    if (GameStat::instance)
        for (const auto& [key, value] : GameStat::instance->状態リスト) {
            entries.push_back(key);
            entries.push_back(value);
        }
    c.field(entries);
    c.field(gamebase::現在のフッター);
    if (!c.isReading() || !GameStat::instance) return;
    com::velkor::adv::OrderedStringMap stored;
    for (std::size_t i = 0; i + 1 < entries.size(); i += 2) stored.set(entries[i], entries[i + 1]);
    if (stored == GameStat::instance->状態リスト) return;
    GameStat::instance->状態リスト = std::move(stored);
    GameStat::save();
}

template <class Fn>
void forEachElement(platform::Runtime& rt, const std::vector<std::string>& scenes, Fn&& fn) {
    for (const std::string& name : scenes)
        if (platform::Scene* scene = rt.scenes().findLoaded(name))
            for (const auto& root : scene->roots()) root->forEach(fn, false);
}

// The table of which cell holds which item follows from the cells.
void relinkItemBoxes(platform::Runtime& rt, const std::vector<std::string>& scenes) {
    forEachElement(rt, scenes, [](platform::Element& e) {
        auto* box = e.get<ItemBox>();
        if (!box) return;
        box->割当表.clear();
        for (auto& cell : box->boxCells)
            if (cell && !cell->empty()) box->割当表[cell->アイテム名] = cell;
    });
}

std::uint64_t fnv(std::string_view bytes, std::uint64_t h) {
    for (unsigned char ch : bytes) h = (h ^ ch) * 1099511628211ull;
    return h;
}

}  // namespace

Snapshot capture(platform::Runtime& rt, const std::vector<std::string>& scenes) {
    Snapshot s;
    Codec globals = Codec::writing();
    transferGlobals(globals);
    s.globals = globals.bytes();
    forEachElement(rt, scenes, [&](platform::Element& e) {
        Codec part = Codec::writing();
        transferElement(part, e);
        s.elements.push_back(part.bytes());
    });
    return s;
}

bool restore(platform::Runtime& rt, const std::vector<std::string>& scenes, const Snapshot& target, const Snapshot& live) {
    std::size_t count = 0;
    forEachElement(rt, scenes, [&](platform::Element&) { ++count; });
    if (count != target.elements.size() || count != live.elements.size()) return false;
    if (target.globals != live.globals) {
        Codec globals = Codec::reading(target.globals);
        transferGlobals(globals);
    }
    std::size_t i = 0;
    forEachElement(rt, scenes, [&](platform::Element& e) {
        if (target.elements[i] != live.elements[i]) {
            Codec part = Codec::reading(target.elements[i]);
            transferElement(part, e);
        }
        ++i;
    });
    relinkItemBoxes(rt, scenes);
    return true;
}

StateKey keyOf(const Snapshot& s) {
    StateKey k{fnv(s.globals, 14695981039346656037ull), fnv(s.globals, 0x9e3779b97f4a7c15ull)};
    for (const std::string& part : s.elements) {
        k.a = fnv(part, k.a) * 31 + part.size();
        k.b = fnv(part, k.b ^ 0x5bd1e995u);
    }
    return k;
}

}  // namespace explore
