// The browser build's keys, full screen and touch in chromium, and the
// classroom view on a narrow page: checks.mjs calls inputChecks once.
// What the program holds is read back from its set-up, saved as a download
// (Ctrl+Shift+S), so that each check sees the model, not only pixels.
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";

// The main window's client area stands below the menu bar; its controls'
// places in it (window/WindowLayout.h).
const menuBar = 22;
const client = {
  area: { x: 8, y: 72, width: 993, height: 545 },
  showWave1Box: { x: 8 + 248, y: 620 + 32, width: 81, height: 17 },
  speed1Bar: { x: 8 + 64, y: 620 + 32, width: 121, height: 17 },
};

// The program's keys that reach the page; F11 is the browser's own, and
// Ctrl+C goes on to the browser on purpose, which then asks the page for
// what to copy. Ctrl+O, Ctrl+S and Ctrl+Shift+S open a chooser or a
// download and are pressed by the file checks.
const pageKeys = ["Control+e", "Control+e", "Control+Space", "Control+Space", "Control+ArrowRight",
                  "Control+ArrowLeft", "Control+1", "Control+1", "Control+2", "Control+2", "Control+3",
                  "Control+3", "Control+r", "F1", "Escape", "Control+F11", "Escape"];

export async function inputChecks({ browser, url, references, check, findPicture, openPage, shots }) {
  const reference = readFileSync(path.join(references, "start.png"));
  const shot = async (page, name) => {
    const picture = await page.screenshot();
    if (shots)
      writeFileSync(path.join(shots, name), picture);
    return picture;
  };

  // A part of the start picture, to find the main window's drawing area at
  // its own pixels where the page is too small for the whole of it.
  const startPart = await (async () => {
    const context = await browser.newContext({ viewport: { width: 400, height: 300 } });
    const page = await context.newPage();
    const part = await page.evaluate(async (base64) => {
      const image = new Image();
      image.src = "data:image/png;base64," + base64;
      await image.decode();
      const canvas = new OffscreenCanvas(300, 200);
      canvas.getContext("2d").drawImage(image, 0, 0, 300, 200, 0, 0, 300, 200);
      const bytes = new Uint8Array(await (await canvas.convertToBlob({ type: "image/png" })).arrayBuffer());
      let text = "";
      for (const byte of bytes)
        text += String.fromCharCode(byte);
      return btoa(text);
    }, reference.toString("base64"));
    await context.close();
    return Buffer.from(part, "base64");
  })();

  async function newPage(options) {
    const context = await browser.newContext({ deviceScaleFactor: 1, ...options });
    const page = await context.newPage();
    const errors = [];
    page.on("console", (message) => { if (message.type() === "error") errors.push(message.text()); });
    page.on("pageerror", (error) => errors.push(String(error)));
    await openPage(page, url);
    return { context, page, errors };
  }

  // The probe's dotted line in a screenshot: the first column of its colour
  // (128, 0, 128), and a row of one of its dots.
  async function probeLineIn(page, screenshot) {
    return page.evaluate(async (base64) => {
      const image = new Image();
      image.src = "data:image/png;base64," + base64;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext("2d", { willReadFrequently: true });
      context.drawImage(image, 0, 0);
      const data = context.getImageData(0, 0, image.width, image.height).data;
      for (let x = 0; x < image.width; ++x)
        for (let y = 0; y < image.height; ++y) {
          const i = 4 * (y * image.width + x);
          if (data[i] === 128 && data[i + 1] === 0 && data[i + 2] === 128)
            return { x, y };
        }
      return null;
    }, screenshot.toString("base64"));
  }

  async function savedSetup(page) {
    const [download] = await Promise.all([
      page.waitForEvent("download", { timeout: 60000 }),
      page.keyboard.press("Control+Shift+S"),
    ]);
    return JSON.parse(readFileSync(await download.path(), "utf8"));
  }

  let startSetup = null;

  // --- Keys and the projector's full screen, on a page that holds the window.
  {
    const { context, page, errors } = await newPage({ viewport: { width: 1400, height: 1000 } });
    const start = await findPicture(page, await page.screenshot(), reference);
    const origin = { x: start.x - client.area.x, y: start.y - client.area.y };
    check("the main window's client area stands below the menu bar", origin.x >= 0 && origin.y === menuBar,
          `client area at ${origin.x},${origin.y}`);
    await page.locator("#qtcanvas").click({ position: { x: 1390, y: 990 } });
    startSetup = await savedSetup(page);

    // Each key comes to the page, and the program takes it (the browser's
    // own action on it, a reload, a search, another tab, is prevented).
    await page.evaluate(() => {
      window.korvalisKeys = [];
      window.addEventListener("keydown", (event) => {
        if (!["Control", "Shift", "Alt"].includes(event.key))
          window.korvalisKeys.push({ key: event.key, prevented: event.defaultPrevented });
      });
    });
    for (const key of pageKeys) {
      await page.keyboard.press(key);
      await page.waitForTimeout(key === "F1" || key === "Control+F11" ? 1500 : 300);
      if (key === "F1")
        await shot(page, "keys-window.png");
    }
    const seen = await page.evaluate(() => window.korvalisKeys);
    const notTaken = seen.filter((key) => !key.prevented).map((key) => key.key);
    check("every key of the program reaches the page and the program takes it",
          seen.length === pageKeys.length && notTaken.length === 0,
          `${seen.length} of ${pageKeys.length} seen, not taken: ${notTaken.join(", ")}`);
    const back = await findPicture(page, await page.screenshot(), reference);
    check("after the keys the start picture is back", back.differing === 0, `${back.differing} pixels differing`);

    // The keys change the model: a wave and the sum hidden, the envelope on.
    for (const key of ["Control+1", "Control+3", "Control+e"]) {
      await page.keyboard.press(key);
      await page.waitForTimeout(200);
    }
    const keyed = await savedSetup(page);
    check("Ctrl+1, Ctrl+3 and Ctrl+E set the model",
          !keyed.shown.wave1 && keyed.shown.wave2 && !keyed.shown.result && keyed.envelope === true,
          JSON.stringify(keyed));
    await page.keyboard.press("Control+r");
    await page.waitForTimeout(500);

    // The projector view takes the browser's full screen; leaving that
    // closes the view, and the view comes back full screen again.
    const fullScreen = () => page.evaluate(() => document.fullscreenElement !== null);
    await page.keyboard.press("F11");
    await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 10000 }).catch(() => {});
    await page.waitForTimeout(1500);
    const projected = await findPicture(page, await shot(page, "projector.png"), reference);
    check("the projector view takes the browser's full screen", await fullScreen() && projected.differing > 0,
          `full screen ${await fullScreen()}, ${projected.differing} pixels of the window's picture differing`);
    await page.evaluate(() => document.exitFullscreen());
    await page.waitForTimeout(1500);
    const left = await findPicture(page, await page.screenshot(), reference);
    check("leaving the browser's full screen closes the projector view", left.differing === 0,
          `${left.differing} pixels differing`);
    await page.keyboard.press("F11");
    await page.waitForTimeout(1500);
    const again = await fullScreen();
    await page.keyboard.press("F11");
    await page.waitForTimeout(1500);
    const closed = await findPicture(page, await page.screenshot(), reference);
    check("the projector's key opens the full screen again and closes it with the view",
          again && !(await fullScreen()) && closed.differing === 0,
          `full screen after the second F11 ${again}, ${closed.differing} pixels differing`);
    check("no console error after the keys and the projector", errors.length === 0, errors.join(" | "));
    await context.close();
  }

  // --- Touch, in a page that holds the window.
  {
    const { context, page, errors } = await newPage({ viewport: { width: 1400, height: 1000 }, hasTouch: true });
    const start = await findPicture(page, await page.screenshot(), reference);
    const at = (rect, dx = rect.width / 2, dy = rect.height / 2) => ({
      x: start.x - client.area.x + rect.x + dx,
      y: start.y - client.area.y + rect.y + dy,
    });
    const cdp = await context.newCDPSession(page);
    const touch = (type, point) =>
      cdp.send("Input.dispatchTouchEvent", { type, touchPoints: point ? [{ x: point.x, y: point.y, id: 1 }] : [] });
    const tap = async (point) => {
      await touch("touchStart", point);
      await page.waitForTimeout(80);
      await touch("touchEnd");
      await page.waitForTimeout(400);
    };
    const drag = async (from, to) => {
      await touch("touchStart", from);
      for (let i = 1; i <= 10; ++i) {
        await page.waitForTimeout(40);
        await touch("touchMove", { x: from.x + (to.x - from.x) * i / 10, y: from.y + (to.y - from.y) * i / 10 });
      }
      await touch("touchEnd");
      await page.waitForTimeout(400);
    };

    await tap(at(client.showWave1Box, 8));
    // The thumb of a bar at 0 stands beside its left arrow.
    await drag(at(client.speed1Bar, 24), at(client.speed1Bar, 24 + 50));
    // The probe put by Ctrl+click, its line then dragged by a finger.
    await page.mouse.move(at(client.area, 300.5, 200).x, at(client.area, 300.5, 200).y);
    await page.keyboard.down("Control");
    await page.mouse.down();
    await page.mouse.up();
    await page.keyboard.up("Control");
    await page.waitForTimeout(1000);
    await drag(at(client.area, 310.5, 300), at(client.area, 520.5, 300));
    await shot(page, "touch.png");
    const touched = await savedSetup(page);
    check("a tap on a box of the window sets it", touched.shown.wave1 === false, JSON.stringify(touched.shown));
    check("a finger's drag on a bar's thumb moves it", touched.wave1.speed > 0 && touched.wave1.speed < 100,
          `speed ${touched.wave1.speed}`);
    check("a finger drags the probe's line", touched.probe === 520, `probe at ${touched.probe}`);

    // A long press on the drawing area opens its menu; Esc closes it. The
    // area's left part is compared, which the probe window, standing over
    // the area right of where the probe was put, leaves free.
    const quiet = await savedSetup(page);
    await page.keyboard.press("Control+Space"); // stop, so that the picture stands still
    await page.waitForTimeout(500);
    const left = { ...at(client.area, 0, 0), width: 440, height: client.area.height };
    const before = await page.screenshot({ clip: left });
    const pressAt = at(client.area, 200, 100);
    await touch("touchStart", pressAt);
    await page.waitForTimeout(1000);
    await shot(page, "long-press.png");
    const held = await page.screenshot({ clip: left });
    await touch("touchEnd");
    await page.waitForTimeout(500);
    const afterLift = await page.screenshot({ clip: left });
    await page.keyboard.press("Escape");
    await page.waitForTimeout(500);
    const afterEscape = await page.screenshot({ clip: left });
    check("a long press on the drawing area opens its menu, which stays open when the finger lifts",
          !held.equals(before) && afterLift.equals(held) && afterEscape.equals(before));
    await page.keyboard.press("Control+Space");
    const afterMenu = await savedSetup(page);
    check("the long press changed nothing", JSON.stringify(afterMenu) === JSON.stringify({ ...quiet, offsets: afterMenu.offsets }),
          JSON.stringify(afterMenu));
    check("no console error after the touches", errors.length === 0, errors.join(" | "));
    await context.close();
  }

  // --- A narrow page: the classroom view opens by itself, once; Esc leaves it.
  {
    const { context, page, errors } = await newPage({ viewport: { width: 800, height: 600 }, hasTouch: true });
    const classroom = await findPicture(page, await shot(page, "narrow-classroom.png"), startPart);
    await page.locator("#qtcanvas").focus();
    await page.keyboard.press("Escape");
    await page.waitForTimeout(1000);
    const window = await findPicture(page, await shot(page, "narrow-window.png"), startPart);
    check("on a page narrower than the window the classroom view opens by itself, and Esc leaves it",
          classroom.differing > 0 && window.differing === 0,
          `window's picture with the view ${classroom.differing} pixels differing, after Esc ${window.differing}`);
    await page.setViewportSize({ width: 780, height: 600 });
    await page.waitForTimeout(1500);
    const stays = await findPicture(page, await page.screenshot(), startPart);
    check("the view does not come back by itself", stays.differing === 0, `${stays.differing} pixels differing`);
    check("no console error on the narrow page", errors.length === 0, errors.join(" | "));
    await context.close();
  }
  // --- The classroom view's picture on that page: a finger drags the probe's
  // line there. The line is found by its colour in the screenshot; the
  // probe comes with the page's link.
  {
    const withProbe = { ...startSetup, probe: 300 };
    const link = url + "#nastaveni=" + Buffer.from(JSON.stringify(withProbe), "utf8").toString("base64url");
    const context = await browser.newContext({ viewport: { width: 800, height: 600 }, deviceScaleFactor: 1,
                                               hasTouch: true });
    const page = await context.newPage();
    const errors = [];
    page.on("console", (message) => { if (message.type() === "error") errors.push(message.text()); });
    page.on("pageerror", (error) => errors.push(String(error)));
    await openPage(page, link);
    const before = await probeLineIn(page, await shot(page, "narrow-probe.png"));
    const cdp = await context.newCDPSession(page);
    const touch = (type, point) =>
      cdp.send("Input.dispatchTouchEvent", { type, touchPoints: point ? [{ x: point.x, y: point.y, id: 1 }] : [] });
    if (before) {
      const from = { x: before.x + 2, y: before.y };
      await touch("touchStart", from);
      for (let i = 1; i <= 10; ++i) {
        await page.waitForTimeout(40);
        await touch("touchMove", { x: from.x + 6 * i, y: from.y });
      }
      await touch("touchEnd");
      await page.waitForTimeout(800);
    }
    const after = await probeLineIn(page, await shot(page, "narrow-probe-dragged.png"));
    await page.locator("#qtcanvas").focus();
    await page.keyboard.press("Escape");
    await page.waitForTimeout(500);
    const moved = await savedSetup(page);
    check("a finger drags the probe's line in the classroom view's picture, which draws it under the finger",
          before && after && Math.abs(after.x - (before.x + 60)) <= 2 && moved.probe > 300 + 100,
          `line at ${JSON.stringify(before)}, then at ${JSON.stringify(after)}, probe ${moved.probe}`);
    check("no console error with the probe in the classroom view", errors.length === 0, errors.join(" | "));
    await context.close();
  }
  {
    const { context, page, errors } = await newPage({ viewport: { width: 1400, height: 1000 } });
    const wide = await findPicture(page, await page.screenshot(), reference);
    check("on a page that holds the window the classroom view stays closed", wide.differing === 0,
          `${wide.differing} pixels differing`);
    check("no console error on the wide page", errors.length === 0, errors.join(" | "));
    await context.close();
  }

  // --- A phone: the classroom view, looked at in its screenshot.
  {
    const { context, page, errors } = await newPage({
      viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
    });
    await shot(page, "phone.png");
    check("no console error on a phone", errors.length === 0, errors.join(" | "));
    await context.close();
  }
}
