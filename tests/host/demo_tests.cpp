// The demo program run as a real process on the headless host.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/headless/test_run.h"
#include "host/png_file.h"

namespace host {
namespace {

// A file that cannot be opened gives an empty string rather than an error.
std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class DemoHeadless : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string path(const std::string& name) const { return dir + "/" + name; }
  // GoogleTest builds a new fixture object for each test, so every test gets its own folder.
  std::string dir = testing::make_temp_folder("demo");
};

TEST_F(DemoHeadless, ShowsItsPixelsAndTextAndEndsOnAKey) {
  // The shot and the text come before the key, because the key ends the program. Their relative
  // names end up in dir.
  auto r = testing::run_executable(ZIRPEN_DEMO_PATH, "shot demo.png\ntext demo.txt\nkey F1\n", dir);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Taste 0x13B\n");
  EXPECT_EQ(r.err, "");

  auto shot = read_png(path("demo.png"));
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->pixel(150, 100), 0x5555FFu);  // frame, colour 9
  EXPECT_EQ(shot->pixel(100, 150), 0x5555FFu);
  EXPECT_EQ(shot->pixel(299, 199), 0x5555FFu);
  EXPECT_EQ(shot->pixel(160, 130), 0xFF5555u);  // diagonal, colour 12
  // Black right beside the diagonal shows that the line is one pixel wide here.
  EXPECT_EQ(shot->pixel(161, 130), 0u);
  EXPECT_EQ(shot->pixel(200, 160), 0u);

  auto lines = testing::read_text_lines(path("demo.txt"));
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_EQ(lines[1], "  ZIRPEN Demo");
  EXPECT_EQ(lines[2], "  Grüße aus dem Emulator");
  EXPECT_EQ(lines[3], "  Taste drücken zum Beenden");
  EXPECT_EQ(lines[5], "   markiert");
}

TEST_F(DemoHeadless, SameScriptGivesTheSameFilesByteForByte) {
  const char* script =
      "mouse 200 300 1\nmouse 201 300 1\nmouse 202 301 0\nshot s.png\ntext s.txt\nkey 13\n";
  // Separate folders keep the second run from passing on files the first one left. They are
  // removed in the loop, since TearDown only knows dir.
  std::string folders[2] = {testing::make_temp_folder("demo-a"),
                            testing::make_temp_folder("demo-b")};
  std::string png[2], txt[2];
  for (int i = 0; i < 2; ++i) {
    auto r = testing::run_executable(ZIRPEN_DEMO_PATH, script, folders[i]);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    png[i] = file_bytes(folders[i] + "/s.png");
    txt[i] = file_bytes(folders[i] + "/s.txt");
    std::filesystem::remove_all(folders[i]);
  }
  // Two missing shots would compare equal, so the first must be shown to exist.
  EXPECT_FALSE(png[0].empty());
  EXPECT_EQ(png[0], png[1]);
  EXPECT_EQ(txt[0], txt[1]);
}

}  // namespace
}  // namespace host
