// The editor's folder in the browser's storage: a file chosen through the
// page's file input lands in the folder, and a reload (same profile) finds
// it there with the same bytes; a fresh visitor starts with the defaults.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { startServer, launch, quietFrame } = require('./page_session');

async function folderFile(page, name) {
  return page.evaluate((n) => {
    try { return Array.from(Module.FS.readFile('/data/zirpen/' + n)); } catch (e) { return null; }
  }, name);
}

test('the folder survives a reload', async (t) => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zirpen-web-profile-'));
  const upload = path.join(profile, 'eigen.raw');
  const bytes = Buffer.from(Array.from({ length: 5000 }, (_, i) => (i * 37) & 255));
  fs.writeFileSync(upload, bytes);

  const server = await startServer();
  const browser = await launch([], path.join(profile, 'chromium'));
  t.after(async () => { await browser.close(); server.kill(); });
  const page = await browser.newPage();
  await page.goto(`${server.url}?sound=off`);
  await quietFrame(page);

  // A fresh visitor: the defaults, the samples, nothing of the user's.
  assert.ok(await folderFile(page, 'zirpen.ini'));
  assert.ok(await folderFile(page, 'samples/zirpen.voc'));
  assert.strictEqual(await folderFile(page, 'eigen.raw'), null);

  const input = await page.$('#file');
  await input.uploadFile(upload);
  await page.waitForFunction(() => document.getElementById('note').textContent.includes('eigen.raw'));
  assert.deepStrictEqual(Buffer.from(await folderFile(page, 'eigen.raw')), bytes);
  const listed = await page.evaluate(() => Array.from(document.getElementById('files').options, (o) => o.value));
  assert.ok(listed.includes('eigen.raw'));

  // The storage is written in the background: once it is, reload.
  await page.waitForFunction(() => !Module.zirpenTest.storing, { timeout: 10000 });
  await page.reload();
  await quietFrame(page);
  assert.deepStrictEqual(Buffer.from(await folderFile(page, 'eigen.raw')), bytes);
});
