// The plain 8-bit converters beside the card, each on one I/O port: a D/A
// converter (every byte written to its port becomes the output level at
// once, heard at unity, with no filter and no speaker switch) and an A/D
// converter (every read of its port returns the input's current sample at
// once, at unity, unfiltered). They are not behind the card's mixer, so they
// work with no card at all. On one shared port (the default, 0x300) writes
// go to the D/A converter and reads come from the A/D converter.
//
// A converter never takes a port of another device: not the 16 ports of the
// card at its base, not the timer (0x40-0x43), the interrupt mask (0x21) or
// the VGA (0x3C0-0x3DF), nor any port already claimed. A refused converter is
// left out, and standard error says so in one line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "machine/audio/machine_audio.h"
#include "machine/port_bus.h"

namespace machine {

struct MachineConfig;

class PortConverters {
 public:
  // Claims the configured ports on bus that no other device owns.
  PortConverters(PortBus& bus, MachineAudio& audio, const MachineConfig& config);
  PortConverters(const PortConverters&) = delete;
  PortConverters& operator=(const PortConverters&) = delete;

  // The ports the converters sit on; none when absent or refused.
  std::optional<uint16_t> da_port() const { return da_port_; }
  std::optional<uint16_t> ad_port() const { return ad_port_; }

  // The device port belongs to, as said in a refusal ("the sound card"), or
  // empty when the port is free for a converter.
  static std::string owner_of(uint16_t port, const MachineConfig& config, const PortBus& bus);

 private:
  std::optional<uint16_t> da_port_;
  std::optional<uint16_t> ad_port_;
  PortBus::Claim da_claim_;
  PortBus::Claim ad_claim_;
};

}  // namespace machine
