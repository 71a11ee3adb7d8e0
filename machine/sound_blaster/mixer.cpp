#include "machine/sound_blaster/mixer.h"

namespace machine {

Mixer::Mixer() { power_on(); }

void Mixer::power_on() {
  registers_.fill(0);
  for (uint8_t volume : {0x02, 0x32, 0x04, 0x2E, 0x08}) registers_[volume] = kMidLevel;
  registers_[0x0A] = kMicLevel;
  registers_[0x0C] = kInputSetting;
  registers_[0x0E] = kOutputSetting;
  index_ = 0;
}

void Mixer::write_data(uint8_t value) {
  if (index_ == kResetRegister) {
    power_on();
    return;
  }
  registers_[index_] = value;
}

}  // namespace machine
