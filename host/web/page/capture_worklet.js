// The microphone: every block the input delivers (mixed to mono by the
// node's channel count) goes to the page, which hands it to the program.
// It runs on the capture's own AudioContext, at the microphone's rate.
'use strict';

class ZirpenCapture extends AudioWorkletProcessor {
  process(inputs) {
    const channel = inputs[0] && inputs[0][0];
    if (channel && channel.length) this.port.postMessage(channel.slice(0));
    return true;
  }
}

registerProcessor('zirpen-capture', ZirpenCapture);
