#pragma once
// Giving the browser its turn. The game's code runs on the page's only
// thread: waiting (for the next frame, for an answer) hands control back to
// the browser, which draws, delivers events and runs transfers meanwhile,
// and resumes the game where it waited (the build's Asyncify).
namespace platform::web {

// Waits until `seconds` have passed, or until something the game waits for
// arrived (an HTTP answer), whichever comes first; 0 only lets the browser
// run what is due.
void waitForBrowser(double seconds);

}  // namespace platform::web
