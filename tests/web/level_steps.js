// A sound that a recording can be found in by its content: a loop of steps,
// each a level held for STEP_FRAMES frames, no two neighbours alike and no
// pair of neighbours twice in the loop, so one change of level tells where
// in the loop a recording stands. And the comparison of two recordings of
// it made at different points of the loop.
'use strict';
const { monoWav } = require('./wav');

const RATE = 44100;
const STEP_FRAMES = 63;
const STEPS = 700;
// One second: a whole number of 10 ms, the chunks Chromium's fake capture
// device reads its file in (it pads a last, shorter chunk with silence
// every time it loops).
const LOOP_FRAMES = STEP_FRAMES * STEPS;

// The steps' levels as the editor's unsigned bytes: never 128 (silence),
// each at least 32 from the one before.
function stepLevels() {
  let seed = 20240601;
  const next = () => { seed = (Math.imul(seed, 1664525) + 1013904223) >>> 0; return seed >>> 8; };
  for (;;) {
    const levels = [];
    const pairs = new Set();
    let tries = 0;
    while (levels.length < STEPS && tries < 100000) {
      tries++;
      const level = 24 + next() % 209;
      const before = levels[levels.length - 1];
      if (level === 128 || (levels.length && Math.abs(level - before) < 32)) continue;
      if (levels.length && pairs.has(before * 256 + level)) continue;
      if (levels.length) pairs.add(before * 256 + level);
      levels.push(level);
    }
    const last = levels[STEPS - 1];
    const wrap = last * 256 + levels[0];
    if (levels.length === STEPS && Math.abs(last - levels[0]) >= 32 && !pairs.has(wrap)) return levels;
  }
}

// The 16-bit frame of a level. The editor records a frame x as the byte
// 128 + round(128 x), halves away from zero; each frame lies on the half
// between its level and the next one towards silence, so it records as its
// own level, and any change of it towards silence by one step of the
// 16-bit file records as the other level: the recording shows whether the
// frames arrived as the file holds them, to the last bit in that direction.
function frameOf(level) {
  const n = level - 128;
  return n > 0 ? n * 256 - 128 : n * 256 + 128;
}

// A 44.1 kHz 16-bit mono WAV file of the loop, played `loops` times.
function stepsWav(loops = 1) {
  const levels = stepLevels();
  const frames = loops * LOOP_FRAMES;
  const data = Buffer.alloc(2 * frames);
  for (let i = 0; i < frames; i++) {
    data.writeInt16LE(frameOf(levels[Math.floor(i / STEP_FRAMES) % STEPS]), 2 * i);
  }
  return monoWav(data, RATE, 16);
}

// Where `part` (a recording of the loop) stands in `whole` (a longer one):
// at the offset where every sample of part equals the sample of whole at
// its place, or, at a change of level, the one beside it. Two recordings
// sample the loop at other points inside its frames (where each starts in a
// frame depends on its machine time), and the timer's reload every 55 ms
// bunches a few samples at another place of the loop in each, so a change
// of level may come one sample earlier or later; one lost, repeated or
// changed frame anywhere shifts it further or brings a foreign value.
// Returns the best offset found (the fewest mismatches, then the fewest
// samples beside), { offset, mismatches, firstMismatch, beside } (beside:
// samples that took the level beside theirs), or null when the first change
// of level in part is nowhere in whole.
function locate(part, whole) {
  let change = 1;
  while (change < part.length && part[change] === part[change - 1]) change++;
  if (change >= part.length) return null;
  let best = null;
  for (let h = 1; h < whole.length; h++) {
    if (whole[h] !== part[change] || whole[h - 1] !== part[change - 1]) continue;
    for (let offset = h - change - 1; offset <= h - change + 1; offset++) {
      if (offset < 1 || offset + part.length + 1 > whole.length) continue;
      const result = compareAt(part, whole, offset);
      if (!best || result.mismatches < best.mismatches ||
          (result.mismatches === best.mismatches && result.beside < best.beside)) best = result;
    }
  }
  return best;
}

function compareAt(part, whole, offset) {
  let mismatches = 0;
  let firstMismatch = -1;
  let beside = 0;
  for (let k = 0; k < part.length; k++) {
    const at = offset + k;
    if (part[k] === whole[at]) continue;
    if (part[k] === whole[at - 1] || part[k] === whole[at + 1]) {
      beside++;
    } else {
      if (firstMismatch < 0) firstMismatch = k;
      mismatches++;
    }
  }
  return { offset, mismatches, firstMismatch, beside };
}

module.exports = { RATE, STEP_FRAMES, STEPS, LOOP_FRAMES, stepLevels, frameOf, stepsWav, locate };
