// The web host: the emulated PC in a browser tab. The program runs on a
// worker thread of its own (a pthread on shared memory); the page's main
// thread owns the canvas, the keyboard and mouse, the bar and the storage,
// and talks to this host only through the functions of web_exports.h.
//
// The clock is the window host's (host/sdl/machine_clock.h): the machine's
// own count, paced by the loudspeaker while the page's audio plays (the
// program runs ahead of what the AudioWorklet has taken by the lead and
// sleeps beyond it), by the wall clock before the first key or click starts
// the audio. An input poll that finds no new input is where the program
// idles: its thread sleeps on the wake-up (an Atomics.wait underneath) until
// the page queues input, at most 100 ms. Timer and keyboard-flag polls never
// sleep (transfers run on them).
//
// Input arrives through the window host's input queue (host/sdl/input_queue.h),
// frames leave through its frame exchange (host/sdl/frame_exchange.h), each
// shown once the loudspeaker reaches it.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/sdl/clock_stats.h"
#include "host/sdl/frame_exchange.h"
#include "host/sdl/input_queue.h"
#include "host/sdl/machine_clock.h"
#include "host/sdl/wakeup.h"
#include "host/sdl/wall_clock.h"
#include "host/web/web_audio_input.h"
#include "host/web/web_audio_output.h"
#include "machine/host.h"

namespace host::web {

class WebHost final : public machine::Host {
 public:
  static constexpr uint64_t kFrameIntervalNs = 16'000'000;
  static constexpr uint64_t kIdleWaitNs = 100'000'000;
  static constexpr int kLeadMs = 60;

  WebHost();

  // The page's side (its main thread).
  sdl::InputQueue& input() { return input_queue_; }
  sdl::FrameExchange& frames() { return frames_; }
  WebAudioOutput& output() { return output_; }
  WebAudioInput& input_device() { return input_; }
  sdl::Wakeup& wakeup() { return wakeup_; }
  // The loudspeaker's place in the output, for the frames' stamps.
  uint64_t heard_frames() const;
  // Machine time as the program's thread last looked for a frame to show
  // (every 16 ms of machine time while it runs; any thread).
  uint64_t machine_ns_seen() const { return machine_ns_seen_.load(std::memory_order_relaxed); }

  // Program's thread: gives m the sound and runs program; never returns.
  [[noreturn]] void run(machine::Machine& m, void (*program)());

  // The machine's side, on the program's thread.
  uint64_t now_ns() override { return clock_.now_ns(); }
  void advance(machine::Machine& m, uint64_t ns) override;
  void input_poll(machine::Machine& m, machine::InputPoll kind) override;
  void wait_for_key(machine::Machine& m) override;
  void touched(machine::Machine& m) override;
  void console_out(std::string_view utf8) override;
  [[noreturn]] void exit_process(int code) override;

 private:
  bool deliver(machine::Machine& m);
  void idle(machine::Machine& m);
  void publish_if_due(machine::Machine& m);
  void publish_if_changed(machine::Machine& m);
  void skip_audio(machine::Machine& m);

  sdl::Wakeup wakeup_;
  sdl::SteadyWallClock wall_{wakeup_};
  sdl::ClockStats stats_;
  sdl::MachineClock clock_{wall_, stats_};
  sdl::InputQueue input_queue_{wakeup_};
  sdl::FrameExchange frames_;
  WebAudioOutput output_{wakeup_};
  WebAudioInput input_{wakeup_, wall_};
  std::atomic<uint64_t> machine_ns_seen_{0};

  // The program thread's.
  std::vector<sdl::InputEvent> taken_;
  sdl::Frame work_frame_;
  sdl::Frame published_;
  bool published_any_ = false;
  uint64_t last_frame_ns_ = 0;
  bool picture_checked_ = false;
};

}  // namespace host::web
