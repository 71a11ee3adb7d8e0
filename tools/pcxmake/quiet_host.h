// A host for drawing pictures in-process: no window, no input, no sound.
// Its clock advances a little on every reading so busy waits end; a key
// read or an exit of the drawing code is a fault of the recipe and throws.
#pragma once

#include <cstdint>
#include <string_view>

#include "machine/host.h"
#include "machine/machine.h"

class QuietHost : public machine::Host {
 public:
  uint64_t now_ns() override;
  void input_poll(machine::Machine& m, machine::InputPoll kind) override;
  [[noreturn]] void wait_for_key(machine::Machine& m) override;
  void console_out(std::string_view utf8) override;
  [[noreturn]] void exit_process(int code) override;

 private:
  uint64_t clock_ns_ = 0;
};

// A machine to draw on in-process: a quiet host and no sound card, installed
// with pc::install while it lives (detached again however the drawing ends)
// and set to graphics mode 0x12 (default palette, write state as after the
// mode set) on construction.
class DrawingMachine {
 public:
  DrawingMachine();
  DrawingMachine(const DrawingMachine&) = delete;
  DrawingMachine& operator=(const DrawingMachine&) = delete;

  machine::Machine& machine() { return machine_; }

 private:
  struct Installed {
    explicit Installed(machine::Machine& m);
    ~Installed();
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
  };

  QuietHost host_;
  machine::Machine machine_;
  Installed installed_;
};
