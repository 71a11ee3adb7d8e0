// The window host: the emulated PC in an SDL2 window (sdl_window.h), with
// sound through SDL's audio devices.
//
// Two threads. The main thread owns the window: it waits for the window's
// events, queues them as input, and presents the frames the program's thread
// hands over. The program runs on its own thread with the machine: every
// pc:: call lands there, so composing and presenting a frame never holds up
// a port access. The program's thread copies the screen at most every 16 ms,
// and only a copy that differs from the last one goes to the window.
//
// Machine time is the machine clock (machine_clock.h): the machine's own
// count (port accesses, input polls, video memory), paced by the
// loudspeaker while the output device plays: the program runs ahead of what
// the device has played by the lead (ZIRPEN_AUDIO_LEAD_MS, default
// kDefaultLeadMs) and sleeps beyond it. Without a device the wall clock
// paces it. An input poll (mouse position, key test, key read) that finds
// no new input is where the program idles: its thread sleeps until input
// arrives (at most 100 ms), and machine time then moves on without counting
// a stall. Timer and keyboard-flag polls never sleep (transfers run on
// them). A read of the microphone waits until the capture has delivered the
// frame (capture_gate.h). Every sleep of the program's thread is on one
// wake-up (wakeup.h), bumped by the audio callbacks, the input queue, the
// output's helper thread and the end of the process.
//
// Sound: the default output device plays what the machine renders
// (sdl_audio_output.h); the default capture device feeds the machine's input
// while the program reads it (sdl_audio_input.h). Without a usable device
// one line on standard error says that sound is off, and everything else
// runs as with sound. Frames are shown when the loudspeaker reaches them
// (frame_exchange.h).
//
// ZIRPEN_CLOCK_STATS=1: at the end, the clock's sleeps and waits, its jumps
// without a device, and the sound's figures go to standard error
// (clock_stats.h).
#pragma once

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "host/sdl/frame_exchange.h"
#include "host/sdl/machine_clock.h"
#include "host/sdl/input_queue.h"
#include "host/sdl/sdl_audio_input.h"
#include "host/sdl/sdl_audio_output.h"
#include "host/sdl/sdl_window.h"
#include "host/sdl/wakeup.h"
#include "host/sdl/wall_clock.h"
#include "machine/host.h"

namespace host::sdl {

class SdlHost final : public machine::Host {
 public:
  static constexpr uint64_t kFrameIntervalNs = 16'000'000;
  static constexpr uint64_t kIdleWaitNs = 100'000'000;
  static constexpr int kDefaultLeadMs = 60;
  static constexpr int kMinLeadMs = 10;
  static constexpr int kMaxLeadMs = 2000;
  // The output device's block, in frames (ZIRPEN_AUDIO_BLOCK_FRAMES): a
  // power of two in this range.
  static constexpr int kMinBlockFrames = 256;
  static constexpr int kMaxBlockFrames = 8192;
  // The name of the program's thread, for measurements (/proc/PID/task).
  static constexpr const char* kProgramThreadName = "zirpen program";

  // Opens the window and the sound; nothing when the window cannot be
  // opened (no display), with the reason on standard error.
  static std::unique_ptr<SdlHost> open();
  ~SdlHost() override;

  SDL_Window* window() const { return window_->window(); }
  uint64_t frames_presented() const { return window_->frames_presented(); }

  // Main thread: gives m the sound devices, runs program on its own thread
  // and serves the window here until the program ends the process (a
  // program that returns ends it with exit code 0).
  [[noreturn]] void run(machine::Machine& m, void (*program)());
  // Main thread: handles the window's waiting events and presents the
  // newest frame the loudspeaker has reached (one turn of run's loop; tests
  // call it directly).
  void pump_window();
  // Main thread: how long to wait for events before the next frame is due.
  int window_wait_ms();

  // The machine's side, on the program's thread.
  uint64_t now_ns() override { return clock_.now_ns(); }
  void advance(machine::Machine& m, uint64_t ns) override;
  void input_poll(machine::Machine& m, machine::InputPoll kind) override;
  void wait_for_key(machine::Machine& m) override;
  void touched(machine::Machine& m) override;
  void console_out(std::string_view utf8) override;
  [[noreturn]] void exit_process(int code) override;

 private:
  explicit SdlHost(Uint32 wake_event);
  void open_sound();

  // Puts the queued input into the machine; true when there was any.
  bool deliver(machine::Machine& m);
  // The program waits for input: publish what it drew, then sleep until
  // input comes.
  void idle(machine::Machine& m);
  void publish_if_due(machine::Machine& m);
  void publish_if_changed(machine::Machine& m);
  // Machine time moved on without the program (a stall or idle time): the
  // span is not rendered, the device played the held level through it.
  void skip_audio(machine::Machine& m);
  // The loudspeaker's place in the output (FrameExchange's stamps).
  uint64_t heard_frames();
  uint64_t written_frames() const;
  void wake_window();
  void print_stats();

  Wakeup wakeup_;
  SteadyWallClock wall_{wakeup_};
  ClockStats stats_;
  MachineClock clock_{wall_, stats_};
  InputQueue input_queue_{wakeup_};
  FrameExchange frames_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SdlAudioOutput> output_;
  std::unique_ptr<SdlAudioInput> input_;
  const Uint32 wake_event_;
  std::thread::id main_thread_;
  std::atomic<bool> wake_pending_{false};
  std::atomic<bool> exit_requested_{false};
  std::atomic<int> exit_code_{0};

  // The program thread's.
  std::vector<InputEvent> taken_;
  Frame work_frame_;
  Frame published_;
  bool published_any_ = false;
  uint64_t last_frame_ns_ = 0;
  bool picture_checked_ = false;  // idle, and the picture was found shown
  bool print_stats_ = false;
};

}  // namespace host::sdl
