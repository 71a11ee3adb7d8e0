#include "machine/sound_blaster/dsp.h"

namespace machine {

namespace {
// MIDI UART modes: from one of these commands on, every byte written is MIDI
// data, until the next reset.
constexpr uint8_t kFirstMidiUart = 0x34;
constexpr uint8_t kLastMidiUart = 0x37;
}  // namespace

uint8_t Dsp::data_bytes_of(uint8_t command) {
  switch (command) {
    case 0x10:  // direct output: the sample
    case 0x38:  // MIDI write: the byte
    case 0x40:  // time constant
    case 0xE0:  // identification: the byte to invert
    case 0xE2:  // DMA identification
    case 0xE4:  // write test register
      return 1;
    case 0x14:  // 8-bit DMA output: length low, high
    case 0x16:  // 2-bit ADPCM DMA output
    case 0x17:  // the same with reference byte
    case 0x24:  // 8-bit DMA input
    case 0x41:  // output sample rate: high, low
    case 0x42:  // input sample rate
    case 0x48:  // DMA block size
    case 0x74:  // 4-bit ADPCM DMA output
    case 0x75:  // the same with reference byte
    case 0x76:  // 2.6-bit ADPCM DMA output
    case 0x77:  // the same with reference byte
    case 0x80:  // silence of a given length
      return 2;
    default:
      // 0xB0-0xCF: generic 16-bit and 8-bit DMA: mode, length low, high.
      if (command >= 0xB0 && command <= 0xCF) return 3;
      return 0;
  }
}

Dsp::Dsp(DspWiring& wiring) : wiring_(wiring) { power_on(); }

void Dsp::power_on() { state_ = State{}; }

void Dsp::write_reset(uint8_t value) {
  const bool line = (value & 0x01) != 0;
  if (state_.reset_line && !line) {
    // Falling edge: the DSP has restarted; it drops any half-received
    // command and any conversion, puts its converter at rest, mutes the
    // speaker and announces itself with 0xAA.
    State fresh;
    fresh.output_count = state_.output_count;
    fresh.input_count = state_.input_count;
    fresh.last_output = state_.last_output;
    fresh.speaker_on = state_.speaker_on;
    state_ = fresh;
    set_level(kSilence);
    set_speaker(false);
    state_.read_data = kResetAnswer;
    state_.data_waiting = true;
  }
  state_.reset_line = line;
}

void Dsp::settle(uint64_t now_ns) {
  if (state_.input_pending && now_ns >= state_.input_ready_ns) {
    state_.input_pending = false;
    state_.read_data = state_.input_sample;
    state_.data_waiting = true;
  }
}

uint8_t Dsp::read_data() {
  settle(wiring_.now_ns());
  state_.data_waiting = false;
  return state_.read_data;
}

uint8_t Dsp::read_status() {
  settle(wiring_.now_ns());
  return state_.data_waiting ? 0xFF : 0x7F;
}

uint8_t Dsp::write_status() { return wiring_.now_ns() < state_.write_busy_until_ns ? 0xFF : 0x7F; }

void Dsp::write_command(uint8_t value) {
  const uint64_t now = wiring_.now_ns();
  state_.write_busy_until_ns = now + kWriteBusyNs;
  // While the reset line is held the DSP listens to nothing.
  if (state_.reset_line || state_.midi_uart) return;
  settle(now);
  if (state_.data_bytes_due > 0) {
    take_data(value);
    return;
  }
  state_.command = value;
  state_.data_bytes_due = data_bytes_of(value);
  if (state_.data_bytes_due == 0) execute(value, now);
}

void Dsp::execute(uint8_t command, uint64_t now_ns) {
  switch (command) {
    case kDirectInput:
      // A second direct input before the first is offered replaces it.
      state_.input_sample = wiring_.input_sample();
      state_.input_pending = true;
      state_.input_ready_ns = now_ns + kInputConversionNs;
      ++state_.input_count;
      break;
    case kSpeakerOn:
      set_speaker(true);
      break;
    case kSpeakerOff:
      set_speaker(false);
      break;
    default:
      if (command >= kFirstMidiUart && command <= kLastMidiUart) state_.midi_uart = true;
      // Every other command is taken and ignored.
      break;
  }
}

void Dsp::take_data(uint8_t data) {
  --state_.data_bytes_due;
  if (state_.command == kDirectOutput) {
    set_level(data);
    ++state_.output_count;
  }
  // The data of other commands is taken and ignored.
}

void Dsp::set_level(uint8_t level) {
  if (state_.last_output == level) return;
  state_.last_output = level;
  wiring_.output_level(level);
}

void Dsp::set_speaker(bool on) {
  if (state_.speaker_on == on) return;
  state_.speaker_on = on;
  wiring_.speaker(on);
}

}  // namespace machine
