#include "machine/machine.h"

#include "machine/bios_data.h"
#include "machine/interrupt_mask.h"
#include "machine/keyboard.h"
#include "machine/mouse_driver.h"
#include "machine/audio/machine_audio.h"
#include "machine/pc.h"
#include "machine/port_converters.h"
#include "machine/port_log.h"
#include "machine/sound_blaster/sound_blaster.h"
#include "machine/timer.h"
#include "machine/vga/vga.h"

namespace machine {

// Every device with its port bindings. Members are built in this order and
// torn down in reverse, and each Claim gives its ports back to the bus.
struct Machine::Devices {
  Vga vga;
  Timer timer;
  InterruptMask interrupt_mask;
  Keyboard keyboard;
  BiosData bios_data;
  MouseDriver mouse;
  MachineAudio audio;  // before the devices that feed it
  std::unique_ptr<SoundBlaster> sound_blaster;
  PortBus::Claim timer_channel0;
  PortBus::Claim timer_command;
  PortBus::Claim interrupt_mask_port;
  std::unique_ptr<PortConverters> converters;  // after every other device has its ports
  std::unique_ptr<PortLog> port_log;  // ZIRPEN_PORT_LOG; last, so it leaves the bus first

  Devices(Machine& m, Host& host, PortBus& bus, const MachineConfig& config)
      : vga(bus),
        timer(host),
        mouse(config.has_mouse),
        audio(host) {
    if (config.sb_base) sound_blaster = std::make_unique<SoundBlaster>(bus, *config.sb_base, audio);

    // A timer read lets the host advance its clock first (headless) and
    // deliver input; writes only program the counter.
    timer_channel0 = bus.claim(
        Timer::kChannel0Port, 1, [&m](uint16_t) { return m.read_timer(); },
        [this](uint16_t, uint8_t value) { timer.write_channel0(value); });
    timer_command = bus.claim(Timer::kCommandPort, 1, nullptr,
                              [this](uint16_t, uint8_t value) { timer.write_command(value); });
    interrupt_mask_port = bus.claim(
        InterruptMask::kPort, 1, [this](uint16_t) { return interrupt_mask.value(); },
        [this](uint16_t, uint8_t value) { interrupt_mask.set(value); });
    converters = std::make_unique<PortConverters>(bus, audio, config);
    // The log follows the converters the machine really has: a refused
    // port has none behind it.
    MachineConfig logged = config;
    logged.da_port = converters->da_port();
    logged.ad_port = converters->ad_port();
    port_log = PortLog::open(logged, bus, host);
  }
};

Machine::Machine(Host& host, const MachineConfig& config)
    : host_(host),
      config_(config),
      devices_(std::make_unique<Devices>(*this, host, bus_, config_)) {}

Machine::~Machine() {
  // The program must not keep reaching a machine that is gone.
  if (pc::installed() == this) pc::install(nullptr);
}

Host& Machine::host() { return host_; }
Vga& Machine::vga() { return devices_->vga; }
Timer& Machine::timer() { return devices_->timer; }
InterruptMask& Machine::interrupt_mask() { return devices_->interrupt_mask; }
Keyboard& Machine::keyboard() { return devices_->keyboard; }
BiosData& Machine::bios_data() { return devices_->bios_data; }
MouseDriver& Machine::mouse() { return devices_->mouse; }
SoundBlaster* Machine::sound_blaster() { return devices_->sound_blaster.get(); }
PortConverters& Machine::converters() { return *devices_->converters; }
const MachineConfig& Machine::config() const { return config_; }

void Machine::port_access() {
  host_.advance(*this, kPortAccessNs);
  devices_->audio.tick(host_.now_ns());
  touch();
}

void Machine::video_access(uint64_t ns) {
  host_.advance_video(*this, ns);
  devices_->audio.tick(host_.now_ns());
  touch();
}

void Machine::input_poll(InputPoll kind) {
  host_.advance(*this, kInputPollNs);
  devices_->audio.tick(host_.now_ns());
  host_.input_poll(*this, kind);
}

uint8_t Machine::read_timer() {
  host_.input_poll(*this, InputPoll::kTimer);
  return devices_->timer.read_channel0();
}

// Every sample clock spins on the timer: a latch command and two reads of
// the count, two thirds of all port accesses while a sound plays. While the
// timer holds its ports they are answered here, in plain calls, rather than
// through the bus's handlers, which a port access reaches in a call through
// a pointer for whatever device it is; the bus still reports them to the
// log. Everything else goes through the bus.
uint8_t Machine::in(uint16_t port) {
  port_access();
  if (port == Timer::kChannel0Port && bus_.holds(devices_->timer_channel0, port)) {
    return bus_.report_read(port, read_timer());
  }
  return bus_.in(port);
}

void Machine::out(uint16_t port, uint8_t value) {
  port_access();
  if (port == Timer::kCommandPort && bus_.holds(devices_->timer_command, port)) {
    bus_.report_write(port, value);
    devices_->timer.write_command(value);
    return;
  }
  bus_.out(port, value);
}

void Machine::outw(uint16_t port, uint16_t value) {
  port_access();
  bus_.outw(port, value);
}

uint8_t Machine::video_read(uint16_t offset) {
  video_access(kVideoByteAccessNs);
  return devices_->vga.read(offset);
}

void Machine::video_write(uint16_t offset, uint8_t value) {
  video_access(kVideoByteAccessNs);
  devices_->vga.write(offset, value);
}

void Machine::video_write32(uint16_t offset, uint32_t value) {
  video_access(kVideoDwordAccessNs);
  for (uint16_t k = 0; k < 4; ++k) {
    devices_->vga.write(static_cast<uint16_t>(offset + k), static_cast<uint8_t>(value >> (8 * k)));
  }
}

void Machine::attach_audio(AudioOutput* out, AudioInput* in) { devices_->audio.attach(out, in); }
void Machine::skip_audio_to(uint64_t now_ns) { devices_->audio.skip_to(now_ns); }
void Machine::flush_audio() { devices_->audio.flush(); }

void Machine::touch() {
  if (++touches_ >= kTouchesPerTurn) {
    touches_ = 0;
    host_.touched(*this);
  }
}

}  // namespace machine
