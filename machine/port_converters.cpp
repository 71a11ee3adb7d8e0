/*
 * Settles during construction which configured converter ports may be used, then claims those on
 * the bus and ties them to the audio object. Both ports are checked before either is claimed, so a
 * port shared by the two converters does not look taken by the first.
 */
#include "machine/port_converters.h"

#include <cstdio>

#include "machine/interrupt_mask.h"
#include "machine/machine.h"
#include "machine/sound_blaster/sound_blaster.h"
#include "machine/timer.h"

namespace machine {

namespace {
constexpr uint16_t kFirstVgaPort = 0x3C0;
constexpr uint16_t kLastVgaPort = 0x3DF;

// The port if it is free, after saying on standard error why it is not.
std::optional<uint16_t> usable(std::optional<uint16_t> port, const char* converter,
                               const MachineConfig& config, const PortBus& bus) {
  if (!port) return std::nullopt;
  const std::string owner = PortConverters::owner_of(*port, config, bus);
  if (owner.empty()) return port;
  std::fprintf(stderr, "zirpen: port 0x%x belongs to %s: no %s converter\n", unsigned{*port},
               owner.c_str(), converter);
  return std::nullopt;
}
}  // namespace

// The fixed ranges are tested before the bus, so a known device keeps its ports and its name in
// the message even if it has not claimed them yet. With a card at 0x220, port 0x22F is refused and
// 0x230 goes on to the other tests.
std::string PortConverters::owner_of(uint16_t port, const MachineConfig& config,
                                     const PortBus& bus) {
  if (config.sb_base && port >= *config.sb_base &&
      port < *config.sb_base + SoundBlaster::kDecodedPorts) {
    return "the sound card";
  }
  if (port >= Timer::kChannel0Port && port <= Timer::kCommandPort) return "the interval timer";
  if (port == InterruptMask::kPort) return "the interrupt controller";
  if (port >= kFirstVgaPort && port <= kLastVgaPort) return "the VGA";
  if (bus.claimed(port)) return "another device";
  return {};
}

PortConverters::PortConverters(PortBus& bus, MachineAudio& audio, const MachineConfig& config)
    : da_port_(usable(config.da_port, "D/A", config, bus)),
      ad_port_(usable(config.ad_port, "A/D", config, bus)) {
  // Both functions hold a reference to audio, which must therefore outlive the claims.
  PortBus::ReadFn read_ad = [&audio](uint16_t) { return audio.converter_input(); };
  PortBus::WriteFn write_da = [&audio](uint16_t, uint8_t value) { audio.converter_level(value); };
  // A shared port needs one claim with both functions: a second claim would take the port over
  // from the first, and writes would no longer reach the D/A converter.
  if (da_port_ && ad_port_ && *da_port_ == *ad_port_) {
    da_claim_ = bus.claim(*da_port_, 1, read_ad, write_da);
    return;
  }
  if (da_port_) da_claim_ = bus.claim(*da_port_, 1, nullptr, write_da);
  if (ad_port_) ad_claim_ = bus.claim(*ad_port_, 1, read_ad, nullptr);
}

}  // namespace machine
