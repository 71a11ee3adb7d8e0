// How fast the machine runs in Chromium while it plays: loads the first
// sample, switches repeat on (F5) and plays it (Space), so that it plays
// for the whole measurement however long that is, and reads, over SECONDS
// of the playback, the machine time the program reached and the wall time
// its thread slept (the sleep under way included). Machine time over the
// wall time it was awake is its speed in multiples of real time.
//   node tests/web/speed.js [SECONDS]
'use strict';
const { startServer, launch, loadFirstSample } = require('./page_session');

(async () => {
  const seconds = Number(process.argv[2] || 2);
  const server = await startServer();
  const browser = await launch();
  try {
    const page = await browser.newPage();
    page.on('pageerror', (e) => console.log('page error:', e.message));
    await page.goto(server.url);
    await loadFirstSample(page);
    const sound = await page.evaluate(() => document.getElementById('sound').textContent);
    const read = () => page.evaluate(() => ({
      machine: Module._web_machine_ms(), slept: Module._web_slept_ms(), wall: performance.now(),
    }));
    await page.keyboard.press('F5');
    await page.keyboard.press('Space');
    await new Promise((r) => setTimeout(r, 200));
    const a = await read();
    await new Promise((r) => setTimeout(r, seconds * 1000));
    const b = await read();
    const machine = b.machine - a.machine;
    const awake = (b.wall - a.wall) - (b.slept - a.slept);
    console.log(`${sound}; machine ${machine.toFixed(0)} ms in ${(b.wall - a.wall).toFixed(0)} ms wall, ` +
      `awake ${awake.toFixed(1)} ms: ${(machine / awake).toFixed(1)} x real time`);
  } finally {
    await browser.close();
    server.kill();
  }
})().catch((e) => { console.error(e); process.exit(1); });
