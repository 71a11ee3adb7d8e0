// The monkey in the suite: a few fixed seeds run over the real editor (each
// must end with exit code 0, no sanitizer report and no stuck step), and the
// checks that keep the monkey honest: it knows every key of the key map,
// its scripts are well-formed, and a seed always gives the same script.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

#include "host/headless/script.h"
#include "shell/key_map.h"
#include "tests/monkey/monkey_run.h"

namespace {

struct FixedSeed {
  uint64_t seed;
  int actions;
};

void PrintTo(const FixedSeed& s, std::ostream* os) {
  *os << "seed " << s.seed << ", " << s.actions << " actions";
}

// A handful of seeds whose setups differ (devices, trace, buffers, masks),
// short enough to stay well under a minute together under the sanitizers.
constexpr FixedSeed kFixedSeeds[] = {{2, 30}, {3, 30}, {11, 30}, {42, 30}};

class MonkeySeed : public ::testing::TestWithParam<FixedSeed> {};

TEST_P(MonkeySeed, EndsCleanly) {
  const FixedSeed s = GetParam();
  const monkey::MonkeyOutcome o =
      monkey::run_monkey(s.seed, s.actions, {ZIRPEN_EXE, ZIRPEN_RUN_DIR});
  EXPECT_TRUE(o.passed()) << monkey::report(o);
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, MonkeySeed, ::testing::ValuesIn(kFixedSeeds),
                         [](const ::testing::TestParamInfo<FixedSeed>& info) {
                           return "Seed" + std::to_string(info.param.seed);
                         });

// A key added to the key map must be taught to the monkey (with what it
// waits for), or the monkey would never press it.
TEST(MonkeyKnowledge, EveryKeyOfTheKeyMapAndNoOther) {
  std::set<int> mapped, known;
  for (const KeyBinding& b : key_bindings()) mapped.insert(b.code);
  for (const monkey::MonkeyKey& k : monkey::map_keys()) known.insert(k.code);
  EXPECT_EQ(mapped, known);
  for (int code : monkey::unbound_keys()) EXPECT_EQ(mapped.count(code), 0u) << code;
}

TEST(MonkeyKnowledge, ScriptsAreWellFormedAndEndWithQuit) {
  for (uint64_t seed = 1; seed <= 500; ++seed) {
    const monkey::MonkeySetup setup = monkey::plan_setup(seed);
    const monkey::MonkeyScript script = monkey::monkey_script(setup, monkey::actions_for_seed(seed));
    const host::Script parsed = host::parse_script(script.text);
    ASSERT_FALSE(parsed.error) << "seed " << seed << " line " << parsed.error->line << ": "
                               << parsed.error->message;
    ASSERT_EQ(parsed.steps.size(), script.steps) << "seed " << seed;
    const host::ScriptStep& last = parsed.steps.back();
    const bool quits = last.kind == host::StepKind::kKey && last.keys == std::vector<uint16_t>{'Q'};
    const bool clicks = last.kind == host::StepKind::kWait;  // the panel's Beenden, then a pause
    EXPECT_TRUE(quits || clicks) << "seed " << seed;
  }
}

TEST(MonkeyKnowledge, ASeedGivesTheSameSetupAndScriptEveryTime) {
  for (uint64_t seed : {5u, 99u}) {
    const monkey::MonkeySetup a = monkey::plan_setup(seed), b = monkey::plan_setup(seed);
    EXPECT_EQ(a.ini, b.ini);
    EXPECT_EQ(monkey::monkey_script(a, 40).text, monkey::monkey_script(b, 40).text);
  }
  EXPECT_NE(monkey::monkey_script(monkey::plan_setup(5), 40).text,
            monkey::monkey_script(monkey::plan_setup(6), 40).text);
}

}  // namespace
