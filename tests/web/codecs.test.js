// The lossy formats through the page: an Ogg Vorbis, an Ogg Opus and an MP3
// file chosen in the page's file input are loaded by the editor (Shift-F10)
// and saved as WAV, and each save holds the same bytes as the headless
// host's after the same steps: the browser's libvorbis, libopus and libmpg123
// decode as Debian's native ones do. The files are encoded at test time from
// one tone by Debian's native libsndfile (zirpen_sound_encode), so the page
// reads what the reference encoders write, and no binary fixture is kept.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { ROOT, startServer, launch, quietFrame } = require('./page_session');
const { runHeadless } = require('./headless_run');
const { load, save, headlessScript, runInPage } = require('./editor_steps');
const { toneWav, wavChunks } = require('./wav');

// A rate every one of the three encoders takes (Opus knows only a few).
const RATE = 16000;
const CASES = [
  { encoding: 'vorbis', file: 'ton.ogg', saved: 'vorbis.wav' },
  { encoding: 'opus', file: 'ton.opus', saved: 'opus.wav' },
  { encoding: 'mp3', file: 'ton.mp3', saved: 'mp3.wav' },
];
const STEPS = CASES.flatMap(({ file, saved }) => [...load(file), ...save(saved)]);

// How closely 8-bit samples follow the tone: the correlation of the two
// around their midpoint, 1 for the same shape.
function correlation(a, b) {
  let ab = 0, aa = 0, bb = 0;
  for (let i = 0; i < Math.min(a.length, b.length); i++) {
    const x = a[i] - 128, y = b[i] - 128;
    ab += x * y; aa += x * x; bb += y * y;
  }
  return ab / Math.sqrt(aa * bb || 1);
}

test('Ogg Vorbis, Ogg Opus and MP3 files load in the page as in the headless host', async (t) => {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'zirpen-web-codecs-'));
  const wav = toneWav(RATE);
  fs.writeFileSync(path.join(scratch, 'ton.wav'), wav);
  for (const { encoding, file } of CASES) {
    execFileSync(path.join(ROOT, 'build/zirpen_sound_encode'),
      [path.join(scratch, 'ton.wav'), path.join(scratch, file), encoding]);
  }

  const work = runHeadless(headlessScript(STEPS), {}, (folder) => {
    for (const { file } of CASES) fs.copyFileSync(path.join(scratch, file), path.join(folder, file));
  });
  const tone = wavChunks(wav).bytes;
  const expected = {};
  for (const { file, saved } of CASES) {
    expected[saved] = fs.readFileSync(path.join(work, saved));
    // Decoded, not taken as raw bytes: the tone's rate, length and shape.
    const { rate, bytes } = wavChunks(expected[saved]);
    assert.strictEqual(rate, RATE, `${file}: rate`);
    assert.strictEqual(bytes.length, tone.length, `${file}: length`);
    assert.ok(correlation(tone, bytes) > 0.95, `${file}: decoded to the tone`);
  }

  const server = await startServer();
  const browser = await launch();
  t.after(async () => { await browser.close(); server.kill(); });
  const page = await browser.newPage();
  await page.goto(`${server.url}?sound=off`);
  await quietFrame(page);

  const input = await page.$('#file');
  await input.uploadFile(...CASES.map(({ file }) => path.join(scratch, file)));
  await page.waitForFunction((names) => names.every((n) => document.getElementById('note').textContent.includes(n)),
    {}, CASES.map(({ file }) => file));
  await runInPage(page, STEPS);

  for (const { file, saved } of CASES) {
    const bytes = await page.evaluate((n) => Array.from(Module.FS.readFile('/data/zirpen/' + n)), saved);
    assert.deepStrictEqual(Buffer.from(bytes), expected[saved], `${file} saved as ${saved}`);
  }
});
