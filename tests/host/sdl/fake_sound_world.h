// A small world for the window host's clock rules without a sound system:
// a wall clock that moves only when the program's thread sleeps or a test
// lets time pass (a stall), an output device that takes a block from the
// playout at every block period of that wall time, and a capture device
// that delivers numbered frames in blocks once it has started.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "host/sdl/capture_buffer.h"
#include "host/sdl/machine_clock.h"
#include "host/sdl/output_ring.h"
#include "host/sdl/playout.h"
#include "host/sdl/wall_clock.h"

namespace host::sdl {

constexpr uint32_t kWorldRate = 48000;
constexpr size_t kWorldBlock = 512;
constexpr uint64_t kWorldBlockNs = kWorldBlock * 1'000'000'000ull / kWorldRate;

// Frame n of a numbered signal, never silent, and back.
inline int16_t numbered_sample(uint64_t n) { return static_cast<int16_t>(1 + n % 30000); }
inline float numbered_float(uint64_t n) { return static_cast<float>(n) / 1e6f; }
inline uint64_t number_of(float v) { return static_cast<uint64_t>(std::llround(v * 1e6)); }

class FakeOutput final : public OutputPace {
 public:
  explicit FakeOutput(size_t ring_frames) : ring(ring_frames) {}
  bool pacing() const override { return open && !stuck; }
  size_t waiting_frames() const override { return ring.level(); }
  uint32_t rate_hz() const override { return kWorldRate; }
  void program_waits(bool waiting) override { playout.set_program_waiting(waiting); }
  void stalled() override {
    stuck = true;
    ++stalls;
  }

  // Plays every block due by wall time t (only while open and started).
  void play_until(uint64_t t) {
    while (next_block_ns <= t) {
      if (open && playing) {
        std::vector<int16_t> block(2 * kWorldBlock);
        if (playout.fill(block.data(), kWorldBlock) > 0) stuck = false;
        for (size_t i = 0; i < kWorldBlock; ++i) heard.push_back(block[2 * i]);
      }
      next_block_ns += kWorldBlockNs;
    }
  }

  OutputRing ring;
  Playout playout{ring, kWorldRate, kWorldBlock, 2 * kWorldBlock};
  bool open = true;
  bool playing = true;  // false: open but takes nothing (still opening, stuck)
  bool stuck = false;
  int stalls = 0;
  uint64_t next_block_ns = 0;
  std::vector<int16_t> heard;  // left channel of every frame played
};

class FakeCapture {
 public:
  explicit FakeCapture(size_t capacity) : buffer(capacity) {}
  // Delivers every block due by wall time t, from start_ns on, until stop_ns.
  void deliver_until(uint64_t t) {
    if (!started) return;
    while (next_block_ns <= t && next_block_ns < stop_ns) {
      std::vector<float> block;
      for (size_t i = 0; i < kWorldBlock; ++i) block.push_back(numbered_float(delivered + i));
      buffer.push(block.data(), kWorldBlock);
      delivered += kWorldBlock;
      next_block_ns += kWorldBlockNs;
    }
  }
  void start(uint32_t session, uint64_t at_ns, uint32_t rate_hz = kWorldRate) {
    buffer.restart(session, rate_hz);
    started = true;
    next_block_ns = at_ns + kWorldBlockNs;  // the first block is there a block later
    delivered = 0;
  }

  CaptureBuffer buffer;
  bool started = false;
  uint64_t next_block_ns = 0;
  uint64_t stop_ns = UINT64_MAX;
  uint64_t delivered = 0;
};

class FakeWall final : public WallClock {
 public:
  uint64_t now_ns() override { return t; }
  uint32_t ticket() override { return 0; }
  void sleep_ns(uint32_t, uint64_t ns) override {
    ++sleeps;
    pass(ns);
  }
  // Wall time passes (a sleep, or a stall of the program's thread): the
  // devices play and deliver meanwhile, block by block.
  void pass(uint64_t ns) {
    const uint64_t end = t + ns;
    while (t < end) {
      t = std::min(end, t + kWorldBlockNs / 4);
      if (output) output->play_until(t);
      if (capture) capture->deliver_until(t);
      if (on_time) on_time(t);
    }
  }

  uint64_t t = 0;
  uint64_t sleeps = 0;
  FakeOutput* output = nullptr;
  FakeCapture* capture = nullptr;
  std::function<void(uint64_t)> on_time;
};

// The program's side: spends machine time in port accesses of 1 us, and
// renders the numbered signal into the ring once per millisecond of it, as
// the machine's renderer does.
class FakeProgram {
 public:
  FakeProgram(MachineClock& clock, FakeOutput* output) : clock_(clock), output_(output) {}

  void run_for(uint64_t machine_ns) {
    const uint64_t end = clock_.now_ns() + machine_ns;
    while (clock_.now_ns() < end) {
      clock_.advance(1'000);
      if (clock_.now_ns() >= next_render_ns_) render();
    }
    render();
  }
  void render() {
    next_render_ns_ = clock_.now_ns() + 1'000'000;
    if (!output_) return;
    const uint64_t due = clock_.now_ns() * kWorldRate / 1'000'000'000;
    std::vector<int16_t> frames;
    for (; rendered < due; ++rendered) {
      frames.push_back(numbered_sample(rendered));
      frames.push_back(numbered_sample(rendered));
    }
    written += output_->ring.write(frames.data(), frames.size() / 2);
  }

  uint64_t rendered = 0;  // frames made
  uint64_t written = 0;   // of them taken by the ring (all, unless it overflowed)

 private:
  MachineClock& clock_;
  FakeOutput* output_;
  uint64_t next_render_ns_ = 0;
};

}  // namespace host::sdl
