// Recording from the microphone in the page: Chromium's fake capture device
// plays a 44.1 kHz WAV file of level steps (level_steps.js) in a loop, the
// editor records it (Shift-Tab) through the card at unity without the input
// filter and saves it (Shift-F9); the saved samples equal a stretch of the
// headless host's recording of the same loop from ZIRPEN_AUDIO_IN, found by
// their content (the fake device starts anywhere in its loop). The page
// captures at the microphone's rate, so the frames arrive as the file holds
// them; the only leeway is where a change of level falls, one sample either
// way (level_steps.js says why).
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { ROOT, startServer, launch, quietFrame } = require('./page_session');
const { runHeadless } = require('./headless_run');
const { RATE, stepsWav, locate } = require('./level_steps');

// The run folder's settings with a small buffer (a recording of the whole
// buffer is about 0.9 s at 22050 Hz), the microphone at full volume (the
// mixer's unity) and the input filter off, so each sample is the frame's
// own level.
function settings(editSize) {
  const lines = fs.readFileSync(path.join(ROOT, 'run/zirpen.ini'), 'latin1').split('\n');
  const set = { EditSize: editSize, SampleRate: 22050, 'Micro-Volume': 15, 'Rec-Filter': 'off' };
  return lines.map((line) => {
    const key = line.split('=')[0];
    return key in set ? `${key}=${set[key]}` : line;
  }).join('\n');
}
const PAGE_EDIT_SIZE = 20000;
// The headless recording holds every point of the loop with a page
// recording's length behind it: a loop (1 s) and 0.9 s, and room.
const HEADLESS_EDIT_SIZE = 70000;

// The mask field holds "samples/*.voc"; a name is typed with blanks over
// the rest.
const FIELD = 'samples/*.voc'.length;
const over = (name) => name + ' '.repeat(FIELD - name.length);
const SAVED = 'aufnahme.wav';

function samplesOf(wav) {
  const at = wav.indexOf('data', 36, 'latin1');
  assert.ok(at > 0, 'a data chunk');
  return wav.subarray(at + 8, at + 8 + wav.readUInt32LE(at + 4));
}

test('a recording is found where each change of level is at most one sample off', () => {
  // Steps of four samples; the part is taken from sample 6 on, so its
  // changes of level are at its samples 2, 6, 10, 14, 18 and 22.
  const whole = Buffer.from([10, 20, 30, 40, 50, 60, 70, 80, 90].flatMap((v) => [v, v, v, v]));
  const at = 6;
  const late = (p, change, by) => { for (let k = change; k < change + by; k++) p[k] = p[change - 1]; };
  const early = (p, change, by) => { for (let k = change - by; k < change; k++) p[k] = p[change]; };
  const cases = [
    { what: 'the same samples', edit: () => {}, found: true },
    { what: 'a change one sample late', edit: (p) => late(p, 6, 1), found: true },
    { what: 'one change one sample early, another one late', edit: (p) => { early(p, 6, 1); late(p, 14, 1); },
      found: true },
    { what: 'a change three samples late', edit: (p) => late(p, 10, 3), found: false },
    { what: 'one change two samples early, another one late', edit: (p) => { early(p, 6, 2); late(p, 14, 1); },
      found: false },
    { what: 'three samples lost', edit: (p) => { p.splice(9, 3); p.push(90, 90, 90); }, found: false },
    { what: 'a foreign value inside a step', edit: (p) => { p[8] = 41; }, found: false },
  ];
  for (const c of cases) {
    const p = [...whole.subarray(at, at + 24)];
    c.edit(p);
    const found = locate(Buffer.from(p), whole);
    assert.strictEqual(found.mismatches === 0, c.found, c.what);
    if (c.found) assert.ok(Math.abs(found.offset - at) <= 1, c.what);
  }
});

