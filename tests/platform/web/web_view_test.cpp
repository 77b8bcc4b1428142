// Web views as a player meets them: the game server's pages drawn in their
// rectangle (text, buttons, pictures), links followed inside the view,
// messages posted by links of the game's scheme, and pages that cannot be had.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/log.hpp"
#include "platform/render/renderer.hpp"
#include "platform/screen.hpp"
#include "platform/web_view.hpp"
#include "support/drawing.hpp"
#include "support/fake_http.hpp"
#include "support/log_capture.hpp"
#include "support/web_pages.hpp"
#include "support/world.hpp"

namespace {

using platform::render::Rgba;
using platform::render::Surface;
using testing_support::near;
using testing_support::shippedPage;
using testing_support::World;

// Drives a web view against a fake server and judges it from outside: by the pixels of the
// rendered frame, the addresses asked for, the callbacks and the log. PageWorld holds the pieces;
// a test puts bodies in its map, opens an address, which runs the frames the fetches need, then
// finds elements by id and taps or measures them in screen pixels. Loading and tapping take effect
// only as frames run, so checks come after those helpers. The game's origins and the change
// listener are set on the WebView class, not on one view, and so are shared by the tests.
constexpr const char* kRoot = "http://pages.test/";
// The body is registered without the query, while onLoaded and url() are expected to give the
// address with it.
constexpr const char* kOwnApps = "http://pages.test/webview/ourapp/oneapp.php?u=1";
constexpr const char* kOffer = "http://pages.test/webview/incentive/offer.php";

// A black game screen, a fake server with the shipped pages, and one web
// view as the title shows it: 600 x 900 pixels, 20 in from the sides.
struct PageWorld {
    // Members are built in the order they stand here: the renderer needs the world's runtime, and
    // the constructor body needs them all.
    testing_support::PageEngineInstalled pages;
    World w;
    std::map<std::string, std::string> bodies;
    std::vector<std::string> asked;
    platform::render::Renderer renderer{w.rt(), testing_support::pictures(), testing_support::fonts()};
    platform::WebView view;
    std::vector<std::string> messages, loaded, errors;

