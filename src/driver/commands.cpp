// The driver's core commands: running frames, tapping, expectations, dump.
#include <functional>
#include <optional>
#include <ostream>

#include "driver/driver.hpp"
#include "engine/game_views.hpp"
#include "engine/scene_object.hpp"
#include "platform/graphics.hpp"
#include "platform/log.hpp"
#include "platform/text_util.hpp"
#include "platform/web_view.hpp"

namespace driver {
namespace {

using Args = std::vector<std::string>;
using com::velkor::adv::GameViews;
using com::velkor::adv::SceneObject;

std::string notFound(const std::string& name) { return "\"" + name + "\" not found"; }

// Zero is accepted and runs no frame. The loop needs no stop test of its own, because
// Driver::frame does nothing once the run was stopped.
std::string runFrames(Driver& d, const Args& a) {
    auto n = platform::parseInt(a[0]);
    if (!n || *n < 0) return "frames takes a whole number, got \"" + a[0] + "\"";
    for (int i = 0; i < *n; ++i) d.frame();
    return {};
}

// The end time is fixed once, from the clock at the start, and frames run until the clock comes
// within epsilon of it. That margin keeps rounding in the summed frame times from costing an extra
// frame.
std::string waitSeconds(Driver& d, const Args& a) {
    auto s = platform::parseFloat(a[0]);
    if (!s || *s < 0) return "wait takes seconds, got \"" + a[0] + "\"";
    auto& clock = d.runtime().clock();
    const double until = clock.time() + *s;
    while (!d.stopped() && clock.time() + platform::FrameClock::epsilon < until) d.frame();
    return {};
}

// What keeps the game from being quiet: routines alive, a scene load
// pending, components not yet started; empty when it is quiet.
std::string stillPending(platform::Runtime& rt) {
    // Each reason becomes its own part, so a timeout in settle can name all that is still going
    // on, for example "2 routines still alive, a scene load pending".
    std::vector<std::string> parts;
    if (auto n = rt.routines().alive()) parts.push_back(std::to_string(n) + " routines still alive");
    if (rt.scenes().hasPending()) parts.push_back("a scene load pending");
    if (auto n = rt.pendingStarts()) parts.push_back(std::to_string(n) + " components not started");
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : ", ") + p;
    return out;
}

// Runs frames until stillPending has nothing to report, for at most 60 seconds unless the script
// gives a limit. A stop ends the loop without an error here, since Driver::run then reports the
// stop reason for this line.
std::string settle(Driver& d, const Args& a) {
    double limit = 60;
    if (!a.empty()) {
        auto s = platform::parseFloat(a[0]);
        if (!s || *s < 0) return "settle takes seconds, got \"" + a[0] + "\"";
        limit = *s;
    }
    auto& clock = d.runtime().clock();
    const double until = clock.time() + limit;
    while (!d.stopped()) {
        // Quiet is tested before the limit, so a game that falls quiet exactly at the limit still
        // passes, and "settle 0" holds when nothing is pending at the start.
        std::string pending = stillPending(d.runtime());
        if (pending.empty()) break;
        if (clock.time() + platform::FrameClock::epsilon >= until)
            return pending + " after " + (a.empty() ? std::string("60") : a[0]) + " seconds";
        d.frame();
    }
    return {};
}

// Presses and releases at a screen pixel, runs one frame, reports the click.
platform::ClickReport tapAt(Driver& d, platform::Vec2 px) {
    auto& input = d.runtime().input();
    // Without this, a tap that produces no click would report the click of an earlier tap.
    input.forgetLastClick();
    // Press and release are both given before the frame, so a single frame sees the whole tap. If
    // no click comes of it, the caller gets a default report instead of an empty optional.
    input.press(px);
    input.release(px);
    d.frame();
    return input.lastClick().value_or(platform::ClickReport{});
}

// The screen centre of the element with that id in the page of a shown web view (the topmost first).
std::optional<platform::Vec2> pageElementCentre(Driver& d, const std::string& id) {
    // Walks the views from the back of the list. Hidden views are passed over, and a visible view
    // without the id lets the search go on to the one below it.
    const auto& views = platform::WebView::all();
    for (auto it = views.rbegin(); it != views.rend(); ++it)
        if ((*it)->visible())
            if (auto centre = (*it)->centreOf(d.runtime().screen(), id)) return centre;
    return std::nullopt;
}

// Taps at `px`, the centre of NAME; fails unless the click reaches NAME.
std::string tapChecked(Driver& d, const std::string& name, platform::Vec2 px) {
    // Tested before the tap, so an off-screen target fails without any input being sent or a frame
    // being run.
    if (!d.runtime().screen().containsPixel(px)) return "the centre of \"" + name + "\" is off screen";
    auto click = tapAt(d, px);
    // The receiver is compared by name after the frame has run. Something lying over the target
    // therefore makes the command fail, and the message tells what took the click.
    if (!click.reached(name)) return "tap " + name + ": the click reached " + click.receiver() + " instead";
    return {};
}

// Serves both tap and tap-anyway. With `checked`, a missing target or a click that lands elsewhere
// is an error; without it, either outcome is only printed and the script goes on.
std::string tap(Driver& d, const Args& a, bool checked) {
    platform::Element* e = d.element(a[0]);
    // Web pages are searched only when no scene element has the name, so a scene element wins over
    // a page element with the same id.
    std::optional<platform::Vec2> onPage = e ? std::nullopt : pageElementCentre(d, a[0]);
    // The comma expression prints the line and then yields the empty text, which counts as
    // success. Past this return, `onPage` holds a value whenever `e` is null, which the
    // dereferences below rely on.
    if (!e && !onPage) return checked ? notFound(a[0]) : (d.out() << "tap-anyway " << a[0] << ": not found\n", std::string());
    if (checked) return e ? tapElement(d, *e) : tapChecked(d, a[0], *onPage);
    auto click = tapAt(d, e ? d.runtime().screen().toScreen(e->worldRect().center()) : *onPage);
    d.out() << "tap-anyway " << a[0] << ": " << click.receiver() << "\n";
    return {};
}

// The numbers are layout coordinates and are converted to screen pixels before the tap. Whatever
// receives the click is printed and never judged, so only unreadable numbers make this fail.
std::string tapXY(Driver& d, const Args& a) {
    auto x = platform::parseFloat(a[0]), y = platform::parseFloat(a[1]);
    if (!x || !y) return "tapxy takes two numbers";
    auto click = tapAt(d, d.runtime().screen().layoutToScreen({*x, *y}));
    d.out() << "tapxy " << a[0] << " " << a[1] << ": " << click.receiver() << "\n";
    return {};
}

// Opposite expectations share one member and differ in `want`: "shown" wants _表示可 true and
// "hidden" wants it false. Only the object's own flag is read, so an element that is inactive in
// the hierarchy can still count as shown.
std::string expectFlag(Driver& d, const std::string& name, bool SceneObject::*flag, bool want, const char* word) {
    platform::Element* e = d.element(name);
    if (!e) return notFound(name);
    auto* o = e->get<SceneObject>();
    if (!o) return "\"" + name + "\" has no SceneObject";
    if (o->*flag != want) return "\"" + name + "\" is not " + word;
    return {};
}

platform::Text* firstText(platform::Element& e) {
    platform::Text* found = nullptr;
    // The visit runs to its end even after a hit; the test on `found` keeps the first text in
    // visiting order.
    e.visit([&](platform::Element& x) {
        if (!found) found = x.get<platform::Text>();
    });
    return found;
}

// Compares the whole text exactly, unlike expect log, which looks for a part. TEXT is the last
// argument, so it may hold spaces, and a `\n` written in the script arrives here as a line break.
std::string expectText(Driver& d, const Args& a) {
    platform::Element* e = d.element(a[0]);
    if (!e) return notFound(a[0]);
    platform::Text* t = firstText(*e);
    if (!t) return "\"" + a[0] + "\" shows no text";
    const std::string& want = a[1];
    if (t->text != want) return "\"" + a[0] + "\" shows \"" + t->text + "\", not \"" + want + "\"";
    return {};
}

std::string expectScene(Driver& d, const Args& a) {
    if (!d.runtime().scenes().findLoaded(a[0])) return "scene \"" + a[0] + "\" is not loaded";
    return {};
}

std::string expectView(Driver& d, const Args& a) {
    platform::Element* e = d.element(a[0]);
    // A missing element and an element without GameViews both end up as a null `views` and share
    // one message.
    auto* views = e ? e->get<GameViews>() : nullptr;
    if (!views) return "\"" + a[0] + "\" is not a views container";
    const std::string& want = a[1];
    if (views->表示中のview名() != want)
        return "\"" + a[0] + "\" shows \"" + views->表示中のview名() + "\", not \"" + want + "\"";
    return {};
}

std::string expectLog(Driver& d, const Args& a) {
    const auto& lines = platform::log::lines();
    for (std::size_t i = d.logCursor(); i < lines.size(); ++i)
        if (lines[i].text.find(a[0]) != std::string::npos) {
            d.logCursor() = i + 1;
            return {};
        }
    return "no log line containing \"" + a[0] + "\"";
}

// The frame after the notification lets the game run once in its new state before the next command
// looks at it.
std::string pauseResume(Driver& d, bool paused) {
    d.runtime().applicationPause(paused);
    d.frame();
    return {};
}

// Lists the loaded scenes, then walks all scenes twice so that every view line comes before the
// object lines. Elements with neither GameViews nor SceneObject are left out.
std::string dump(Driver& d, const Args&) {
    auto& out = d.out();
    auto& scenes = d.runtime().scenes();
    out << "scenes:";
    for (auto& s : scenes.loaded()) out << " " << s->path() << (s.get() == scenes.active() ? " (active)" : "");
    out << "\n";
    for (platform::Scene* s : scenes.all())
        s->visit([&](platform::Element& e) {
            if (auto* v = e.get<GameViews>()) out << "view " << e.name() << ": \"" << v->表示中のview名() << "\"\n";
        });
    for (platform::Scene* s : scenes.all())
        s->visit([&](platform::Element& e) {
            if (auto* o = e.get<SceneObject>())
                out << "object " << e.name() << (o->_表示可 ? " shown" : " hidden") << (o->_タップ可 ? " tappable" : " untappable")
                    << " alpha=" << o->_アルファ << (e.activeInHierarchy() ? "" : " inactive") << "\n";
        });
    return {};
}

// Runs frames until `holds`, at most `limit` seconds of the frame clock.
std::string runUntil(Driver& d, const std::function<bool()>& holds, double limit, const std::string& what) {
    auto& clock = d.runtime().clock();
    const double until = clock.time() + limit;
    while (!holds()) {
        if (clock.time() + platform::FrameClock::epsilon >= until) return what + " did not happen within the time given";
        d.frame();
    }
    return {};
}

// A missing argument gives 60 seconds, while an unreadable or negative one gives nullopt, so the
// caller can tell a default from a mistake. For "until scene Title" the list has one entry and
// `at` is 1, so the result is 60.
std::optional<double> limitArg(const Args& a, std::size_t at) {
    if (a.size() <= at) return 60.0;
    auto s = platform::parseFloat(a[at]);
    if (!s || *s < 0) return std::nullopt;
    return static_cast<double>(*s);
}

std::string untilScene(Driver& d, const Args& a) {
    auto limit = limitArg(a, 1);
    if (!limit) return "until scene takes a name and seconds";
    // Loaded, and its components started: its controller has set it up.
    auto& rt = d.runtime();
    return runUntil(
        d,
        [&] {
            // Looked up anew on each test, because the scene may be absent at first and appear
            // during any frame.
            const platform::Scene* s = rt.scenes().findLoaded(a[0]);
            return s && rt.pendingStarts(s) == 0;
        },
        *limit, "scene \"" + a[0] + "\"");
}

// The condition has a side effect: on a match it consumes the log up to and including that line,
// just as expect log does. A line logged earlier but not yet consumed satisfies it at once,
// without a frame.
std::string untilLog(Driver& d, const Args& a) {
    return runUntil(
        d,
        [&] {
            const auto& lines = platform::log::lines();
            for (std::size_t i = d.logCursor(); i < lines.size(); ++i)
                if (lines[i].text.find(a[0]) != std::string::npos) {
                    d.logCursor() = i + 1;
                    return true;
                }
            return false;
        },
        60, "a log line containing \"" + a[0] + "\"");
}

std::string printTime(Driver& d, const Args&) {
    const auto& clock = d.runtime().clock();
    d.out() << "time " << clock.time() << " frame " << clock.frameCount() << "\n";
    return {};
}

}  // namespace

