/*
 * Stamps level changes and input reads with the clock's time and hands them to the renderer or the
 * sampler, which do the signal work. Ticks drive rendering in steps, and each step, flush or skip
 * also checks whether the input has gone unread long enough to be switched off. Reads made with
 * the speaker on open and extend the window in which the input is heard.
 */
#include "machine/audio/machine_audio.h"

#include <utility>

namespace machine {

MachineAudio::MachineAudio(Clock& clock) : clock_(&clock) {}

// clock_ points into own_clock_, which is declared first and so is built before it.
MachineAudio::MachineAudio(std::function<uint64_t()> clock_ns)
    : own_clock_(std::make_unique<FunctionClock>(std::move(clock_ns))), clock_(own_clock_.get()) {}

void MachineAudio::attach(AudioOutput* output, AudioInput* input) {
  const uint64_t now = now_ns();
  if (input_ != input && input_active_ && input_) input_->set_active(false);
  input_ = input;
  attached_ = output || input;
  input_active_ = false;
  monitor_from_ns_ = monitor_until_ns_ = 0;
  renderer_.attach(output, now);
  renderer_.set_monitor(nullptr, 0, 0);
  sampler_.attach(input);
  next_render_ns_ = now + kRenderStepNs;
  last_seen_ns_ = now;
}

void MachineAudio::card_level(uint8_t level) {
  renderer_.change(now_ns(), OutputRenderer::Line::kCardLevel, level);
}

void MachineAudio::card_speaker(bool on) {
  speaker_on_ = on;
  renderer_.change(now_ns(), OutputRenderer::Line::kCardSpeaker, on ? 1 : 0);
}

void MachineAudio::converter_level(uint8_t level) {
  renderer_.change(now_ns(), OutputRenderer::Line::kConverterLevel, level);
}

uint8_t MachineAudio::card_input() {
  const uint64_t now = now_ns();
  input_read(now);
  return sampler_.card_sample(now);
}

uint8_t MachineAudio::converter_input() {
  const uint64_t now = now_ns();
  input_read(now);
  return sampler_.raw_sample(now);
}

void MachineAudio::set_mix(const MixSettings& mix) {
  // Frames up to now keep the settings they were made with.
  renderer_.render_to(now_ns());
  renderer_.set_mix(mix);
  sampler_.set_mix(mix);
}

void MachineAudio::input_read(uint64_t t_ns) {
  if (!input_) return;
  if (!input_active_) {
    input_active_ = true;
    input_->set_active(true);
  }
  last_read_ns_ = t_ns;
  // Only what the program reads while the speaker is on is heard.
  if (!speaker_on_) return;
  // Reads at 10 and 60 ms share one window that ends at 160 ms; a next read at 200 ms opens a new
  // one there.
  if (t_ns >= monitor_until_ns_) {
    // Reading starts (again): what came before is rendered without the input.
    renderer_.render_to(t_ns);
    monitor_from_ns_ = t_ns;
  }
  monitor_until_ns_ = t_ns + kMonitorHoldNs;
  renderer_.set_monitor(input_, monitor_from_ns_, monitor_until_ns_);
}

void MachineAudio::update_quiet(uint64_t t_ns) {
  if (input_active_ && t_ns - last_read_ns_ > kInputQuietNs) {
    input_active_ = false;
    input_->set_active(false);
  }
}

void MachineAudio::render_step(uint64_t now) {
  // Counted from now, not from the due time just passed, so one long charge causes a single render
  // and no run of catch-up steps.
  next_render_ns_ = now + kRenderStepNs;
  renderer_.render_to(now);
  update_quiet(now);
}

void MachineAudio::flush() {
  const uint64_t now = now_ns();
  renderer_.render_to(now);
  update_quiet(now);
}

void MachineAudio::skip_to(uint64_t now_ns) {
  // Has to precede the renderer's skip, which leaves the span up to its target unrendered.
  if (last_seen_ns_ < now_ns) renderer_.render_to(last_seen_ns_);
  renderer_.skip_to(now_ns);
  update_quiet(now_ns);
  next_render_ns_ = now_ns + kRenderStepNs;
}

}  // namespace machine
