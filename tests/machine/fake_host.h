// A host for machine tests: a clock the test sets, a record of the input
// polls, keys handed over while the program waits, captured console text and
// an exit that throws instead of ending the process.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "machine/host.h"
#include "machine/keyboard.h"
#include "machine/machine.h"

namespace machine_test {

struct ExitCalled {
  int code;
};

// The host ran out of keys while the program waited for one.
struct NoKeyLeft {};

class FakeHost : public machine::Host {
 public:
  uint64_t now_ns() override { return clock_ns; }

  void input_poll(machine::Machine& m, machine::InputPoll kind) override {
    polls.push_back(kind);
    if (kind == machine::InputPoll::kTimer) clock_ns += timer_poll_cost_ns;
    if (on_poll) on_poll(m, kind);
  }

  void wait_for_key(machine::Machine& m) override {
    ++waits;
    if (keys_on_wait.empty()) throw NoKeyLeft{};
    const int code = keys_on_wait.front();
    keys_on_wait.pop_front();
    // -1 stands for a wakeup that brings no key.
    if (code >= 0) m.keyboard().push(code);
  }

  void touched(machine::Machine&) override { ++touches; }

  void console_out(std::string_view utf8) override { console += utf8; }

  [[noreturn]] void exit_process(int code) override { throw ExitCalled{code}; }

  uint64_t clock_ns = 0;
  uint64_t timer_poll_cost_ns = 0;
  std::vector<machine::InputPoll> polls;
  std::function<void(machine::Machine&, machine::InputPoll)> on_poll;
  std::deque<int> keys_on_wait;
  int waits = 0;
  int touches = 0;
  std::string console;
};

// A host whose clock moves by what the machine charges, as the real ones do
// (headless, the clock is just that).
class ChargingHost : public FakeHost {
 public:
  void advance(machine::Machine&, uint64_t ns) override { clock_ns += ns; }
};

}  // namespace machine_test
