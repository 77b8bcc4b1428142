// The page's service worker: it keeps the game's code, content and page, so
// that once loaded the game starts without the network (it then says, as
// on a phone, that it needs the network for what only the server has).
// The game server's answers are never kept. A new build is a new worker
// (the build writes its version below), which keeps the new files and
// drops the old.
"use strict";
var version = "@VERSION@";
var kept = "trelm-play-" + version;
var files = ["./", "index.html", "trelm-page.js", "trelm-web.js", "trelm-web.wasm", "trelm-web.data", "manifest.webmanifest", "icon.svg"];

self.addEventListener("install", function (e) {
  e.waitUntil(caches.open(kept).then(function (c) { return c.addAll(files); }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (e) {
  e.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.startsWith("trelm-play-") && n !== kept; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener("fetch", function (e) {
  var url = new URL(e.request.url);
  if (e.request.method !== "GET" || url.origin !== location.origin || !url.pathname.startsWith("/play/")) return;
  e.respondWith(caches.open(kept).then(function (c) {
    return c.match(e.request, { ignoreSearch: true }).then(function (hit) { return hit || fetch(e.request); });
  }));
});
