#include "host/sdl/sdl_host.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "machine/bios_data.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/mouse_driver.h"
#include "machine/pc.h"
#include "machine/sound_blaster/sound_blaster.h"

namespace host::sdl {
namespace {

// How long the main thread waits for the window's events at most. Frames and
// the end of the program wake it with an event of their own, so the limit
// is only a safety net; each turn costs a round of X requests.
constexpr int kWindowWaitMs = 1000;

bool clock_stats_asked() {
  const char* value = std::getenv("ZIRPEN_CLOCK_STATS");
  return value && std::strcmp(value, "1") == 0;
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
    : clock_(wall_),
      wake_event_(wake_event),
      main_thread_(std::this_thread::get_id()),
      stats_(clock_stats_asked()) {}

SdlHost::~SdlHost() {
  input_.reset();
  output_.reset();
  window_.reset();
  SDL_Quit();
}

void SdlHost::open_sound() {
  // Sound is a bonus: without it the editor runs as before, timing included.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "sdl: sound is off: %s\n", SDL_GetError());
    return;
  }
  std::string error;
  output_ = SdlAudioOutput::open(error);
  if (!output_) {
    std::fprintf(stderr, "sdl: sound is off: %s\n", error.c_str());
    return;
  }
  input_ = std::make_unique<SdlAudioInput>();
}

void SdlHost::run(machine::Machine& m, void (*program)()) {
  m.attach_audio(output_.get(), input_.get());
  std::thread([this, &m, program] {
    // Opening the window and the sound took a while before the program
    // started: that was no stall.
    if (clock_.catch_up()) skip_audio(m);
    program();
    pc::exit(0);
  }).detach();
  while (!exit_requested_.load(std::memory_order_acquire)) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, kWindowWaitMs)) window_->handle(e);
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
  window_->present(frames_);
}

void SdlHost::wake_window() {
  if (wake_pending_.exchange(true, std::memory_order_acq_rel)) return;
  SDL_Event e{};
  e.type = wake_event_;
  SDL_PushEvent(&e);
}

void SdlHost::advance(machine::Machine& m, uint64_t ns) {
  if (clock_.advance(ns)) skip_audio(m);
  if (stats_) note_dac_write_lag(m);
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
  if (stats_) print_stats();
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
  std::chrono::nanoseconds wait = kIdleWait;
  if (!picture_checked_) {
    const uint64_t since_ns = clock_.now_ns() - last_frame_ns_;
    if (since_ns >= kFrameIntervalNs) {
      publish_if_changed(m);
      picture_checked_ = true;
    } else {
      wait = std::chrono::nanoseconds(kFrameIntervalNs - since_ns);
    }
  }
  const bool input_came = input_queue_.wait(wait);
  // The program was idle, not stalled: machine time catches up unrendered.
  if (clock_.catch_up()) skip_audio(m);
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
  frames_.publish(work_frame_);
  wake_window();
}

void SdlHost::skip_audio(machine::Machine& m) { m.skip_audio_to(clock_.now_ns()); }

void SdlHost::note_dac_write_lag(machine::Machine& m) {
  // advance() runs before each access: the lag noted at the access that
  // turned out to put a byte on the converter is that write's lag.
  const machine::SoundBlaster* card = m.sound_blaster();
  const uint64_t writes = card ? card->dsp().state().output_count : 0;
  if (writes != dac_writes_seen_) {
    dac_writes_seen_ = writes;
    clock_.stats().add_lag(pending_lag_ns_);
  }
  pending_lag_ns_ = clock_.lag_ns();
}

void SdlHost::print_stats() {
  clock_.stats().print(stderr);
  if (!output_) return;
  const Playout& playout = output_->playout();
  std::fprintf(stderr,
               "audio: %u Hz, blocks of %zu frames, ring kept at %zu frames; %llu frames "
               "played dry, %llu dropped, rate scale %.5f; device opened again: %llu\n",
               output_->rate_hz(), output_->block_frames(), playout.target(),
               static_cast<unsigned long long>(playout.dry_frames()),
               static_cast<unsigned long long>(output_->dropped_frames()), playout.rate_scale(),
               static_cast<unsigned long long>(output_->reopened()));
}

}  // namespace host::sdl
