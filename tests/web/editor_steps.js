// The editor's steps for the browser checks that load and save sound files,
// played on both hosts: as a script for the headless host and as keys in the
// page.
'use strict';
const { quietFrame } = require('./page_session');

// The mask field holds "samples/*.voc" (13 characters), and later the last
// name; typing only overwrites it: a name is typed with blanks over the rest.
const FIELD = 'samples/*.voc'.length;
function over(name) {
  if (name.length > FIELD) throw new Error(`${name}: longer than the mask field`);
  return name + ' '.repeat(FIELD - name.length);
}

// Load a file as a new recording (Shift-F10), save the whole recording
// (Shift-F9): the format follows the name's ending.
const load = (name) => [['key', 'Shift-F10'], ['type', over(name)], ['key', 'Enter'], ['key', 'Enter']];
const save = (name) => [['key', 'Shift-F9'], ['type', over(name)], ['key', 'Enter']];

const HEADLESS_KEY = { 'Shift-F10': 'Shift-F10', 'Shift-F9': 'Shift-F9', Enter: 'Enter', A: '0x41' };
const PAGE_KEYS = { 'Shift-F10': ['Shift', 'F10'], 'Shift-F9': ['Shift', 'F9'], Enter: ['Enter'], A: ['Shift', 'A'] };

// The steps as a headless script: a pause after each, and Q at the end.
function headlessScript(steps) {
  const lines = ['wait 1000'];
  for (const [what, arg] of steps) lines.push(what === 'key' ? `key ${HEADLESS_KEY[arg]}` : `type ${arg}`, 'wait 500');
  return [...lines, 'wait 1000', 'key 0x51', ''].join('\n');
}

// The steps as keys in the page, each once the screen has come to rest.
async function runInPage(page, steps) {
  for (const [what, arg] of steps) {
    if (what === 'type') {
      await page.keyboard.type(arg);
    } else {
      const keys = [...PAGE_KEYS[arg]];
      for (const key of keys) await page.keyboard.down(key);
      for (const key of keys.reverse()) await page.keyboard.up(key);
    }
    await quietFrame(page, 400);
  }
  await quietFrame(page);
}

module.exports = { load, save, headlessScript, runInPage };
