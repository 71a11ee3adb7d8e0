// The window host's machine time: the same count as headless (what the
// program spent: port accesses, input polls, video memory), paced by the
// loudspeaker.
//
// - The output device plays (or is being opened to play): the program may
//   run ahead of the device by the lead, counted in rendered frames the
//   device has not taken yet. Beyond it the program's thread sleeps until the
//   device takes more. Machine time never jumps: after a stall shorter than
//   the lead the machine refills the ring at full speed and nothing is lost;
//   after a longer one the device played the held level meanwhile, and the
//   late frames follow. So the frames the device plays are the frames of the
//   same machine times headless.
// - No output device (none at all, or let go in a quiet spell, or it would
//   not open again): the wall clock paces machine time. Ahead of it by more
//   than kAheadNs the thread sleeps until the wall clock has caught up;
//   behind it by more than kStallNs (another process had the processor)
//   machine time jumps to it and the jump is counted. Switching from the
//   device to the wall clock starts the wall clock at machine time now.
// - The program waits for input (idle): afterwards machine time moves on by
//   the idle time that the frames still waiting for the device did not
//   cover (with the device), or up to the wall clock (without); no stall is
//   counted.
// - The program waits for the capture (a read of a frame the microphone has
//   not delivered yet): machine time stands still meanwhile, so the wall
//   clock starts again from machine time afterwards.
//
// The pace is looked at every kCheckIntervalNs of machine time, so a port
// access usually costs an addition and a comparison.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/sdl/clock_stats.h"
#include "host/sdl/wall_clock.h"

namespace host::sdl {

// What the clock needs of the sound output.
class OutputPace {
 public:
  virtual ~OutputPace() = default;
  // Whether a device plays the output or is being opened: it sets the pace.
  virtual bool pacing() const = 0;
  // Rendered frames the device has not taken yet.
  virtual size_t waiting_frames() const = 0;
  virtual uint32_t rate_hz() const = 0;
  // The program's thread waits (for input or the capture), or runs again: a
  // ring that runs dry meanwhile is no underrun.
  virtual void program_waits(bool waiting) = 0;
  // The device took nothing for MachineClock::kGateGiveUpNs: it paces no
  // more until it takes frames again.
  virtual void stalled() = 0;
};

class MachineClock {
 public:
  static constexpr uint64_t kCheckIntervalNs = 250'000;
  static constexpr uint64_t kAheadNs = 2'000'000;
  // Well above what an ordinary sleep oversleeps by.
  static constexpr uint64_t kStallNs = 20'000'000;
  // The longest single sleep at the gate before the pace is looked at again.
  static constexpr uint64_t kGateNapNs = 20'000'000;
  // A device that takes no frame for this long while the program waits at
  // the gate is stuck (OutputPace::stalled): the wall clock paces the
  // program until the device takes frames again, so left Ctrl and closing
  // the window still work. Long enough for a sound server that starts a
  // stream slowly (a null sink of an idle server took 1.5 s).
  static constexpr uint64_t kGateGiveUpNs = 2'000'000'000;

  // Machine time 0 is the wall clock's time now.
  MachineClock(WallClock& wall, ClockStats& stats);

  // The output that paces the machine while it has a device (null: none),
  // and the lead in its frames.
  void set_output(OutputPace* output, size_t lead_frames);
  size_t lead_frames() const { return lead_frames_; }

  uint64_t now_ns() const { return machine_ns_; }

  // The program spent ns of machine time. True when a stall made machine
  // time jump forward (only without a device).
  bool advance(uint64_t ns) {
    machine_ns_ += ns;
    if (machine_ns_ < next_check_ns_) return false;
    return check();
  }

  // Around a wait for input. end_idle() is true when machine time moved on.
  void begin_idle();
  bool end_idle();
  // Around a wait for the capture.
  void begin_input_wait();
  void end_input_wait();

  // Whether the device set the pace at the last look.
  bool paced() const { return paced_; }
  // The wall clock reads machine time now (the program starts, after the
  // window and the sound took their time to open).
  void restart_wall();

 private:
  // The look at the pace, every kCheckIntervalNs: kept out of line, so that
  // advance() stays an addition and a comparison wherever it is inlined.
  [[gnu::noinline]] bool check();
  void gate();
  bool hold_to_wall();
  uint64_t wall_ns() { return wall_.now_ns() - origin_ns_; }
  bool device_paces() const { return output_ && output_->pacing(); }

  WallClock& wall_;
  ClockStats& stats_;
  OutputPace* output_ = nullptr;
  size_t lead_frames_ = 0;
  uint64_t origin_ns_;
  uint64_t machine_ns_ = 0;
  uint64_t next_check_ns_ = 0;
  bool paced_ = false;
  // The idle wait or capture wait under way.
  uint64_t wait_start_wall_ns_ = 0;
  uint64_t covered_ns_ = 0;  // what the ring still held when idling began
};

}  // namespace host::sdl