test('a recording from the microphone in the page equals the headless host\'s', async (t) => {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'zirpen-web-recording-'));
  const loop = path.join(scratch, 'stufen.wav');
  fs.writeFileSync(loop, stepsWav(1));
  const ini = path.join(scratch, 'zirpen.ini');
  fs.writeFileSync(ini, settings(PAGE_EDIT_SIZE));

  // Headless: the loop played six times from machine time 0 (the recording
  // starts a second in and lasts about 3.2 s).
  const recordMs = Math.ceil(HEADLESS_EDIT_SIZE / 22050 * 1000) + 500;
  const work = runHeadless(
    ['wait 1000', 'key Shift-Tab', `at ${recordMs}`, 'key Shift-F9', 'wait 500',
      `type ${over(SAVED)}`, 'key Enter', 'wait 1000', 'key 0x51', ''].join('\n'),
    { ZIRPEN_AUDIO_IN: 'stufen6.wav' },
    (folder) => {
      fs.writeFileSync(path.join(folder, 'zirpen.ini'), settings(HEADLESS_EDIT_SIZE));
      fs.writeFileSync(path.join(folder, 'stufen6.wav'), stepsWav(6));
    });
  const whole = samplesOf(fs.readFileSync(path.join(work, SAVED)));
  assert.strictEqual(whole.length, HEADLESS_EDIT_SIZE, 'the whole buffer recorded headless');
  assert.ok(!whole.includes(128), 'the headless recording is the loop throughout');

  const server = await startServer();
  const browser = await launch(['--use-fake-ui-for-media-stream', '--use-fake-device-for-media-stream',
    `--use-file-for-fake-audio-capture=${loop}`], path.join(scratch, 'chromium'));
  t.after(async () => { await browser.close(); server.kill(); });
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));

  // The settings go into the folder through the bar; the editor reads them
  // at its next start.
  await page.goto(server.url);
  await quietFrame(page);
  await (await page.$('#file')).uploadFile(ini);
  await page.waitForFunction(() => document.getElementById('note').textContent.includes('zirpen.ini'));
  await page.evaluate(() => new Promise((resolve) => Module.FS.syncfs(false, resolve)));
  await page.reload();
  await quietFrame(page);

  // A key starts the sound; the microphone is asked for at the first read.
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => Module.zirpenSoundNode, { timeout: 10000 });
  assert.strictEqual(await page.evaluate(() => Module.zirpenTest.captured), 0, 'no microphone before a read');

  // Two recordings back to back: the second Shift-Tab waits in the keyboard
  // buffer, so the microphone stays open between them, and the second one
  // records only frames from after the fake device's start (which sends
  // silence at first, now and then with one more chunk of it after its
  // first chunk).
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  await page.waitForFunction(() => Module.zirpenTest.captured > 0, { timeout: 20000 });
  await quietFrame(page, 1000, 30000);
  const captured = await page.evaluate(() => Module.zirpenTest.captured);
  assert.strictEqual(await page.evaluate(() => Module.zirpenTest.captureRate), RATE,
    'the capture runs at the file\'s rate');
  assert.strictEqual(await page.evaluate(() => Module.zirpenTest.captureSessions), 1,
    'both recordings read one session of the microphone');

  for (const key of ['Shift', 'F9']) await page.keyboard.down(key);
  for (const key of ['F9', 'Shift']) await page.keyboard.up(key);
  await quietFrame(page, 400);
  await page.keyboard.type(over(SAVED));
  await page.keyboard.press('Enter');
  await quietFrame(page);
  const saved = Buffer.from(await page.evaluate((n) => Array.from(Module.FS.readFile('/data/zirpen/' + n)), SAVED));
  const part = samplesOf(saved);
  assert.strictEqual(part.length, PAGE_EDIT_SIZE, 'the whole buffer recorded');

  const found = locate(part, whole);
  assert.ok(found, `the page's recording (${Array.from(part.subarray(0, 8))}, ...) has no change of ` +
    'level the headless recording has');
  assert.strictEqual(found.mismatches, 0,
    `${found.mismatches} samples differ from the headless recording at offset ${found.offset}, ` +
    `the first at sample ${found.firstMismatch}: page ` +
    `${Array.from(part.subarray(Math.max(found.firstMismatch - 3, 0), found.firstMismatch + 4))}, headless ` +
    `${Array.from(whole.subarray(Math.max(found.offset + found.firstMismatch - 3, 0), found.offset + found.firstMismatch + 4))}`);
  t.diagnostic(`offset ${found.offset} in the headless recording; ${found.beside} of ${part.length} samples ` +
    `at a change of level took the level beside; ${captured} frames captured`);
  assert.deepStrictEqual(errors, []);

  // The microphone is let go once the program stops reading.
  await page.waitForFunction(() => {
    const now = Module.zirpenTest.captured;
    return new Promise((resolve) => setTimeout(() => resolve(Module.zirpenTest.captured === now), 500));
  }, { timeout: 10000 });
});
