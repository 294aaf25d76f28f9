// Measures the browser build in Debian's chromium (not a test; figures for
// the notes): node measure.mjs URL [PLAIN_URL] [--rounds N] [--seconds S]
// tools/measure/web-measure.sh builds both pages, serves them and runs it.
// - the time from navigation to the program's first frame (the drawing
//   area's white on the screen), on the first visit and again from the
//   service worker;
// - with both waves moving at speed 60 (the start set-up through the page's
//   address, its stopwatch running): the ticks a second, read from the
//   program's stopwatch, and the main thread's busy share;
// - the same busy share of the plain Qt page (PLAIN_URL) that repaints the
//   same rows of the 993 x 545 bitmap at 100 Hz, in turns with the program
//   in the same run, and the ratio of the medians.
import { chromium } from "playwright-core";
import { inflateSync } from "node:zlib";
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
// The pixels of a screenshot (8-bit RGB or RGBA, not interlaced) as
// [r, g, b] rows, enough to tell whether the program has drawn.
function pngPixels(png) {
  let offset = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (offset < png.length) {
    const length = png.readUInt32BE(offset);
    const type = png.toString("latin1", offset + 4, offset + 8);
    const body = png.subarray(offset + 8, offset + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = { 2: 3, 6: 4 }[body[9]];
      if (body[8] !== 8 || !channels || body[12] !== 0) throw new Error("an unexpected kind of PNG");
    } else if (type === "IDAT") {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let i = 0; i < stride; ++i) {
      const x = raw[y * (stride + 1) + 1 + i];
      const a = i >= channels ? pixels[y * stride + i - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + i] : 0;
      const c = y > 0 && i >= channels ? pixels[(y - 1) * stride + i - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predicted = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      pixels[y * stride + i] = (x + predicted) & 0xff;
    }
  }
  return { width, height, channels, pixels };
}

// Waits for the drawing area's white in a strip of it that the loading
// screen leaves grey, and returns the time since `since`.
async function firstFrame(page, since) {
  for (;;) {
    const { width, height, channels, pixels } = pngPixels(
      await page.screenshot({ clip: { x: 20, y: 300, width: 100, height: 40 } }));
    for (let i = 0; i < width * height; ++i)
      if (pixels[i * channels] === 255 && pixels[i * channels + 1] === 255 && pixels[i * channels + 2] === 255)
        return Date.now() - since;
  }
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
  await page.goto(url, { waitUntil: "commit", timeout: 120000 });
  console.log(`first frame after ${await firstFrame(page, started)} ms (first visit, nothing cached)`);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.goto("about:blank");
  const again = Date.now();
  await page.goto(url, { waitUntil: "commit", timeout: 120000 });
  console.log(`first frame after ${await firstFrame(page, again)} ms (again, from the service worker)`);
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
