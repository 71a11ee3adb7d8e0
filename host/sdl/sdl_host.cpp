#include "host/sdl/sdl_host.h"

#include <pthread.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "host/sdl/alsa_quiet.h"
#include "machine/bios_data.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/mouse_driver.h"
#include "machine/pc.h"

namespace host::sdl {
namespace {

// How long the main thread waits for the window's events at most. Frames and
// the end of the program wake it with an event of their own, so the limit
// is only a safety net; each turn costs a round of X requests.
constexpr int kWindowWaitMs = 1000;
// While a frame waits for the loudspeaker, the longest wait before looking
// again.
constexpr uint64_t kFramePollMs = 5;

bool clock_stats_asked() {
  const char* value = std::getenv("ZIRPEN_CLOCK_STATS");
  return value && std::strcmp(value, "1") == 0;
}

// A whole number from the environment variable name within [low, high]
// that passes valid (any such number unless given); the fallback when it is
// unset, and with one line on standard error when it is anything else.
int number_from_environment(const char* name, int low, int high, int fallback, const char* rule,
                            const char* what, const char* unit, bool (*valid)(long) = nullptr) {
  const char* value = std::getenv(name);
  if (!value || !*value) return fallback;
  char* end = nullptr;
  const long n = std::strtol(value, &end, 10);
  if (*end != '\0' || n < low || n > high || (valid && !valid(n))) {
    std::fprintf(stderr, "sdl: %s must be %s%d to %d; %s %d%s\n", name, rule, low, high, what,
                 fallback, unit);
    return fallback;
  }
  return static_cast<int>(n);
}

// ZIRPEN_AUDIO_LEAD_MS: how far the program may run ahead of the
// loudspeaker, in whole milliseconds.
int lead_ms_from_environment() {
  return number_from_environment("ZIRPEN_AUDIO_LEAD_MS", SdlHost::kMinLeadMs,
                                 SdlHost::kMaxLeadMs, SdlHost::kDefaultLeadMs, "",
                                 "the lead is", " ms");
}

// ZIRPEN_AUDIO_BLOCK_FRAMES: the output device's block. Larger blocks give
// a sluggish sound server more time, at the cost of latency.
int block_frames_from_environment() {
  return number_from_environment(
      "ZIRPEN_AUDIO_BLOCK_FRAMES", SdlHost::kMinBlockFrames, SdlHost::kMaxBlockFrames,
      SdlAudioOutput::kAskedBlockFrames, "a power of two from ", "the block is", " frames",
      [](long n) { return (n & (n - 1)) == 0; });
}

}  // namespace

std::unique_ptr<SdlHost> SdlHost::open() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "sdl: cannot start video: %s\n", SDL_GetError());
    return nullptr;
  }
  Uint32 wake_event = SDL_RegisterEvents(1);
  if (wake_event == static_cast<Uint32>(-1)) wake_event = SDL_USEREVENT;
  std::unique_ptr<SdlHost> host(new SdlHost(wake_event));
  host->window_ = SdlWindow::open(host->input_queue_);
  if (!host->window_) {
    std::fprintf(stderr, "sdl: cannot open window: %s\n", SDL_GetError());
    return nullptr;
  }
  host->open_sound();
  return host;
}

SdlHost::SdlHost(Uint32 wake_event)
    : wake_event_(wake_event),
      main_thread_(std::this_thread::get_id()),
      print_stats_(clock_stats_asked()) {}

SdlHost::~SdlHost() {
  input_.reset();
  output_.reset();
  window_.reset();
  SDL_Quit();
}

