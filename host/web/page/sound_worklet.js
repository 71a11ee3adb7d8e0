// The loudspeaker: takes the frames the machine rendered out of the shared
// ring (host/web/web_audio_output.h) a render quantum at a time, counts them
// as taken and wakes the program's thread, which paces itself by that count.
// When the ring is dry (the program waits for input, or fell behind) the
// last frame played is held and decays towards zero the way the machine's
// 20 Hz DC blocker lets a held level decay, so a dry ring does not click.
'use strict';

const DECAY_HZ = 20;
const WAKE_FRAMES = 1024;

class ZirpenSound extends AudioWorkletProcessor {
  constructor(options) {
    super();
    const o = options.processorOptions;
    this.words = new Int32Array(o.memory, o.ring, 4);
    this.capacity = this.words[3];
    this.samples = new Int16Array(o.memory, o.ring + 16, 2 * this.capacity);
    this.wake = new Int32Array(o.memory, o.wake, 1);
    this.decay = Math.exp(-2 * Math.PI * DECAY_HZ / sampleRate);
    this.left = 0;
    this.right = 0;
    this.untold = 0;
    // For the browser tests: every frame played goes to the page while set.
    this.tap = false;
    this.port.onmessage = (e) => { this.tap = !!e.data.tap; };
  }

  process(inputs, outputs) {
    const out = outputs[0];
    const left = out[0];
    const right = out[1] || out[0];
    const n = left.length;
    const written = Atomics.load(this.words, 0);
    const taken = Atomics.load(this.words, 1);
    const waiting = (written - taken) >>> 0;
    const k = Math.min(waiting, n);
    const mask = this.capacity - 1;
    for (let i = 0; i < k; i++) {
      const at = ((taken + i) & mask) * 2;
      this.left = this.samples[at] / 32768;
      this.right = this.samples[at + 1] / 32768;
      left[i] = this.left;
      right[i] = this.right;
    }
    for (let i = k; i < n; i++) {
      this.left *= this.decay;
      this.right *= this.decay;
      left[i] = this.left;
      right[i] = this.right;
    }
    if (this.tap && k > 0) {
      const frames = new Int16Array(2 * k);
      for (let i = 0; i < k; i++) {
        const at = ((taken + i) & mask) * 2;
        frames[2 * i] = this.samples[at];
        frames[2 * i + 1] = this.samples[at + 1];
      }
      this.port.postMessage({ frames, dry: n - k });
    }
    if (k > 0) {
      Atomics.store(this.words, 1, (taken + k) | 0);
      // The program's thread is woken once per WAKE_FRAMES taken, not every
      // quantum: each wake-up of a worker costs more than the frames of a
      // quantum take to render, and the lead leaves room for the batch.
      this.untold += k;
      if (this.untold >= WAKE_FRAMES || k < n) {
        this.untold = 0;
        Atomics.add(this.wake, 0, 1);
        Atomics.notify(this.wake, 0);
      }
    }
    return true;
  }
}

registerProcessor('zirpen-sound', ZirpenSound);
