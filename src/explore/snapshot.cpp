#include "explore/snapshot.hpp"

#include <cstring>

#include "engine/game_stat.hpp"
#include "engine/game_views_for_front.hpp"
#include "engine/item_box.hpp"
#include "engine/item_box_cell.hpp"
#include "engine/many_item_box.hpp"
#include "engine/scene_object.hpp"
#include "engine/text_area.hpp"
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

enum class Kind { plain, image, text, graphic, sceneObject, views, cell, box, shell, script, stage };

Kind kindOf(platform::Component& c) {
    if (dynamic_cast<platform::Image*>(&c)) return Kind::image;
    if (dynamic_cast<platform::Text*>(&c)) return Kind::text;
    if (dynamic_cast<platform::Graphic*>(&c)) return Kind::graphic;
    if (dynamic_cast<SceneObject*>(&c)) return Kind::sceneObject;
    if (dynamic_cast<GameViews*>(&c)) return Kind::views;
    if (dynamic_cast<ItemBoxCell*>(&c)) return Kind::cell;
    if (dynamic_cast<ItemBox*>(&c)) return Kind::box;
    if (dynamic_cast<gamebase*>(&c)) return Kind::shell;
    if (dynamic_cast<kyakuhonManager*>(&c)) return Kind::script;
    if (dynamic_cast<StageController*>(&c)) return Kind::stage;
    return Kind::plain;
}

void transferGraphic(Codec& c, platform::Graphic& g) {
    c.field(g.color.r);
    c.field(g.color.g);
    c.field(g.color.b);
    c.field(g.color.a);
    c.field(g.raycastTarget);
}

void transferImage(Codec& c, platform::Image& image) {
    transferGraphic(c, image);
    c.field(image.sprite.path);
    c.field(image.sprite.width);
    c.field(image.sprite.height);
    c.field(image.sprite.pivot.x);
    c.field(image.sprite.pivot.y);
}

// The view shown before is not part of a state: every show and hide sets
// it afresh before reading it.
void transferViews(Codec& c, GameViews& v) {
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

void transferBox(Codec& c, ItemBox& box) {
    c.field(box.選択中アイテム名);
    if (auto* paged = dynamic_cast<manyItemBox*>(&box)) c.field(paged->アイテムpos);
}

void transferCell(Codec& c, ItemBoxCell& cell) {
    c.field(cell.アイテム名);
    c.field(cell.アイテム画像パス);
    c.field(cell._選択状態);
}

// The open dialogue is its entry's key; the entries themselves live in the
// dialogue script, where each one remembers its line. The entry last shown
// stays set once its panel closes, unread until the next line replaces it,
// so it belongs to a state only while the panel is open.
void transferShell(Codec& c, gamebase& base) {
    c.field(base.アイテムアップ中);
    c.field(base.セリフ表示中);
    c.field(base.スクロール表示中);
    std::string open = base.セリフ表示中 && base.実行中脚本 ? base.実行中脚本->イベント名 : std::string();
    c.field(open);
    if (c.isReading() && !open.empty()) base.実行中脚本 = kyakuhonManager::get脚本情報(open);
}

void transferScript(Codec& c, kyakuhonManager& script) {
    for (auto& [key, entry] : script.脚本)
        if (entry) c.field(entry->セリフ場所);
}

void transferStage(Codec& c, StageController& stage) {
    c.field(stage.help_str);
    stage.ownFields(c);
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

// Eight bytes at a time; two lanes with their own constants make the key.
std::uint64_t hashBytes(std::string_view s, std::uint64_t seed) {
    std::uint64_t h = seed ^ (s.size() * 0x9e3779b97f4a7c15ull);
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        h = (h ^ w) * 0xff51afd7ed558ccdull;
        h ^= h >> 29;
    }
    for (; i < s.size(); ++i) h = (h ^ static_cast<unsigned char>(s[i])) * 0x100000001b3ull;
    h ^= h >> 33;
    return h * 0xc4ceb9fe1a85ec53ull;
}

std::uint64_t mix(std::uint64_t x) {
    x ^= x >> 31;
    x *= 0x7fb5d329728ea185ull;
    x ^= x >> 27;
    return x * 0x81dadef4bc2dd44dull;
}

// Where in the item box an item sits is no part of a state: the game asks
// whether an item is there and whether it is selected, never which cell
// holds it (adding puts it in front, taking closes the gap, both the same
// for any order). So states whose boxes hold the same items in another
// order are one: each cell counts by what it holds, whichever cell it is.
StateKey keyOf(const std::string& globals, const std::vector<std::uint64_t>& parts, const std::vector<int>& cellOf) {
    StateKey k{hashBytes(globals, 1), hashBytes(globals, 2)};
    std::vector<std::uint64_t> cells;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (const int cell = cellOf[i]; cell >= 0) {
            if (cells.size() <= static_cast<std::size_t>(cell)) cells.resize(cell + 1);
            cells[cell] = mix(cells[cell] ^ parts[i]);
            continue;
        }
        k.a += mix(parts[i] + i);
        k.b ^= mix(parts[i] ^ (i * 0x632be59bd9b4e019ull));
    }
    for (std::uint64_t cell : cells) {
        k.a += mix(cell ^ 0x2545f4914f6cdd1dull);
        k.b += mix(cell * 0x9e3779b97f4a7c15ull + 1);
    }
    return k;
}

}  // namespace

