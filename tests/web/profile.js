// Where the program's thread spends its time while it plays: loads the first
// sample, switches repeat on (F5) and plays it (Space), and takes a CPU
// profile of every worker of the page through the DevTools protocol over
// SECONDS of the playback. Prints, for the busiest worker (the program's),
// the functions with the most self time while it was awake (its sleeps are
// emscripten_futex_wait), and writes every worker's profile as a .cpuprofile file (DevTools
// opens it) into OUT (default: the current folder).
// Function names need a module linked with --profiling-funcs; serve such a
// build with ZIRPEN_WEB_PAGE=its/page.
//   node tests/web/profile.js [SECONDS] [OUT]
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { startServer, launch, loadFirstSample } = require('./page_session');

// Self time per function name, biggest first, from a profile's samples.
function selfTimes(profile) {
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const counts = new Map();
  for (const id of profile.samples) {
    const name = byId.get(id).callFrame.functionName || '(anonymous)';
    counts.set(name, (counts.get(name) || 0) + 1);
  }
  const idle = new Set(['(idle)', '(program)', '(garbage collector)', 'emscripten_futex_wait']);
  const rows = [...counts].filter(([name]) => !idle.has(name)).sort((a, b) => b[1] - a[1]);
  const busy = rows.reduce((sum, [, c]) => sum + c, 0);
  return { busy, total: profile.samples.length, rows };
}

(async () => {
  const seconds = Number(process.argv[2] || 5);
  const out = process.argv[3] || '.';
  const server = await startServer();
  const browser = await launch();
  try {
    const page = await browser.newPage();
    page.on('pageerror', (e) => console.log('page error:', e.message));
    const workers = [];
    page.on('workercreated', (w) => workers.push(w));
    await page.goto(server.url);
    await loadFirstSample(page);
    await page.keyboard.press('F5');
    await page.keyboard.press('Space');
    await new Promise((r) => setTimeout(r, 200));
    const sessions = workers.map((w) => w.client);
    for (const s of sessions) {
      await s.send('Profiler.enable');
      await s.send('Profiler.setSamplingInterval', { interval: 100 });
      await s.send('Profiler.start');
    }
    await new Promise((r) => setTimeout(r, seconds * 1000));
    const profiles = [];
    for (const s of sessions) profiles.push((await s.send('Profiler.stop')).profile);
    let busiest = null;
    profiles.forEach((p, i) => {
      fs.writeFileSync(path.join(out, `worker${i}.cpuprofile`), JSON.stringify(p));
      const t = selfTimes(p);
      t.seconds = (p.endTime - p.startTime) / 1e6;
      if (!busiest || t.busy > busiest.busy) busiest = t;
    });
    const perSample = busiest.seconds * 1000 / busiest.total;
    console.log(`busiest worker: awake in ${busiest.busy} of ${busiest.total} samples ` +
      `(${busiest.seconds.toFixed(1)} s, ${(busiest.busy * perSample).toFixed(0)} ms awake)`);
    for (const [name, count] of busiest.rows.slice(0, 40)) {
      console.log(`${(100 * count / busiest.busy).toFixed(1).padStart(6)} % ` +
        `${(count * perSample).toFixed(1).padStart(7)} ms  ${name}`);
    }
  } finally {
    await browser.close();
    server.kill();
  }
})().catch((e) => { console.error(e); process.exit(1); });
