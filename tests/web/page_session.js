// A page session for the browser tests: serves build-web/page (or the folder
// in ZIRPEN_WEB_PAGE) with host/web/serve.py on a free port, starts Debian's
// Chromium headless through puppeteer-core and opens the page with a fresh
// profile (so a fresh visitor's storage) or a given one (a reload keeps the
// storage).
'use strict';

const { spawn } = require('node:child_process');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const ROOT = path.resolve(__dirname, '..', '..');
const CHROMIUM = process.env.ZIRPEN_CHROMIUM || '/usr/bin/chromium';
// The page's folder: the web build's, or another build's (ZIRPEN_WEB_PAGE).
const PAGE = process.env.ZIRPEN_WEB_PAGE || path.join(ROOT, 'build-web/page');

// Serves the page (the web build's, or folder) on the given port, or on a
// free one (0, the default); the server's port is server.port, its address
// server.url.
async function startServer(port = 0, folder = PAGE) {
  const server = spawn('python3', [path.join(ROOT, 'host/web/serve.py'), folder, String(port)],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const line = await new Promise((resolve, reject) => {
    server.stdout.once('data', (data) => resolve(String(data)));
    server.once('exit', (code) => reject(new Error('server ended with ' + code)));
  });
  const url = line.match(/http:\/\/localhost:(\d+)\//);
  if (!url) throw new Error('the server said ' + line);
  server.port = Number(url[1]);
  server.url = url[0];
  return server;
}

// Chromium's own sandbox stays on, except for root, as which it will not
// start with it. The background services are off: they only try to reach
// the network and slow the start.
const QUIET = ['--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--no-first-run', '--disable-quic'];

async function launch(extraArgs = [], userDataDir = undefined) {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir,
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), ...QUIET,
      '--autoplay-policy=no-user-gesture-required', ...extraArgs],
  });
}

module.exports = { ROOT, startServer, launch };

// Helpers on an open page.

// Waits until the page has shown no new frame for quietMs, then returns the
// last frame without the mouse pointer as RGBA bytes.
async function quietFrame(page, quietMs = 700, timeoutMs = 20000) {
  await page.waitForFunction(() => Module.zirpenTest && Module.zirpenTest.frames > 0,
    { timeout: timeoutMs });
  const start = Date.now();
  let frames = -1;
  let since = Date.now();
  for (;;) {
    const now = await page.evaluate(() => Module.zirpenTest.frames);
    if (now !== frames) { frames = now; since = Date.now(); }
    if (Date.now() - since >= quietMs) break;
    if (Date.now() - start > timeoutMs) throw new Error('the screen never came to rest');
    await new Promise((r) => setTimeout(r, 50));
  }
  const bytes = await page.evaluate(() => {
    const at = Module._web_shown_frame_without_pointer();
    return Array.from(HEAPU8.subarray(at, at + 640 * 480 * 4));
  });
  return Buffer.from(bytes);
}

// Waits until the machine has run ms of its own time from now, as the
// headless host's `wait` does: the mouse is a state the program polls, not a
// queue, so a press followed at once by a move could reach the machine
// together; after this wait the program has seen what was sent before it,
// however slowly the browser's machine runs.
async function machineWait(page, ms, timeoutMs = 20000) {
  const start = await page.evaluate(() => Module._web_machine_ms());
  await page.waitForFunction((until) => Module._web_machine_ms() >= until,
    { timeout: timeoutMs, polling: 20 }, start + ms);
}

// The page position of screen pixel (x, y).
async function screenPoint(page, x, y) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  return { x: box.left + (x + 0.5) * box.width / 640, y: box.top + (y + 0.5) * box.height / 480 };
}

// How many pixels differ between two RGBA images, and the first of them.
function pixelDifference(a, b) {
  let count = 0;
  let first = null;
  for (let i = 0; i < 640 * 480; i++) {
    if (a[4 * i] !== b[4 * i] || a[4 * i + 1] !== b[4 * i + 1] || a[4 * i + 2] !== b[4 * i + 2]) {
      if (!first) first = { x: i % 640, y: Math.floor(i / 640) };
      count++;
    }
  }
  return { count, first };
}

// Loads the first sample of the run folder's samples (Shift-F10, Enter on the
// mask, Enter on the first file) and waits until the screen is at rest.
async function loadFirstSample(page) {
  await quietFrame(page);
  for (const keys of [['Shift', 'F10'], ['Enter'], ['Enter']]) {
    for (const k of keys) await page.keyboard.down(k);
    for (const k of keys.reverse()) await page.keyboard.up(k);
    await quietFrame(page, 400);
  }
}

module.exports.quietFrame = quietFrame;
module.exports.machineWait = machineWait;
module.exports.loadFirstSample = loadFirstSample;
module.exports.screenPoint = screenPoint;
module.exports.pixelDifference = pixelDifference;
