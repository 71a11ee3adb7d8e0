/*
 * Hands out port ranges and takes them back. claim() stores a handler pair in a slot and points
 * the ports at it; the returned Claim carries the slot number and releases it on destruction.
 * Released slots are reused before the table grows. Claims keep a plain pointer to the bus, so it
 * must outlive them and stay in place.
 */
#include "machine/port_bus.h"

#include <utility>

namespace machine {

PortBus::PortBus() : handlers_(1), owner_(0x10000, 0) {}

PortBus::Claim PortBus::claim(uint16_t first, uint16_t count, ReadFn read, WriteFn write) {
  uint16_t slot;
  if (!free_slots_.empty()) {
    slot = free_slots_.back();
    free_slots_.pop_back();
    handlers_[slot] = Handler{std::move(read), std::move(write)};
  } else {
    slot = static_cast<uint16_t>(handlers_.size());
    handlers_.push_back(Handler{std::move(read), std::move(write)});
  }
  // Counting in 32 bits keeps the end from wrapping: first 0xFFF0 with count 0x20 stops after port
  // 0xFFFF.
  for (uint32_t p = first; p < uint32_t{first} + count && p < owner_.size(); ++p) {
    owner_[p] = slot;
  }
  return Claim(this, first, count, slot);
}

// A claim gives back only the ports that are still its own: where a later
// claim took some of them over, they stay with that one.
void PortBus::release(uint16_t first, uint16_t count, uint16_t slot) {
  for (uint32_t p = first; p < uint32_t{first} + count && p < owner_.size(); ++p) {
    if (owner_[p] == slot) owner_[p] = 0;
  }
  handlers_[slot] = Handler{};
  free_slots_.push_back(slot);
}

PortBus::Claim::Claim(PortBus* bus, uint16_t first, uint16_t count, uint16_t slot)
    : bus_(bus), first_(first), count_(count), slot_(slot) {}

PortBus::Claim::Claim(Claim&& other) noexcept
    : bus_(std::exchange(other.bus_, nullptr)),
      first_(other.first_),
      count_(other.count_),
      slot_(other.slot_) {}

PortBus::Claim& PortBus::Claim::operator=(Claim&& other) noexcept {
  if (this != &other) {
    // The old ports go back first, while the members still describe them.
    release();
    bus_ = std::exchange(other.bus_, nullptr);
    first_ = other.first_;
    count_ = other.count_;
    slot_ = other.slot_;
  }
  return *this;
}

PortBus::Claim::~Claim() { release(); }

void PortBus::Claim::release() {
  // bus_ is null in a default-made, moved-from or already released claim.
  if (bus_) bus_->release(first_, count_, slot_);
  bus_ = nullptr;
}

}  // namespace machine
