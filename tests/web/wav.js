// WAV files for the browser checks: reads the 16-bit PCM files the headless
// host renders (interleaved samples as an Int16Array) and the chunks of any
// WAV file, and writes mono WAV files: the 8-bit tone the file checks
// start from among them.
'use strict';
const fs = require('node:fs');

// The format and the data bytes of a WAV file's contents.
function wavChunks(data) {
  let at = 12;
  let channels = 0, rate = 0, bits = 0;
  while (at + 8 <= data.length) {
    const id = data.toString('latin1', at, at + 4);
    const size = data.readUInt32LE(at + 4);
    if (id === 'fmt ') {
      channels = data.readUInt16LE(at + 10);
      rate = data.readUInt32LE(at + 12);
      bits = data.readUInt16LE(at + 22);
    } else if (id === 'data') {
      return { channels, rate, bits, bytes: data.subarray(at + 8, at + 8 + size) };
    }
    at += 8 + size + (size & 1);
  }
  throw new Error('no data chunk');
}

function readWav(file) {
  let chunks;
  try {
    chunks = wavChunks(fs.readFileSync(file));
  } catch (error) {
    throw new Error(`${file}: ${error.message}`);
  }
  const { channels, rate, bytes } = chunks;
  const samples = new Int16Array(bytes.length / 2);
  for (let i = 0; i < samples.length; i++) samples[i] = bytes.readInt16LE(2 * i);
  return { channels, rate, samples };
}

// An 8-bit mono WAV: 4000 samples of a rising tone, so a fade changes every
// byte's neighbourhood differently and a lossy codec has something to keep.
function toneWav(rate = 11025) {
  const samples = Buffer.alloc(4000);
  for (let i = 0; i < samples.length; i++) {
    samples[i] = 128 + Math.round(100 * Math.sin(i * i * 0.00005));
  }
  return monoWav(samples, rate, 8);
}

// A mono PCM WAV file of the sample bytes given (8-bit unsigned or 16-bit
// little-endian signed).
function monoWav(data, rate, bits) {
  const bytes = bits / 8;
  const header = Buffer.alloc(44);
  header.write('RIFF', 0, 'latin1');
  header.writeUInt32LE(36 + data.length, 4);
  header.write('WAVEfmt ', 8, 'latin1');
  header.writeUInt32LE(16, 16);
  header.writeUInt16LE(1, 20);              // PCM
  header.writeUInt16LE(1, 22);              // mono
  header.writeUInt32LE(rate, 24);
  header.writeUInt32LE(bytes * rate, 28);   // bytes per second
  header.writeUInt16LE(bytes, 32);          // bytes per frame
  header.writeUInt16LE(bits, 34);
  header.write('data', 36, 'latin1');
  header.writeUInt32LE(data.length, 40);
  return Buffer.concat([header, data]);
}

module.exports = { readWav, wavChunks, toneWav, monoWav };
