// A quick look at the page: loads it, waits for the program's first frames,
// writes the canvas as a PNG and prints what the page said.
'use strict';
const fs = require('node:fs');
const { startServer, launch } = require('./page_session');

(async () => {
  const server = await startServer();
  const browser = await launch();
  try {
    const page = await browser.newPage();
    page.on('console', (m) => console.log('page:', m.text()));
    page.on('pageerror', (e) => console.log('page error:', e.message));
    await page.setViewport({ width: 1400, height: 1100 });
    await page.goto(server.url);
    await page.waitForFunction(() => Module.zirpenTest && Module.zirpenTest.frames > 0, { timeout: 30000 });
    await new Promise((r) => setTimeout(r, 2000));
    console.log('isolated:', await page.evaluate(() => crossOriginIsolated));
    console.log('frames:', await page.evaluate(() => Module.zirpenTest.frames));
    console.log('note:', await page.evaluate(() => document.getElementById('note').textContent));
    await page.screenshot({ path: process.argv[2] || '/tmp/zirpen_page.png' });
  } finally {
    await browser.close();
    server.kill();
  }
})().catch((e) => { console.error(e); process.exit(1); });
