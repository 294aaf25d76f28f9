// The browser build's checks in Debian's chromium, headless, driven by
// playwright-core: node checks.mjs URL REFERENCE_FOLDER
// REFERENCE_FOLDER holds the Linux build's pictures of the drawing area
// (tests/area_picture): start.png is the start picture.
import { chromium } from "playwright-core";
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { soundChecks } from "./sound.mjs";
import { inputChecks } from "./input.mjs";
import { checkQrCode } from "./qr.mjs";
import { checkTiming } from "./timing.mjs";

const [url, references] = process.argv.slice(2);
const executablePath = process.env.KORVALIS_CHROMIUM || "/usr/bin/chromium";
const failures = [];
let passed = 0;

function check(name, ok, detail = "") {
  if (ok) {
    passed += 1;
    console.log(`ok   ${name}`);
  } else {
    failures.push(name);
    console.log(`FAIL ${name}${detail ? ": " + detail : ""}`);
  }
}

// Where the reference picture stands in the screenshot, pixel for pixel;
// the search runs in the page's own canvas code (no image library needed).
async function findPicture(page, screenshot, reference) {
  return page.evaluate(async ([shot, ref]) => {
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
    const s = await pixels(shot), r = await pixels(ref);
    let best = { x: -1, y: -1, differing: r.width * r.height };
    for (let y = 0; y + r.height <= s.height; ++y) {
      for (let x = 0; x + r.width <= s.width; ++x) {
        // A cheap first test on the picture's first row.
        let row = true;
        for (let i = 0; i < r.width; i += 7) {
          if (s.data[y * s.width + x + i] !== r.data[i]) { row = false; break; }
        }
        if (!row) continue;
        let differing = 0;
        for (let j = 0; j < r.height; ++j)
          for (let i = 0; i < r.width; ++i)
            if (s.data[(y + j) * s.width + x + i] !== r.data[j * r.width + i]) ++differing;
        if (differing < best.differing) best = { x, y, differing };
        if (differing === 0) return best;
      }
    }
    return best;
  }, [screenshot.toString("base64"), reference.toString("base64")]);
}

// The fragment of a link that carries the set-up's text, as the program
// writes it: the lines without their indent, in base64url without padding.
function setupFragment(text) {
  const compact = text.split("\n").map((line) => line.trim()).filter((line) => line).join(" ");
  return "nastaveni=" + Buffer.from(compact, "utf8").toString("base64url");
}

async function openPage(page, address) {
  await page.goto(address, { waitUntil: "load", timeout: 120000 });
  await page.waitForFunction(() => document.getElementById("qtcanvas").style.display === "block",
                             null, { timeout: 180000 });
  await page.waitForTimeout(3000);
}

async function settle(page, ms) {
  await page.waitForTimeout(ms);
}

