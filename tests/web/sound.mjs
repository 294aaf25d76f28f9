// The probe's sound in the page ("Poslouchat sondu", Ctrl+M) through Web
// Audio: soundChecks(browser, url, check) runs in a context of its own.
// Each page gets a tap before the program starts: every buffer handed to
// Web Audio is copied with its start time, and whatever is connected to the
// audio output also feeds an analyser, so that the checks see both what
// the program queued and what reached the output.
import { writeFileSync } from "node:fs";
import path from "node:path";

const rate = 48000;
const chunk = 480; // one tick's samples

// One wave moving at speed 5 px a tick, the other standing: the probe hears
// one tone, the carrier (440 Hz) plus the wave's own frequency, at the
// amplitude's 60 / 200 of full scale.
const movingSetup = {
  format: "korvalis-setup", version: 1,
  wave1: { amplitude: 60, wavelength: 100, phase: 0, speed: 5 },
  wave2: { amplitude: 60, wavelength: 100, phase: 0, speed: 0 },
  direction: 0, baselines: 0, shown: { wave1: true, wave2: true, result: true }, running: true,
  offsets: { wave1: 0, wave2: 0 }, probe: 496,
};
const toneAmplitude = 60 / 200;
// The wave's frequency as the model computes it: 100 ticks a second times
// the speed over 2 pi times the divisor wavelength / 2 pi + 1.
const toneFrequency = 440 + (100 * 5) / (2 * Math.PI * (100 / (2 * Math.PI) + 1));

function fragment(setup) {
  return "nastaveni=" + Buffer.from(JSON.stringify(setup), "utf8").toString("base64url");
}

function installTap() {
  const tap = (window.__soundTap = { buffers: [], analyser: null });
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (when = 0, ...rest) {
    tap.buffers.push({ when, rate: this.buffer.sampleRate, samples: Array.from(this.buffer.getChannelData(0)) });
    return start.call(this, when, ...rest);
  };
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode) {
      if (!tap.analyser || tap.analyser.context !== this.context) {
        tap.analyser = this.context.createAnalyser();
        tap.analyser.fftSize = 8192;
      }
      connect.call(this, tap.analyser);
    }
    return connect.call(this, target, ...rest);
  };
}

// The browsers without Web Audio, and one that never lets the sound start.
function removeWebAudio() {
  delete window.AudioContext;
  delete window.webkitAudioContext;
}
function neverStart() {
  Object.defineProperty(BaseAudioContext.prototype, "state", { get: () => "suspended" });
  AudioContext.prototype.resume = () => new Promise(() => {});
}

async function openPage(context, address, extraScript) {
  const page = await context.newPage();
  const errors = [];
  page.on("console", (message) => { if (message.type() === "error") errors.push(message.text()); });
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.addInitScript(installTap);
  if (extraScript)
    await page.addInitScript(extraScript);
  await page.goto(address, { waitUntil: "load", timeout: 120000 });
  await page.waitForFunction(() => document.getElementById("qtcanvas").style.display === "block",
                             null, { timeout: 180000 });
  await page.waitForTimeout(3000);
  // The keys go to the program's window.
  await page.locator("#qtcanvas").click({ position: { x: 1390, y: 990 } });
  return { page, errors };
}

// How far each queued chunk of one tick is from a pure tone of the given
// frequency and amplitude whose phase is fitted to the chunk: the largest
// difference, in steps of 16-bit sound.
function toneErrors(buffers, frequency, amplitude) {
  const omega = (2 * Math.PI * frequency) / rate;
  const errors = [];
  for (const buffer of buffers) {
    for (let begin = 0; begin + chunk <= buffer.samples.length; begin += chunk) {
      const s = buffer.samples.slice(begin, begin + chunk);
      // s = a cos + b sin by least squares; then a = A cos phase, b = -A sin phase.
      let cc = 0, cs = 0, ss = 0, sc = 0, sn = 0;
      for (let n = 0; n < chunk; ++n) {
        const cos = Math.cos(omega * n), sin = Math.sin(omega * n);
        cc += cos * cos; cs += cos * sin; ss += sin * sin;
        sc += s[n] * cos; sn += s[n] * sin;
      }
      const det = cc * ss - cs * cs;
      const a = (sc * ss - sn * cs) / det, b = (sn * cc - sc * cs) / det;
      const phase = Math.atan2(-b, a);
      let worst = 0;
      for (let n = 0; n < chunk; ++n)
        worst = Math.max(worst, Math.abs(s[n] - amplitude * Math.cos(omega * n + phase)));
      errors.push(worst * 32767);
    }
  }
  return errors;
}

