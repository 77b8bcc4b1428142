/*
 * Presents a loaded web view as an offer page and takes it down again once. open() either fails
 * the view at once or activates a listed page, puts a gate on the view's messages and starts the
 * routines that watch it. A posted message, a failed load and a missing link all end in
 * answered(), which hides the view and removes the gate.
 */
#include "platform/ads/offer_page.hpp"

#include <algorithm>

#include "platform/ads/overlay.hpp"
#include "platform/element.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"
#include "platform/web_view.hpp"

namespace platform::ads {
namespace {

// Reuses the page already listed under this label. A child with the same name but no OfferPage on
// it is passed over.
OfferPage& pageLabelled(const std::string& label) {
    AdOverlay& overlay = AdOverlay::get();
    for (auto& child : overlay.element().children())
        if (child->name() == AdOverlay::prefix + label)
            if (auto* page = child->get<OfferPage>()) return *page;
    Element& e = overlay.element().addChild(AdOverlay::prefix + label);
    e.setActive(false);
    return e.add<OfferPage>();
}

}  // namespace

void OfferPage::open(WebView& view, const std::string& label) {
    const Outcome o = outcome();
    if (o == Outcome::load_fails) {
        view.stop();
        view.setVisible(false);
        view.reportError("the page could not be loaded: " + view.url());
        return;
    }
    OfferPage& page = pageLabelled(label);
    page.view_ = &view;
    page.outcome_ = o;
    page.answers_ = o != Outcome::never_answers;
    // A reused page may still have routines from its last opening. Reopened one second after that,
    // it would otherwise be answered after two seconds instead of three.
    page.stopAllRoutines();
    page.element().setActive(true);
    Ref<OfferPage> self(&page);
    // Should the page be destroyed first, the gate lets messages through.
    view.gate = [self](const std::string&) { return self ? self->answered() : true; };
    page.startRoutine(page.closeIfItCannotBeHad());
    if (selfClosing()) page.startRoutine(page.answerByItself());
}

bool OfferPage::onScreen() const { return element().activeSelf(); }

Routine OfferPage::answerByItself() {
    co_await seconds(selfCloseSeconds);
    WebView* view = liveView();
    if (!view) co_return;
    // The player taps the page's link, as the outcome says; a page without
    // it (one that could not be had) is closed with nothing posted.
    const char* link = outcome_ == Outcome::closed_early ? closeLink : takeLink;
    const auto centre = view->centreOf(Runtime::current().screen(), link);
    if (!centre) {
        log::info("offer page: no link " + std::string(link) + " on " + log::excerpt(view->url()));
        answers_ = false;
        answered();
        co_return;
    }
    Runtime::current().input().press(*centre);
    Runtime::current().input().release(*centre);
    co_await nextFrame();  // the tap is handled in that frame's input
    co_await nextFrame();  // see AdOverlay::later
}

Routine OfferPage::closeIfItCannotBeHad() {
    // Waiting also ends when the page is closed or its view is gone, so the routine does not
    // outlast either.
    co_await until([this] {
        WebView* view = liveView();
        return !onScreen() || !view || view->loaded() || view->failed();
    });
    if (WebView* view = liveView(); view && view->failed() && onScreen()) {
        answers_ = false;
        answered();
    }
}

// view_ is a plain pointer that may outlive its view, so it is compared with the list of existing
// views before it is used.
WebView* OfferPage::liveView() const {
    const auto& views = WebView::all();
    return std::find(views.begin(), views.end(), view_) != views.end() ? view_ : nullptr;
}

// Returns whether the message may pass. The routines ignore the result, as they call this just to
// close the page.
bool OfferPage::answered() {
    if (!onScreen()) return true;
    element().setActive(false);
    if (WebView* view = liveView()) {
        view->setVisible(false);
        view->gate = nullptr;
    }
    return answers_;
}

}  // namespace platform::ads
