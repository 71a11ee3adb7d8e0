#include "machine/port_bus.h"

#include <utility>

namespace machine {

PortBus::PortBus() : handlers_(0x10000) {}

PortBus::Claim PortBus::claim(uint16_t first, uint16_t count, ReadFn read, WriteFn write) {
  for (uint32_t p = first; p < uint32_t{first} + count && p < handlers_.size(); ++p) {
    handlers_[p] = Handler{read, write};
  }
  return Claim(this, first, count);
}

uint8_t PortBus::in(uint16_t port) {
  const Handler& h = handlers_[port];
  const uint8_t value = h.read ? h.read(port) : 0xFF;
  if (log_) log_->read(port, value);
  return value;
}

void PortBus::out(uint16_t port, uint8_t value) {
  if (log_) log_->write(port, value);
  const Handler& h = handlers_[port];
  if (h.write) h.write(port, value);
}

void PortBus::outw(uint16_t port, uint16_t value) {
  out(port, static_cast<uint8_t>(value & 0xFF));
  out(static_cast<uint16_t>(port + 1), static_cast<uint8_t>(value >> 8));
}

void PortBus::release(uint16_t first, uint16_t count) {
  for (uint32_t p = first; p < uint32_t{first} + count && p < handlers_.size(); ++p) {
    handlers_[p] = Handler{};
  }
}

PortBus::Claim::Claim(PortBus* bus, uint16_t first, uint16_t count)
    : bus_(bus), first_(first), count_(count) {}

PortBus::Claim::Claim(Claim&& other) noexcept
    : bus_(std::exchange(other.bus_, nullptr)), first_(other.first_), count_(other.count_) {}

PortBus::Claim& PortBus::Claim::operator=(Claim&& other) noexcept {
  if (this != &other) {
    release();
    bus_ = std::exchange(other.bus_, nullptr);
    first_ = other.first_;
    count_ = other.count_;
  }
  return *this;
}

PortBus::Claim::~Claim() { release(); }

void PortBus::Claim::release() {
  if (bus_) bus_->release(first_, count_);
  bus_ = nullptr;
}

}  // namespace machine
