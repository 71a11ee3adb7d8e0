// The machine's speed as WebAssembly in Chromium without the page's host:
// runs bench/playback_speed.cpp as the web build makes it (build-web/bench)
// on a page of its own and prints what it prints. The page's own speed while
// it plays is speed.js.
//   node tests/web/playback_speed.js [SECONDS] [RUNS]
'use strict';
const path = require('node:path');
const { ROOT, startServer, launch } = require('./page_session');

(async () => {
  const seconds = process.argv[2] || '10';
  const runs = process.argv[3] || '5';
  const server = await startServer(0, path.join(ROOT, 'build-web/bench'));
  const browser = await launch();
  try {
    const page = await browser.newPage();
    const done = new Promise((resolve, reject) => {
      page.on('console', (m) => {
        console.log(m.text());
        if (m.text().startsWith('median')) resolve();
      });
      page.on('pageerror', (e) => reject(e));
    });
    await page.goto(`${server.url}?${seconds}&${runs}`);
    await done;
  } finally {
    await browser.close();
    server.kill();
  }
})().catch((e) => { console.error(e); process.exit(1); });
