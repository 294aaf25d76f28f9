// The page's ticks, its link's picture and its error box, checked in
// chromium (checks.mjs calls checkTiming):
// - 100 ticks a second held over 5 s, with the picture still and with both
//   waves at speed 60; the ticks are read from the program's state (its
//   stopwatch, saved with the set-up through a download), not from timing;
// - a tab sent to the background by a second tab goes on where it was when
//   it comes back, without a burst of queued ticks, and moves as before;
// - a stopped set-up opened by its link equals the same set-up opened in
//   the Linux build pixel for pixel (REFERENCES/stopped.png, of stopped.korvalis);
// - a bad file's box stands inside the page and names the file by the name
//   the user chose, on a wide page and on a small one.
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { PipeBrowser } from "./cdp-pipe.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const tickMs = 10;
// The second browser's flags, those of checks.mjs's.
const browserArgs = ["--no-sandbox", "--use-gl=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"];

// The start set-up with the stopwatch running; speed: both waves'.
function tickingSetup(speed) {
  return JSON.stringify({
    format: "korvalis-setup", version: 2,
    wave1: { amplitude: 60, wavelength: 100, phase: 0, speed },
    wave2: { amplitude: 60, wavelength: 100, phase: 0, speed },
    direction: 0, baselines: 0,
    shown: { wave1: true, wave2: true, result: true },
    running: true,
    offsets: { wave1: 0, wave2: 0 },
    stopwatch: { ticks: 0, running: true },
  });
}

// The stopwatch's ticks as the program saves them (Ctrl+Shift+S), and the
// time the key was pressed.
export async function stopwatchReading(page) {
  const at = Date.now();
  const [download] = await Promise.all([
    page.waitForEvent("download", { timeout: 60000 }),
    page.keyboard.press("Control+Shift+S"),
  ]);
  const setup = JSON.parse(readFileSync(await download.path(), "utf8"));
  return { at, ticks: setup.stopwatch?.ticks ?? 0 };
}

// Ticks counted over a span of the page's life, against the ticks the
// span's time holds at 100 a second.
export async function ticksOver(page, ms) {
  const first = await stopwatchReading(page);
  await page.waitForTimeout(ms);
  const last = await stopwatchReading(page);
  const seconds = (last.at - first.at) / 1000;
  return { ticks: last.ticks - first.ticks, expected: seconds * 1000 / tickMs, seconds };
}