    PageWorld() {
        w.load("element Canvas\n  canvas\n  element back stretch\n    image color=#000000\n");
        bodies["http://pages.test/webview/ourapp/oneapp.php"] = shippedPage("oneapp.html", kRoot);
        bodies["http://pages.test/webview/ourapp/ourapp.php"] = shippedPage("ourapp.html", kRoot);
        bodies["http://pages.test/webview/ourapp/icon.png"] = shippedPage("icon.png", kRoot);
        bodies[kOffer] = shippedPage("incentive.html", kRoot);
        // The tests add bodies after this point and read the asked addresses later, so the
        // transport has to work on these two containers themselves, not on copies.
        w.rt().http().setTransport(std::make_unique<testing_support::FakeHttp>(bodies, asked));
        // Decides which links are followed in the view, which pictures are fetched and whose
        // messages are heard.
        platform::WebView::setGameOrigins({kRoot});
        // The callbacks capture this, so a PageWorld must stay where it was built; a copy's view
        // would still report into the original.
        view.onMessage = [this](const std::string& m) { messages.push_back(m); };
        view.onLoaded = [this](const std::string& u) { loaded.push_back(u); };
        view.onError = [this](const std::string& e) { errors.push_back(e); };
        // Left, top, right, bottom. On the 640 x 1384 screen the view covers x 20 to 619 and y 200
        // to 1099, which the fixed pixel positions in the tests rely on.
        view.setMargins({20, 200, 20, 284});
        view.setVisible(true);
    }
    const platform::Screen& screen() { return w.rt().screen(); }
    // Loads a page and runs the frames its fetch and its pictures' take.
    void open(const std::string& url) {
        view.load(url);
        w.frames(3);
    }
    // The screen box of the page's element with that id.
    platform::ViewRect box(const std::string& id) {
        // The page knows its elements only relative to itself, so the view's corner is added to
        // get screen pixels. A missing page or id throws, which fails the test instead of letting
        // it measure an empty box.
        platform::WebPage* page = view.page(screen());
        if (!page) throw std::runtime_error("no page");
        auto b = page->boxOf(id);
        if (!b) throw std::runtime_error("no element " + id);
        const auto at = view.rect(screen());
        return {at.x + b->x, at.y + b->y, b->w, b->h};
    }
    // Presses and releases at the same point, the box's centre, then runs frames so that the tap
    // is handled and a page it leads to can arrive. The box {100, 1000, 10, 10} is tapped at 105,
    // 1005.
    void tapAt(platform::ViewRect b) {
        const platform::Vec2 px{b.x + b.w / 2.0f, b.y + b.h / 2.0f};
        w.rt().input().press(px);
        w.rt().input().release(px);
        w.frames(3);
    }
};

// Pixels of a box within `tolerance` of a colour.
int pixelsLike(const Surface& s, platform::ViewRect b, Rgba colour, int tolerance = 8) {
    // The right and bottom edges are excluded. Callers looking for text pass a wide tolerance, so
    // that the blended edges of thin strokes count too.
    int n = 0;
    for (int y = b.y; y < b.y + b.h; ++y)
        for (int x = b.x; x < b.x + b.w; ++x)
            if (near(s.pixel(x, y), colour, tolerance)) ++n;
    return n;
}

TEST(WebView, TheOwnAppsPageIsDrawnInItsRectangleWithItsTextButtonAndPicture) {
    PageWorld p;
    p.open(kOwnApps);
    ASSERT_EQ(p.loaded, std::vector<std::string>{kOwnApps});
    const Surface& frame = p.renderer.draw();
    EXPECT_TRUE(near(frame.pixel(10, 500), {0, 0, 0, 255})) << "outside the view: the game";
    // Row 1090 is still inside the view and row 1100 is the first one below it, so the two probes
    // fix its bottom edge.
    EXPECT_TRUE(near(frame.pixel(22, 1090), {0xf4, 0xf1, 0xea, 255})) << "the page's background fills the view";
    EXPECT_TRUE(near(frame.pixel(22, 1100), {0, 0, 0, 255})) << "below the view: the game";

    const auto button = p.box("all-apps");
    EXPECT_GT(button.w, 500) << "the link is a block across the page";
    const int area = button.w * button.h;
    // Only half is asked for, because the caption and the rounded corners take their share of the
    // box.
    EXPECT_GT(pixelsLike(frame, button, {0x24, 0x45, 0x6b, 255}), area / 2) << "the button's colour";
    EXPECT_GT(pixelsLike(frame, button, {255, 255, 255, 255}, 60), 100) << "its white caption";
    // The corner patch has nine pixels; fewer than nine in the button's colour means the corner is
    // cut.
    EXPECT_LT(pixelsLike(frame, {button.x, button.y, 3, 3}, {0x24, 0x45, 0x6b, 255}), 9) << "a rounded corner";

    const auto app = p.box("app-trelm");
    EXPECT_GT(testing_support::darkPixels(frame, app.x, app.y, app.x + app.w, app.y + app.h), 300) << "the app's name and lines";
    EXPECT_GT(pixelsLike(frame, app, {0x3c, 0x54, 0x68, 255}, 12), 200) << "its picture (the icon's blue), fetched from the server";
    EXPECT_NE(std::find(p.asked.begin(), p.asked.end(), "http://pages.test/webview/ourapp/icon.png"), p.asked.end());
}

TEST(WebView, TheOfferPageIsDrawnWithItsTwoButtons) {
    PageWorld p;
    // Without margins the view starts at 0, 0, so the page's own positions are screen positions
    // and can be compared with plain numbers such as 300. Set before the load, so the page is laid
    // out at the full width.
    p.view.setMargins({0, 0, 0, 0});
    p.open(kOffer);
    const Surface& frame = p.renderer.draw();
    const auto take = p.box("ad-offer-take");
    const auto close = p.box("ad-offer-close");
    EXPECT_GT(take.y, 300) << "below the heading and the offer";
    EXPECT_GT(close.y, take.y + take.h);
    EXPECT_GT(pixelsLike(frame, take, {0xff, 0xd3, 0x4d, 255}), take.w * take.h / 2) << "the take button's yellow";
    EXPECT_GT(pixelsLike(frame, take, {0x1d, 0x35, 0x53, 255}, 60), 100) << "its dark caption";
    EXPECT_GT(pixelsLike(frame, close, {0xcc, 0xcc, 0xdd, 255}, 40), 100) << "the close link's text";
    EXPECT_GT(testing_support::darkPixels(frame, 0, 0, 640, 300), 0) << "the page's dark background above";
}

TEST(WebView, ALinkIsFollowedInsideTheViewAndAPageMessageIsPosted) {
    PageWorld p;
    p.open(kOwnApps);
    p.tapAt(p.box("all-apps"));
    EXPECT_EQ(p.view.url(), "http://pages.test/webview/ourapp/ourapp.php") << "resolved against the page's address";
    EXPECT_EQ(p.loaded.back(), "http://pages.test/webview/ourapp/ourapp.php");
    const Surface& frame = p.renderer.draw();
    const auto back = p.box("back");
    // The middle of the box's top row lies on the border, while the corner pixel of the same row
    // shows the page behind it.
    EXPECT_TRUE(near(frame.pixel(back.x + back.w / 2, back.y), {0x24, 0x45, 0x6b, 255}, 8)) << "the next page: its back link's border";
    EXPECT_TRUE(near(frame.pixel(back.x, back.y), {0xf4, 0xf1, 0xea, 255}, 8)) << "rounded at the corner";
    // The box is looked up afresh for each tap, since following a link replaces the page and its
    // layout.
    p.tapAt(p.box("back"));
    // The address comes back without "?u=1": the link names a page of its own and is not a step
    // back in a history.
    EXPECT_EQ(p.view.url(), "http://pages.test/webview/ourapp/oneapp.php");
    EXPECT_TRUE(p.messages.empty());

    p.open(kOffer);
    p.tapAt(p.box("ad-offer-take"));
    // Works only because the tap before it left the page in place; had the message been followed
    // as a link, this id would be gone and box() would throw.
    p.tapAt(p.box("ad-offer-close"));
    EXPECT_EQ(p.messages, (std::vector<std::string>{"action=morvaad_clicked", "action=morvaad_close"}));
    EXPECT_EQ(p.view.url(), kOffer) << "a message is not a page to go to";
    EXPECT_TRUE(p.errors.empty());
}

TEST(WebView, TapsInsideAShownViewGoToItsPageNotToTheGameBelow) {
    PageWorld p;
    // Loaded additively, beside the black screen, with a button stretched over everything:
    // whatever tap the view does not take is counted by the game.
    p.w.load("element Canvas\n  canvas\n  element under stretch\n    image color=#000000\n    button\n",
             "under", platform::LoadMode::additive);
    int gameTaps = 0;
    p.w.element("under").get<platform::Button>()->onClick.addListener([&] { ++gameTaps; });
    p.open(kOwnApps);
    p.tapAt({100, 1000, 10, 10});  // inside the view, on no link
    EXPECT_EQ(gameTaps, 0);
    EXPECT_EQ(p.view.url(), kOwnApps);
    p.tapAt({100, 1200, 10, 10});  // below it
    EXPECT_EQ(gameTaps, 1);
    // The next tap repeats the very point the view took before, so only its visibility makes the
    // difference.
    p.view.setVisible(false);
    p.tapAt({100, 1000, 10, 10});
    EXPECT_EQ(gameTaps, 2) << "a hidden view takes nothing";
}

TEST(WebView, APageThatCannotBeHadReportsAnErrorAndSaysSoAndALaterLoadWins) {
    PageWorld p;
    // No body is registered for this address, so the fetch fails.
    p.open("http://elsewhere.test/page");
    ASSERT_EQ(p.errors.size(), 1u);
    EXPECT_NE(p.errors[0].find("http://elsewhere.test/page"), std::string::npos);
    const Surface& frame = p.renderer.draw();
    EXPECT_GT(testing_support::darkPixels(frame, 20, 200, 620, 400), 100) << "the error page's text";

    // A page asked for while another is on its way replaces it.
    p.view.load(kOffer);
    // No frame runs between the two loads, so the first is still unanswered. Its page must neither
    // be shown nor reported, hence the count of zero below.
    p.view.load(kOwnApps);
    p.w.frames(3);
    EXPECT_EQ(p.loaded.back(), kOwnApps);
    EXPECT_EQ(std::count(p.loaded.begin(), p.loaded.end(), kOffer), 0);
    // box() throws when the id is not on the page, so this shows that the page asked for last is
    // the one laid out.
    EXPECT_NO_THROW(p.box("all-apps"));
}

TEST(WebView, EveryChangeToWhatItShowsMovesTheRevision) {
    PageWorld p;
    int heard = 0;
    // The listener belongs to the class and refers to a local variable, so it must be taken off
    // before this test returns. The checks here are EXPECT ones, which do not leave the test
    // early.
    platform::WebView::setChangeListener([&] { ++heard; });
    // Runs one step and tells whether the revision differs afterwards; by how much does not
    // matter.
    auto moved = [&](auto&& step) {
        const auto before = platform::WebView::revision();
        step();
        return platform::WebView::revision() != before;
    };
    EXPECT_TRUE(moved([&] { p.view.load(kOwnApps); }));
    EXPECT_TRUE(moved([&] { p.w.frames(1); })) << "the page arrived, and its picture";
    // Makes sure the page is there, so that the quiet frames below are those of a loaded page and
    // not of one still awaited.
    EXPECT_NE(p.view.page(p.screen()), nullptr);
    EXPECT_FALSE(moved([&] { p.w.frames(3); })) << "nothing more";
    EXPECT_FALSE(moved([&] { p.renderer.draw(); })) << "drawing changes nothing";
    EXPECT_TRUE(moved([&] { p.view.setVisible(false); }));
    // The view is hidden by now, yet a change of its margins still counts.
    EXPECT_TRUE(moved([&] { p.view.setMargins({0, 0, 0, 0}); }));
    // Four steps above move the revision, and the frame that brings both the page and its picture
    // accounts for two calls.
    EXPECT_GE(heard, 5);
    platform::WebView::setChangeListener(nullptr);
}

TEST(WebView, JapaneseTextBreaksBetweenCharactersToFitTheView) {
    PageWorld p;
    // 34 full-width characters of 20 pixels and one digit come to more than 680 pixels, which
    // needs at least four lines of 200.
    p.bodies["http://pages.test/long"] =
        "<html><body style=\"margin:0;font-size:20px\"><p id=\"para\" style=\"margin:0\">"
        "ねずみの住む研究所から脱出しよう。全5ステージ、タップだけで遊べます。</p></body></html>";
    p.view.setMargins({20, 200, 420, 284});  // 200 pixels wide
    p.open("http://pages.test/long");
    const auto para = p.box("para");
    EXPECT_LE(para.w, 200);
    EXPECT_GE(para.h, 4 * 20) << "at least four lines of 20-pixel text";
}

// A paragraph's last line never holds one character alone: at ten
// characters a line, "さ。" would end it by itself; it takes "こ" along.
TEST(WebView, AParagraphsLastLineTakesTheCharacterBeforeALoneOne) {
    PageWorld p;
    // Twelve characters: filling the first line with ten would leave "さ。" below; with "こ" moved
    // down the lines hold nine and three.
    p.bodies["http://pages.test/lone"] =
        "<html><body style=\"margin:0;font-size:20px;background:#ffffff;color:#000000\"><p id=\"para\" style=\"margin:0\">"
        "あいうえおかきくけこさ。</p></body></html>";
    p.view.setMargins({20, 200, 420, 284});  // 200 pixels wide: ten characters
    p.open("http://pages.test/lone");
    const auto para = p.box("para");
    // Guards the scan below, which takes the bottom 20 rows for the last line and would mean
    // nothing on a single one.
    ASSERT_GE(para.h, 2 * 20);
    const Surface& frame = p.renderer.draw();
    // Stays at -1 when no ink is found, which fails the check at the end.
    int rightmostInk = -1;  // of the last line
    for (int y = para.y + para.h - 20; y < para.y + para.h; ++y)
        for (int x = para.x; x < para.x + para.w; ++x)
            if (near(frame.pixel(x, y), {0, 0, 0, 255}, 100)) rightmostInk = std::max(rightmostInk, x - para.x);
    // "。" inks the left of its cell: the third cell begins at 40, the second at 20
    EXPECT_GT(rightmostInk, 40) << "the last line holds three characters, not \"さ。\" alone";
}

}  // namespace

