#include "machine/sound_blaster/dsp.h"

namespace machine {

Dsp::Dsp() { power_on(); }

void Dsp::power_on() { state_ = State{}; }

void Dsp::write_reset(uint8_t value) {
  const bool line = (value & 0x01) != 0;
  if (state_.reset_line && !line) {
    // Falling edge: the DSP has restarted; it drops any half-received
    // command, mutes the speaker and announces itself with 0xAA.
    const uint64_t out = state_.output_count;
    const uint64_t in = state_.input_count;
    state_ = State{};
    state_.output_count = out;
    state_.input_count = in;
    state_.read_data = kResetAnswer;
    state_.data_waiting = true;
  }
  state_.reset_line = line;
}

uint8_t Dsp::read_data() {
  state_.data_waiting = false;
  return state_.read_data;
}

uint8_t Dsp::read_status() const { return state_.data_waiting ? 0xFF : 0x7F; }

uint8_t Dsp::write_status() const { return 0x7F; }

void Dsp::write_command(uint8_t value) {
  // While the reset line is held the DSP listens to nothing.
  if (state_.reset_line) return;
  if (state_.expect_output_byte) {
    state_.expect_output_byte = false;
    state_.last_output = value;
    ++state_.output_count;
    return;
  }
  state_.last_command = value;
  switch (value) {
    case kDirectOutput:
      state_.expect_output_byte = true;
      break;
    case kDirectInput:
      state_.read_data = input_sample_;
      state_.data_waiting = true;
      ++state_.input_count;
      break;
    case kSpeakerOn:
      state_.speaker_on = true;
      break;
    case kSpeakerOff:
      state_.speaker_on = false;
      break;
    default:
      // Commands the editor never sends are taken and ignored.
      break;
  }
}

void Dsp::set_input_sample(uint8_t sample) { input_sample_ = sample; }

}  // namespace machine
