// Reads the 16-bit PCM WAV files the headless host renders (interleaved
// samples as an Int16Array).
'use strict';
const fs = require('node:fs');

function readWav(file) {
  const data = fs.readFileSync(file);
  let at = 12;
  let channels = 0, rate = 0;
  while (at + 8 <= data.length) {
    const id = data.toString('latin1', at, at + 4);
    const size = data.readUInt32LE(at + 4);
    if (id === 'fmt ') {
      channels = data.readUInt16LE(at + 10);
      rate = data.readUInt32LE(at + 12);
    } else if (id === 'data') {
      const bytes = data.subarray(at + 8, at + 8 + size);
      const samples = new Int16Array(bytes.length / 2);
      for (let i = 0; i < samples.length; i++) samples[i] = bytes.readInt16LE(2 * i);
      return { channels, rate, samples };
    }
    at += 8 + size + (size & 1);
  }
  throw new Error(file + ': no data chunk');
}

module.exports = { readWav };