TEST(WebView, OnlyTheGamesServersAreFollowedFetchedAndHeard) {
    PageWorld p;
    // The link is a block 100 pixels high across the view, so a tap on its centre surely hits it;
    // what is passed as more follows after it.
    auto linkPage = [](const std::string& href, const std::string& more = "") {
        return "<html><body style=\"margin:0\"><a id=\"go\" style=\"display:block;height:100px\" href=\"" + href + "\">go</a>" + more +
               "</body></html>";
    };
    p.bodies["http://pages.test/out"] = linkPage("http://other.test/page");
    p.bodies["http://other.test/page"] = linkPage("trelm:post?action=morvaad_clicked", "<img src=\"pic.png\">");
    // The server does have this picture, so its absence from the asked addresses can only mean
    // that the view did not ask.
    p.bodies["http://other.test/pic.png"] = shippedPage("icon.png", kRoot);

    // A page of the game's links elsewhere: the system's browser gets the address, the view stays.
    p.open("http://pages.test/out");
    // A tap on a link to another server goes to the handoff, and the view keeps its address.
    p.tapAt(p.box("go"));
    EXPECT_EQ(p.view.url(), "http://pages.test/out");
    EXPECT_EQ(p.w.rt().handoff().opened(), std::vector<std::string>{"http://other.test/page"});

    // A page the game itself loads from elsewhere is shown, but fetches nothing there and is not heard.
    platform::log::clear();
    p.open("http://other.test/page");
    EXPECT_EQ(p.loaded.back(), "http://other.test/page");
    EXPECT_EQ(std::count(p.asked.begin(), p.asked.end(), "http://other.test/pic.png"), 0);
    // The same kind of link posts a message on the game's own pages; here the page's origin
    // decides, so nothing reaches onMessage and the log names the page.
    p.tapAt(p.box("go"));
    EXPECT_TRUE(p.messages.empty());
    EXPECT_TRUE(test_support::loggedError("cannot show the picture http://other.test/pic.png: it is not on the game's servers"));
    EXPECT_TRUE(test_support::loggedError("a message from a page off the game's servers is not taken: http://other.test/page"));
}

