// A WAV file through the page: chosen in the page's file input, loaded by
// the editor (Shift-F10), faded out (A) and saved as WAV (Shift-F9). The
// saved file in the folder, and the download the page offers, hold the same
// bytes as the headless host's save after the same steps (libsndfile built
// for the browser against Debian's native one). The file the user brought
// in is not offered back.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { startServer, launch, quietFrame } = require('./page_session');
const { runHeadless } = require('./headless_run');

// An 8-bit mono WAV at 11025 Hz: 4000 samples of a rising tone, so a fade
// changes every byte's neighbourhood differently.
function toneWav() {
  const samples = Buffer.alloc(4000);
  for (let i = 0; i < samples.length; i++) {
    samples[i] = 128 + Math.round(100 * Math.sin(i * i * 0.00005));
  }
  const header = Buffer.alloc(44);
  header.write('RIFF', 0, 'latin1');
  header.writeUInt32LE(36 + samples.length, 4);
  header.write('WAVEfmt ', 8, 'latin1');
  header.writeUInt32LE(16, 16);
  header.writeUInt16LE(1, 20);      // PCM
  header.writeUInt16LE(1, 22);      // mono
  header.writeUInt32LE(11025, 24);
  header.writeUInt32LE(11025, 28);  // bytes per second
  header.writeUInt16LE(1, 32);      // bytes per frame
  header.writeUInt16LE(8, 34);      // bits
  header.write('data', 36, 'latin1');
  header.writeUInt32LE(samples.length, 40);
  return Buffer.concat([header, samples]);
}

// The mask field holds "samples/*.voc" (13 characters) and typing only
// overwrites it: a name is typed with blanks over the rest.
const MASK_LENGTH = 'samples/*.voc'.length;
const over = (name) => name + ' '.repeat(MASK_LENGTH - name.length);
const LOAD_NAME = over('ton.wav');
const SAVE_NAME = over('leiser.wav');

test('a WAV file loads, and its save equals the headless save', async (t) => {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'zirpen-web-files-'));
  const wav = toneWav();
  fs.writeFileSync(path.join(scratch, 'ton.wav'), wav);

  const work = runHeadless([
    'wait 1000',
    'key Shift-F10', 'wait 300', `type ${LOAD_NAME}`, 'key Enter', 'wait 300', 'key Enter', 'wait 500',
    'key 0x41', 'wait 1000',
    'key Shift-F9', 'wait 300', `type ${SAVE_NAME}`, 'key Enter', 'wait 1000',
    'key 0x51', ''].join('\n'), {}, (folder) => fs.writeFileSync(path.join(folder, 'ton.wav'), wav));
  const expected = fs.readFileSync(path.join(work, 'leiser.wav'));
  assert.notDeepStrictEqual(expected.subarray(44), wav.subarray(44), 'the fade changed the samples');

  const port = 8200 + Math.floor(Math.random() * 500);
  const server = await startServer(port);
  const browser = await launch();
  t.after(async () => { await browser.close(); server.kill(); });
  const page = await browser.newPage();
  const downloads = path.join(scratch, 'downloads');
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.goto(`http://localhost:${port}/?sound=off`);
  await quietFrame(page);

  const input = await page.$('#file');
  await input.uploadFile(path.join(scratch, 'ton.wav'));
  await page.waitForFunction(() => document.getElementById('note').textContent.includes('ton.wav'));

  const press = async (...keys) => {
    for (const key of keys) await page.keyboard.down(key);
    for (const key of keys.reverse()) await page.keyboard.up(key);
    await quietFrame(page, 400);
  };
  await press('Shift', 'F10');
  await page.keyboard.type(LOAD_NAME);
  await press('Enter');
  await press('Enter');
  await press('Shift', 'A');
  await press('Shift', 'F9');
  await page.keyboard.type(SAVE_NAME);
  await press('Enter');
  await quietFrame(page);

  const saved = await page.evaluate(() => Array.from(Module.FS.readFile('/data/zirpen/leiser.wav')));
  assert.deepStrictEqual(Buffer.from(saved), expected);

  // The page offers the saved file for download a moment after the save.
  const downloaded = path.join(downloads, 'leiser.wav');
  for (let waited = 0; !fs.existsSync(downloaded) && waited < 10000; waited += 100) {
    await new Promise((r) => setTimeout(r, 100));
  }
  const note = await page.evaluate(() => document.getElementById('note').textContent);
  assert.ok(fs.existsSync(downloaded), `no download; the page said: ${note}`);
  assert.deepStrictEqual(fs.readdirSync(downloads), ['leiser.wav'],
    'the file the user brought is not offered back');
  assert.deepStrictEqual(fs.readFileSync(downloaded), expected);
});
