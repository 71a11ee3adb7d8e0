// zirpen_monkey: random input over the editor for long runs (`make monkey`).
//
//   zirpen_monkey [SECONDS [FIRST_SEED]]    seeds FIRST_SEED, FIRST_SEED + 1, ...
//                                           until SECONDS (default 600) are over
//   zirpen_monkey --seed N [--actions M]    one seed; its folder is kept
//   zirpen_monkey --print N [--actions M]   the seed's zirpen.ini and script only
//   zirpen_monkey --write N [--actions M]   the seed's folder and script, not run,
//                                           with the command that runs them
//
// Every failing seed is printed with its verdict, the end of standard error,
// the configuration and the script. Exit code 1 when a seed failed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/monkey/monkey_run.h"

namespace {

const monkey::MonkeyPaths kPaths{ZIRPEN_EXE, ZIRPEN_RUN_DIR};

int usage() {
  std::fprintf(stderr,
               "usage: zirpen_monkey [SECONDS [FIRST_SEED]]\n"
               "       zirpen_monkey --seed N [--actions M]\n"
               "       zirpen_monkey --print N [--actions M]\n"
               "       zirpen_monkey --write N [--actions M]\n");
  return 2;
}

bool number(const char* text, uint64_t* value) {
  char* end = nullptr;
  *value = std::strtoull(text, &end, 10);
  return end != text && *end == 0;
}

enum class Mode { kRun, kPrint, kWrite };

int one_seed(uint64_t seed, int actions, Mode mode) {
  if (mode == Mode::kPrint) {
    const monkey::MonkeySetup setup = monkey::plan_setup(seed);
    std::printf("# zirpen.ini\n%s# script\n%s", setup.ini.c_str(),
                monkey::monkey_script(setup, actions).text.c_str());
    return 0;
  }
  if (mode == Mode::kWrite) {
    const monkey::MonkeySetup setup = monkey::plan_setup(seed);
    const monkey::MonkeyFolder folder = monkey::write_setup(setup, kPaths.pictures);
    const std::string script = folder.base + "/script.txt";
    std::FILE* f = std::fopen(script.c_str(), "w");
    if (f == nullptr) return 1;
    std::fputs(monkey::monkey_script(setup, actions).text.c_str(), f);
    std::fclose(f);
    std::printf("cd %s && ZIRPEN_HOST=headless ZIRPEN_SCRIPT=%s ZIRPEN_AUDIO_IN=%s "
                "ZIRPEN_AUDIO_OUT=%s %s\n",
                folder.run.c_str(), script.c_str(), folder.audio_in.c_str(),
                folder.audio_out.c_str(), kPaths.editor.c_str());
    return 0;
  }
  const monkey::MonkeyOutcome o = monkey::run_monkey(seed, actions, kPaths, true);
  std::printf("%s", monkey::report(o).c_str());
  return o.passed() ? 0 : 1;
}

int long_run(uint64_t seconds, uint64_t first_seed) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto end = start + std::chrono::seconds(seconds);
  uint64_t seed = first_seed, runs = 0, failures = 0;
  size_t steps = 0;
  while (Clock::now() < end) {
    const monkey::MonkeyOutcome o =
        monkey::run_monkey(seed, monkey::actions_for_seed(seed), kPaths);
    ++runs;
    steps += o.script.steps;
    if (!o.passed()) {
      ++failures;
      std::printf("%s\n", monkey::report(o).c_str());
    }
    ++seed;
    std::fflush(stdout);
  }
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count();
  std::printf("monkey: %llu scripts (seeds %llu to %llu), %zu steps, %llu failing, %lld s\n",
              static_cast<unsigned long long>(runs), static_cast<unsigned long long>(first_seed),
              static_cast<unsigned long long>(seed - 1), steps,
              static_cast<unsigned long long>(failures), static_cast<long long>(elapsed));
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool one = argc >= 3 && (std::strcmp(argv[1], "--seed") == 0 ||
                                 std::strcmp(argv[1], "--print") == 0 ||
                                 std::strcmp(argv[1], "--write") == 0);
  if (one) {
    uint64_t seed = 0, actions = 0;
    if (!number(argv[2], &seed)) return usage();
    actions = static_cast<uint64_t>(monkey::actions_for_seed(seed));
    if (argc == 5 && std::strcmp(argv[3], "--actions") == 0) {
      if (!number(argv[4], &actions)) return usage();
    } else if (argc != 3) {
      return usage();
    }
    const Mode mode = std::strcmp(argv[1], "--seed") == 0    ? Mode::kRun
                      : std::strcmp(argv[1], "--print") == 0 ? Mode::kPrint
                                                             : Mode::kWrite;
    return one_seed(seed, static_cast<int>(actions), mode);
  }
  uint64_t seconds = 600, first_seed = 1;
  if (argc > 3 || (argc > 1 && !number(argv[1], &seconds)) ||
      (argc > 2 && !number(argv[2], &first_seed))) {
    return usage();
  }
  return long_run(seconds, first_seed);
}
