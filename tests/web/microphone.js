// A look at the microphone in the page: Chromium's fake capture device (a
// beep) feeds the oscilloscope (o); the canvas is written as a PNG while it
// runs, and what the page said is printed. Left Ctrl ends the oscilloscope.
//   node tests/web/microphone.js [OUT.png]
'use strict';
const { startServer, launch, quietFrame } = require('./page_session');

(async () => {
  const server = await startServer();
  const browser = await launch(['--use-fake-ui-for-media-stream', '--use-fake-device-for-media-stream']);
  try {
    const page = await browser.newPage();
    page.on('pageerror', (e) => console.log('page error:', e.message));
    page.on('console', (m) => console.log('page:', m.text()));
    await page.setViewport({ width: 700, height: 540 });
    await page.goto(server.url);
    await quietFrame(page);
    await page.keyboard.press('Escape');     // starts the sound
    await new Promise((r) => setTimeout(r, 500));
    await page.keyboard.press('o');
    await new Promise((r) => setTimeout(r, 3000));
    await page.screenshot({ path: process.argv[2] || '/tmp/zirpen_mic.png' });
    console.log('note:', await page.evaluate(() => document.getElementById('note').textContent));
    console.log('machine ms', await page.evaluate(() => Module._web_machine_ms()),
      'captured frames', await page.evaluate(() => Module.zirpenTest.captured));
    await page.keyboard.down('ControlLeft');
    await new Promise((r) => setTimeout(r, 500));
    await page.keyboard.up('ControlLeft');
    await new Promise((r) => setTimeout(r, 2500));
    const stopped = await page.evaluate(() => Module.zirpenTest.captured);
    await new Promise((r) => setTimeout(r, 1000));
    console.log('captured in the second after it stopped', await page.evaluate(() => Module.zirpenTest.captured) - stopped);
    await page.screenshot({ path: '/tmp/zirpen_mic_after.png' });
    console.log('after:', await page.evaluate(() => document.getElementById('note').textContent),
      'captured frames', await page.evaluate(() => Module.zirpenTest.captured));
  } finally {
    await browser.close();
    server.kill();
  }
})().catch((e) => { console.error(e); process.exit(1); });
