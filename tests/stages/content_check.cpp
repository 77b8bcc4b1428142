/*
 * Checks a running stage's data tables and source text against the loaded scenes, and answers what
 * fails as lines of text. The table and literal checks look names up without changing anything.
 * The tap check instead drives the live views: it shows each bound spot where the player would
 * meet it, enables it and hit-tests its centre. All the element lookups go through the current
 * runtime, so the scenes must be loaded first. The string scanner is the exception, working on
 * plain text alone.
 */
#include "stages/content_check.hpp"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/game_view.hpp"
#include "engine/game_views.hpp"
#include "engine/game_views_for_front.hpp"
#include "engine/scene_object.hpp"
#include "platform/element.hpp"
#include "platform/graphics.hpp"
#include "platform/input.hpp"
#include "platform/runtime.hpp"
#include "platform/scene.hpp"
#include "platform/xml/xml.hpp"
#include "stages/stage_controller.hpp"
#include "support/stand_ins.hpp"

namespace stage_testing {
namespace {

namespace fs = std::filesystem;
using com::velkor::adv::GameView;
using com::velkor::adv::GameViews;
using com::velkor::adv::GameViewsForFront;
using com::velkor::adv::SceneObject;

// The sounds and the music stages play.
const std::set<std::string> kSounds{"get",   "progress", "push", "true", "false",   "lock",  "unlock", "water",
                                    "nezu",  "pan",      "fit",  "ev_down", "ev_up", "clear", "bgm"};

platform::Element* element(const std::string& name) { return platform::Runtime::current().scenes().find(name); }

// The views a container holds (the overlay container keeps its stack apart from them).
const std::map<std::string, platform::Ref<GameView>>* viewsOf(const char* container) {
    // Null covers both a container element that is not loaded and one without a GameViews, so
    // callers need a single test.
    platform::Element* e = element(container);
    auto* views = e ? e->get<GameViews>() : nullptr;
    return views ? &views->GameViews::views : nullptr;
}

// Keeps lines in the order found and drops exact repeats. The same fault met twice under one
// reason gives one line, while a different reason gives another.
struct Problems {
    std::vector<std::string> lines;
    void add(std::string line) {
        if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(std::move(line));
    }
};

void needObject(Problems& p, const std::string& name, const std::string& why) {
    platform::Element* e = element(name);
    if (!e) p.add(why + ": no element " + name);
    else if (!e->get<SceneObject>()) p.add(why + ": " + name + " has no scene object");
}

// A missing container is reported without the reason, so a whole table of views that needs it adds
// a single line.
void needView(Problems& p, const char* container, const std::string& name, const std::string& why) {
    const auto* views = viewsOf(container);
    if (!views) p.add(std::string("no views container ") + container);
    else if (!views->count(name)) p.add(why + ": " + name + " is not a view of " + container);
}

// A file that cannot be opened reads as "", the same as an empty one.
std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Builds each key from the record's element name followed by its event name: a record bg_altar_f
// with the event 届かない gives bg_altar_f届かない. A script that does not parse gives an empty set, so
// dialogue literals then show up as unknown instead of passing.
std::set<std::string> dialogueEvents(const fs::path& script) {
    platform::xml::Document doc;
    std::set<std::string> events;
    if (!doc.parse(readFile(script)).empty()) return events;
    for (const auto& record : doc.root().select("指示書/*"))
        if (std::string event = record.attribute("イベント名"); !event.empty()) events.insert(record.name() + event);
    return events;
}

}  // namespace

// Scans once from left to right, with each branch moving i past what it recognised. Comments are
// tested before quotes, so quotes inside them open nothing, and a // inside a string is consumed
// with that string. Adjacent literals stay separate entries.
std::vector<std::string> stringLiterals(const std::string& s) {
    std::vector<std::string> out;
    std::size_t i = 0;
    bool lineStart = true;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\n') {
            lineStart = true;
            ++i;
            continue;
        }
        if (lineStart && c == '#') {  // a preprocessor line: include paths are not names
            // Stops on the newline itself, not after it, so the branch above sets lineStart again
            // for the next line.
            i = s.find('\n', i);
            if (i == std::string::npos) break;
            continue;
        }
        // Blanks leave lineStart set, so an indented #define is still skipped; a # after other
        // text on the line is not.
        if (c != ' ' && c != '\t') lineStart = false;
        if (s.compare(i, 2, "//") == 0) {
            i = s.find('\n', i);
            if (i == std::string::npos) break;
        } else if (s.compare(i, 2, "/*") == 0) {
            i = s.find("*/", i + 2);
            i = i == std::string::npos ? s.size() : i + 2;
        } else if (c == '"' || c == '\'') {
            std::string text;
            std::size_t j = i + 1;
            for (; j < s.size() && s[j] != c; ++j) {
                // Drops the backslash and keeps the next character as it stands, so e\"f gives e"f
                // and the escaped quote does not end the literal. Escapes are not decoded: \n
                // gives the letter n.
                if (s[j] == '\\' && j + 1 < s.size()) ++j;
                text += s[j];
            }
            // Character literals go through the same loop so that '"' does not open a string, but
            // their text is discarded.
            if (c == '"') out.push_back(text);
            i = j + 1;
        } else {
            ++i;
        }
    }
    return out;
}