// Found once per set of loaded scenes.
struct Capturer::Layout {
    struct Piece {
        Kind kind;
        platform::Component* component;
    };
    struct Slot {
        platform::Element* element;
        std::vector<Piece> pieces;
    };
    std::uint64_t loads{0};
    std::vector<Slot> slots;
    // For each slot, the item cell it is or lies in, -1 for none.
    std::vector<int> cellOf;
    std::vector<bool> isCell;  // the slot is a cell itself
    std::vector<ItemBox*> boxes;
    // The dialogue panel's text is typed afresh for every line shown, so
    // what it held when the panel closed is no part of a state.
    gamebase* shell{nullptr};
    platform::Component* dialogueText{nullptr};
    bool dialogueClosed() const { return shell && !shell->セリフ表示中; }
};

Capturer::Capturer(platform::Runtime& rt, std::vector<std::string> scenes) : rt_(rt), scenes_(std::move(scenes)) {}
Capturer::~Capturer() = default;

namespace {

// Cells are told apart only by their places; within a cell, every part
// but the cell's own place belongs to what it holds.
void markCells(Capturer::Layout& l) {
    l.cellOf.assign(l.slots.size(), -1);
    l.isCell.assign(l.slots.size(), false);
    int cells = 0;
    for (std::size_t i = 0; i < l.slots.size(); ++i) {
        platform::Element* e = l.slots[i].element;
        if (!e->get<ItemBoxCell>()) continue;
        const int cell = cells++;
        l.isCell[i] = true;
        for (std::size_t j = i; j < l.slots.size() && l.slots[j].element->isInside(*e); ++j) l.cellOf[j] = cell;
    }
}

}  // namespace

Capturer::Layout& Capturer::layout() {
    const std::uint64_t loads = rt_.scenes().loadsCompleted();
    if (layout_ && layout_->loads == loads) return *layout_;
    layout_ = std::make_unique<Layout>();
    layout_->loads = loads;
    for (const std::string& name : scenes_) {
        platform::Scene* scene = rt_.scenes().findLoaded(name);
        if (!scene) continue;
        for (const auto& root : scene->roots())
            root->forEach(
                [&](platform::Element& e) {
                    Layout::Slot slot{&e, {}};
                    for (const auto& c : e.components()) {
                        slot.pieces.push_back({kindOf(*c), c.get()});
                        if (slot.pieces.back().kind == Kind::box) layout_->boxes.push_back(static_cast<ItemBox*>(c.get()));
                        if (slot.pieces.back().kind == Kind::shell) layout_->shell = static_cast<gamebase*>(c.get());
                    }
                    layout_->slots.push_back(std::move(slot));
                },
                false);
    }
    markCells(*layout_);
    if (layout_->shell && layout_->shell->セリフテキスト) layout_->dialogueText = layout_->shell->セリフテキスト->textbody;
    return *layout_;
}

