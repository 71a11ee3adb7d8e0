// Sound files through the page: a WAV file chosen in the page's file input
// is loaded by the editor, changed and saved as WAV, FLAC and AIFF, and the
// FLAC file is loaded back. Every saved file in the folder, and every
// download the page offers, holds the same bytes as the headless host's
// save after the same steps (libsndfile and its codecs built for the
// browser against Debian's native ones). The file the user brought in is
// not offered back. The saved files are still there after a reload.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { startServer, launch, quietFrame } = require('./page_session');
const { runHeadless } = require('./headless_run');
const { load, save, headlessScript, runInPage } = require('./editor_steps');
const { toneWav } = require('./wav');

// The steps, for both hosts: load the tone (Shift-F10), fade the whole
// recording out (A), save it as WAV, FLAC and AIFF (Shift-F9), then load the
// FLAC file back as a new recording and save that as WAV.
const STEPS = [
  ...load('ton.wav'), ['key', 'A'],
  ...save('leiser.wav'), ...save('leiser.flac'), ...save('leiser.aif'),
  ...load('leiser.flac'), ...save('zurueck.wav'),
];
const SAVED = ['leiser.wav', 'leiser.flac', 'leiser.aif', 'zurueck.wav'];

test('sound files through the page equal the headless host\'s', async (t) => {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'zirpen-web-files-'));
  const wav = toneWav();
  fs.writeFileSync(path.join(scratch, 'ton.wav'), wav);

  const work = runHeadless(headlessScript(STEPS), {},
    (folder) => fs.writeFileSync(path.join(folder, 'ton.wav'), wav));
  const expected = Object.fromEntries(SAVED.map((n) => [n, fs.readFileSync(path.join(work, n))]));
  assert.notDeepStrictEqual(expected['leiser.wav'].subarray(44), wav.subarray(44),
    'the fade changed the samples');
  assert.deepStrictEqual(expected['zurueck.wav'], expected['leiser.wav'],
    'the FLAC file loads back to the same samples');

  const server = await startServer();
  const browser = await launch();
  t.after(async () => { await browser.close(); server.kill(); });
  const page = await browser.newPage();
  const downloads = path.join(scratch, 'downloads');
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.goto(`${server.url}?sound=off`);
  await quietFrame(page);

  const input = await page.$('#file');
  await input.uploadFile(path.join(scratch, 'ton.wav'));
  await page.waitForFunction(() => document.getElementById('note').textContent.includes('ton.wav'));
  await runInPage(page, STEPS);

  for (const name of SAVED) {
    const saved = await page.evaluate((n) => Array.from(Module.FS.readFile('/data/zirpen/' + n)), name);
    assert.deepStrictEqual(Buffer.from(saved), expected[name], name);
  }

  // The page offers every saved file for download a moment after its save,
  // and not the file the user brought in.
  const downloaded = (name) => path.join(downloads, name);
  for (let waited = 0; !SAVED.every((n) => fs.existsSync(downloaded(n))) && waited < 10000; waited += 100) {
    await new Promise((r) => setTimeout(r, 100));
  }
  const note = await page.evaluate(() => document.getElementById('note').textContent);
  assert.deepStrictEqual(fs.existsSync(downloads) ? fs.readdirSync(downloads).sort() : [], [...SAVED].sort(),
    `the page said: ${note}`);
  for (const name of SAVED) assert.deepStrictEqual(fs.readFileSync(downloaded(name)), expected[name], name);

  // Once the folder is written to the storage, a reload finds the saves.
  await page.waitForFunction(() => !Module.zirpenTest.storing, { timeout: 10000 });
  await page.reload();
  await quietFrame(page);
  for (const name of SAVED) {
    const kept = await page.evaluate((n) => Array.from(Module.FS.readFile('/data/zirpen/' + n)), name);
    assert.deepStrictEqual(Buffer.from(kept), expected[name], `${name} after a reload`);
  }
});
