// Measures the browser build in Debian's chromium (not a test; figures for
// the notes): node measure.mjs URL
// the time from navigation to the program's first frame, and the main
// thread's busy share over 10 s while both waves move at speed 60 (the
// start set-up, saved by the program, with both speeds set to 60, goes in
// through the page's address).
import { chromium } from "playwright-core";
import { readFileSync } from "node:fs";

const [url] = process.argv.slice(2);
const browser = await chromium.launch({
  executablePath: process.env.KORVALIS_CHROMIUM || "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--use-gl=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"],
});
function fragment(text) {
  const compact = text.split("\n").map((l) => l.trim()).filter((l) => l).join(" ");
  return "nastaveni=" + Buffer.from(compact, "utf8").toString("base64url");
}
try {
  const context = await browser.newContext({ viewport: { width: 1400, height: 1000 }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  const started = Date.now();
  await page.goto(url, { waitUntil: "load", timeout: 120000 });
  await page.waitForFunction(() => document.getElementById("qtcanvas").style.display === "block", null,
                             { timeout: 180000, polling: 10 });
  console.log(`first frame after ${Date.now() - started} ms (first visit, nothing cached)`);
  const again = Date.now();
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(() => document.getElementById("qtcanvas").style.display === "block", null,
                             { timeout: 180000, polling: 10 });
  console.log(`first frame after ${Date.now() - again} ms (again, from the service worker)`);

  await page.locator("#qtcanvas").click({ position: { x: 1390, y: 990 } });
  const [download] = await Promise.all([page.waitForEvent("download"), page.keyboard.press("Control+Shift+S")]);
  const text0 = readFileSync(await download.path(), "utf8");
  if (process.env.KORVALIS_MEASURE_SETUP) (await import("node:fs")).writeFileSync(process.env.KORVALIS_MEASURE_SETUP, text0);
  const text = text0.replace(/("speed"\s*:\s*)-?\d+/g, "$160");
  await page.close();
  const moving = await context.newPage();
  await moving.goto(url + "#" + fragment(text), { waitUntil: "load" });
  await moving.waitForFunction(() => document.getElementById("qtcanvas").style.display === "block", null,
                             { timeout: 180000 });
  await moving.waitForTimeout(3000);
  const cdp = await context.newCDPSession(moving);
  await cdp.send("Performance.enable");
  const metric = async () => Object.fromEntries((await cdp.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
  const a = await metric();
  const frames = await moving.evaluate(() => new Promise((done) => {
    let n = 0; const end = performance.now() + 10000;
    const step = (t) => { ++n; if (t < end) requestAnimationFrame(step); else done(n); };
    requestAnimationFrame(step);
  }));
  const b = await metric();
  const busy = (b.TaskDuration - a.TaskDuration) / (b.Timestamp - a.Timestamp);
  console.log(`both waves at speed 60: main thread busy ${(100 * busy).toFixed(1)} %, ${(frames / 10).toFixed(1)} animation frames/s`);
} finally {
  await browser.close();
}
