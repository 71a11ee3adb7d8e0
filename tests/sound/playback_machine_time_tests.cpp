// A repeating playback of a range that plays nothing (the output is a
// converter configured at port 0) clears the waveform area at every pass
// and asks for no input but the stop key. Drawing costs machine time, so
// machine time still passes at least as fast as the processor runs the
// editor: a script's `at` reaches the loop after a bounded amount of work.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/sound/editor_transfer_run.h"

namespace {

using transfer_test::EditorSetup;

// Machine time the playback repeats before left Ctrl stops it.
constexpr int kRepeatMs = 20'000;

TEST(PlaybackMachineTime, RepeatOfARangeThatPlaysNothingKeepsUpWithTheProcessor) {
  EditorSetup setup;
  setup.out = "D/A";
  setup.in = "none";
  setup.converter_port = "0";
  setup.take = std::vector<uint8_t>(6400, 200);
  setup.extra = "Repeat=yes\n";
  const std::string dir = transfer_test::make_editor_folder(setup);
  // The take loaded, then Space plays the whole recording.
  const std::string script =
      std::string(transfer_test::kLoadTake) + "key Space\n" +
      "at " + std::to_string(kRepeatMs / 2) + "\ntext mid.txt\n"
      "at " + std::to_string(kRepeatMs / 2) + "\nctrl down\nat 100\nctrl up\nwait 50\n";
  const host::testing::RunResult r = transfer_test::run_editor(dir, script);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_FALSE(r.timed_out);

  // Halfway the loop runs: the waveform area is cleared, the take not shown.
  const std::vector<std::string> mid = host::testing::read_text_lines(dir + "/mid.txt");
  ASSERT_EQ(mid.size(), 30u);
  for (int row = 0; row < 16; ++row) {
    EXPECT_EQ(mid[row].substr(0, 60).find_first_not_of(' '), std::string::npos) << row;
  }
  // The run covered more than kRepeatMs of machine time (start-up and the
  // load come on top) in far less processor time.
  EXPECT_LT(r.cpu_seconds, kRepeatMs / 1000.0) << "processor seconds for more machine seconds";
}

}  // namespace