TEST(WebView, APageOverTheLimitsShowsTheErrorPageWithOneErrorLine) {
    PageWorld p;
    std::string deepDivs;
    // With html and body around them the 256 divs are nested 258 deep, past the limit of 256. They
    // are left unclosed, as the parser ends them with the page.
    for (int i = 0; i < 256; ++i) deepDivs += "<div>";  // in html and body
    struct Case {
        std::string page;
        const char* why;
    };
    // The second page nests nine table cells, one more than the eight allowed, though it is far
    // from the general depth limit.
    const Case cases[] = {
        {deepDivs, "it is nested more than 256 deep"},
        {"<div style=\"display:table-cell\"><div style=\"display:table-cell\"><div style=\"display:table-cell\">"
         "<div style=\"display:table-cell\"><div style=\"display:table-cell\"><div style=\"display:table-cell\">"
         "<div style=\"display:table-cell\"><div style=\"display:table-cell\"><div style=\"display:table-cell\">x",
         "its style nests tables or table cells more than 8 deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        platform::log::clear();
        // Errors and log are emptied for each case, so the counts of exactly one below belong to
        // this page alone.
        p.errors.clear();
        // Both cases use one address, so the second also needs the new body to be fetched rather
        // than the first result kept.
        p.bodies["http://pages.test/hostile"] = c.page;
        p.open("http://pages.test/hostile");
        EXPECT_TRUE(p.view.failed());
        ASSERT_EQ(p.errors.size(), 1u);
        EXPECT_NE(p.errors[0].find(c.why), std::string::npos) << p.errors[0];
        EXPECT_EQ(std::count_if(platform::log::lines().begin(), platform::log::lines().end(),
                                [](const auto& l) { return l.level == platform::log::Level::error; }),
                  1);
        // The reason goes to the callback and the log; the player must still see text, looked for
        // in the top 200 rows of the view.
        EXPECT_GT(testing_support::darkPixels(p.renderer.draw(), 20, 200, 620, 400), 100) << "the error page's text";
    }
}
