// The headless host: runs the program on a script instead of a person, in
// virtual time, and writes screenshots and screen text where the script asks.
//
// Steps are taken in order whenever the program asks the machine for input
// (any input poll, a timer read, or a blocked key read), as long as every key
// of earlier steps has been read and the latest mouse state has been seen by
// a mouse read. A `wait` step lets its time pass and ends the turn, so the
// program sees the state before the wait at least once. While the program is
// blocked in a key read, a mouse state it has not read does not hold the
// script up.
//
// An `at MS` step, once reached, holds the steps after it back until MS ms of
// machine time have passed since the step before it was taken (for a first
// step, since power-on; a `key` step is taken when its keys are queued, a
// `wait` step when its time is over). Then it is taken at the next port
// access or input request, whichever comes first, and the steps after it
// with it: so `ctrl`, `scroll`, `key`, `mouse`, `shot` and `text` reach a
// program in the middle of a transfer that asks for no input, and a script
// stops a long transfer with `at MS` and `ctrl down`. Video memory accesses
// pass machine time but take no step: a `shot` or `text` behind an `at`
// sees the screen as it stands at a port access or input request. A drawing
// that writes ports between its stores (dots, lines, a picture's lines) can
// be caught half done; a run of stores with no port access in between
// (clearing the waveform area, one row of a box) is either whole in the
// shot or not yet begun. The rules above still
// hold these steps back: behind a `key` step the rest waits until the program
// has read the keys, behind a `mouse` step until a mouse read has seen it,
// behind a `wait` step for the next turn; steps held back so are taken at
// the program's next input request, as without `at` (a `shot` behind a key
// then shows the screen once the program asks for input again, not half
// redrawn). While a reached `at` step waits for its time, the script is
// neither stuck nor exhausted, and a program blocked in a key read lets that
// time pass at once.
//
// Virtual time is the machine's time alone: it moves through `wait` steps,
// 10 us per input poll, 1 us per port access (a timer read of latch, low
// and high byte is three) and 0.5 us per video memory byte access (1 us per
// 32-bit store), so every busy wait of the program ends, drawing takes time
// as it did on the original, and a run is the same every time.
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
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/headless/headless_audio.h"
#include "host/headless/script.h"
#include "machine/host.h"

namespace host {

class HeadlessHost final : public machine::Host {
 public:
  static constexpr uint64_t kPollCostNs = machine::kInputPollNs;
  static constexpr uint64_t kIdleLimitNs = 60'000'000'000;
  static constexpr int kExitBadScript = 124;
  static constexpr int kExitScriptExhausted = 125;
  static constexpr uint64_t kNever = UINT64_MAX;

  explicit HeadlessHost(std::vector<ScriptStep> steps);

  uint64_t now_ns() override { return now_ns_; }
  void advance(machine::Machine& m, uint64_t ns) override;
  void advance_video(machine::Machine& m, uint64_t ns) override;
  void input_poll(machine::Machine& m, machine::InputPoll kind) override;
  void wait_for_key(machine::Machine& m) override;
  void console_out(std::string_view utf8) override;
  [[noreturn]] void exit_process(int code) override;
  // Sound through files (ZIRPEN_AUDIO_OUT, ZIRPEN_AUDIO_IN), if any.
  void use_audio(std::unique_ptr<HeadlessAudio> audio) { audio_ = std::move(audio); }
  // Gives m the sound files, if any. Called once, right after m is built,
  // so that the output starts at machine time 0.
  void attach_audio(machine::Machine& m);

 private:
  // Takes every step that may be taken now.
  void take_steps(machine::Machine& m, bool in_key_read);
  void take(machine::Machine& m, const ScriptStep& step);
  // Lets advance() look out for the `at` step next in line, if there is one.
  void arm_at();
  // Ends the run when the program has gone on for too long without progress.
  void check_idle();
  [[noreturn]] void fail(int code, const std::string& message);

  std::vector<ScriptStep> steps_;
  size_t next_ = 0;
  uint64_t now_ns_ = 0;
  uint64_t last_step_ns_ = 0;  // virtual time of the latest step taken
  uint64_t at_due_ns_ = kNever;  // when the reached `at` step is due, if one is
  bool mouse_unseen_ = false;
  std::unique_ptr<HeadlessAudio> audio_;
  // The folder the run started in: `shot` and `text` names count from it,
  // also after the program has moved to its working folder.
  std::filesystem::path start_folder_;
};

// Ends the process before the program runs: message on standard error,
// exit 124.
[[noreturn]] void give_up(const std::string& message);

// Reads the script named by ZIRPEN_SCRIPT (none: an empty script) and makes
// the host; a missing or malformed script ends the process with exit 124.
std::unique_ptr<HeadlessHost> make_headless_host();

}  // namespace host