namespace {

// A cell's part as what it holds, without the place where the cell sits:
// its active flag, then everything after its position.
std::string withoutPlace(std::string_view part) {
    constexpr std::size_t flag = sizeof(bool), place = 2 * sizeof(float);
    if (part.size() < flag + place) return std::string(part);
    return std::string(part.substr(0, flag)) + std::string(part.substr(flag + place));
}

// One element: its flag and position, then each component's fields.
void transferElement(Codec& c, const Capturer::Layout& layout, const Capturer::Layout::Slot& slot) {
    platform::Element& e = *slot.element;
    bool active = e.activeSelf();
    c.field(active);
    c.field(e.rect().anchoredPosition.x);
    c.field(e.rect().anchoredPosition.y);
    for (const auto& [kind, component] : slot.pieces) {
        bool enabled = component->enabled();
        c.field(enabled);
        if (c.isReading()) component->setEnabled(enabled);
        switch (kind) {
            case Kind::plain: break;
            case Kind::image: transferImage(c, *static_cast<platform::Image*>(component)); break;
            case Kind::text: {
                transferGraphic(c, *static_cast<platform::Graphic*>(component));
                std::string text = static_cast<platform::Text*>(component)->text;
                if (component == layout.dialogueText && layout.dialogueClosed()) text.clear();
                c.field(text);
                if (c.isReading()) static_cast<platform::Text*>(component)->text = text;
                break;
            }
            case Kind::graphic: transferGraphic(c, *static_cast<platform::Graphic*>(component)); break;
            case Kind::sceneObject: {
                auto* o = static_cast<SceneObject*>(component);
                c.field(o->_タップ可);
                c.field(o->_表示可);
                c.field(o->_アルファ);
                break;
            }
            case Kind::views: transferViews(c, *static_cast<GameViews*>(component)); break;
            case Kind::cell: transferCell(c, *static_cast<ItemBoxCell*>(component)); break;
            case Kind::box: transferBox(c, *static_cast<ItemBox*>(component)); break;
            case Kind::shell: transferShell(c, *static_cast<gamebase*>(component)); break;
            case Kind::script: transferScript(c, *static_cast<kyakuhonManager*>(component)); break;
            case Kind::stage: transferStage(c, *static_cast<StageController*>(component)); break;
        }
    }
    // Last: activating wakes what never woke, which should see the fields above.
    if (c.isReading() && active != e.activeSelf()) e.setActive(active);
}

}  // namespace

std::string Capturer::globals() {
    Codec globals = Codec::writing();
    transferGlobals(globals);
    return globals.bytes();
}

Snapshot Capturer::capture(const Snapshot* previous) {
    Layout& l = layout();
    Snapshot s;
    s.globals = globals();
    Codec parts = Codec::writing();
    s.ends.reserve(l.slots.size());
    for (const Layout::Slot& slot : l.slots) {
        transferElement(parts, l, slot);
        s.ends.push_back(static_cast<std::uint32_t>(parts.bytes().size()));
    }
    s.bytes = parts.bytes();
    const bool comparable = previous && previous->parts() == s.parts();
    s.partHashes.resize(s.parts());
    for (std::size_t i = 0; i < s.parts(); ++i)
        s.partHashes[i] = comparable && previous->part(i) == s.part(i) ? previous->partHashes[i] : hashBytes(s.part(i), 3);
    std::vector<std::uint64_t> forKey = s.partHashes;
    for (std::size_t i = 0; i < s.parts(); ++i)
        if (l.isCell[i]) forKey[i] = hashBytes(withoutPlace(s.part(i)), 4);
    s.key = keyOf(s.globals, forKey, l.cellOf);
    return s;
}

bool Capturer::restore(const Snapshot& target, const Snapshot& live) {
    Layout& l = layout();
    if (l.slots.size() != target.parts() || l.slots.size() != live.parts()) return false;
    if (target.globals != live.globals) {
        Codec globals = Codec::reading(target.globals);
        transferGlobals(globals);
    }
    for (std::size_t i = 0; i < l.slots.size(); ++i) {
        if (target.part(i) == live.part(i)) continue;
        Codec part = Codec::reading(target.part(i));
        transferElement(part, l, l.slots[i]);
    }
    // Which cell holds which item follows from the cells.
    for (ItemBox* box : l.boxes) {
        box->割当表.clear();
        for (auto& cell : box->boxCells)
            if (cell && !cell->empty()) box->割当表[cell->アイテム名] = cell;
    }
    return true;
}

}  // namespace explore
