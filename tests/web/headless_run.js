// Runs the native editor with the headless host on a script in a scratch
// folder holding the run folder's files, as the page's fresh folder holds
// them (and what prepare(folder) adds), and returns the folder.
'use strict';
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { ROOT } = require('./page_session');

function runHeadless(script, env = {}, prepare = () => {}) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'zirpen-web-test-'));
  fs.cpSync(path.join(ROOT, 'run'), work, { recursive: true });
  prepare(work);
  fs.writeFileSync(path.join(work, 'steps.txt'), script);
  try {
    execFileSync(path.join(ROOT, 'build/zirpen'), [], {
      cwd: work,
      env: { ...process.env, ZIRPEN_HOST: 'headless', ZIRPEN_SCRIPT: 'steps.txt', ...env },
      stdio: ['ignore', 'ignore', 'pipe'],
    });
  } catch (error) {
    throw new Error('headless run failed: ' + error.stderr);
  }
  return work;
}

module.exports = { runHeadless };
