// The emulated PC: one object that owns every device and the port bus, and
// the host it runs in. The program reaches it only through pc.h; hosts use
// the accessors below to deliver input and scan out the screen.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "machine/host.h"
#include "machine/port_bus.h"

namespace machine {

class Vga;
class Timer;
class InterruptMask;
class Keyboard;
class BiosData;
class MouseDriver;
class SoundBlaster;

struct MachineConfig {
  bool has_mouse = true;                  // ZIRPEN_MOUSE=none clears it
  bool has_vga = true;                    // ZIRPEN_VGA=none clears it
  std::optional<uint16_t> sb_base = 0x220;  // ZIRPEN_SB: 0x210..0x260, or none

  // Reads ZIRPEN_MOUSE, ZIRPEN_VGA and ZIRPEN_SB from the environment.
  static MachineConfig from_environment();
};

class Machine {
 public:
  Machine(Host& host, const MachineConfig& config);
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  Host& host();
  PortBus& bus();
  Vga& vga();
  Timer& timer();
  InterruptMask& interrupt_mask();
  Keyboard& keyboard();
  BiosData& bios_data();
  MouseDriver& mouse();
  SoundBlaster* sound_blaster();  // null without a card
  const MachineConfig& config() const;

  // The program touched the machine (a port or video memory): gives the
  // host its turn every kTouchesPerTurn touches, so it stays cheap.
  static constexpr uint32_t kTouchesPerTurn = 64;
  void touch();

 private:
  struct Devices;
  Host& host_;
  MachineConfig config_;
  PortBus bus_;
  std::unique_ptr<Devices> devices_;
  uint32_t touches_ = 0;
};

}  // namespace machine
