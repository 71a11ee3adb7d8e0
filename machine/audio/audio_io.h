// Where the machine's sound goes and where its input comes from. A host
// hands these to the machine (Machine::attach_audio); the machine renders its
// output into an AudioOutput as machine time passes and asks an AudioInput for
// the input signal when the program samples it. Both are used on the
// program's thread only; a host that plays them on another thread does its
// own hand-over behind them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace machine {

// Receives the rendered output: interleaved stereo 16-bit frames, left first.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Frames per second of machine time.
  virtual uint32_t rate_hz() const = 0;
  // Frames for machine time that has passed, oldest first.
  virtual void write(const int16_t* interleaved, size_t frames) = 0;
  // Rendering speed the output asks for, as a factor on rate_hz (1.0 = as
  // is; a window host nudges it by a fraction of a percent to keep its
  // buffer level steady).
  virtual double rate_scale() const { return 1.0; }
};

// Supplies the input stream (a microphone, or a file headless) as mono
// samples in [-1, 1), frame 0 at machine time 0.
class AudioInput {
 public:
  virtual ~AudioInput() = default;
  // Frames per second. It may change only in set_active(true) (a host that
  // reads a device at the device's own rate learns it when reading starts);
  // the machine looks at it on every read.
  virtual uint32_t rate_hz() const = 0;
  // The sample of frame `index` (frame floor(t * rate_hz) holds at machine
  // time t). Frames the input does not have read as silence (0).
  virtual float frame(uint64_t index) = 0;
  // The program reads the input (true), or has not read it for about a
  // second (false): a host may open or pause its capture device here.
  virtual void set_active(bool active) { (void)active; }
};

}  // namespace machine
