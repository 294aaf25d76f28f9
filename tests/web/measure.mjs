// Measures the browser build in Debian's chromium (not a test; figures for
// the notes): node measure.mjs URL [PLAIN_URL] [--rounds N] [--seconds S]
// tools/measure/web-measure.sh builds both pages, serves them and runs it.
// - the time from navigation to the program's first frame, on the first
//   visit and again from the service worker;
// - with both waves moving at speed 60 (the start set-up through the page's
//   address, its stopwatch running): the ticks a second, read from the
//   program's stopwatch, and the main thread's busy share;
// - the same busy share of the plain Qt page (PLAIN_URL) that repaints the
//   same rows of the 993 x 545 bitmap at 100 Hz, in turns with the program
//   in the same run, and the ratio of the medians.
import { chromium } from "playwright-core";
import { openTicking, stopwatchReading } from "./timing.mjs";

const positional = [];
const options = { rounds: 3, seconds: 10 };
for (let i = 2; i < process.argv.length; ++i) {
  const argument = process.argv[i];
  if (argument === "--rounds" || argument === "--seconds")
    options[argument.slice(2)] = Number(process.argv[++i]);
  else
    positional.push(argument);
}
const [url, plainUrl] = positional;
if (!url) {
  console.error("usage: node measure.mjs URL [PLAIN_URL] [--rounds N] [--seconds S]");
  process.exit(2);
}

function setupFragment(text) {
  return "nastaveni=" + Buffer.from(text, "utf8").toString("base64url");
}
const shown = () => document.getElementById("qtcanvas").style.display === "block";
async function openPage(page, address) {
  await page.goto(address, { waitUntil: "load", timeout: 120000 });
  await page.waitForFunction(shown, null, { timeout: 180000 });
  await page.waitForTimeout(3000);
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The share of the page's main thread spent in tasks over the span, and
// the animation frames it showed meanwhile.
async function busyShare(context, page, ms) {
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable");
  const metric = async () =>
    Object.fromEntries((await cdp.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
  const a = await metric();
  const frames = await page.evaluate((span) => new Promise((done) => {
    let n = 0;
    const end = performance.now() + span;
    const step = (t) => { ++n; if (t < end) requestAnimationFrame(step); else done(n); };
    requestAnimationFrame(step);
  }), ms);
  const b = await metric();
  await cdp.detach();
  return { busy: (b.TaskDuration - a.TaskDuration) / (b.Timestamp - a.Timestamp), frames: frames * 1000 / ms };
}

const browser = await chromium.launch({
  executablePath: process.env.KORVALIS_CHROMIUM || "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--use-gl=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"],
});
try {
  const newContext = () => browser.newContext({ viewport: { width: 1400, height: 1000 }, deviceScaleFactor: 1 });
  const context = await newContext();
  const page = await context.newPage();
  const started = Date.now();
  await page.goto(url, { waitUntil: "load", timeout: 120000 });
  await page.waitForFunction(shown, null, { timeout: 180000, polling: 10 });
  console.log(`first frame after ${Date.now() - started} ms (first visit, nothing cached)`);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const again = Date.now();
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(shown, null, { timeout: 180000, polling: 10 });
  console.log(`first frame after ${Date.now() - again} ms (again, from the service worker)`);
  await context.close();

  // Each page alone in a context of its own (a renderer of its own), in turns.
  const ms = options.seconds * 1000;
  const program = [], plain = [], rates = [];
  for (let round = 1; round <= options.rounds; ++round) {
    const ours = await newContext();
    const moving = await openTicking(ours, url, openPage, setupFragment, 60);
    const first = await stopwatchReading(moving);
    const share = await busyShare(ours, moving, ms);
    const last = await stopwatchReading(moving);
    const rate = (last.ticks - first.ticks) / ((last.at - first.at) / 1000);
    await ours.close();
    program.push(share.busy);
    rates.push(rate);
    let line = `round ${round}: program ${(100 * share.busy).toFixed(1)} % busy, ${rate.toFixed(1)} ticks/s, ` +
               `${share.frames.toFixed(1)} frames/s`;
    if (plainUrl) {
      const theirs = await newContext();
      const other = await theirs.newPage();
      await openPage(other, plainUrl);
      const plainShare = await busyShare(theirs, other, ms);
      await theirs.close();
      plain.push(plainShare.busy);
      line += `; plain page ${(100 * plainShare.busy).toFixed(1)} % busy, ${plainShare.frames.toFixed(1)} frames/s`;
    }
    console.log(line);
  }
  let summary = `both waves at speed 60, medians of ${options.rounds} rounds of ${options.seconds} s: ` +
                `${median(rates).toFixed(1)} ticks/s, main thread ${(100 * median(program)).toFixed(1)} % busy`;
  if (plainUrl)
    summary += `, plain page ${(100 * median(plain)).toFixed(1)} %: ratio ${(median(program) / median(plain)).toFixed(2)}`;
  console.log(summary);
} finally {
  await browser.close();
}