// The element is turned into a name and a pixel before anything runs, so `e` is not touched again
// after the frame.
std::string tapElement(Driver& d, platform::Element& e) {
    const std::string name = e.name();  // a copy: the tap may end its scene
    return tapChecked(d, name, d.runtime().screen().toScreen(e.worldRect().center()));
}

// The two numbers are the least and the most arguments. The last allowed argument takes the rest
// of the line, so "expect text Title Hello there" yields "Title" and "Hello there".
void addCoreCommands(Driver& d) {
    d.add({"frames", "frames N", 1, 1, runFrames});
    d.add({"wait", "wait SECONDS", 1, 1, waitSeconds});
    d.add({"settle", "settle [SECONDS]", 0, 1, settle});
    d.add({"tap", "tap NAME", 1, 1, [](Driver& d, const Args& a) { return tap(d, a, true); }});
    d.add({"tap-anyway", "tap-anyway NAME", 1, 1, [](Driver& d, const Args& a) { return tap(d, a, false); }});
    d.add({"tapxy", "tapxy X Y", 2, 2, tapXY});
    d.add({"expect shown", "expect shown NAME", 1, 1,
           [](Driver& d, const Args& a) { return expectFlag(d, a[0], &SceneObject::_表示可, true, "shown"); }});
    d.add({"expect hidden", "expect hidden NAME", 1, 1,
           [](Driver& d, const Args& a) { return expectFlag(d, a[0], &SceneObject::_表示可, false, "hidden"); }});
    d.add({"expect tappable", "expect tappable NAME", 1, 1,
           [](Driver& d, const Args& a) { return expectFlag(d, a[0], &SceneObject::_タップ可, true, "tappable"); }});
    d.add({"expect untappable", "expect untappable NAME", 1, 1,
           [](Driver& d, const Args& a) { return expectFlag(d, a[0], &SceneObject::_タップ可, false, "untappable"); }});
    d.add({"expect text", "expect text NAME TEXT", 2, 2, expectText});
    d.add({"expect scene", "expect scene NAME", 1, 1, expectScene});
    d.add({"expect view", "expect view CONTAINER NAME", 2, 2, expectView});
    d.add({"expect log", "expect log TEXT", 1, 1, expectLog});
    d.add({"pause", "pause", 0, 0, [](Driver& d, const Args&) { return pauseResume(d, true); }});
    d.add({"resume", "resume", 0, 0, [](Driver& d, const Args&) { return pauseResume(d, false); }});
    d.add({"dump", "dump", 0, 0, dump});
    d.add({"until scene", "until scene NAME [SECONDS]", 1, 2, untilScene});
    d.add({"until log", "until log TEXT", 1, 1, untilLog});
    d.add({"print time", "print time", 0, 0, printTime});
}

}  // namespace driver