void SdlHost::open_sound() {
  // Sound is a bonus: without it the editor runs as before, paced by the
  // wall clock.
  silence_alsa_messages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "sdl: sound is off: %s\n", SDL_GetError());
    return;
  }
  std::string error;
  output_ = SdlAudioOutput::open(error, wakeup_, lead_ms_from_environment() / 1000.0,
                                 SdlAudioOutput::kQuietSeconds, block_frames_from_environment());
  if (!output_) {
    std::fprintf(stderr, "sdl: sound is off: %s\n", error.c_str());
    return;
  }
  clock_.set_output(output_.get(), output_->lead_frames());
  input_ = std::make_unique<SdlAudioInput>(wakeup_, wall_);
  input_->gate().set_clock(&clock_, &stats_);
  // While the program reads the input it trails the capture device, and the
  // output keeps a cushion of its own.
  input_->on_active([this](bool active) { output_->set_trailing(active); });
}

void SdlHost::run(machine::Machine& m, void (*program)()) {
  m.attach_audio(output_.get(), input_.get());
  std::thread([this, program] {
    pthread_setname_np(pthread_self(), kProgramThreadName);
    // Opening the window and the sound took a while before the program
    // started: that was no stall.
    clock_.restart_wall();
    program();
    pc::exit(0);
  }).detach();
  while (!exit_requested_.load(std::memory_order_acquire)) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, window_wait_ms())) window_->handle(e);
    pump_window();
  }
  SDL_Quit();
  std::_Exit(exit_code_.load());
}

void SdlHost::pump_window() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) window_->handle(e);
  // Cleared before the frame is taken: a frame published after the take
  // wakes the loop again.
  wake_pending_.store(false, std::memory_order_release);
  window_->present(frames_, heard_frames());
}

int SdlHost::window_wait_ms() {
  const std::optional<uint64_t> stamp = frames_.next_stamp();
  if (!stamp) return kWindowWaitMs;
  const uint64_t heard = heard_frames();
  if (*stamp <= heard) return 0;
  // Until the loudspeaker reaches the frame, rounded up; looked at again
  // after a few milliseconds at most, since the device takes frames in
  // blocks.
  const uint64_t ms = (*stamp - heard) * 1000 / output_->rate_hz() + 1;
  return static_cast<int>(std::min<uint64_t>(ms, kFramePollMs));
}

uint64_t SdlHost::heard_frames() {
  if (!output_ || !output_->pacing()) return FrameExchange::kEverything;
  return output_->heard_frames(wall_.now_ns());
}

uint64_t SdlHost::written_frames() const {
  return output_ ? output_->written_frames() : FrameExchange::kAtOnce;
}

void SdlHost::wake_window() {
  if (wake_pending_.exchange(true, std::memory_order_acq_rel)) return;
  SDL_Event e{};
  e.type = wake_event_;
  SDL_PushEvent(&e);
}

void SdlHost::advance(machine::Machine& m, uint64_t ns) {
  if (clock_.advance(ns)) skip_audio(m);
}

void SdlHost::input_poll(machine::Machine& m, machine::InputPoll kind) {
  using machine::InputPoll;
  const bool delivered = input_queue_.pending() && deliver(m);
  publish_if_due(m);
  // Transfers poll the timer and the keyboard flags in tight loops: those
  // never sleep.
  if (delivered || kind == InputPoll::kTimer || kind == InputPoll::kKeyboardFlags) return;
  idle(m);
}

void SdlHost::wait_for_key(machine::Machine& m) {
  while (m.keyboard().empty()) {
    if (!(input_queue_.pending() && deliver(m))) idle(m);
  }
}

void SdlHost::touched(machine::Machine& m) {
  picture_checked_ = false;
  publish_if_due(m);
}

