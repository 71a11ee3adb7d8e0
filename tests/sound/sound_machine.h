// A machine for the sound driver tests, installed as the program's PC for the
// life of the fixture: a clock that moves by what the program spends, no
// input, console text collected, and an exit turned into an exception so a
// test can see it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "machine/host.h"
#include "machine/machine.h"
#include "machine/pc.h"
#include "machine/sound_blaster/sound_blaster.h"

namespace sound_test {

struct ExitCalled : std::runtime_error {
  explicit ExitCalled(int c) : std::runtime_error("exit"), code(c) {}
  int code;
};

class QuietHost : public machine::Host {
 public:
  // Machine time is what the program spends, as headless.
  uint64_t now_ns() override { return clock_ns; }
  void advance(machine::Machine&, uint64_t ns) override { clock_ns += ns; }
  void input_poll(machine::Machine&, machine::InputPoll) override {}
  void wait_for_key(machine::Machine&) override { throw ExitCalled(-1); }
  void console_out(std::string_view utf8) override { console.append(utf8); }
  [[noreturn]] void exit_process(int code) override { throw ExitCalled(code); }
  std::string console;
  uint64_t clock_ns = 0;
};

class SoundMachine {
 public:
  explicit SoundMachine(std::optional<uint16_t> sb_base) {
    machine::MachineConfig config;
    config.sb_base = sb_base;
    machine_ = std::make_unique<machine::Machine>(host_, config);
    pc::install(machine_.get());
  }
  ~SoundMachine() { pc::install(nullptr); }

  machine::Machine& machine() { return *machine_; }
  machine::SoundBlaster& card() { return *machine_->sound_blaster(); }

 private:
  QuietHost host_;
  std::unique_ptr<machine::Machine> machine_;
};

}  // namespace sound_test
