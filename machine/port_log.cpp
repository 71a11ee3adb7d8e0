/*
 * Builds a table of the ports and directions worth recording, then attaches itself to the bus,
 * which passes in every access. Selected accesses become text lines stamped with the machine's
 * time. The bus holds a plain pointer to the log, so the destructor detaches before it closes the
 * file.
 */
#include "machine/port_log.h"

#include <cstdio>

#include "machine/interrupt_mask.h"
#include "machine/machine.h"
#include "machine/port_bus.h"
#include "machine/sound_blaster/sound_blaster.h"
#include "machine/timer.h"

namespace machine {

namespace {
// Large enough that a busy transfer seldom waits for the file.
constexpr size_t kBufferBytes = 1 << 20;

// A control word that latches a counter (access bits 00, not the read-back
// command): the first step of every timer read, not a programming.
bool is_counter_latch(uint8_t command) {
  // For example 0x80 latches counter 2 and is left out, while 0x36 has access bits set and 0xC2 is
  // a read-back command, so both are logged.
  return (command & 0x30) == 0 && (command & 0xC0) != 0xC0;
}

}  // namespace

std::unique_ptr<PortLog> PortLog::open(const MachineConfig& config, PortBus& bus, Host& host) {
  if (config.port_log_path.empty()) return nullptr;
  std::FILE* file = std::fopen(config.port_log_path.c_str(), "w");
  if (!file) {
    std::fprintf(stderr, "zirpen: cannot write port log %s\n", config.port_log_path.c_str());
    return nullptr;
  }
  return std::make_unique<PortLog>(file, config, bus, host);
}

PortLog::PortLog(std::FILE* file, const MachineConfig& config, PortBus& bus, Host& host)
    : file_(file), bus_(bus), host_(host) {
  // The buffer must be set before anything is written to the stream; the null pointer leaves its
  // allocation to the library.
  std::setvbuf(file_, nullptr, _IOFBF, kBufferBytes);
  if (config.sb_base) {
    for (uint16_t offset = SoundBlaster::kFirstPort;
         offset < SoundBlaster::kFirstPort + SoundBlaster::kPortCount; ++offset) {
      select(static_cast<uint16_t>(*config.sb_base + offset), kWrites);
    }
    // Selecting adds to the flags already there, so this port, inside the range above, is logged
    // in both directions.
    select(static_cast<uint16_t>(*config.sb_base + SoundBlaster::kDspReadData), kReads);
  }
  if (config.da_port) select(*config.da_port, kWrites);
  if (config.ad_port) select(*config.ad_port, kReads);
  for (uint16_t port = Timer::kChannel0Port; port <= Timer::kCommandPort; ++port) {
    select(port, kWrites);
  }
  select(InterruptMask::kPort, kWrites);
  // Attached last, when the file and the table are ready for the first access.
  bus_.attach_log(this);
}

PortLog::~PortLog() {
  bus_.attach_log(nullptr);
  std::fclose(file_);
}

void PortLog::logged_write(uint16_t port, uint8_t value) {
  // The test applies to the command port alone: a byte such as 0x00 sent to a counter's own port
  // is part of its count and must be logged.
  if (port == Timer::kCommandPort && is_counter_latch(value)) return;
  write_line('w', port, value);
}

void PortLog::write_line(char direction, uint16_t port, uint8_t value) {
  std::fprintf(file_, "%llu %c 0x%x 0x%x\n",
               static_cast<unsigned long long>(Timer::ticks_at(host_.now_ns())), direction,
               static_cast<unsigned>(port), static_cast<unsigned>(value));
}

}  // namespace machine
