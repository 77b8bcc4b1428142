#pragma once
// The web views in the browser: each page is the browser's own frame (an
// iframe) laid over the canvas at the view's rectangle, the HTML the view
// fetched written into it. The player's taps inside it go to the frame; a
// click on any link there is handed to the view, which follows it as in
// the window (another page, or a `trelm:post?` message to the game). The
// driver's taps and look-ups ask the frame what lies at a point.
#include "platform/web_view.hpp"

namespace platform::web {

// The page engine to install (WebView::setPageEngine).
PageEngine makeIframePageEngine();
// Puts every page's frame where its view is now, or hides it (each frame presented).
void placeIframes(const Screen& screen);
// Hands the links clicked in the frames since the last call to their views (each frame).
void deliverIframeLinks();

}  // namespace platform::web
