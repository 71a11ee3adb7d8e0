// The headless host: runs the program on a script instead of a person, in
// virtual time, and writes screenshots and screen text where the script asks.
//
// Steps are taken in order whenever the program asks the machine for input
// (any input poll, or a blocked key read), as long as every key of earlier
// steps has been read and the latest mouse state has been seen by a mouse
// read. A `wait` step lets its time pass and ends the turn, so the program
// sees the state before the wait at least once. While the program is blocked
// in a key read, a mouse state it has not read does not hold the script up.
//
// Virtual time moves only through `wait` steps, 10 us per input poll and
// 1 us per timer read, so every busy wait of the program ends and a run is
// the same every time.
//
// Ends of a run, all on standard error:
//   "headless: bad script line N: ..."      exit 124 (before the program runs)
//   "headless: cannot read script FILE"     exit 124
//   "headless: cannot write FILE"           exit 124 (shot or text step)
//   "headless: script exhausted"            exit 125: the script is used up and
//       the program blocks in a key read, or asks for input for 60 s more
//   "headless: script stuck at line N"      exit 125: a step's keys stay unread
//       or its mouse state unseen for 60 s of virtual time
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "host/headless/script.h"
#include "machine/host.h"

namespace host {

class HeadlessHost final : public machine::Host {
 public:
  static constexpr uint64_t kPollCostNs = 10'000;
  static constexpr uint64_t kTimerReadCostNs = 1'000;
  static constexpr uint64_t kIdleLimitNs = 60'000'000'000;
  static constexpr int kExitBadScript = 124;
  static constexpr int kExitScriptExhausted = 125;

  explicit HeadlessHost(std::vector<ScriptStep> steps);

  uint64_t now_ns() override { return now_ns_; }
  void input_poll(machine::Machine& m, machine::InputPoll kind) override;
  void wait_for_key(machine::Machine& m) override;
  void console_out(std::string_view utf8) override;
  [[noreturn]] void exit_process(int code) override;

 private:
  // Takes every step that may be taken now.
  void take_steps(machine::Machine& m, bool in_key_read);
  void take(machine::Machine& m, const ScriptStep& step);
  // Ends the run when the program has gone on for too long without progress.
  void check_idle();
  [[noreturn]] void fail(int code, const std::string& message);

  std::vector<ScriptStep> steps_;
  size_t next_ = 0;
  uint64_t now_ns_ = 0;
  uint64_t last_step_ns_ = 0;  // virtual time of the latest step taken
  bool mouse_unseen_ = false;
};

// Reads the script named by ZIRPEN_SCRIPT (none: an empty script) and makes
// the host; a missing or malformed script ends the process with exit 124.
std::unique_ptr<HeadlessHost> make_headless_host();

}  // namespace host
