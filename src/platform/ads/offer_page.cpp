#include "platform/ads/offer_page.hpp"

#include <algorithm>
#include <memory>

#include "platform/ads/overlay.hpp"
#include "platform/element.hpp"
#include "platform/runtime.hpp"
#include "platform/web_view.hpp"

namespace platform::ads {
namespace {

OfferPage& makePage(const std::string& label) {
    auto self = std::make_shared<Ref<OfferPage>>();
    auto tap = [self](const char* message) {
        return [self, message] {
            if (*self) (*self)->answer(message);
        };
    };
    Element& panel = AdOverlay::get().addFullScreen(label, "おすすめを見てヒントを開放",
                                                    {{OfferPage::takeButton, "チェックしてヒントを開放", tap(OfferPage::takeMessage)},
                                                     {OfferPage::closeButton, "閉じる", tap(OfferPage::closeMessage)}});
    auto& page = panel.add<OfferPage>();
    *self = &page;
    return page;
}

OfferPage& pageLabelled(const std::string& label) {
    for (auto& child : AdOverlay::get().element().children())
        if (child->name() == AdOverlay::prefix + label)
            if (auto* page = child->get<OfferPage>()) return *page;
    return makePage(label);
}

}  // namespace

void OfferPage::open(WebView& view, const std::string& label) {
    const Outcome o = outcome();
    if (o == Outcome::load_fails) {
        view.setVisible(false);
        view.reportError("the page could not be loaded: " + view.url());
        return;
    }
    OfferPage& page = pageLabelled(label);
    page.view_ = &view;
    page.outcome_ = o;
    page.answers_ = o != Outcome::never_answers;
    page.stopAllRoutines();
    page.element().setActive(true);
    view.setDrawnByPage(true);
    view.reportLoaded();
    if (selfClosing()) page.startRoutine(page.answerByItself());
}

bool OfferPage::onScreen() const { return element().activeSelf(); }

Routine OfferPage::answerByItself() {
    co_await seconds(selfCloseSeconds);
    answer(outcome_ == Outcome::closed_early ? closeMessage : takeMessage);
    co_await nextFrame();  // see AdOverlay::later
}

WebView* OfferPage::liveView() const {
    const auto& views = WebView::all();
    return std::find(views.begin(), views.end(), view_) != views.end() ? view_ : nullptr;
}

void OfferPage::answer(const char* message) {
    if (!onScreen()) return;
    element().setActive(false);
    WebView* view = liveView();
    if (!view) return;
    view->setVisible(false);
    view->setDrawnByPage(false);
    if (answers_) view->post(message);
}

}  // namespace platform::ads
