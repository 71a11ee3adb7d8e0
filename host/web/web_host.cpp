#include "host/web/web_host.h"

#include <emscripten/emscripten.h>
#include <emscripten/threading.h>

#include <cstdio>

#include "machine/bios_data.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/mouse_driver.h"
#include "machine/pc.h"

namespace host::web {

WebHost::WebHost() {
  // The lead is turned from milliseconds into frames: at 48000 Hz each millisecond is 48 frames.
  clock_.set_output(&output_, static_cast<size_t>(kLeadMs) * WebAudioOutput::kRateHz / 1000);
  input_.gate().set_clock(&clock_, &stats_);
}

uint64_t WebHost::heard_frames() const {
  if (!output_.pacing()) return sdl::FrameExchange::kEverything;
  return output_.taken_frames();
}

void WebHost::run(machine::Machine& m, void (*program)()) {
  m.attach_audio(&output_, &input_);
  clock_.restart_wall();
  program();
  // A program that returns is ended with code 0; control must not come back from this call.
  pc::exit(0);
  __builtin_unreachable();
}

void WebHost::advance(machine::Machine& m, uint64_t ns) {
  if (clock_.advance(ns)) skip_audio(m);
}

void WebHost::input_poll(machine::Machine& m, machine::InputPoll kind) {
  using machine::InputPoll;
  const bool delivered = input_queue_.pending() && deliver(m);
  publish_if_due(m);
  // Timer and keyboard flag polls never sleep, nor does a poll that brought input; the others
  // count as waiting.
  if (delivered || kind == InputPoll::kTimer || kind == InputPoll::kKeyboardFlags) return;
  idle(m);
}

void WebHost::wait_for_key(machine::Machine& m) {
  // Mouse and Ctrl events are delivered here too but leave the keyboard empty, so the loop goes on
  // until a key code arrives.
  while (m.keyboard().empty()) {
    if (!(input_queue_.pending() && deliver(m))) idle(m);
  }
}

void WebHost::touched(machine::Machine& m) {
  picture_checked_ = false;
  publish_if_due(m);
}

void WebHost::console_out(std::string_view utf8) {
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

void WebHost::exit_process(int code) {
  std::fflush(nullptr);
  // The page says that the editor ended and keeps the folder; the program's
  // thread stays asleep from here on.
  MAIN_THREAD_ASYNC_EM_ASM({ if (Module.zirpenEnded) Module.zirpenEnded($0); }, code);
  // A wait ends at a bump or after a second, so it is repeated for good.
  for (;;) wakeup_.wait(wakeup_.ticket(), 1'000'000'000);
}

bool WebHost::deliver(machine::Machine& m) {
  input_queue_.take(taken_);
  if (taken_.empty()) return false;
  using Kind = sdl::InputEvent::Kind;
  for (const sdl::InputEvent& e : taken_) {
    switch (e.kind) {
      case Kind::kKey:
        m.keyboard().push(e.a);
        break;
      case Kind::kMouseMove:
        m.mouse().move_to(e.a, e.b);
        break;
      case Kind::kButtons:
        m.mouse().set_buttons(static_cast<uint16_t>(e.a));
        break;
      case Kind::kLeftCtrl:
        m.bios_data().set_left_ctrl(e.a != 0);
        break;
      case Kind::kScrollLockToggle:
        // The event carries no state, so the flag is flipped from its present value.
        m.bios_data().set_scroll_lock(!m.bios_data().scroll_lock());
        break;
    }
  }
  picture_checked_ = false;
  return true;
}

void WebHost::idle(machine::Machine& m) {
  // What the program drew before it went idle is shown first, at most one
  // frame per interval; then the thread sleeps until input comes.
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
  // worklet plays them while the program waits, instead of after the
  // silence of the idle spell (a late scrap of the tone's end).
  m.flush_audio();
  clock_.begin_idle();
  const bool input_came = input_queue_.wait(wait_ns);
  if (clock_.end_idle()) skip_audio(m);
  if (input_came) {
    deliver(m);
  } else {
    publish_if_changed(m);
    picture_checked_ = true;
  }
}

void WebHost::publish_if_due(machine::Machine& m) {
  if (clock_.now_ns() - last_frame_ns_ >= kFrameIntervalNs) publish_if_changed(m);
}

void WebHost::publish_if_changed(machine::Machine& m) {
  // Set even when the picture is unchanged, so the interval runs from the last comparison, not the
  // last published frame.
  last_frame_ns_ = clock_.now_ns();
  // An atomic store is a full fence in WebAssembly: once per frame interval,
  // not at every port access.
  machine_ns_seen_.store(last_frame_ns_, std::memory_order_relaxed);
  if (published_any_ && sdl::frame_matches(m, published_)) return;
  sdl::read_frame(m, work_frame_);
  // Copied before publish() gets the frame, so the next comparison does not depend on what becomes
  // of work_frame_.
  published_ = work_frame_;
  published_any_ = true;
  // While the sound paces, the frame is tagged with the sound written so far, so it is shown when
  // the loudspeaker gets there.
  frames_.publish(work_frame_, output_.pacing() ? output_.written_frames()
                                                : sdl::FrameExchange::kAtOnce);
}

void WebHost::skip_audio(machine::Machine& m) { m.skip_audio_to(clock_.now_ns()); }

}  // namespace host::web
