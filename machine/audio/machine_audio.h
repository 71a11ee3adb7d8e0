// The machine's sound in one place: what its converters put out (the card's
// DSP and the D/A converter on its port), what its inputs read (the card's
// direct input and the A/D converter), the card's mixer settings, and the
// output and input a host attached. Every event is taken at the machine time
// of its clock (the host's clock).
//
// Rendering follows machine time: tick() is called after every charge of
// machine time and renders about once per millisecond of it; flush() renders
// up to now. The input counts as read while the program read it within the
// last second of machine time; only then may a host keep its capture device
// open (AudioInput::set_active). The selected input is heard (monitoring)
// while the program keeps reading it with the card's speaker on, a read at
// least every 0.1 s: so an open microphone never reaches the loudspeakers
// while the editor sits idle, nor after a recording made with the speaker
// off, when the editor switches the speaker back on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "machine/audio/audio_io.h"
#include "machine/audio/input_sampler.h"
#include "machine/audio/mix_settings.h"
#include "machine/audio/output_renderer.h"
#include "machine/clock.h"

namespace machine {

class MachineAudio {
 public:
  static constexpr uint64_t kRenderStepNs = 1'000'000;
  static constexpr uint64_t kInputQuietNs = 1'000'000'000;
  static constexpr uint64_t kMonitorHoldNs = 100'000'000;

  // Every event is taken at the clock's time: the host's in a machine.
  explicit MachineAudio(Clock& clock);
  explicit MachineAudio(std::function<uint64_t()> clock_ns);
  MachineAudio(const MachineAudio&) = delete;
  MachineAudio& operator=(const MachineAudio&) = delete;

  uint64_t now_ns() const { return clock_->now_ns(); }

  // Either may be null: no output renders nothing, no input reads silence.
  // The output starts at the machine time of the call.
  void attach(AudioOutput* output, AudioInput* input);

  // The card. Levels and the speaker switch take effect now.
  void card_level(uint8_t level);
  void card_speaker(bool on);
  // The card's input sampled now, through its mixer.
  uint8_t card_input();
  void set_mix(const MixSettings& mix);

  // The converters on their ports.
  void converter_level(uint8_t level);
  uint8_t converter_input();

  // Machine time has passed: renders when a step is due. The machine
  // calls it at every charge of machine time, with the clock's time now.
  void tick(uint64_t now_ns) {
    if (!attached_) return;
    last_seen_ns_ = now_ns;
    if (now_ns >= next_render_ns_) render_step(now_ns);
  }
  void tick() { tick(now_ns()); }
  // Renders everything up to now.
  void flush();
  // The host moved machine time on to now_ns while the program was idle:
  // the output is rendered up to the last time the machine saw before the
  // jump, and the span after it is not rendered.
  void skip_to(uint64_t now_ns);

  bool input_active() const { return input_active_; }

 private:
  void render_step(uint64_t now_ns);
  // The program reads the input now.
  void input_read(uint64_t t_ns);
  void update_quiet(uint64_t t_ns);

  std::unique_ptr<FunctionClock> own_clock_;  // a function's, outside a machine
  Clock* clock_;
  AudioInput* input_ = nullptr;
  bool attached_ = false;
  uint64_t next_render_ns_ = 0;
  uint64_t last_seen_ns_ = 0;  // machine time at the last tick
  OutputRenderer renderer_;
  InputSampler sampler_;
  bool input_active_ = false;
  uint64_t last_read_ns_ = 0;
  bool speaker_on_ = false;  // the card's speaker, for monitoring
  uint64_t monitor_from_ns_ = 0;
  uint64_t monitor_until_ns_ = 0;
};

}  // namespace machine
