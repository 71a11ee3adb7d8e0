// Latency from reference clicks: start click to the tone's first sound,
// stop click (during the tone) to its last.
#include "tools/sound_compare/latency_check.h"

#include <gtest/gtest.h>

#include "tests/tools/sound_compare/synthetic_signals.h"

namespace sound_check {
namespace {

void add_click(std::vector<double>& x, size_t at) {
  for (size_t i = at; i < at + 96; ++i) x[i] += 24000;
}

TEST(LatencyCheck, EachStartClickMeetsTheToneAfterItAndEachStopClickItsLastSoundBeforeTheNextClick) {
  std::vector<double> x(3 * 48000, 0.0);
  for (const auto& [start, end] : {std::pair<size_t, size_t>{26880, 86400}, {100000, 130000}}) {
    const std::vector<double> tone = testing::sine(end - start, 48000.0 / 440, 400);
    std::copy(tone.begin(), tone.end(), x.begin() + static_cast<std::ptrdiff_t>(start));
  }
  // A hole of 100 ms in the first tone after its stop click.
  std::fill(x.begin() + 76800, x.begin() + 81600, 0.0);
  add_click(x, 24000);   // 60 ms before the first tone
  add_click(x, 72000);   // 300 ms before its end
  add_click(x, 96000);   // 83.3 ms before the second
  add_click(x, 120000);  // 208.3 ms before its end
  const LatencyCheck check = check_latency(x, 48000, 16000);
  EXPECT_EQ(check.clicks, 4u);
  ASSERT_EQ(check.start_ms.size(), 2u);
  ASSERT_EQ(check.stop_ms.size(), 2u);
  EXPECT_NEAR(check.start_ms[0], 60, 0.5);
  EXPECT_NEAR(check.start_ms[1], 83.3, 0.5);
  EXPECT_NEAR(check.stop_ms[0], 300, 2.5);
  EXPECT_NEAR(check.stop_ms[1], 208.3, 2.5);
}

}  // namespace
}  // namespace sound_check
