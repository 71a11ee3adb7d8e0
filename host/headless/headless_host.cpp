#include "host/headless/headless_host.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host/png_file.h"
#include "host/screen_image.h"
#include "host/screen_text.h"
#include "machine/bios_data.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/mouse_driver.h"

namespace host {

HeadlessHost::HeadlessHost(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {
  arm_at();  // a first `at` counts from power-on
  std::error_code unknown;
  start_folder_ = std::filesystem::current_path(unknown);
}

void HeadlessHost::attach_audio(machine::Machine& m) {
  if (audio_) audio_->attach(m);
}

void HeadlessHost::advance(machine::Machine& m, uint64_t ns) {
  now_ns_ += ns;
  // All a port access pays for the script: the test for a due `at` step.
  if (now_ns_ >= at_due_ns_) take_steps(m, false);
}

void HeadlessHost::advance_video(machine::Machine&, uint64_t ns) {
  // Only the clock: a due `at` step waits for the next port access or
  // input request, so it never lands between two video memory accesses.
  now_ns_ += ns;
}

void HeadlessHost::input_poll(machine::Machine& m, machine::InputPoll kind) {
  // This read is the one that sees the newest mouse state; the next step
  // waits for a later request.
  if (kind == machine::InputPoll::kMouse && mouse_unseen_) {
    mouse_unseen_ = false;
    return;
  }
  // The script waits for an `at` step whose time has not come: no step to
  // take and no idleness to count (a transfer reads the timer here many
  // times a sample).
  if (at_due_ns_ != kNever && now_ns_ < at_due_ns_) return;
  take_steps(m, false);
  check_idle();
}

void HeadlessHost::wait_for_key(machine::Machine& m) {
  while (m.keyboard().empty()) {
    now_ns_ += kPollCostNs;
    if (next_ == steps_.size()) fail(kExitScriptExhausted, "headless: script exhausted");
    // Nothing else happens while the program waits: an `at` step's time
    // passes at once.
    if (at_due_ns_ != kNever && now_ns_ < at_due_ns_) now_ns_ = at_due_ns_;
    take_steps(m, true);
    check_idle();
  }
}

void HeadlessHost::take_steps(machine::Machine& m, bool in_key_read) {
  while (next_ < steps_.size()) {
    if (!m.keyboard().empty()) return;
    if (mouse_unseen_ && !in_key_read) return;
    const ScriptStep& step = steps_[next_];
    if (step.kind == StepKind::kAt) {
      arm_at();
      if (now_ns_ < at_due_ns_) return;
      at_due_ns_ = kNever;
    }
    ++next_;
    last_step_ns_ = now_ns_;
    take(m, step);
    if (step.kind == StepKind::kWait) {
      last_step_ns_ = now_ns_;
      // An `at` right behind the wait comes even if the program asks for no
      // more input.
      arm_at();
      return;
    }
  }
}

void HeadlessHost::arm_at() {
  at_due_ns_ = next_ < steps_.size() && steps_[next_].kind == StepKind::kAt
                   ? last_step_ns_ + steps_[next_].at_ms * 1'000'000
                   : kNever;
}

void HeadlessHost::take(machine::Machine& m, const ScriptStep& step) {
  switch (step.kind) {
    case StepKind::kKey:
      for (uint16_t code : step.keys) m.keyboard().push(code);
      break;
    case StepKind::kMouse:
      m.mouse().move_to(step.x, step.y);
      m.mouse().set_buttons(step.buttons);
      mouse_unseen_ = true;
      break;
    case StepKind::kCtrl:
      m.bios_data().set_left_ctrl(step.on);
      break;
    case StepKind::kScroll:
      m.bios_data().set_scroll_lock(step.on);
      break;
    case StepKind::kWait:
      now_ns_ += step.wait_ms * 1'000'000;
      break;
    case StepKind::kAt:
      break;  // its time has come: take_steps held it back until then
    case StepKind::kShot:
      if (!write_png((start_folder_ / step.file).string(), screen_image(m.vga()))) {
        fail(kExitBadScript, "headless: cannot write " + step.file);
      }
      break;
    case StepKind::kText: {
      std::ofstream out(start_folder_ / step.file, std::ios::binary);
      for (const std::string& line : screen_text(m.vga())) out << line << '\n';
      out.flush();
      if (!out) fail(kExitBadScript, "headless: cannot write " + step.file);
      break;
    }
  }
}

void HeadlessHost::check_idle() {
  if (at_due_ns_ != kNever) return;  // the script waits for its time, not for the program
  if (now_ns_ - last_step_ns_ < kIdleLimitNs) return;
  if (next_ == steps_.size()) fail(kExitScriptExhausted, "headless: script exhausted");
  // The step before next_ is the one whose keys or mouse state are pending.
  if (next_ > 0) {
    fail(kExitScriptExhausted,
         "headless: script stuck at line " + std::to_string(steps_[next_ - 1].line));
  }
}

void HeadlessHost::console_out(std::string_view utf8) {
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

void HeadlessHost::fail(int code, const std::string& message) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s\n", message.c_str());
  exit_process(code);
}

void HeadlessHost::exit_process(int code) {
  // Files the program left open are flushed; the machine and the program's
  // globals are not torn down, as a DOS program ending does not. The sound
  // file is completed up to now.
  if (audio_) audio_->finish();
  std::fflush(nullptr);
  std::_Exit(code);
}

void give_up(const std::string& message) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(nullptr);
  std::_Exit(HeadlessHost::kExitBadScript);
}

std::unique_ptr<HeadlessHost> make_headless_host() {
  const char* path = std::getenv("ZIRPEN_SCRIPT");
  std::string text;
  if (path && *path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    if (!in) give_up(std::string("headless: cannot read script ") + path);
    text = content.str();
  }
  Script script = parse_script(text);
  if (script.error) {
    give_up("headless: bad script line " + std::to_string(script.error->line) + ": " +
            script.error->message);
  }
  auto host = std::make_unique<HeadlessHost>(std::move(script.steps));
  host->use_audio(HeadlessAudio::from_environment());
  return host;
}

}  // namespace host
