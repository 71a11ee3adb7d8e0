// The emulated Sound Blaster Pro card: DSP reset, read and write ports and the
// mixer's index/data ports, claimed at one base port (0x210 to 0x260).
#pragma once

#include <cstdint>

#include "machine/port_bus.h"
#include "machine/sound_blaster/dsp.h"
#include "machine/sound_blaster/mixer.h"

namespace machine {

class SoundBlaster {
 public:
  // Port offsets from the base.
  static constexpr uint16_t kMixerIndex = 0x04;
  static constexpr uint16_t kMixerData = 0x05;
  static constexpr uint16_t kDspReset = 0x06;
  static constexpr uint16_t kDspReadData = 0x0A;
  static constexpr uint16_t kDspWrite = 0x0C;  // write: command/data; read: write status
  static constexpr uint16_t kDspReadStatus = 0x0E;
  static constexpr uint16_t kFirstPort = kMixerIndex;
  static constexpr uint16_t kPortCount = kDspReadStatus - kMixerIndex + 1;

  // Claims base + 0x04 .. base + 0x0E on the bus.
  SoundBlaster(PortBus& bus, uint16_t base);
  SoundBlaster(const SoundBlaster&) = delete;
  SoundBlaster& operator=(const SoundBlaster&) = delete;

  uint16_t base() const;
  Dsp& dsp() { return dsp_; }
  const Dsp& dsp() const { return dsp_; }
  Mixer& mixer() { return mixer_; }
  const Mixer& mixer() const { return mixer_; }

 private:
  uint8_t read_port(uint16_t port);
  void write_port(uint16_t port, uint8_t value);

  uint16_t base_;
  Dsp dsp_;
  Mixer mixer_;
  PortBus::Claim claim_;  // last member: released before the DSP and mixer it reaches
};

}  // namespace machine
