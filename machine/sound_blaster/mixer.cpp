/*
 * Stores register bytes as written and works out the complete sound settings from them after each
 * change, handing the result to one listener. The only extra state that shapes the sound is which
 * master volume register was written last.
 */
#include "machine/sound_blaster/mixer.h"

#include <utility>

namespace machine {

namespace {
constexpr unsigned kTopLevel = 15;
constexpr unsigned kMicTopLevel = 7;

// The high nibble gives the first gain and the low nibble the second: 0xF0 is top level on one
// side and level 0 on the other.
StereoGain stereo_gain(uint8_t reg) {
  return {volume_gain(reg >> 4, kTopLevel), volume_gain(reg & 0x0F, kTopLevel)};
}
}  // namespace

Mixer::Mixer() { power_on(); }

void Mixer::power_on() {
  registers_.fill(0);
  for (uint8_t volume : {kMasterFull, kMaster, kMasterSlider, kVoice, kLine, kCd}) {
    registers_[volume] = kMidLevel;
  }
  registers_[kMicrophone] = kMicLevel;
  registers_[kInput] = kInputSetting;
  registers_[kOutput] = kOutputSetting;
  index_ = 0;
  master_register_ = kMaster;
  changed();
}

void Mixer::on_change(std::function<void(const MixSettings&)> listener) {
  listener_ = std::move(listener);
  // A new listener is called at once, so it starts from the current settings without waiting for a
  // write.
  changed();
}

void Mixer::write_data(uint8_t value) { set_reg(index_, value); }

void Mixer::set_reg(uint8_t index, uint8_t value) {
  // The value is not stored. The index returns to 0 as well, so another data write without a new
  // index resets the mixer again.
  if (index == kResetRegister) {
    power_on();
    return;
  }
  registers_[index] = value;
  if (index == kMasterFull || index == kMaster || index == kMasterSlider) master_register_ = index;
  changed();
}

void Mixer::changed() {
  if (listener_) listener_(settings());
}

MixSettings Mixer::settings() const {
  MixSettings mix;
  mix.master = stereo_gain(registers_[master_register_]);
  mix.voice = stereo_gain(registers_[kVoice]);
  mix.line = stereo_gain(registers_[kLine]);
  mix.cd = stereo_gain(registers_[kCd]);
  mix.microphone = volume_gain(registers_[kMicrophone] & 0x07, kMicTopLevel);
  // The filter bits switch filters off, so the power-on value 0x11, with bit 5 clear, leaves both
  // filters on.
  mix.output_filter = (registers_[kOutput] & 0x20) == 0;
  const uint8_t input = registers_[kInput];
  switch (input & 0x06) {
    case 0x02:
      mix.source = InputSource::kCd;
      break;
    case 0x06:
      mix.source = InputSource::kLine;
      break;
    default:
      mix.source = InputSource::kMicrophone;
      break;
  }
  mix.input_filter = (input & 0x20) == 0;
  mix.input_filter_high = (input & 0x08) != 0;
  return mix;
}

}  // namespace machine
