/*
 * Integrates the held levels over machine time and emits one stereo frame at each frame boundary.
 * Changes queue up in change(); render_to() alternates between running the levels on to a change's
 * time and applying it, and run_to() calls finish_frame() at each boundary passed. There the
 * averages go through gains, filters and monitoring into a buffer that write_buffer() hands to the
 * output. skip_to() replaces this path for idle spans, advancing just the filters.
 */
#include "machine/audio/output_renderer.h"

#include <algorithm>
#include <cmath>

namespace machine {

namespace {
constexpr double kNsPerSecond = 1e9;
// A level b is heard as (b - 128) * 256 in 16-bit terms.
double signal_of(uint8_t level) { return (static_cast<double>(level) - 128.0) * 256.0; }
// An input sample x in [-1, 1) in the same terms.
constexpr double kInputScale = 32768.0;
}  // namespace

OutputRenderer::OutputRenderer() { set_mix(MixSettings{}); }

void OutputRenderer::attach(AudioOutput* out, uint64_t now_ns) {
  // Frames still buffered belong to the old output, so they go out before the pointer changes.
  write_buffer();
  out_ = out;
  change_count_ = 0;
  rate_hz_ = out ? static_cast<double>(out->rate_hz()) : 0.0;
  filter_left_.configure(kOutputFilterHz, rate_hz_);
  filter_right_.configure(kOutputFilterHz, rate_hz_);
  dc_left_.configure(rate_hz_);
  dc_right_.configure(rate_hz_);
  // Must come before restart_frames(), which takes the current frame length from next_frame_ns_.
  if (out) set_frame_length(rate_hz_ * out->rate_scale());
  restart_frames(static_cast<double>(now_ns));
}

void OutputRenderer::restart_frames(double t_ns) {
  // A frame begun before the restart is dropped with its partial sums.
  card_sum_ = converter_sum_ = 0.0;
  frame_ns_ = next_frame_ns_;
  origin_ns_ = frame_start_ns_ = cursor_ns_ = t_ns;
  frames_since_origin_ = 0;
  frame_end_ns_ = t_ns + frame_ns_;
}

void OutputRenderer::set_frame_length(double rate_hz) {
  if (rate_hz > 0.0) next_frame_ns_ = kNsPerSecond / rate_hz;
}

void OutputRenderer::change(uint64_t t_ns, Line line, uint8_t value) {
  if (!out_) {
    apply(line, value);
    return;
  }
  // Queued changes are no later than t_ns, so this render works off the whole list and makes room.
  if (change_count_ == kMaxChanges) render_to(t_ns);
  changes_[change_count_++] = Change{t_ns, line, value};
}

void OutputRenderer::apply(Line line, uint8_t value) {
  switch (line) {
    case Line::kCardLevel:
      card_level_ = value;
      break;
    case Line::kCardSpeaker:
      speaker_on_ = value != 0;
      break;
    case Line::kConverterLevel:
      converter_ = signal_of(value);
      // The converter does not pass the speaker switch, so card_ needs no update.
      return;
  }
  // Level 192 gives 16384 with the speaker on. The level is remembered while it is off, so
  // switching on brings back the latest one.
  card_ = speaker_on_ ? signal_of(card_level_) : 0.0;
}

void OutputRenderer::render_to(uint64_t t_ns) {
  if (!out_) return;
  set_frame_length(rate_hz_ * out_->rate_scale());
  size_t done = 0;
  for (; done < change_count_ && changes_[done].t_ns <= t_ns; ++done) {
    // The old value has to cover the span up to the change before the new one is applied.
    run_to(static_cast<double>(changes_[done].t_ns));
    apply(changes_[done].line, changes_[done].value);
  }
  // Changes later than t_ns move to the front and wait for the next render.
  std::copy(changes_.begin() + done, changes_.begin() + change_count_, changes_.begin());
  change_count_ -= done;
  run_to(static_cast<double>(t_ns));
  write_buffer();
}

void OutputRenderer::skip_to(uint64_t t_ns) {
  for (size_t i = 0; i < change_count_; ++i) apply(changes_[i].line, changes_[i].value);
  change_count_ = 0;
  if (!out_) return;
  write_buffer();
  const double t = static_cast<double>(t_ns);
  if (t <= cursor_ns_) return;
  // Needs the old cursor and frame length, so it runs before restart_frames(). A fraction of a
  // frame is cut off.
  hold_filters(static_cast<uint64_t>((t - cursor_ns_) / frame_ns_));
  // The output goes on from t with whole frames of the held levels.
  restart_frames(t);
}

void OutputRenderer::hold_filters(uint64_t frames) {
  // The low-pass has settled on a held level within a few hundred frames;
  // those run sample by sample, the DC blocker's long fade after them in
  // one step.
  constexpr uint64_t kSettleFrames = 1024;
  const double left = card_ * card_gain_.left;
  const double right = card_ * card_gain_.right;
  const uint64_t exact = std::min(frames, kSettleFrames);
  // The outputs are thrown away; what counts is the state the filters are left in.
  for (uint64_t i = 0; i < exact; ++i) {
    dc_left_.process((output_filter_ ? filter_left_.process(left) : left) + converter_);
    dc_right_.process((output_filter_ ? filter_right_.process(right) : right) + converter_);
  }
  if (frames == exact) return;
  if (output_filter_) {
    filter_left_.settle(left);
    filter_right_.settle(right);
  }
  dc_left_.hold(left + converter_, frames - exact);
  dc_right_.hold(right + converter_, frames - exact);
}

void OutputRenderer::run_to(double t_ns) {
  // A frame ending exactly at t_ns is completed here, and the next one starts empty.
  while (t_ns >= frame_end_ns_) {
    const double part = frame_end_ns_ - cursor_ns_;
    card_sum_ += card_ * part;
    converter_sum_ += converter_ * part;
    cursor_ns_ = frame_end_ns_;
    finish_frame();
  }
  const double part = t_ns - cursor_ns_;
  if (part > 0.0) {
    card_sum_ += card_ * part;
    converter_sum_ += converter_ * part;
    cursor_ns_ = t_ns;
  }
}

void OutputRenderer::finish_frame() {
  // With a 20000 ns frame, 16384 held for 5000 ns and then 0 averages to 4096.
  const double card = card_sum_ / frame_ns_;
  const double converter = converter_sum_ / frame_ns_;
  card_sum_ = converter_sum_ = 0.0;

  double left = card * card_gain_.left;
  double right = card * card_gain_.right;
  if (output_filter_) {
    left = filter_left_.process(left);
    right = filter_right_.process(right);
  }
  if (monitor_input_ && speaker_on_ && frame_start_ns_ >= monitor_from_ns_ &&
      frame_start_ns_ < monitor_until_ns_) {
    // Counts from machine time 0, not from the output's origin, as the input's frames do in
    // input_frame_at().
    const auto index = static_cast<uint64_t>(frame_start_ns_ * input_frames_per_ns_);
    const double x = monitor_input_->frame(index) * kInputScale;
    left += x * monitor_gain_.left;
    right += x * monitor_gain_.right;
  }
  // The converter joins after the card's gains and filter, so neither touches it.
  left = dc_left_.process(left + converter);
  right = dc_right_.process(right + converter);

  int16_t* frame = &buffer_[2 * buffered_frames_];
  // Clamped before rounding, so the result fits 16 bits: a loud sum flattens instead of wrapping
  // round.
  frame[0] = static_cast<int16_t>(std::lrint(std::clamp(left, -32768.0, 32767.0)));
  frame[1] = static_cast<int16_t>(std::lrint(std::clamp(right, -32768.0, 32767.0)));
  if (++buffered_frames_ == kBufferFrames) write_buffer();

  // The next frame; a new rate takes effect at this boundary.
  frame_start_ns_ = frame_end_ns_;
  // The origin moves to this boundary because frames of the old length cannot be counted in units
  // of the new one.
  if (next_frame_ns_ != frame_ns_) {
    frame_ns_ = next_frame_ns_;
    origin_ns_ = frame_start_ns_;
    frames_since_origin_ = 0;
  } else {
    ++frames_since_origin_;
  }
  frame_end_ns_ = origin_ns_ + static_cast<double>(frames_since_origin_ + 1) * frame_ns_;
}

void OutputRenderer::write_buffer() {
  if (out_ && buffered_frames_ > 0) out_->write(buffer_.data(), buffered_frames_);
  buffered_frames_ = 0;
}

void OutputRenderer::set_mix(const MixSettings& mix) {
  card_gain_ = {mix.voice.left * mix.master.left, mix.voice.right * mix.master.right};
  const StereoGain source = mix.source_gain();
  // The CD input has no signal behind it.
  const bool audible = mix.source != InputSource::kCd;
  monitor_gain_ = {audible ? source.left * mix.master.left : 0.0,
                   audible ? source.right * mix.master.right : 0.0};
  // Only a switch from out to in settles the filters; if they are already in, their running state
  // is kept. card_gain_ is set above, so they settle at the new gain.
  if (mix.output_filter && !output_filter_) {
    // Switched in under the level the card holds now.
    filter_left_.settle(card_ * card_gain_.left);
    filter_right_.settle(card_ * card_gain_.right);
  }
  output_filter_ = mix.output_filter;
}

void OutputRenderer::set_monitor(AudioInput* input, uint64_t from_ns, uint64_t until_ns) {
  monitor_input_ = input;
  monitor_from_ns_ = static_cast<double>(from_ns);
  monitor_until_ns_ = static_cast<double>(until_ns);
  input_frames_per_ns_ = input ? static_cast<double>(input->rate_hz()) / kNsPerSecond : 0.0;
}

}  // namespace machine