const browser = await chromium.launch({
  executablePath,
  headless: true,
  args: ["--no-sandbox", "--use-gl=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"],
});
try {
  const context = await browser.newContext({ viewport: { width: 1400, height: 1000 }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  const errors = [];
  page.on("console", (message) => { if (message.type() === "error") errors.push(message.text()); });
  page.on("pageerror", (error) => errors.push(String(error)));

  await openPage(page, url);
  check("the page loads and shows the program", true);
  check("no console error while loading", errors.length === 0, errors.join(" | "));

  const reference = readFileSync(path.join(references, "start.png"));
  const startShot = await page.screenshot();
  if (process.env.KORVALIS_WEB_SHOTS)
    writeFileSync(path.join(process.env.KORVALIS_WEB_SHOTS, "start-page.png"), startShot);
  const start = await findPicture(page, startShot, reference);
  check("the start picture equals the Linux build's pixel for pixel", start.differing === 0,
        `best place ${start.x},${start.y} with ${start.differing} pixels differing`);

  // Keys in the page: the program's shortcuts reach it and the page lives on.
  await page.locator("#qtcanvas").click({ position: { x: 1390, y: 990 } });
  for (const key of ["Control+e", "Escape", "Control+Space", "Control+Space", "Control+r"]) {
    await page.keyboard.press(key);
    await settle(page, 500);
  }
  const alive = await page.evaluate(() => typeof window.qtLoader === "object" && window.qtLoader.status === "Running");
  check("keys Ctrl+E, Ctrl+Space, Ctrl+R leave the program running", alive);
  check("no console error after the keys", errors.length === 0, errors.join(" | "));

  // A set-up saved through a download (Ctrl+Shift+S) is the program's
  // set-up text; changed and opened again through the browser's file
  // chooser (Ctrl+O), it changes the picture; Ctrl+R brings the start back.
  await page.keyboard.press("Control+r");
  await settle(page, 500);
  const [download] = await Promise.all([
    page.waitForEvent("download", { timeout: 60000 }),
    page.keyboard.press("Control+Shift+S"),
  ]);
  const saved = readFileSync(await download.path(), "utf8");
  check("a set-up saved goes out as a download of its text", saved.includes('"korvalis-setup"') &&
        download.suggestedFilename().endsWith(".korvalis"), download.suggestedFilename());
  const changed = saved.replace(/("amplitude"\s*:\s*)60/, "$130");
  check("the saved set-up holds the first wave's amplitude", changed !== saved);

  async function openThroughChooser(name, text) {
    // The key is pressed again if the chooser did not come: a shared
    // machine may be slow to give the page its key.
    let chooser = null;
    for (let attempt = 0; attempt < 4 && !chooser; ++attempt) {
      [chooser] = await Promise.all([
        page.waitForEvent("filechooser", { timeout: 20000 }).catch(() => null),
        page.keyboard.press("Control+o"),
      ]);
    }
    if (!chooser)
      throw new Error("Ctrl+O opened no file chooser");
    await chooser.setFiles({ name, mimeType: "application/octet-stream", buffer: Buffer.from(text) });
    await settle(page, 1500);
  }
  await openThroughChooser("zmenene.korvalis", changed);
  const afterOpen = await findPicture(page, await page.screenshot(), reference);
  check("a set-up opened through the file chooser changes the picture", afterOpen.differing > 0);
  const changedArea = await page.screenshot({ clip: { x: start.x, y: start.y, width: 993, height: 545 } });

  // A picture saved (Ctrl+S): the page asks for its format, PNG first (Enter)
  // or SVG (Tab, then Space); each goes out as a download of that type.
  async function savePicture(keys) {
    const [saving] = await Promise.all([
      page.waitForEvent("download", { timeout: 30000 }),
      (async () => {
        await page.keyboard.press("Control+s");
        await settle(page, 1000);
        for (const key of keys) {
          await page.keyboard.press(key);
          await settle(page, 300);
        }
      })(),
    ]);
    return { name: saving.suggestedFilename(), bytes: readFileSync(await saving.path()) };
  }
  const png = await savePicture(["Enter"]);
  const pngSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  check("a picture saved goes out as a PNG download", png.name.endsWith(".png") &&
        png.bytes.subarray(0, 8).equals(pngSignature), png.name);
  const svg = await savePicture(["Tab", "Space"]);
  check("a picture saved as SVG goes out as an SVG download", svg.name.endsWith(".svg") &&
        svg.bytes.toString("utf8").includes("<svg"), svg.name);

  await page.keyboard.press("Control+r");
  await settle(page, 1000);
  const afterReset = await findPicture(page, await page.screenshot(), reference);
  check("Ctrl+R brings the start picture back", afterReset.differing === 0,
        `${afterReset.differing} pixels differing`);
  await openThroughChooser(png.name, png.bytes);
  const fromPicture = await findPicture(page, await page.screenshot(), changedArea);
  check("the saved picture opens again as its set-up", fromPicture.differing === 0,
        `${fromPicture.differing} pixels differing`);
  await openThroughChooser("ulozene.korvalis", saved);
  const reopened = await findPicture(page, await page.screenshot(), reference);
  check("the downloaded set-up opens again as it was", reopened.differing === 0,
        `${reopened.differing} pixels differing`);

  // A bad file: the error box, the picture unchanged, the page alive.
  const before = await page.screenshot();
  await openThroughChooser("poskozene.korvalis", "{ to není nastavení");
  const withBox = await page.screenshot();
  if (process.env.KORVALIS_WEB_SHOTS)
    writeFileSync(path.join(process.env.KORVALIS_WEB_SHOTS, "bad-file-box.png"), withBox);
  check("a bad file gets the error box", !before.equals(withBox));
  await page.keyboard.press("Enter");
  await settle(page, 1000);
  const afterBox = await findPicture(page, await page.screenshot(), reference);
  const stillRunning = await page.evaluate(() => window.qtLoader.status === "Running");
  check("after a bad file the picture is unchanged and the page lives on",
        afterBox.differing === 0 && stillRunning, `${afterBox.differing} pixels differing`);
  check("no console error after the files", errors.length === 0, errors.join(" | "));

  // The same changed set-up in the page's address opens exactly that set-up.
  const linkPage = await context.newPage();
  linkPage.on("console", (message) => { if (message.type() === "error") errors.push(message.text()); });
  linkPage.on("pageerror", (error) => errors.push(String(error)));
  await openPage(linkPage, url + "#" + setupFragment(changed));
  const linked = await findPicture(linkPage, await linkPage.screenshot(), changedArea);
  check("a set-up opened by its link equals the same set-up opened from its file", linked.differing === 0,
        `${linked.differing} pixels differing`);
  check("no console error after the link", errors.length === 0, errors.join(" | "));
  await linkPage.close();

  await soundChecks(browser, url, check);
  await checkQrCode({ page, url, check, setupFragment });
  await checkTiming({ browser, context, url, references, check, findPicture, openPage, setupFragment, executablePath });

  // After the first visit the service worker serves the page without a connection.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  await openPage(page, url);
  const offline = await findPicture(page, await page.screenshot(), reference);
  check("with the network cut the page loads again from its service worker", offline.differing === 0,
        `${offline.differing} pixels differing`);
  await context.setOffline(false);

  await inputChecks({ browser, url, references, check, findPicture, openPage, shots: process.env.KORVALIS_WEB_SHOTS });
} finally {
  await browser.close();
}
console.log(`${passed} passed, ${failures.length} failed`);
process.exit(failures.length ? 1 : 0);
