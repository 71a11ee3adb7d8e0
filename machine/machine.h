// The emulated PC: one object that owns every device and the port bus, and
// the host it runs in. The program reaches it only through pc.h; hosts use
// the accessors below to deliver input and scan out the screen.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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
class PortConverters;
class AudioOutput;
class AudioInput;

struct MachineConfig {
  bool has_mouse = true;                  // ZIRPEN_MOUSE=none clears it
  bool has_vga = true;                    // ZIRPEN_VGA=none clears it
  std::optional<uint16_t> sb_base = 0x220;  // ZIRPEN_SB: 0x210..0x260, or none
  std::optional<uint16_t> da_port = 0x300;  // ZIRPEN_DA_PORT: D/A converter's port, or none
  std::optional<uint16_t> ad_port = 0x300;  // ZIRPEN_AD_PORT: A/D converter's port, or none
  std::string port_log_path;                // ZIRPEN_PORT_LOG: port log file, empty: none

  // Reads ZIRPEN_MOUSE, ZIRPEN_VGA, ZIRPEN_SB, ZIRPEN_DA_PORT, ZIRPEN_AD_PORT
  // and ZIRPEN_PORT_LOG from the environment.
  static MachineConfig from_environment();
};

class Machine {
 public:
  Machine(Host& host, const MachineConfig& config);
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  Host& host();
  PortBus& bus() { return bus_; }
  Vga& vga();
  Timer& timer();
  InterruptMask& interrupt_mask();
  Keyboard& keyboard();
  BiosData& bios_data();
  MouseDriver& mouse();
  SoundBlaster* sound_blaster();  // null without a card
  PortConverters& converters();
  const MachineConfig& config() const;

  // Every kTouchesPerTurn port and video memory accesses the host gets a
  // turn (Host::touched), so the accesses stay cheap.
  static constexpr uint32_t kTouchesPerTurn = 64;
  // The program accesses a port: charges its machine time, then touches.
  void port_access();
  // The program accesses video memory: charges ns of machine time
  // (kVideoByteAccessNs or kVideoDwordAccessNs) through the host's
  // advance_video(), then touches.
  void video_access(uint64_t ns);
  // The program asks for input: charges the poll's machine time, then lets
  // the host deliver what is pending.
  void input_poll(InputPoll kind);

  // The program's port and video memory accesses (pc.h): each charges its
  // machine time and touches as above, then reaches the bus or the VGA. A
  // 16-bit output costs what a byte costs; a 32-bit store to video memory
  // reaches the 16-bit card as two cycles.
  uint8_t in(uint16_t port);
  void out(uint16_t port, uint8_t value);
  void outw(uint16_t port, uint16_t value);
  uint8_t video_read(uint16_t offset);
  void video_write(uint16_t offset, uint8_t value);
  void video_write32(uint16_t offset, uint32_t value);

  // Sound. A host hands over where the output goes and where the input
  // comes from (either may be null); the machine renders the output as
  // machine time passes, from the machine time of this call on.
  void attach_audio(AudioOutput* out, AudioInput* in);
  // The host moved machine time on to now_ns while the program was idle
  // (a window catching up with the wall clock): that span is not rendered.
  void skip_audio_to(uint64_t now_ns);
  // Renders the output up to now, so that it is complete when a host ends.
  void flush_audio();

 private:
  struct Devices;
  Host& host_;
  MachineConfig config_;
  PortBus bus_;
  // The program touched the machine (a port or video memory): counts
  // towards the host's next turn.
  void touch();
  // A read of the timer's count: the host's input turn, then the count.
  uint8_t read_timer();

  std::unique_ptr<Devices> devices_;
  uint32_t touches_ = 0;
};

}  // namespace machine