export async function openTicking(context, url, openPage, setupFragment, speed) {
  const page = await context.newPage();
  await openPage(page, url + "#" + setupFragment(tickingSetup(speed)));
  await page.locator("#qtcanvas").click({ position: { x: 1390, y: 990 } });
  return page;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The moving page in a browser of its own, whose tabs share one window:
// the stopwatch read before a second tab comes to the front, and again as
// soon as the page is in front again. A browser wakes a background tab's
// timers about once a second, or not at all; were the ticks it missed
// queued, they would all run on its return.
async function checkBackgroundTab({ url, setupFragment, check, executablePath }) {
  const downloads = mkdtempSync(path.join(os.tmpdir(), "korvalis-downloads-"));
  const browser = await PipeBrowser.launch(executablePath, [...browserArgs, "--window-size=1400,1000"]);
  try {
    await browser.send("Browser.setDownloadBehavior", { behavior: "allowAndName", downloadPath: downloads, eventsEnabled: true });
    const tab = await browser.newTab(url + "#" + setupFragment(tickingSetup(60)));
    const shown = 'document.getElementById("qtcanvas") && document.getElementById("qtcanvas").style.display === "block"';
    for (let waited = 0; !(await browser.evaluate(tab, shown)); waited += 200) {
      if (waited > 180000) throw new Error("the page did not start in the second browser");
      await sleep(200);
    }
    await sleep(3000);
    await browser.click(tab, 1390, 900);
    const reading = async () => {
      const at = Date.now();
      const saved = browser.waitFor("Browser.downloadProgress", (p) => p.state === "completed");
      await browser.press(tab, { key: "S", code: "KeyS", keyCode: 83, modifiers: 2 | 8 });
      const { guid } = await saved;
      const setup = JSON.parse(readFileSync(path.join(downloads, guid), "utf8"));
      return { at, ticks: setup.stopwatch?.ticks ?? 0 };
    };

    const hiddenMs = 5000;
    const before = await reading();
    const other = await browser.newTab("about:blank");
    await browser.send("Target.activateTarget", { targetId: other.targetId });
    await sleep(hiddenMs);
    const visibility = await browser.evaluate(tab, "document.visibilityState");
    await browser.send("Target.activateTarget", { targetId: tab.targetId });
    const back = await reading();
    const awake = (back.at - before.at - hiddenMs) / tickMs;
    check("with a second tab in front the page is in the background", visibility === "hidden", visibility);
    check("a background tab comes back where it was, without a burst of queued ticks",
          back.ticks - before.ticks <= awake + 50,
          `${back.ticks - before.ticks} ticks over ${hiddenMs / 1000} s in the background and ${(awake * tickMs / 1000).toFixed(2)} s in front`);
    console.log(`     ${back.ticks - before.ticks} ticks over ${hiddenMs / 1000} s in the background and ${(awake * tickMs / 1000).toFixed(2)} s in front`);
    const first = await reading();
    await sleep(2000);
    const last = await reading();
    const expected = (last.at - first.at) / tickMs;
    check("back in front the waves move at 100 ticks a second",
          Math.abs(last.ticks - first.ticks - expected) <= 0.15 * expected,
          `${last.ticks - first.ticks} ticks in ${((last.at - first.at) / 1000).toFixed(2)} s`);
  } finally {
    await browser.close();
    rmSync(downloads, { recursive: true, force: true });
  }
}

// Where two screenshots differ: the smallest rectangle around the change.
async function changedRect(page, before, after) {
  return page.evaluate(async ([a, b]) => {
    async function pixels(base64) {
      const image = new Image();
      image.src = "data:image/png;base64," + base64;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext("2d", { willReadFrequently: true });
      context.drawImage(image, 0, 0);
      return { width: image.width, height: image.height,
               data: new Uint32Array(context.getImageData(0, 0, image.width, image.height).data.buffer) };
    }
    const p = await pixels(a), q = await pixels(b);
    let left = p.width, top = p.height, right = -1, bottom = -1;
    for (let y = 0; y < p.height; ++y)
      for (let x = 0; x < p.width; ++x)
        if (p.data[y * p.width + x] !== q.data[y * p.width + x]) {
          left = Math.min(left, x); right = Math.max(right, x);
          top = Math.min(top, y); bottom = Math.max(bottom, y);
        }
    return { left, top, right, bottom, width: p.width, height: p.height };
  }, [before.toString("base64"), after.toString("base64")]);
}

export async function checkTiming({ browser, context, url, references, check, findPicture, openPage, setupFragment,
                                    executablePath }) {
  // (the tolerance: a fault that halves or doubles the rate breaks it by
  // far; a shared machine's jitter of a few ticks does not)
  for (const [name, speed] of [["with the picture still", 0], ["with both waves at speed 60", 60]]) {
    const page = await openTicking(context, url, openPage, setupFragment, speed);
    const span = await ticksOver(page, 5000);
    check(`100 ticks a second held over 5 s ${name}`,
          Math.abs(span.ticks - span.expected) <= 0.15 * span.expected,
          `${span.ticks} ticks in ${span.seconds.toFixed(2)} s`);
    console.log(`     ${(span.ticks / span.seconds).toFixed(1)} ticks/s ${name}`);

    await page.close();
  }
  // A failure of the second browser is this check's, and the others go on.
  await checkBackgroundTab({ url, setupFragment, check, executablePath })
    .catch((error) => check("a background tab comes back where it was, without a burst of queued ticks", false,
                            String(error)));

  // A stopped set-up by its link, against the Linux build's picture of it.
  const linkPage = await context.newPage();
  const stopped = readFileSync(path.join(here, "stopped.korvalis"), "utf8");
  await openPage(linkPage, url + "#" + setupFragment(stopped));
  const linked = await findPicture(linkPage, await linkPage.screenshot(),
                                   readFileSync(path.join(references, "stopped.png")));
  check("a stopped set-up opened by its link equals the Linux build's pixel for pixel", linked.differing === 0,
        `best place ${linked.x},${linked.y} with ${linked.differing} pixels differing`);
  await linkPage.close();

  // The bad file's box on a wide page and on a small one (a phone's, drawn
  // at twice the pixels).
  const name = "poškozené nastavení.korvalis";
  for (const [label, viewport, deviceScaleFactor] of [["a wide page", { width: 1400, height: 1000 }, 1],
                                                      ["a small page", { width: 640, height: 420 }, 2]]) {
    const small = await browser.newContext({ viewport, deviceScaleFactor });
    const page = await small.newPage();
    await openPage(page, url);
    await page.locator("#qtcanvas").click({ position: { x: viewport.width - 5, y: viewport.height - 5 } });
    const before = await page.screenshot();
    const [chooser] = await Promise.all([page.waitForEvent("filechooser", { timeout: 20000 }),
                                         page.keyboard.press("Control+o")]);
    await chooser.setFiles({ name, mimeType: "application/octet-stream", buffer: Buffer.from("{ to není") });
    await page.waitForTimeout(1500);
    const said = await page.evaluate(() => document.getElementById("ohlaseni").textContent);
    check(`on ${label} the error box names the file as the user chose it`,
          said.includes(`„${name}“`) && !said.includes("/"), said);
    const box = await changedRect(page, before, await page.screenshot());
    const inside = box.right >= 0 && box.left > 0 && box.top > 0 && box.right < box.width - 1 &&
                   box.bottom < box.height - 1 && box.right - box.left < 0.95 * box.width;
    check(`on ${label} the error box stands inside the page`, inside, JSON.stringify(box));
    await small.close();
  }
}
