// The I/O port bus of the emulated PC. Devices claim the ports they own here,
// in one place each; unclaimed ports read 0xFF and ignore writes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace machine {

// What the bus reports every access to, when one is attached: the port log.
// The bus knows it only by this face, so the devices that claim ports from
// the bus need nothing else of the machine.
class PortWatcher {
 public:
  virtual void read(uint16_t port, uint8_t value) = 0;
  virtual void write(uint16_t port, uint8_t value) = 0;

 protected:
  ~PortWatcher() = default;
};

class PortBus {
 public:
  using ReadFn = std::function<uint8_t(uint16_t port)>;
  using WriteFn = std::function<void(uint16_t port, uint8_t value)>;

  // Releases the claimed ports when destroyed, so a device that goes away
  // leaves the bus as it found it.
  class Claim {
   public:
    Claim() = default;
    Claim(PortBus* bus, uint16_t first, uint16_t count, uint16_t slot);
    Claim(Claim&& other) noexcept;
    Claim& operator=(Claim&& other) noexcept;
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;
    ~Claim();

   private:
    friend class PortBus;
    void release();
    PortBus* bus_ = nullptr;
    uint16_t first_ = 0;
    uint16_t count_ = 0;
    uint16_t slot_ = 0;
  };

  PortBus();

  // Claims ports first .. first + count - 1. A null read function reads 0xFF,
  // a null write function ignores writes.
  [[nodiscard]] Claim claim(uint16_t first, uint16_t count, ReadFn read, WriteFn write);

  // Whether a device has claimed port.
  bool claimed(uint16_t port) const {
    const Handler& h = handlers_[owner_[port]];
    return h.read || h.write;
  }

  // Whether claim still holds port: no later claim took it over.
  bool holds(const Claim& claim, uint16_t port) const {
    return claim.bus_ == this && owner_[port] == claim.slot_;
  }

  // The program's accesses, answered by the claim that holds the port; kept
  // in the header, as every access comes through here.
  uint8_t in(uint16_t port) {
    const Handler& h = handlers_[owner_[port]];
    const uint8_t value = h.read ? h.read(port) : 0xFF;
    if (log_) log_->read(port, value);
    return value;
  }
  void out(uint16_t port, uint8_t value) {
    if (log_) log_->write(port, value);
    const Handler& h = handlers_[owner_[port]];
    if (h.write) h.write(port, value);
  }
  // A 16-bit output: the low byte goes to port, the high byte to port + 1.
  void outw(uint16_t port, uint16_t value) {
    out(port, static_cast<uint8_t>(value & 0xFF));
    out(static_cast<uint16_t>(port + 1), static_cast<uint8_t>(value >> 8));
  }

  // Every access from now on is also reported to log (null: none). The log
  // attaches and detaches itself.
  void attach_log(PortWatcher* log) { log_ = log; }
  // An access that the holder of the port answered without its handlers
  // (the machine's timer, Machine::in): reported as in() and out() report,
  // a read after it is answered, a write before it takes effect.
  uint8_t report_read(uint16_t port, uint8_t value) {
    if (log_) log_->read(port, value);
    return value;
  }
  void report_write(uint16_t port, uint8_t value) {
    if (log_) log_->write(port, value);
  }

 private:
  struct Handler {
    ReadFn read;
    WriteFn write;
  };
  void release(uint16_t first, uint16_t count, uint16_t slot);
  // One handler pair per claim, in a slot of its own; slot 0 is the empty
  // pair of unclaimed ports. owner_ gives each of the 65536 ports its slot:
  // a table of 128 KB that starts zeroed, where one of handler pairs per
  // port would be 4 MB to build for every machine.
  std::vector<Handler> handlers_;
  std::vector<uint16_t> free_slots_;
  std::vector<uint16_t> owner_;
  PortWatcher* log_ = nullptr;
};

}  // namespace machine
