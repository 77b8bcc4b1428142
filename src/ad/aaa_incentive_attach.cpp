#include "ad/aaa_incentive_attach.hpp"

#include "app/webview_with_easy_margin.hpp"
#include "platform/ads/offer_page.hpp"
#include "platform/element.hpp"
#include "platform/log.hpp"

namespace com::velkor::ad {

// A click reports false (not skipped) and a close reports true; other messages are ignored.
void AAAIncentiveAttach::onMessage(const std::string& message) {
    if (message == clickedMessage) {
        if (onfinish) onfinish(false);
    } else if (message == closeMessage) {
        if (onfinish) onfinish(true);
    }
}

void AAAIncentiveAttach::build() {
    auto& view = element().add<WebviewWithEasyMargin>();
    webview = &view;
    view.setCallFromJS(onMessage);
    // A page that cannot be had closes at once: for the game, the offer was
    // skipped, so the hint screen takes the next unlock.
    view.setCallOnError([](const std::string& error) {
        platform::log::info("CallOnError[" + error + "]");
        if (onfinish) onfinish(true);
    });
    view.init();
    view.setMarginWith画面密度(0, 0, 0, 0, 1);  // the page covers the whole screen
    url = plist["url"];
    platform::log::info("ADINCENTIVE URL=" + platform::log::excerpt(url));
}

void AAAIncentiveAttach::show() {
    // The page is loaded over the whole screen; its answer comes back
    // through the web view's messages.
    if (WebviewWithEasyMargin* view = webview.get()) {
        view->show(url);
        platform::ads::OfferPage::open(view->view(), element().name());
    }
    startRoutine(doShow());
}

platform::Routine AAAIncentiveAttach::doShow() {
    // The flag turns true half a second after show(), not at once.
    co_await platform::seconds(showDelaySeconds);
    表示中 = true;
}

std::string AAAIncentiveAttach::ToString() const {
    std::string out;
    // One parameter url with value x gives "url=x/".
    for (const auto& [k, v] : plist.entries()) out += k + "=" + v + "/";
    return out;
}

void AAAIncentiveAttach::dump() const { platform::log::info(ToString()); }

}  // namespace com::velkor::ad
