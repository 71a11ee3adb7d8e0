// A mouse press that answers a command's question belongs to that question:
// when the button is still held as the command ends, the event loop must not
// take it as a new click on whatever lies under the pointer.
#include <gtest/gtest.h>

#include <string>

#include "tests/shell/editor_run.h"

namespace {

TEST(Confirmation, TheAnsweringPressDoesNotReachTheEventLoop) {
  // A clipboard of 50 samples: cutting the selection (10, 100) asks first.
  const std::string ini =
      "EditSize=600000\nBufferSize=50\nFileMask=*.voc\n"
      "INSoundCard=none\nOUTSoundCard=none\n";
  const std::string dir = editor_test::make_run_folder(ini);
  // Answer "links=ja" with the pointer in the waveform and keep the button
  // down for a while: a click there would start a new selection at x 300.
  const auto r = editor_test::run_editor(
      dir,
      "key Shift-F6\nwait 50\n"
      "mouse 300 100 1\nwait 100\nwait 100\nwait 100\n"
      "mouse 300 100 0\nwait 100\ntext after.txt\nkey 0x51\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto lines = host::testing::read_text_lines(dir + "/after.txt");
  ASSERT_EQ(lines.size(), 30u);
  // The panel column (from text column 61) of the selection rows.
  auto panel = [&lines](int row) { return lines[row].substr(lines[row].rfind(' ') + 1); };
  EXPECT_EQ(panel(20), "MAnf.:10");
  EXPECT_EQ(panel(21), "MEnde:100");
  EXPECT_EQ(panel(25), "BUF:50/50");
}

}  // namespace
