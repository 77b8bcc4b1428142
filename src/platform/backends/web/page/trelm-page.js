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
  // Sounds and music (web_audio.cpp): one buffer a name; a file's is
  // decoded by the browser, so it is ready a little later (a loop asked for
  // meanwhile starts then). The browser lets the audio start only at a tap;
  // paused, every voice holds.
  var audio = (function () {
    var context = null, buffers = new Map(), playing = new Map(), waiting = new Map(), paused = false;
    function ctx() {
      if (!context) context = new (window.AudioContext || window.webkitAudioContext)();
      return context;
    }
    function voicesOf(name) {
      if (!playing.has(name)) playing.set(name, new Set());
      return playing.get(name);
    }
    function start(name, loop, level) {
      var buffer = buffers.get(name);
      if (!(buffer instanceof AudioBuffer)) {
        if (loop) waiting.set(name, level);
        return;
      }
      // Before the first tap a sound would be held back and heard late; a loop starts then.
      if (!loop && ctx().state !== "running") return;
      var source = ctx().createBufferSource(), gain = ctx().createGain();
      source.buffer = buffer;
      source.loop = loop;
      gain.gain.value = level;
      source.connect(gain).connect(ctx().destination);
      var voices = voicesOf(name);
      source.onended = function () { voices.delete(source); };
      voices.add(source);
      source.start();
    }
    return {
      known: function (name) { return buffers.has(name); },
      addFile: function (name, bytes) {
        buffers.set(name, "decoding");
        ctx().decodeAudioData(bytes).then(function (b) {
          buffers.set(name, b);
          if (waiting.has(name)) {
            var level = waiting.get(name);
            waiting.delete(name);
            start(name, true, level);
          }
        }, function (e) { console.warn("sound " + name + " could not be decoded: " + e); });
      },
      addSamples: function (name, samples, rate) {
        var frames = samples.length / 2, b = ctx().createBuffer(2, frames, rate);
        var left = b.getChannelData(0), right = b.getChannelData(1);
        for (var i = 0; i < frames; ++i) {
          left[i] = samples[2 * i] / 32768;
          right[i] = samples[2 * i + 1] / 32768;
        }
        buffers.set(name, b);
      },
      play: start,
      stop: function (name) {
        waiting.delete(name);
        voicesOf(name).forEach(function (s) { s.stop(); });
        playing.delete(name);
      },
      voices: function (name) { return voicesOf(name).size + (waiting.has(name) ? 1 : 0); },
      state: function () { return context ? context.state : "none"; },
      pause: function (p) {
        paused = p;
        if (!context) return;
        if (p) context.suspend(); else context.resume();
      },
      // At a tap: the browser lets the audio start now.
      tapped: function () { if (context && context.state === "suspended" && !paused) context.resume(); },
    };
  })();
  window.addEventListener("pointerdown", function () { audio.tapped(); }, true);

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

  // The web views' frames (web_iframes.cpp), at device pixels from the
  // page's corner. Each page is written into its frame at once, so that it
  // is laid out when the game asks what lies in it; every link clicked in
  // it is handed to the game, which follows it.
  var views = (function () {
    var frames = new Map(), placed = new Set(), clicked = [];
    function documentOf(id) { var f = frames.get(id); return f && f.contentDocument; }
    return {
      clicked: clicked,
      create: function (id, html, url) {
        var frame = document.createElement("iframe");
        frame.className = "webview";
        frame.style.visibility = "hidden";
        document.body.appendChild(frame);
        frames.set(id, frame);
        var doc = frame.contentDocument;
        doc.open();
        // As in the window: no scripts, and nothing fetched but from the game's own server.
        doc.write("<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; img-src 'self' data:; " +
          "style-src 'self' 'unsafe-inline'; font-src 'self'\"><base href=\"" + url.replace(/"/g, "&quot;") + "\">" + html);
        doc.close();
        doc.addEventListener("click", function (e) {
          var link = e.target.closest && e.target.closest("a[href]");
          if (!link) return;
          e.preventDefault();
          clicked.push([id, link.getAttribute("href")]);
          audio.tapped();
        }, true);
      },
      remove: function (id) {
        var f = frames.get(id);
        if (f) f.remove();
        frames.delete(id);
      },
      beginPlacing: function () { placed.clear(); },
      place: function (id, x, y, w, h) {
        var f = frames.get(id), r = ratio();
        if (!f) return;
        placed.add(id);
        f.style.left = x / r + "px";
        f.style.top = y / r + "px";
        f.style.width = w / r + "px";
        f.style.height = h / r + "px";
        f.style.visibility = "visible";
      },
      endPlacing: function () {
        frames.forEach(function (f, id) { if (!placed.has(id)) f.style.visibility = "hidden"; });
      },
      hit: function (id, x, y) {
        var doc = documentOf(id), r = ratio();
        var e = doc && doc.elementFromPoint(x / r, y / r), ids = [], link = "";
        for (var n = e; n && n.nodeType === Node.ELEMENT_NODE; n = n.parentElement) {
          if (n.id) ids.push(n.id);
          if (!link && n.matches("a[href]")) link = n.getAttribute("href");
        }
        return ids.join("\n") + (link ? "\t" + link : "");
      },
      box: function (id, element) {
        var doc = documentOf(id), e = doc && doc.getElementById(element), r = ratio();
        if (!e) return null;
        var b = e.getBoundingClientRect();
        return [Math.round(b.left * r), Math.round(b.top * r), Math.round(b.width * r), Math.round(b.height * r)];
      },
    };
  })();

  // An SVG source drawn at w x h device pixels, its view box stretched over
  // them (web_pictures.cpp): straight RGBA bytes, or a failure saying why.
  function drawSvg(text, w, h) {
    var doc = new DOMParser().parseFromString(text, "image/svg+xml");
    var svg = doc.documentElement;
    if (doc.getElementsByTagName("parsererror").length > 0 || svg.localName !== "svg")
      return Promise.reject(new Error("it does not parse"));
    var box = (svg.getAttribute("viewBox") || "").trim().split(/[\s,]+/).map(Number);
    if (box.length !== 4 || !(box[2] > 0) || !(box[3] > 0)) return Promise.reject(new Error("it has no viewBox"));
    svg.setAttribute("width", w);
    svg.setAttribute("height", h);
    svg.setAttribute("preserveAspectRatio", "none");
    var url = URL.createObjectURL(new Blob([new XMLSerializer().serializeToString(doc)], { type: "image/svg+xml" }));
    var image = new Image();
    image.src = url;
    return image.decode().then(function () {
      var started = performance.now(), canvas = new OffscreenCanvas(w, h), c = canvas.getContext("2d");
      c.drawImage(image, 0, 0, w, h);
      var pixels = c.getImageData(0, 0, w, h).data;
      if (window.trelmBusy) (trelmBusy.svg || (trelmBusy.svg = [])).push(performance.now() - started);
      return pixels;
    }, function () { throw new Error("it cannot be drawn"); }).finally(function () { URL.revokeObjectURL(url); });
  }

  var page = {
    events: events,
    drawSvg: drawSvg,
    audio: audio,
    views: views,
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

  // Kept for playing offline (sw.js).
  if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(function (e) { console.warn("no offline copy: " + e); });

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
