// The emulated Sound Blaster Pro card: DSP reset, read and write ports and the
// mixer's index/data ports, claimed at one base port (0x210 to 0x260). The
// DSP's converter and the mixer's settings reach the machine's sound
// (MachineAudio), which also supplies the clock and the input.
#pragma once

#include <cstdint>
#include <memory>

#include "machine/audio/machine_audio.h"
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
  // The card decodes 16 ports from its base; the ones not listed are unused.
  static constexpr uint16_t kDecodedPorts = 0x10;

  // Claims base + 0x04 .. base + 0x0E on the bus; its sound goes to audio.
  SoundBlaster(PortBus& bus, uint16_t base, MachineAudio& audio);
  // A card on a bus of its own, outside a machine: its sound goes nowhere
  // and no machine time passes for it.
  SoundBlaster(PortBus& bus, uint16_t base);
  SoundBlaster(const SoundBlaster&) = delete;
  SoundBlaster& operator=(const SoundBlaster&) = delete;

  uint16_t base() const;
  Dsp& dsp() { return dsp_; }
  const Dsp& dsp() const { return dsp_; }
  Mixer& mixer() { return mixer_; }
  const Mixer& mixer() const { return mixer_; }

 private:
  // The DSP's converters wired to the machine's sound.
  class Wiring final : public DspWiring {
   public:
    explicit Wiring(MachineAudio& audio) : audio_(audio) {}
    uint64_t now_ns() override { return audio_.now_ns(); }
    void output_level(uint8_t level) override { audio_.card_level(level); }
    void speaker(bool on) override { audio_.card_speaker(on); }
    uint8_t input_sample() override { return audio_.card_input(); }

   private:
    MachineAudio& audio_;
  };

  SoundBlaster(PortBus& bus, uint16_t base, MachineAudio* audio);
  uint8_t read_port(uint16_t port);
  void write_port(uint16_t port, uint8_t value);

  std::unique_ptr<MachineAudio> own_audio_;  // only for a card outside a machine
  uint16_t base_;
  Wiring wiring_;
  Dsp dsp_;
  Mixer mixer_;
  PortBus::Claim claim_;  // last member: released before the DSP and mixer it reaches
};

}  // namespace machine