std::vector<std::string> undrawnItemPictures(const StageController& stage) {
    Problems p;
    for (const auto& i : stage.data().items)
        if (auto problem = test_support::pictureProblem(i.image); !problem.empty()) p.add(i.name + ": " + problem);
    return p.lines;
}

// Must run with the item table read before the pick-ups, combinations and steps, because needItem
// looks in the set that loop fills.
std::vector<std::string> missingTableNames(const StageController& stage) {
    const stages::StageData& d = stage.data();
    Problems p;
    for (const auto& view : d.views) needView(p, "Views", view, "a view of the stage");
    for (const auto& b : d.bindings) needObject(p, b.spot, "bound");
    for (const auto& a : d.arrows) {
        needObject(p, a.arrow, "an arrow");
        needView(p, "Views", a.view, "where " + a.arrow + " leads");
    }
    for (const auto& z : d.zooms) {
        needObject(p, z.spot, "a zoom");
        needView(p, "UpViews", z.closeUp, "what " + z.spot + " opens");
    }
    std::set<std::string> items;
    for (const auto& i : d.items) {
        items.insert(i.name);
        // An item's close-up goes by the item's own name, so each item needs a view of that name.
        needView(p, "UpViews", i.name, "the close-up of an item");
    }
    auto needItem = [&](const std::string& item, const std::string& why) {
        if (!items.count(item)) p.add(why + ": " + item + " is not in the item table");
    };
    auto needSteps = [&](const stages::Steps& steps, const std::string& why) {
        for (const auto& s : steps) {
            // A hint step's name is not looked up as an element or an item.
            if (s.op == stages::Op::hint) continue;
            if (s.op == stages::Op::give || s.op == stages::Op::take) needItem(s.name, why);
            else needObject(p, s.name, why);
        }
    };
    for (const auto& u : d.pickUps) {
        needObject(p, u.spot, "a pick-up");
        needItem(u.item, "picked up at " + u.spot);
        needSteps(u.then, "the pick-up at " + u.spot);
    }
    for (const auto& c : d.combinations) {
        needObject(p, c.spot, "a combination");
        for (const auto* item : {&c.shown, &c.with, &c.result}) needItem(*item, "combined at " + c.spot);
    }
    for (const auto& r : d.refusals) needObject(p, r.spot, "a refusal");
    for (const auto& r : d.restoreRules) needSteps(r.steps, "the restore rule of " + r.key);
    needObject(p, d.clearText, "the clear text");
    needObject(p, d.exitSpot, "the exit");
    for (const char* button : {"ヒントボタン", "ヒントボタン2", "ヒントボタン3"}) needObject(p, button, "a hint button");
    return p.lines;
}

