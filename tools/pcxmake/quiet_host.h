// A host for drawing pictures in-process: no window, no input, no sound.
// Its clock advances a little on every reading so busy waits end; a key
// read or an exit of the drawing code is a fault of the recipe and throws.
#pragma once

#include <cstdint>
#include <string_view>

#include "machine/host.h"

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
