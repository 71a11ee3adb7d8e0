/*
 * Plays one seed through the editor and judges it. run_monkey plans the setup, makes the script
 * and the folder, starts the editor and asks verdict_of how the process ended; only a clean end
 * goes on to screens_verdict, which looks through the text dumps for a prompt or dialog left open.
 * An empty verdict means that neither check found a fault. report turns the outcome into text that
 * carries the seed and the number of actions needed to play it again.
 */
#include "tests/monkey/monkey_run.h"

#include <sstream>

namespace monkey {
namespace {

constexpr size_t kErrorTail = 4000;  // characters of standard error in a report

// Texts that stand on the screen only while something waits for an answer.
struct OpenThing {
  const char* text;
  const char* what;
};
constexpr OpenThing kOpenThings[] = {
    {"Maske:", "the file selector"},
    {"Sound-Input:", "the device dialog"},
    {"Input-Select:", "the filter dialog"},
    {"Taste oder Mausklick", "a load's error message"},
    {"links=ja", "the cut confirmation"},
    {"Verlangsamen ?", "the slow-down confirmation"},
    {"(1-9", "a digit prompt"},
    {"Kleiner Buchstabe oder Ziffer", "the help's first page"},
    {"Abspielen und Aufnehmen", "the help's second page"},
};

// The host's own line about how the run ended ("headless: ...").
std::string host_line(const std::string& err) {
  const size_t at = err.rfind("headless: ");
  if (at == std::string::npos) return "";
  // Without a line end find gives npos, and substr takes all that is left.
  return err.substr(at, err.find('\n', at) - at);
}

}  // namespace

// Gives 15 to 60 actions: seed 45 gets 60, seed 46 starts over at 15.
int actions_for_seed(uint64_t seed) { return 15 + static_cast<int>(seed % 46); }

std::string verdict_of(const host::testing::RunResult& run) {
  if (run.timed_out) {
    return "no end after " + std::to_string(host::testing::kRealTimeLimitSeconds) +
           " s of real time";
  }
  // The sanitizers are looked for before the exit code, because their reports say more than a
  // number and UndefinedBehaviorSanitizer by default lets the program run on to a normal exit.
  if (run.err.find("ERROR: AddressSanitizer") != std::string::npos) return "AddressSanitizer report";
  if (run.err.find("ERROR: LeakSanitizer") != std::string::npos) return "LeakSanitizer report";
  if (run.err.find("runtime error:") != std::string::npos) return "UndefinedBehaviorSanitizer report";
  if (run.exit_code == 125) return "stuck (exit 125): " + host_line(run.err);
  if (run.exit_code != 0) {
    const std::string line = host_line(run.err);
    return "exit code " + std::to_string(run.exit_code) + (line.empty() ? "" : ": " + line);
  }
  return "";
}

ScreenVerdict screens_verdict(const std::string& folder, int actions) {
  for (int n = 1; n <= actions; ++n) {
    const auto lines = host::testing::read_text_lines(folder + "/" + std::to_string(n) + ".txt");
    std::string screen;
    for (const std::string& line : lines) screen += line + "\n";
    // A dump without lines has to fail here, since an empty text would match none of the entries
    // and pass.
    if (lines.empty()) return {"no screen text after action " + std::to_string(n), ""};
    for (const OpenThing& open : kOpenThings) {
      if (screen.find(open.text) != std::string::npos) {
        // The first hit ends the search, so the action named is the earliest whose dump shows
        // something open.
        return {"after action " + std::to_string(n) + " " + open.what + " is still open", screen};
      }
    }
  }
  return {};
}

MonkeyOutcome run_monkey(uint64_t seed, int actions, const MonkeyPaths& paths, bool keep_folder) {
  MonkeyOutcome o;
  o.seed = seed;
  o.actions = actions;
  o.setup = plan_setup(seed);
  o.script = monkey_script(o.setup, actions);
  const MonkeyFolder folder = write_setup(o.setup, paths.pictures);
  o.run = host::testing::run_executable(paths.editor, o.script.text, folder.run,
                                        {{"ZIRPEN_AUDIO_IN", folder.audio_in},
                                         {"ZIRPEN_AUDIO_OUT", folder.audio_out}});
  o.verdict = verdict_of(o.run);
  if (o.verdict.empty()) {
    const ScreenVerdict screens = screens_verdict(folder.screens, actions);
    o.verdict = screens.verdict;
    o.screen = screens.screen;
  }
  // Removal has to wait until the screens have been read. Without keep_folder o.folder stays
  // empty, and report leaves out its line.
  if (keep_folder) {
    o.folder = folder.run;
  } else {
    remove_folder(folder);
  }
  return o;
}

std::string report(const MonkeyOutcome& o) {
  std::ostringstream out;
  out << "=== monkey seed " << o.seed << " (" << o.actions << " actions): "
      << (o.passed() ? "passed" : o.verdict) << "\n";
  // The count is spelt out because the run may have had another than actions_for_seed gives.
  out << "reproduce: zirpen_monkey --seed " << o.seed << " --actions " << o.actions << "\n";
  if (!o.folder.empty()) out << "folder: " << o.folder << "\n";
  const std::string& err = o.run.err;
  out << "--- standard error (end)\n"
      << (err.size() > kErrorTail ? err.substr(err.size() - kErrorTail) : err);
  if (!o.screen.empty()) out << "--- the screen then\n" << o.screen;
  out << "--- zirpen.ini\n" << o.setup.ini;
  out << "--- script (line numbers as the host counts them)\n";
  std::istringstream lines(o.script.text);
  std::string line;
  for (int n = 1; std::getline(lines, line); ++n) out << n << ": " << line << "\n";
  return out.str();
}

}  // namespace monkey