std::vector<std::string> unknownLiterals(const StageController& stage, const fs::path& source, const fs::path& dialogueScript) {
    const stages::StageData& d = stage.data();
    std::set<std::string> known(d.resetList.begin(), d.resetList.end());
    known.insert(d.clearFlag);
    known.insert(d.scene);
    known.insert(d.number);
    known.insert(d.firstHint);
    for (const auto& r : d.hintRules) known.insert(r.id);
    for (const auto& i : d.items) known.insert(i.image);
    known.insert(kSounds.begin(), kSounds.end());
    const std::set<std::string> events = dialogueEvents(dialogueScript);
    known.insert(events.begin(), events.end());

    Problems p;
    const std::string text = readFile(source);
    // Without this line an unreadable source would yield no literals and pass as having no
    // problems.
    if (text.empty()) p.add("cannot read " + source.string());
    for (const std::string& literal : stringLiterals(text))
        if (!known.count(literal) && !element(literal))
            p.add("\"" + literal + "\" is neither an element, a key, a sound, a dialogue event, a hint id nor an item picture");
    return p.lines;
}

std::vector<std::string> unreachableSpots(StageController& stage) {
    auto& rt = platform::Runtime::current();
    auto* views = GameViews::Find("Views");
    auto* up = GameViewsForFront::Find("UpViews");
    if (!views || !up) return {"no Views or UpViews"};
    const std::string before = views->表示中のview名();
    // The second view in the table serves as the backdrop for close-ups and for spots outside the
    // room views; at() throws if the stage has fewer than two.
    const std::string room = stage.data().views.at(1);
    Problems p;
    std::set<std::string> bound;
    for (const auto& b : stage.data().bindings) {
        // Recorded before the lookups below, so a spot without a scene object is not also called
        // unbound by the last scan.
        bound.insert(b.spot);
        platform::Element* e = element(b.spot);
        SceneObject* o = e ? e->get<SceneObject>() : nullptr;
        if (!o) continue;  // missingTableNames says so
        GameView* view = nullptr;
        // Starts at the spot itself and climbs to the nearest enclosing view; that view's direct
        // parent then tells whether it is a room or a close-up.
        for (platform::Element* a = e; a && !view; a = a->parent()) view = a->get<GameView>();
        GameViews* container = view && view->element().parent() ? view->element().parent()->get<GameViews>() : nullptr;
        // Closes the close-up left by the previous spot, which could otherwise take this one's
        // tap.
        up->hide_force();
        if (container == up) {
            views->show(room, true);
            up->show(view->element().name(), true);
        } else {
            views->show(container == views ? view->element().name() : room, true);
        }
        // Many spots start disabled until play enables them, so both states are saved, the spot is
        // switched on for the test, and the states are put back afterwards.
        const bool shown = o->get表示可(), tappable = o->getタップ可();
        o->setアクティブ(true);
        const platform::Vec2 centre = e->worldRect().center();
        if (!rt.screen().containsPixel(rt.screen().toScreen(centre))) {
            p.add(b.spot + ": its centre is off screen");
        } else {
            platform::Element* hit = platform::hitTest(rt.scenes(), centre);
            platform::Button* target = hit ? platform::clickTarget(*hit) : nullptr;
            // A picture lying over the spot can be hit yet have no button to click. In the Stage1
            // test the added 覆い does this, giving "reaches nothing (it hits 覆い)".
            if (!target || !target->element().isInside(*e))
                p.add(b.spot + ": a tap at its centre reaches " + (target ? target->element().name() : std::string("nothing")) +
                      (hit ? " (it hits " + hit->name() + ")" : ""));
        }
        o->set表示可(shown, true);
        o->setタップ可(tappable, true);
    }
    up->hide_force();
    if (!before.empty()) views->show(before, true);

    // Visits only the stage's own scene, so spots of the shared scenes are not expected in its
    // bindings. The rfind at position 0 is a prefix test.
    if (platform::Scene* scene = stage.element().scene())
        scene->visit([&](platform::Element& e) {
            // One that takes no tap (no button) is a marker or a picture, not a spot.
            if (e.name().rfind("透明_", 0) == 0 && e.get<platform::Button>() && !bound.count(e.name()))
                p.add(e.name() + " is a tap spot that nothing binds");
        });
    return p.lines;
}

}  // namespace stage_testing
