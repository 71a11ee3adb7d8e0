/*
 * Connects the mixer and the DSP to one claimed range of ports, choosing between them by the
 * offset from the card's base. Sound leaves by two routes: mixer changes through a listener, DSP
 * output through the wiring object.
 */
#include "machine/sound_blaster/sound_blaster.h"

namespace machine {

SoundBlaster::SoundBlaster(PortBus& bus, uint16_t base, MachineAudio& audio)
    : SoundBlaster(bus, base, &audio) {}

SoundBlaster::SoundBlaster(PortBus& bus, uint16_t base) : SoundBlaster(bus, base, nullptr) {}

// Without an audio object the card makes its own, with a clock function that returns 0, so the
// rest of the code needs no null case. The port functions capture this, so the card must stay at
// one address while the claim lives.
SoundBlaster::SoundBlaster(PortBus& bus, uint16_t base, MachineAudio* audio)
    : own_audio_(audio ? nullptr : std::make_unique<MachineAudio>([] { return uint64_t{0}; })),
      base_(base),
      wiring_(audio ? *audio : *own_audio_),
      dsp_(wiring_),
      claim_(bus.claim(
          static_cast<uint16_t>(base + kFirstPort), kPortCount,
          [this](uint16_t port) { return read_port(port); },
          [this](uint16_t port, uint8_t value) { write_port(port, value); })) {
  MachineAudio& sound = audio ? *audio : *own_audio_;
  // Registering the listener also calls it, so the audio object receives the power-on mix here.
  mixer_.on_change([&sound](const MixSettings& mix) { sound.set_mix(mix); });
}

uint16_t SoundBlaster::base() const { return base_; }

uint8_t SoundBlaster::read_port(uint16_t port) {
  // With base 0x220, port 0x22A gives offset 0x0A, the read-data port.
  switch (static_cast<uint16_t>(port - base_)) {
    case kMixerIndex:
      return mixer_.read_index();
    case kMixerData:
      return mixer_.read_data();
    case kDspReadData:
      return dsp_.read_data();
    case kDspWrite:
      return dsp_.write_status();
    case kDspReadStatus:
      return dsp_.read_status();
    default:
      // The reset port and the gaps between the ports are write-only or unused.
      return 0xFF;
  }
}

void SoundBlaster::write_port(uint16_t port, uint8_t value) {
  switch (static_cast<uint16_t>(port - base_)) {
    case kMixerIndex:
      mixer_.write_index(value);
      break;
    case kMixerData:
      mixer_.write_data(value);
      break;
    case kDspReset:
      dsp_.write_reset(value);
      break;
    case kDspWrite:
      dsp_.write_command(value);
      break;
    default:
      break;
  }
}

}  // namespace machine
