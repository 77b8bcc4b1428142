// The game's page in Debian's chromium, headless, against a game server of
// its own: stage 1's walkthrough played by the driver in the page, a reload
// in the middle of the stage and a continue, real taps through the fit at
// three page sizes, and the page hidden and shown again.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { collectConsole, openContext, playScript, sizes, startBrowser, startServer } from "./support.mjs";

let server, browser;
before(async () => {
  server = await startServer();
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
  server?.stop();
});

// The page opened with no script, the player's way, once its title shows.
async function openTitle(size) {
  const context = await openContext(browser, size);
  const page = await context.newPage();
  const log = collectConsole(page);
  await page.goto(`${server.url}play/`);
  await page.waitForFunction(() => window.trelmPage?.game && window.Module?.calledRun && trelmPage.game.sceneLoaded("title"),
    null, { timeout: 30_000, polling: 50 });
  await page.waitForTimeout(1500);  // the title fades in for a second
  return { context, page, log };
}

function explain(result, log) {
  return `status ${result.status}\n${result.output}\n--- the page's console ---\n${log.join("\n")}`;
}

describe("the driver in the page", () => {
  test("plays stage 1's walkthrough to its clear at a phone's size", async () => {
    const context = await openContext(browser, sizes.phone);
    const page = await context.newPage();
    const log = collectConsole(page);
    const result = await playScript(page, server, "stages/scripts/st11_walkthrough.trelm");
    assert.equal(result.status, 0, explain(result, log));
    await context.close();
  });

  test("a reload in the middle of stage 1, then a continue, gives back what was stored", async () => {
    const context = await openContext(browser, sizes.phone);
    const page = await context.newPage();
    const log = collectConsole(page);
    const before = await playScript(page, server, "web/scripts/reload_before.trelm");
    assert.equal(before.status, 0, explain(before, log));
    const after = await playScript(page, server, "web/scripts/reload_after.trelm");
    assert.equal(after.status, 0, explain(after, log));
    await context.close();
  });

  test("plays the server's pages in the web views' frames, taps on their links included", async () => {
    const context = await openContext(browser, sizes.phone);
    const page = await context.newPage();
    const log = collectConsole(page);
    const result = await playScript(page, server, "app/scripts/web_pages.trelm");
    assert.equal(result.status, 0, explain(result, log));
    await context.close();
  });

  test("a script that fails reports its line and status 1", async () => {
    const context = await openContext(browser, sizes.phone);
    const page = await context.newPage();
    const result = await playScript(page, server, "web/scripts/fails.trelm");
    assert.equal(result.status, 1);
    assert.match(result.output, /fails\.trelm:3: /);
    await context.close();
  });
});

describe("taps through the fit", () => {
  for (const [name, size] of Object.entries(sizes)) {
    test(`reach the element under them on a ${name} page (${size.width} x ${size.height})`, async () => {
      const { context, page, log } = await openTitle(size);
      // The whole layout shows, unscrolled and unzoomed.
      const fit = await page.evaluate(() => {
        const c = document.getElementById("game").getBoundingClientRect();
        return { left: c.left, top: c.top, right: c.right, bottom: c.bottom, scrollHeight: document.documentElement.scrollHeight,
          scrollWidth: document.documentElement.scrollWidth, width: innerWidth, height: innerHeight };
      });
      assert.ok(fit.left >= 0 && fit.top >= 0 && fit.right <= fit.width + 0.5 && fit.bottom <= fit.height + 0.5, JSON.stringify(fit));
      assert.ok(fit.scrollHeight <= fit.height && fit.scrollWidth <= fit.width, JSON.stringify(fit));
      assert.ok(Math.abs((fit.right - fit.left) / (fit.bottom - fit.top) - 640 / 1384) < 0.01, JSON.stringify(fit));
      const tap = async (element) => {
        const at = await page.evaluate((n) => trelmPage.game.centreOf(n), element);
        assert.ok(at, `${element} is on the page`);
        if (size.hasTouch) await page.touchscreen.tap(at[0], at[1]);
        else await page.mouse.click(at[0], at[1]);
        await page.waitForFunction((n) => trelmPage.game.lastClick() === n, element, { timeout: 5_000 })
          .catch(async () => assert.fail(`the tap on ${element} reached ${await page.evaluate(() => trelmPage.game.lastClick())}\n${log.join("\n")}`));
      };
      await tap("自社広告閉じる");
      await tap("newgame");
      await page.waitForFunction(() => trelmPage.game.sceneLoaded("select2"), null, { timeout: 10_000 });
      // A tap on a bar reaches nothing.
      if (fit.left > 1) {
        await page.mouse.click(fit.left / 2, fit.height / 2);
        await page.waitForTimeout(300);
        assert.equal(await page.evaluate(() => trelmPage.game.lastClick()), "nothing");
      }
      await context.close();
    });
  }
});

