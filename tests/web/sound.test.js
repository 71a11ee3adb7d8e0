// The sound the page plays against the headless render of the same
// playback: the frames the AudioWorklet takes out of the ring (tapped inside
// the page) hold the same sounding stretch as the headless host's output
// file, frame for frame, and the ring never ran dry during it.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');
const { startServer, launch, quietFrame } = require('./page_session');
const { runHeadless } = require('./headless_run');
const { readWav } = require('./wav');

// The stretch between the first and the last frame that is not silent.
function sounding(samples) {
  let first = 0;
  while (first < samples.length && samples[first] === 0) first++;
  let last = samples.length - 1;
  while (last > first && samples[last] === 0) last--;
  return samples.subarray(first & ~1, (last | 1) + 1);
}

test('playback in the page renders what the headless host renders', async (t) => {
  const work = runHeadless(['key Shift-F10', 'wait 300', 'key Enter', 'wait 300', 'key Enter',
    'wait 300', 'key Space', 'wait 4000', 'key 0x51', ''].join('\n'), { ZIRPEN_AUDIO_OUT: 'out.wav' });
  const expected = readWav(path.join(work, 'out.wav'));
  assert.strictEqual(expected.rate, 48000);

  const server = await startServer();
  const browser = await launch();
  t.after(async () => { await browser.close(); server.kill(); });
  const page = await browser.newPage();
  await page.goto(server.url);
  await quietFrame(page);
  for (const keys of [['Shift', 'F10'], ['Enter'], ['Enter']]) {
    for (const k of keys) await page.keyboard.down(k);
    for (const k of keys.reverse()) await page.keyboard.up(k);
    await quietFrame(page, 400);
  }
  // The first key started the sound; from here every frame played is kept.
  await page.waitForFunction(() => Module.zirpenSoundNode);
  await page.evaluate(() => {
    window.tapped = [];
    window.dryInside = 0;
    Module.zirpenSoundTap = (d) => window.tapped.push(d);
    Module.zirpenSoundNode.port.postMessage({ tap: true });
  });
  await page.keyboard.press('Space');
  await new Promise((r) => setTimeout(r, 4000));
  // Every tapped block, and where in the stream the ring ran dry after it.
  const played = await page.evaluate(() => {
    const samples = [];
    const dryAt = [];
    for (const d of window.tapped) {
      for (const s of d.frames) samples.push(s);
      if (d.dry) dryAt.push(samples.length);
    }
    return { samples, dryAt };
  });
  const all = Int16Array.from(played.samples);
  const heard = sounding(all);
  const rendered = sounding(expected.samples);
  assert.ok(rendered.length > 48000 * 2, 'the headless render holds a second of sound');
  // The same number of frames, give or take four: one at each end (where
  // the first and last frames that are not silent fall depends on the phase,
  // see below), and the playback's own length. The sample clock spins on the
  // timer, whose ticks (838 ns) stand at fixed machine times; headless the
  // playback always starts at the same machine time, in the page at one the
  // key press decides, so each sample is seen up to a microsecond sooner or
  // later than headless, and the 2.7 s playback came out up to 57 µs (68
  // timer ticks, under three frames) longer or shorter (port logs of three
  // runs). A lost or repeated block of the ring is 128 frames.
  assert.ok(Math.abs(heard.length - rendered.length) <= 8,
    `played ${heard.length / 2} frames, rendered ${rendered.length / 2}`);
  // No broken period: the worklet never found the ring dry while the
  // recording played. (Once it has played, the program waits for a key and
  // the level left by the converter decays through the held frame.)
  const begin = heard.byteOffset / 2;
  let end = begin + heard.length;
  while (end > begin && Math.abs(all[end - 1]) < 256) end--;
  assert.ok(end - begin > 48000 * 2);
  assert.deepStrictEqual(played.dryAt.filter((at) => at > begin && at < end), []);
  // The same signal. The playback starts at a machine time the key press
  // decides, so the 22050 Hz samples fall on the 48000 Hz frames at another
  // phase than headless, and its length moves by a few frames (above): each
  // tenth of a second of the render is compared shifted by its own best
  // offset within four frames, in twentieths of a frame (linear
  // interpolation), and the whole must then be close.
  const STEREO = 2;
  const WINDOW = 4800 * STEREO;
  const REACH = 4 * STEREO;
  const n = Math.min(heard.length, rendered.length);
  let error = 0;
  let level = 0;
  for (let from = REACH; from + WINDOW + REACH < n; from += WINDOW) {
    let least = Infinity;
    for (let shift = -4; shift <= 4.0001; shift += 0.05) {
      const whole = Math.floor(shift);
      const w = shift - whole;
      const at = whole * STEREO;
      let e = 0;
      for (let i = from; i < from + WINDOW; i++) {
        e += Math.abs(heard[i] - ((1 - w) * rendered[i + at] + w * rendered[i + at + STEREO]));
      }
      least = Math.min(least, e);
    }
    error += least;
    for (let i = from; i < from + WINDOW; i++) level += Math.abs(rendered[i]);
  }
  const best = error / level;
  assert.ok(best < 0.1, `relative difference ${best.toFixed(4)}`);
});
