// One monkey run: the seed's setup written to a temporary folder, the
// seed's script run by the real editor on the headless host (recording
// from a small generated sound, playing into a file), and the verdict. A
// run passes when the editor ends with exit code 0, standard error holds
// no sanitizer report, and after every action the screen shows nothing
// that still waits for an answer (file selector, dialog, prompt,
// confirmation, help, a load's error message); a run that is stuck (the
// host's "script stuck" or "script exhausted", exit 125), ends otherwise,
// does not end, or leaves something open fails.
#pragma once

#include <cstdint>
#include <string>

#include "host/headless/test_run.h"
#include "tests/monkey/monkey.h"
#include "tests/monkey/monkey_setup.h"

namespace monkey {

struct MonkeyPaths {
  std::string editor;    // build/zirpen
  std::string pictures;  // the folder holding zirpen.000 .. zirpen.002
};

struct MonkeyOutcome {
  uint64_t seed = 0;
  int actions = 0;
  MonkeySetup setup;
  MonkeyScript script;
  host::testing::RunResult run;
  std::string verdict;  // empty when the run passed
  std::string screen;   // the screen text after the action that left something open
  std::string folder;   // the run's folder, when it was kept
  bool passed() const { return verdict.empty(); }
};

// The number of actions the long runs give a seed.
int actions_for_seed(uint64_t seed);

// Runs the seed with that many actions; keep_folder leaves the run's folder
// (and names it in the outcome) instead of removing it.
MonkeyOutcome run_monkey(uint64_t seed, int actions, const MonkeyPaths& paths,
                         bool keep_folder = false);

// What is wrong with a finished run; empty when nothing is.
std::string verdict_of(const host::testing::RunResult& run);

// What the screen texts after actions 1..actions (in folder) show still
// open, with the screen that shows it; an empty verdict when nothing is.
struct ScreenVerdict {
  std::string verdict, screen;
};
ScreenVerdict screens_verdict(const std::string& folder, int actions);

// For a failure: the seed, the verdict, the end of standard error, the
// configuration and the numbered script.
std::string report(const MonkeyOutcome& outcome);

}  // namespace monkey
