// The page around the game: the canvas the game's frames go on, the taps
// and the page's visibility queued for the game, the driver script of
// `?script=ADDRESS` fetched before the game starts, and what the game tells
// the page back. The game's code (trelm-web.js) reads all of it through
// `trelmPage`.
"use strict";

var trelmPage = (function () {
  var canvas = document.getElementById("game");
  var context = canvas.getContext("2d", { alpha: false });
  var notice = document.getElementById("notice");
  var events = [];
  var ratio = function () { return window.devicePixelRatio || 1; };

  // The page's size in device pixels: the game's screen.
  function size() {
    return [Math.round(window.innerWidth * ratio()), Math.round(window.innerHeight * ratio())];
  }

  // A tap is the primary pointer's press and release, at device pixels; a
  // second finger is not a second pointer.
  function pointer(kind) {
    return function (e) {
      if (!e.isPrimary || (e.pointerType === "mouse" && e.button !== 0)) return;
      if (e.target !== canvas && e.target !== document.body && e.target !== document.documentElement) return;
      e.preventDefault();
      events.push([kind, e.clientX * ratio(), e.clientY * ratio()]);
    };
  }
  window.addEventListener("pointerdown", pointer(1), { passive: false });
  window.addEventListener("pointerup", pointer(2), { passive: false });
  // No scrolling, zooming or long-press menu over the game.
  ["touchstart", "touchmove", "touchend", "gesturestart", "dblclick", "contextmenu"].forEach(function (type) {
    window.addEventListener(type, function (e) { if (e.target === canvas || e.target === document.body) e.preventDefault(); }, { passive: false });
  });
  window.addEventListener("resize", function () { var s = size(); events.push([3, s[0], s[1]]); });
  document.addEventListener("visibilitychange", function () { events.push([document.hidden ? 4 : 5, 0, 0]); });

  // The frame is the game's area alone; the page's black is the bars.
  function present(pixels, w, h, x, y, areaWidth, areaHeight) {
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
    var r = ratio();
    canvas.style.left = x / r + "px";
    canvas.style.top = y / r + "px";
    canvas.style.width = areaWidth / r + "px";
    canvas.style.height = areaHeight / r + "px";
    context.putImageData(new ImageData(new Uint8ClampedArray(pixels.buffer, pixels.byteOffset, pixels.length), w, h), 0, 0);
    page.framesShown++;
  }

  var page = {
    events: events,
    size: size,
    present: present,
    framesShown: 0,
    script: null,
    scriptResult: null,
    ready: function () {
      notice.remove();
      page.readyAt = performance.now();
    },
    scriptEnded: function (status, output) {
      page.scriptResult = { status: status, output: output };
      console.log(output);
      console.log("script ended with status " + status);
    },
  };

  function start() {
    window.Module = {
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); },
      onAbort: function (what) { notice.textContent = "ゲームを続けられなくなりました: " + what; },
    };
    var code = document.createElement("script");
    code.src = "trelm-web.js";
    document.body.appendChild(code);
  }

  var scriptAddress = new URLSearchParams(location.search).get("script");
  if (scriptAddress) {
    fetch(scriptAddress, { cache: "no-cache" }).then(function (r) {
      if (!r.ok) throw new Error("HTTP " + r.status);
      return r.text();
    }).then(function (text) {
      page.script = { name: scriptAddress, text: text };
      start();
    }).catch(function (e) {
      page.scriptEnded(2, "cannot read the script " + scriptAddress + ": " + e.message + "\n");
    });
  } else {
    start();
  }
  return page;
})();

// What tests may ask the running game (web_probe.cpp), in the page's CSS
// pixels. Called straight, not through ccall: the game is always in the
// middle of a wait when the page's script runs.
trelmPage.game = (function () {
  function withText(text, use) {
    var n = Module.lengthBytesUTF8(text) + 1, p = Module._malloc(n);
    Module.stringToUTF8(text, p, n);
    try { return use(p); } finally { Module._free(p); }
  }
  return {
    centreOf: function (name) {
      var out = Module._malloc(8);
      try {
        if (!withText(name, function (p) { return Module._trelm_probe_centre(p, out); })) return null;
        var r = window.devicePixelRatio || 1;
        return [Module.HEAPF32[out >> 2] / r, Module.HEAPF32[(out >> 2) + 1] / r];
      } finally {
        Module._free(out);
      }
    },
    lastClick: function () { return Module.UTF8ToString(Module._trelm_probe_last_click()); },
    sceneLoaded: function (name) { return withText(name, function (p) { return Module._trelm_probe_scene_loaded(p); }) === 1; },
    logged: function (text) { return withText(text, function (p) { return Module._trelm_probe_logged(p); }) === 1; },
  };
})();
