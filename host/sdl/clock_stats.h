// What the window host's clock did, for ZIRPEN_CLOCK_STATS=1 (printed on
// standard error when the program ends): how often and how long the program
// slept at the sound gate (ahead of the loudspeaker by the lead) and for the
// capture (a read ahead of the microphone), the capture timeouts, and, while
// the wall clock paced the machine (no output device), every jump forward
// after a stall and the idle catch-ups.
#pragma once

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <vector>

namespace host::sdl {

class ClockStats {
 public:
  struct Jump {
    uint64_t at_ns;    // machine time before the jump
    uint64_t size_ns;  // how far it jumped
  };
  static constexpr size_t kJumpsKept = 1000;
  // Jumps are counted in classes: at most kJumpClassesMs[i] ms (and above
  // the class before); the last class counts every larger one.
  static constexpr int kJumpClassesMs[] = {50, 100, 1000};

  void add_jump(uint64_t at_ns, uint64_t size_ns);
  void add_catch_up() { ++catch_ups_; }
  void add_gate_sleep(uint64_t ns) {
    ++gate_sleeps_;
    gate_sleep_ns_ += ns;
  }
  void add_input_wait(uint64_t ns) {
    ++input_waits_;
    input_wait_ns_ += ns;
  }
  void add_input_timeout() { ++input_timeouts_; }
  void add_gate_give_up() { ++gate_give_ups_; }

  uint64_t jump_count() const { return jump_count_; }
  uint64_t largest_jump_ns() const { return largest_jump_ns_; }
  // The first kJumpsKept jumps.
  const std::vector<Jump>& jumps() const { return jumps_; }
  uint64_t catch_ups() const { return catch_ups_; }
  uint64_t gate_sleeps() const { return gate_sleeps_; }
  uint64_t input_waits() const { return input_waits_; }
  uint64_t input_timeouts() const { return input_timeouts_; }
  uint64_t gate_give_ups() const { return gate_give_ups_; }

  // The figures as lines starting "clock: ".
  void print(std::FILE* out) const;

 private:
  uint64_t jump_count_ = 0;
  uint64_t largest_jump_ns_ = 0;
  uint64_t total_jump_ns_ = 0;
  std::vector<Jump> jumps_;
  uint64_t jump_classes_[std::size(kJumpClassesMs) + 1] = {};
  uint64_t catch_ups_ = 0;
  uint64_t gate_sleeps_ = 0;
  uint64_t gate_sleep_ns_ = 0;
  uint64_t gate_give_ups_ = 0;
  uint64_t input_waits_ = 0;
  uint64_t input_wait_ns_ = 0;
  uint64_t input_timeouts_ = 0;
};

}  // namespace host::sdl
