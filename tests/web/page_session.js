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

async function startServer(port, folder = PAGE) {
  const server = spawn('python3', [path.join(ROOT, 'host/web/serve.py'), folder, String(port)],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  await new Promise((resolve, reject) => {
    server.stdout.once('data', resolve);
    server.once('exit', (code) => reject(new Error('server ended with ' + code)));
  });
  return server;
}

async function launch(extraArgs = [], userDataDir = undefined) {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', ...extraArgs],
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
module.exports.loadFirstSample = loadFirstSample;
module.exports.screenPoint = screenPoint;
module.exports.pixelDifference = pixelDifference;
