// What the machine benchmarks run a machine with: a host whose clock moves
// only by what the program spends (as headless), and a sound output that
// keeps only a sum of the frames, so the rendering is not optimised away.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "machine/audio/audio_io.h"
#include "machine/host.h"

namespace bench {

class DiscardingOutput : public machine::AudioOutput {
 public:
  uint32_t rate_hz() const override { return 48000; }
  void write(const int16_t* interleaved, size_t frames) override {
    for (size_t i = 0; i < 2 * frames; i += 97) sum += interleaved[i];
  }
  int64_t sum = 0;
};

// No input ever comes; a benchmark never waits for a key or exits.
class ChargingHost : public machine::Host {
 public:
  uint64_t now_ns() override { return now; }
  void advance(machine::Machine&, uint64_t ns) override { now += ns; }
  void input_poll(machine::Machine&, machine::InputPoll) override {}
  void wait_for_key(machine::Machine&) override { std::abort(); }
  void console_out(std::string_view) override {}
  [[noreturn]] void exit_process(int) override { std::abort(); }
  uint64_t now = 0;
};

}  // namespace bench