void SdlHost::console_out(std::string_view utf8) {
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

void SdlHost::exit_process(int code) {
  if (print_stats_) print_stats();
  // Nothing of the program's may sleep on now.
  wakeup_.bump();
  // The sound threads must not be opening a device while SDL shuts down.
  if (input_) input_->stop();
  if (output_) output_->stop();
  std::fflush(nullptr);
  if (std::this_thread::get_id() == main_thread_) {
    SDL_Quit();
    std::_Exit(code);
  }
  // The window belongs to the main thread: it shuts SDL down and ends the
  // process with the code.
  exit_code_.store(code);
  exit_requested_.store(true, std::memory_order_release);
  SDL_Event e{};
  e.type = wake_event_;
  SDL_PushEvent(&e);
  for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

bool SdlHost::deliver(machine::Machine& m) {
  input_queue_.take(taken_);
  if (taken_.empty()) return false;
  for (const InputEvent& e : taken_) {
    switch (e.kind) {
      case InputEvent::Kind::kKey:
        m.keyboard().push(e.a);
        break;
      case InputEvent::Kind::kMouseMove:
        m.mouse().move_to(e.a, e.b);
        break;
      case InputEvent::Kind::kButtons:
        m.mouse().set_buttons(static_cast<uint16_t>(e.a));
        break;
      case InputEvent::Kind::kLeftCtrl:
        m.bios_data().set_left_ctrl(e.a != 0);
        break;
      case InputEvent::Kind::kScrollLockToggle:
        m.bios_data().set_scroll_lock(!m.bios_data().scroll_lock());
        break;
    }
  }
  picture_checked_ = false;
  // A sound may follow: the output device, if it let go while all was
  // quiet, opens again now rather than at the sound's first frame.
  if (output_) output_->poke();
  return true;
}

void SdlHost::idle(machine::Machine& m) {
  // What the program drew before it went idle is shown first, at most one
  // frame per interval: then the thread sleeps until input comes. Checked
  // once per idle spell (and after each long wait), not at every poll.
  uint64_t wait_ns = kIdleWaitNs;
  if (!picture_checked_) {
    const uint64_t since_ns = clock_.now_ns() - last_frame_ns_;
    if (since_ns >= kFrameIntervalNs) {
      publish_if_changed(m);
      picture_checked_ = true;
    } else {
      wait_ns = kFrameIntervalNs - since_ns;
    }
  }
  // Every frame up to now goes to the ring before the thread sleeps: the
  // device plays them while it waits, and none arrives after the silence
  // that follows them.
  m.flush_audio();
  clock_.begin_idle();
  const bool input_came = input_queue_.wait(wait_ns);
  // The program was idle, not stalled: machine time moves on unrendered.
  if (clock_.end_idle()) skip_audio(m);
  if (input_came) {
    deliver(m);
  } else {
    publish_if_changed(m);
    picture_checked_ = true;
  }
}

void SdlHost::publish_if_due(machine::Machine& m) {
  if (clock_.now_ns() - last_frame_ns_ >= kFrameIntervalNs) publish_if_changed(m);
}

void SdlHost::publish_if_changed(machine::Machine& m) {
  last_frame_ns_ = clock_.now_ns();
  if (published_any_ && frame_matches(m, published_)) return;
  read_frame(m, work_frame_);
  published_ = work_frame_;
  published_any_ = true;
  frames_.publish(work_frame_, written_frames());
  wake_window();
}

void SdlHost::skip_audio(machine::Machine& m) { m.skip_audio_to(clock_.now_ns()); }

void SdlHost::print_stats() {
  stats_.print(stderr);
  if (!output_) return;
  const Playout& playout = output_->playout();
  std::fprintf(stderr,
               "audio: %u Hz, blocks of %zu frames, lead %zu frames, cushion %zu frames; "
               "%llu underruns, %llu frames played dry, %llu dropped, rate scale %.5f; "
               "device opened again: %llu\n",
               output_->rate_hz(), output_->block_frames(), output_->lead_frames(),
               playout.cushion(), static_cast<unsigned long long>(playout.underruns()),
               static_cast<unsigned long long>(playout.dry_frames()),
               static_cast<unsigned long long>(output_->dropped_frames()), playout.rate_scale(),
               static_cast<unsigned long long>(output_->reopened()));
  if (input_) {
    std::fprintf(stderr, "capture: %llu overflows, %llu timeouts\n",
                 static_cast<unsigned long long>(input_->gate().overflows()),
                 static_cast<unsigned long long>(input_->gate().timeouts()));
  }
}

}  // namespace host::sdl
