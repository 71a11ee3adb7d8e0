// Turns the levels the machine's converters hold into output frames.
//
// The output signal is the held level of each line as a function of machine
// time; output frame 0 starts at the moment the output was attached (machine
// time 0 in a host that attaches it at power-on), and frame k covers the
// k-th interval of 1/rate seconds after it. Each frame is the time-weighted
// average of the levels over its interval, then the card's gains and output
// filter, then a DC blocker. A level b is (b - 128) * 256 in 16-bit terms at
// unity gain. Nothing is rendered ahead of the time asked for, so nothing
// adds delay.
//
// Level changes come with their machine time and wait in a short list; the
// list is worked off when the machine renders (about every millisecond of
// machine time) or when it fills. Changes of the mixer take effect from the
// next frame; the caller renders up to their time first.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "machine/audio/audio_io.h"
#include "machine/audio/filters.h"
#include "machine/audio/mix_settings.h"

namespace machine {

class OutputRenderer {
 public:
  // What feeds the output. The card's converter goes through the card's
  // gains, speaker switch and output filter; the D/A converter on its port
  // is heard at unity, beside the card.
  enum class Line : uint8_t { kCardLevel, kCardSpeaker, kConverterLevel };
  static constexpr size_t kMaxChanges = 1024;

  OutputRenderer();

  // Output goes to out from machine time now_ns on; null renders nothing
  // (the levels are still followed).
  void attach(AudioOutput* out, uint64_t now_ns);

  // A line takes a new value (level 0-255, speaker 0/1) at machine time
  // t_ns, which is not before any earlier change.
  void change(uint64_t t_ns, Line line, uint8_t value);
  // Renders every frame that ends at or before machine time t_ns.
  void render_to(uint64_t t_ns);
  // Moves the output on to t_ns without rendering the span in between: the
  // changes up to then take effect and the levels are kept, and the filters
  // run on as if those levels had played through the span, so a sound after
  // it starts from where the fade of the levels before it had got to.
  void skip_to(uint64_t t_ns);

  void set_mix(const MixSettings& mix);
  // Listening to the input: frames that start within [from_ns, until_ns)
  // carry input's signal at the selected source's gains and the master
  // volume, while the card's speaker is on. A null input: never.
  void set_monitor(AudioInput* input, uint64_t from_ns, uint64_t until_ns);

 private:
  static constexpr size_t kBufferFrames = 512;

  void apply(Line line, uint8_t value);
  // Lets the held levels run on to machine time t_ns (as a double),
  // completing every frame that ends on the way.
  void run_to(double t_ns);
  void finish_frame();
  // The filters' state after `frames` frames of the levels held now.
  void hold_filters(uint64_t frames);
  void write_buffer();
  void set_frame_length(double rate_hz);
  // Frame timing starts afresh at machine time t_ns: an empty frame at the
  // current length begins there, and frame boundaries count from it.
  void restart_frames(double t_ns);

  AudioOutput* out_ = nullptr;
  double rate_hz_ = 0.0;

  // Lines, as 16-bit signal values at unity.
  uint8_t card_level_ = 128;
  bool speaker_on_ = false;
  double card_ = 0.0;       // card level as heard: 0 while the speaker is off
  double converter_ = 0.0;  // the D/A converter's level

  // Frame timing in machine nanoseconds. Frame boundaries are counted from
  // an origin so that rounding does not pile up over a long run.
  double origin_ns_ = 0.0;
  uint64_t frames_since_origin_ = 0;
  double frame_ns_ = 0.0;
  double next_frame_ns_ = 0.0;  // frame length from the next frame on
  double frame_start_ns_ = 0.0;
  double frame_end_ns_ = 0.0;
  double cursor_ns_ = 0.0;  // how far the levels have been integrated
  double card_sum_ = 0.0;   // integral of card_ over the frame so far
  double converter_sum_ = 0.0;

  // Mixer.
  StereoGain card_gain_;  // voice x master
  bool output_filter_ = true;
  StereoGain monitor_gain_;  // source x master
  LowPass filter_left_, filter_right_;
  DcBlocker dc_left_, dc_right_;

  AudioInput* monitor_input_ = nullptr;
  double monitor_from_ns_ = 0.0;
  double monitor_until_ns_ = 0.0;
  double input_frames_per_ns_ = 0.0;

  struct Change {
    uint64_t t_ns;
    Line line;
    uint8_t value;
  };
  std::array<Change, kMaxChanges> changes_;
  size_t change_count_ = 0;

  std::array<int16_t, 2 * kBufferFrames> buffer_;
  size_t buffered_frames_ = 0;
};

}  // namespace machine