describe("the page's visibility", () => {
  test("hidden then shown again pauses and resumes the game, with the resume interstitial", async () => {
    const { context, page, log } = await openTitle(sizes.phone);
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, "hidden", { value: h, configurable: true });
      Object.defineProperty(document, "visibilityState", { value: h ? "hidden" : "visible", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    await setHidden(true);
    await page.waitForTimeout(500);
    const shownWhileHidden = await page.evaluate(() => trelmPage.framesShown);
    await page.waitForTimeout(1000);
    assert.equal(await page.evaluate(() => trelmPage.framesShown), shownWhileHidden, "no frame is drawn while hidden");
    assert.equal(await page.evaluate(() => trelmPage.game.logged("GameEnv.instance.onアプリ再開")), false);
    await setHidden(false);
    await page.waitForFunction(() => trelmPage.game.logged("GameEnv.instance.onアプリ再開 起動後インターステシャル"), null, { timeout: 10_000 })
      .catch(() => assert.fail(`no resume\n${log.join("\n")}`));
    await page.waitForFunction(() => trelmPage.game.centreOf("ad-close") !== null, null, { timeout: 10_000 });
    await context.close();
  });
});

describe("web views", () => {
  test("a player's tap on a link in the own-apps frame opens its page in the same view", async () => {
    const { context, page, log } = await openTitle(sizes.phone);
    const frame = page.locator("iframe.webview");
    await frame.waitFor({ state: "visible" });
    const link = page.frameLocator("iframe.webview").locator("#all-apps");
    const box = await link.boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    await page.frameLocator("iframe.webview:visible").locator("#back").waitFor({ timeout: 10_000 })
      .catch(() => assert.fail(`the all-apps page did not open\n${log.join("\n")}`));
    await context.close();
  });
});

describe("sound", () => {
  test("the stage's music plays through Web Audio once a tap has let the page start sound, and holds while hidden", async () => {
    const { context, page, log } = await openTitle(sizes.phone);
    const tap = async (name) => {
      const at = await page.evaluate((n) => trelmPage.game.centreOf(n), name);
      await page.touchscreen.tap(at[0], at[1]);
      await page.waitForTimeout(800);
    };
    await tap("自社広告閉じる");
    await tap("newgame");
    await tap("透明_btn_slct_st_01");
    await tap("透明_bg_st01_new");
    await page.waitForFunction(() => trelmPage.audio.voices("bgm") === 1, null, { timeout: 10_000 })
      .catch(() => assert.fail(`no music\n${log.join("\n")}`));
    assert.equal(await page.evaluate(() => trelmPage.audio.state()), "running");
    await page.evaluate(() => {
      Object.defineProperty(document, "hidden", { value: true, configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    });
    await page.waitForFunction(() => trelmPage.audio.state() === "suspended", null, { timeout: 5_000 });
    assert.equal(await page.evaluate(() => trelmPage.audio.voices("bgm")), 1, "the music holds, it is not stopped");
    await context.close();
  });
});

describe("the installed page", () => {
  test("is an installable, full-screen, unzoomable app with the game's icon", async () => {
    const context = await openContext(browser, sizes.phone);
    const page = await context.newPage();
    await page.goto(`${server.url}play/`);
    const viewport = await page.getAttribute("meta[name=viewport]", "content");
    assert.match(viewport, /user-scalable=no/);
    const manifest = await (await page.request.get(`${server.url}play/manifest.webmanifest`)).json();
    assert.equal(manifest.display, "fullscreen");
    assert.equal(manifest.orientation, "portrait");
    const icon = await page.request.get(new URL(manifest.icons[0].src, `${server.url}play/`).href);
    assert.equal(icon.headers()["content-type"], "image/svg+xml");
    await context.close();
  });

  test("once loaded, starts again without the network, and says that it needs it", async () => {
    const context = await openContext(browser, sizes.phone);
    const page = await context.newPage();
    const log = collectConsole(page);
    await page.goto(`${server.url}play/`);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null || navigator.serviceWorker.ready.then(() => false),
      null, { timeout: 30_000 }).catch(() => {});
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();  // now the worker controls the page
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10_000 });
    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => window.trelmPage?.game && window.Module?.calledRun && trelmPage.game.logged("GAMEENV失敗"),
      null, { timeout: 30_000, polling: 100 }).catch(() => assert.fail(`the game did not start offline\n${log.join("\n")}`));
    await context.close();
  });
});
