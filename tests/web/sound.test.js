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
  // The same number of frames, give or take one at each end (where the
  // first and last frames that are not silent fall depends on the phase, see
  // below).
  assert.ok(Math.abs(heard.length - rendered.length) <= 4,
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
  // phase than headless: the render is compared shifted by the best part of
  // a frame (linear interpolation), and must then be close.
  const n = Math.min(heard.length, rendered.length) - 2;
  let best = Infinity;
  for (let shift = -1; shift <= 1.0001; shift += 0.05) {
    const step = shift < 0 ? -2 : 2;
    const w = Math.abs(shift);
    let error = 0;
    let level = 0;
    for (let i = 2; i < n; i++) {
      const r = (1 - w) * rendered[i] + w * rendered[i + step];
      error += Math.abs(heard[i] - r);
      level += Math.abs(rendered[i]);
    }
    best = Math.min(best, error / level);
  }
  assert.ok(best < 0.1, `relative difference ${best.toFixed(4)}`);
});