async function tapState(page) {
  return page.evaluate(() => {
    const tap = window.__soundTap;
    const sound = window.korvalisSound;
    const context = sound && sound.context;
    return {
      buffers: tap.buffers.length,
      state: context ? context.state : "none",
      time: context ? context.currentTime : 0,
      sampleRate: context ? context.sampleRate : 0,
      stats: sound ? { ticks: sound.ticks, samples: sound.samples, dry: sound.dry, busyMs: sound.busyMs } : null,
    };
  });
}

export async function soundChecks(browser, url, check) {
  const context = await browser.newContext({ viewport: { width: 1400, height: 1000 }, deviceScaleFactor: 1 });
  try {
    await playsTheGenerator(context, url, check);
    await saysWhyNot(context, url, check);
  } finally {
    await context.close();
  }
}

async function playsTheGenerator(context, url, check) {
  const { page, errors } = await openPage(context, url + "#" + fragment(movingSetup));
  const before = await tapState(page);
  check("sound: nothing is queued before the user asks", before.buffers === 0 && before.state === "none",
        JSON.stringify(before));

  // Ctrl+M is the user's gesture that lets the sound start.
  await page.keyboard.press("Control+m");
  await page.waitForTimeout(1000);
  const first = await tapState(page);
  const seconds = 4;
  await page.waitForTimeout(seconds * 1000);
  const later = await tapState(page);
  check("sound: the context runs at 48 kHz once the item is chosen",
        later.state === "running" && later.sampleRate === rate, JSON.stringify(later));
  const pace = (later.stats.samples - first.stats.samples) / (later.time - first.time);
  const tickRate = (later.stats.ticks - first.stats.ticks) / (later.time - first.time);

  const heard = await page.evaluate(() => {
    const analyser = window.__soundTap.analyser;
    const wave = new Float32Array(analyser.fftSize);
    analyser.getFloatTimeDomainData(wave);
    const spectrum = new Float32Array(analyser.frequencyBinCount);
    analyser.getFloatFrequencyData(spectrum);
    let peak = 0;
    for (let i = 1; i < spectrum.length; ++i)
      if (spectrum[i] > spectrum[peak]) peak = i;
    return { loudest: Math.max(...wave.map(Math.abs)), peakHz: (peak * analyser.context.sampleRate) / analyser.fftSize };
  });
  check("sound: the tone reaches the audio output at its loudness and pitch",
        Math.abs(heard.loudest - toneAmplitude) < 0.02 && Math.abs(heard.peakHz - toneFrequency) < 6,
        `loudest ${heard.loudest.toFixed(3)}, peak at ${heard.peakHz.toFixed(1)} Hz (${toneFrequency.toFixed(1)} expected)`);

  const { queued, ticks, samples, dry } = await page.evaluate(() => ({
    queued: window.__soundTap.buffers.map((b) => ({ when: b.when, rate: b.rate, samples: b.samples })),
    ticks: window.korvalisSound.ticks,
    samples: window.korvalisSound.samples,
    dry: window.korvalisSound.dry,
  }));
  // A buffer starts where the one before ends; only after the queue ran dry
  // (a tick later than the lead, which the page counts) does one start
  // later, at the clock. None overlaps.
  let seams = 0, gaps = 0, overlaps = 0;
  for (let i = 1; i < queued.length; ++i) {
    const end = queued[i - 1].when + queued[i - 1].samples.length / queued[i - 1].rate;
    if (Math.abs(queued[i].when - end) < 1e-9) ++seams;
    else if (queued[i].when > end) ++gaps;
    else ++overlaps;
  }
  check("sound: each buffer starts where the one before ends", seams > 100 && overlaps === 0 && gaps === dry,
        `${seams} seamless joins, ${gaps} gaps, ${dry} times dry, ${overlaps} overlaps`);
  // The first buffer is the lead's silence, the next the fade in. Where the
  // page's timer falls behind the audio clock by more than 20 ms, the sound
  // stream places the next tick anew and fades to it, which spoils at most
  // two ticks' samples; every other tick's are the pure tone. (The less
  // often the timer ticks, the more often that happens.)
  const errors16 = toneErrors(queued.slice(2), toneFrequency, toneAmplitude);
  const exact = errors16.filter((e) => e <= 1.01).length;
  const replaced = Math.floor(Math.abs(samples - ticks * chunk) / (2 * chunk)) + 2;
  check("sound: the queued samples are the generator's tone to the 16-bit step",
        errors16.length > 300 && exact >= 50 && errors16.length - exact <= 2 * replaced,
        `${exact} of ${errors16.length} ticks within one step (at most ${2 * replaced} in fades), ` +
        `worst ${Math.max(...errors16).toFixed(2)}`);
  const lead = await page.evaluate(() => {
    const sound = window.korvalisSound;
    const queue = Object.values(sound.players)[0];
    return queue.next - sound.context.currentTime;
  });
  // Never more than 80 ms and one tick: a tick above 80 ms hands nothing over.
  check("sound: no more than 90 ms is queued ahead of the audio clock", lead <= 0.0901, `${(lead * 1000).toFixed(1)} ms`);
  console.log(`     sound: lead ${(lead * 1000).toFixed(1)} ms, output latency ` +
    `${await page.evaluate(() => ((window.korvalisSound.context.baseLatency || 0) * 1000).toFixed(1))} ms base, ` +
    `${(later.stats.busyMs / (later.time || 1)).toFixed(2)} ms of the main thread a second, ` +
    `${later.stats.dry} times the queue ran dry, ${tickRate.toFixed(1)} ticks and ` +
    `${pace.toFixed(0)} samples queued a second of audio time`);

  // Stop (Ctrl+Space): the tone fades out and silence is queued.
  await page.keyboard.press("Control+Space");
  await page.waitForTimeout(1000);
  const stopped = await page.evaluate(() => window.__soundTap.buffers.slice(-20).map((b) => b.samples));
  check("sound: with the motion stopped the queued sound is silence",
        stopped.length === 20 && stopped.every((s) => s.every((v) => v === 0)));

  // Ctrl+M again: the item's check goes off, nothing more is queued and the
  // context sleeps.
  await page.keyboard.press("Control+m");
  await page.waitForTimeout(500);
  const off = await tapState(page);
  await page.waitForTimeout(1000);
  const offLater = await tapState(page);
  check("sound: choosing the item again stops the sound",
        offLater.buffers === off.buffers && offLater.state === "suspended", JSON.stringify(offLater));
  // And once more: it plays again, from a fresh queue.
  await page.keyboard.press("Control+m");
  await page.waitForTimeout(1000);
  const again = await tapState(page);
  check("sound: the item starts the sound again", again.buffers > offLater.buffers && again.state === "running",
        JSON.stringify(again));
  check("sound: no console error while playing", errors.length === 0, errors.join(" | "));
  await page.close();
}

// Where no sound can be started the item says why over the window; nothing
// is queued and the page lives on.
async function saysWhyNot(context, url, check) {
  for (const [name, script, wait] of [["without Web Audio", removeWebAudio, 500],
                                      ["when the browser never lets it start", neverStart, 3000]]) {
    const { page, errors } = await openPage(context, url, script);
    const before = await page.screenshot();
    await page.keyboard.press("Control+m");
    await page.waitForTimeout(wait);
    const after = await page.screenshot();
    if (process.env.KORVALIS_WEB_SHOTS)
      writeFileSync(path.join(process.env.KORVALIS_WEB_SHOTS, `sound-${name.replace(/\W+/g, "-")}.png`), after);
    const state = await page.evaluate(() => ({
      buffers: window.__soundTap.buffers.length,
      running: window.qtLoader.status === "Running",
    }));
    check(`sound ${name}: the reason is shown, nothing is queued, the page lives on`,
          !before.equals(after) && state.buffers === 0 && state.running, JSON.stringify(state));
    check(`sound ${name}: no console error`, errors.length === 0, errors.join(" | "));
    await page.close();
  }
}
