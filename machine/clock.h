// Machine time as the devices read it: nanoseconds since power-on. In a
// machine it is the host's clock (the host is a Clock, machine/host.h), read
// with one virtual call at every timer latch and converter event; a device
// outside a machine (a test, a card on a bus of its own) reads any function.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace machine {

class Clock {
 public:
  virtual uint64_t now_ns() = 0;

 protected:
  ~Clock() = default;
};

// A clock that reads a function.
class FunctionClock final : public Clock {
 public:
  explicit FunctionClock(std::function<uint64_t()> now_ns) : now_ns_(std::move(now_ns)) {}
  uint64_t now_ns() override { return now_ns_(); }

 private:
  std::function<uint64_t()> now_ns_;
};

}  // namespace machine
