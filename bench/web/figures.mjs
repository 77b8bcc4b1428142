// The web build's figures in Debian's chromium, headless, against a local
// game server (the same set-up as tests/web): the download, the time from
// opening the address to the title, the CPU of a still title, the main
// thread's time per frame in play, and the page's memory over stage 1's
// walkthrough. Build the web preset and the debug (or TRELM_BUILD) server,
// and install tests/web's npm packages first (tests/web/run does all three).
//   node bench/web/figures.mjs [RUNS]
import { collectConsole, openContext, playScript, sizes, startBrowser, startServer } from "../../tests/web/support.mjs";

const runs = Number(process.argv[2] ?? 5);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const mib = (bytes) => (bytes / 1048576).toFixed(1);

const server = await startServer();
const browser = await startBrowser();

async function openPage(size = sizes.phone) {
  const context = await openContext(browser, size);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable");
  return { context, page, cdp, log: collectConsole(page) };
}

const titleShown = (page) => page.waitForFunction(() => window.trelmPage?.game && window.Module?.calledRun && trelmPage.game.sceneLoaded("title"),
  null, { timeout: 30_000, polling: 5 });

async function metric(cdp, name) {
  const { metrics } = await cdp.send("Performance.getMetrics");
  return metrics.find((m) => m.name === name).value;
}

try {
  // ---- download and time to the title (a fresh page each run) ----
  const downloads = [], toTitle = [];
  for (let i = 0; i < runs; ++i) {
    const { context, page } = await openPage();
    let bytes = 0;
    page.on("requestfinished", async (r) => { bytes += (await r.sizes()).responseBodySize; });
    await page.goto(`${server.url}play/`);
    await titleShown(page);
    toTitle.push(await page.evaluate(() => performance.now()));
    await page.waitForLoadState("networkidle");
    downloads.push(bytes);
    await context.close();
  }
  console.log(`download, compressed: ${mib(median(downloads))} MiB (${median(downloads)} bytes)`);
  console.log(`opening the address to the title: median ${(median(toTitle) / 1000).toFixed(2)} s, runs ${toTitle.map((t) => (t / 1000).toFixed(2)).join(" ")}`);

  // ---- a still title, then frames in play ----
  {
    const { context, page, cdp } = await openPage();
    await page.goto(`${server.url}play/`);
    await titleShown(page);
    await page.waitForTimeout(3000);
    const task0 = await metric(cdp, "TaskDuration"), shown0 = await page.evaluate(() => trelmPage.framesShown);
    await page.waitForTimeout(10_000);
    const task1 = await metric(cdp, "TaskDuration"), shown1 = await page.evaluate(() => trelmPage.framesShown);
    console.log(`still title, 10 s: ${(100 * (task1 - task0) / 10).toFixed(2)} % of a core on the page's thread, ${shown1 - shown0} frames drawn`);
    const tap = async (name, wait = 600) => {
      const at = await page.evaluate((n) => trelmPage.game.centreOf(n), name);
      await page.touchscreen.tap(at[0], at[1]);
      await page.waitForTimeout(wait);
    };
    await tap("自社広告閉じる");
    await tap("newgame", 1500);
    await tap("透明_btn_slct_st_01", 1500);
    await page.evaluate(() => { trelmBusy.spans.length = 0; trelmBusy.svg = []; });
    const task2 = await metric(cdp, "TaskDuration");
    const t2 = Date.now();
    await tap("透明_bg_st01_new", 1500);
    for (const spot of ["透明_bg_st01_1_1", "透明_s1_1_cabinet_1", "透明_s1_1_cabinet_r", "閉じるボタン", "閉じるボタン", "閉じるボタン",
      "透明_bg_st01_1_2", "透明_st1_1_sink_1", "透明_st1_1_towel", "透明_st1_1_towel_z", "閉じるボタン", "閉じるボタン", "閉じるボタン"]) {
      await tap(spot);
    }
    const task3 = await metric(cdp, "TaskDuration");
    const spans = await page.evaluate(() => trelmBusy.spans.slice());
    const svg = await page.evaluate(() => trelmBusy.svg.slice());
    const quantiles = (xs) => {
      const sorted = [...xs].sort((a, b) => a - b);
      const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))].toFixed(2);
      return `median ${at(0.5)} ms, 95th percentile ${at(0.95)} ms, 99th ${at(0.99)} ms, most ${at(1)} ms`;
    };
    const drawn = spans.filter((s) => s[1]).map((s) => s[0]);
    console.log(`in play (stage 1's first steps, ${((Date.now() - t2) / 1000).toFixed(0)} s, ${spans.length} frames, ${drawn.length} drawn): ` +
      `the game's time a frame ${quantiles(spans.map((s) => s[0]))}; a drawn frame ${quantiles(drawn)}; ` +
      `the page's thread ${(100 * (task3 - task2) / ((Date.now() - t2) / 1000)).toFixed(1)} % of a core; ` +
      `${svg.length} SVG pictures drawn by the browser (the first frame of each view), ${quantiles(svg)}, ${svg.reduce((a, b) => a + b, 0).toFixed(0)} ms in all`);
    await context.close();
  }

  // ---- a preferences write, then a reload at once ----
  {
    const { context, page } = await openPage();
    await page.goto(`${server.url}play/`);
    await titleShown(page);
    // The page's clock is coarse: a thousand writes timed together.
    const micros = await page.evaluate(() => {
      const value = "s" + "A".repeat(2048), t = performance.now();
      for (let i = 0; i < 1000; ++i) localStorage.setItem("trelm/bench-write", value + i);
      return (performance.now() - t);
    });
    await page.evaluate(() => localStorage.setItem("trelm/bench-write", "s-written-before-the-reload"));
    await page.reload();
    const kept = await page.evaluate(() => localStorage.getItem("trelm/bench-write"));
    console.log(`a preferences write of 2 KiB: ${micros.toFixed(1)} µs on average; reloaded at once after a write, the page reads ${kept === "s-written-before-the-reload" ? "it" : "something else"}`);
    await context.close();
  }

  // ---- memory over stage 1's walkthrough ----
  {
    const { context, page, cdp } = await openPage();
    let most = { wasm: 0, js: 0, sum: 0 };
    let sampling = true;
    const sampler = (async () => {
      while (sampling) {
        try {
          const wasm = await page.evaluate(() => (window.Module?.HEAPU8 ? Module.HEAPU8.length : 0));
          const js = await metric(cdp, "JSHeapUsedSize");
          if (wasm + js > most.sum) most = { wasm, js, sum: wasm + js };
        } catch { /* between pages */ }
        await new Promise((r) => setTimeout(r, 50));
      }
    })();
    const result = await playScript(page, server, "stages/scripts/st11_walkthrough.trelm");
    sampling = false;
    await sampler;
    console.log(`stage 1's walkthrough (status ${result.status}): most memory ${mib(most.sum)} MiB (wasm memory ${mib(most.wasm)} MiB, JS heap ${mib(most.js)} MiB)`);
    await context.close();
  }
} finally {
  await browser.close();
  server.stop();
}
