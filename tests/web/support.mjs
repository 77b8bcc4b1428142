// What the browser tests share: a game server of their own serving the web
// build's page, Debian's chromium driven by playwright-core, and the page
// opened at a given size, optionally playing a driver script.
import { spawn, execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { createInterface } from "node:readline";
import { chromium } from "playwright-core";

export const repo = resolve(import.meta.dirname, "../..");
const build = process.env.TRELM_BUILD ?? join(repo, "build/debug");
const play = process.env.TRELM_PLAY ?? join(repo, "build/web/play");

// Starts the game server on a free loopback port with a database of its own.
export async function startServer() {
  const data = mkdtempSync(join(tmpdir(), "trelm-web-"));
  const child = spawn(join(build, "server/trelm-server"),
    ["--port", "0", "--self-web-root", "--db", join(data, "reports.db"), "--play", play],
    { stdio: ["ignore", "pipe", "inherit"] });
  const first = await new Promise((done, failed) => {
    const lines = createInterface({ input: child.stdout });
    lines.once("line", done);
    child.once("exit", (code) => failed(new Error(`the game server ended with status ${code}`)));
  });
  if (!first.startsWith("listening on ")) throw new Error(`the game server said: ${first}`);
  return {
    url: first.slice("listening on ".length),
    stop() {
      child.kill("SIGTERM");
      rmSync(data, { recursive: true, force: true });
    },
  };
}

// Debian's chromium, found on PATH unless CHROMIUM names it.
export async function startBrowser() {
  const executablePath = process.env.CHROMIUM ?? execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
  return chromium.launch({
    executablePath,
    headless: true,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
}

export const sizes = {
  phone: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  tablet: { width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  desktop: { width: 1600, height: 900, deviceScaleFactor: 1, isMobile: false, hasTouch: false },
};

// A page of its own (fresh storage) at that size; `scripts` maps the
// addresses /scripts/NAME to the driver scripts in tests/ the page may ask for.
export async function openContext(browser, size) {
  const { width, height, ...rest } = size;
  const context = await browser.newContext({ viewport: { width, height }, ...rest });
  await context.route((url) => url.pathname.startsWith("/scripts/"), (route) => {
    const name = new URL(route.request().url()).pathname.replace(/^\/scripts\//, "");
    route.fulfill({ contentType: "text/plain; charset=utf-8", body: readFileSync(join(repo, "tests", name)) });
  });
  return context;
}

// Keeps what the page writes to its console, for a failure's message.
export function collectConsole(page) {
  const lines = [];
  page.on("console", (m) => lines.push(m.text()));
  page.on("pageerror", (e) => lines.push(`page error: ${e.message}`));
  return lines;
}

// Opens the game with a driver script (a path under tests/) and waits for its end: { status, output }.
export async function playScript(page, server, script, timeout = 120_000) {
  await page.goto(`${server.url}play/?script=/scripts/${script}`);
  await page.waitForFunction(() => window.trelmPage && window.trelmPage.scriptResult, null, { timeout, polling: 200 });
  return page.evaluate(() => window.trelmPage.scriptResult);
}
