// `zirpen FILE`: the real editor, run headless, loads the file named on its
// command line as a new recording before it asks for the first input.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/shell/editor_run.h"
#include "tests/files/sound_fixture.h"

namespace {

using editor_test::make_run_folder;
using editor_test::panel;

// The run helper starts the editor without arguments; a small script in the
// run folder passes them on.
host::testing::RunResult run_with_argument(const std::string& dir, const std::string& argument,
                                           const std::string& script) {
  const std::string starter = dir + "/mit-argument.sh";
  std::ofstream(starter) << "#!/bin/sh\nexec '" << ZIRPEN_EXE << "' '" << argument << "'\n";
  chmod(starter.c_str(), 0755);
  return host::testing::run_executable(starter, script, dir);
}

// A WAV of a rising and falling ramp, loud enough to fill the waveform.
void write_take(const std::string& path, int rate) {
  Werte w(20000);
  for (size_t i = 0; i < w.size(); ++i) {
    const int phase = static_cast<int>(i % 200);
    w[i] = static_cast<short>((phase < 100 ? phase : 200 - phase) * 600 - 30000);
  }
  ASSERT_TRUE(write_test_sound_file(path, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, rate, w}));
}

TEST(StartDatei, TheFileNamedOnTheCommandLineIsLoaded) {
  const std::string dir = make_run_folder();
  std::filesystem::create_directories(dir + "/takes");
  write_take(dir + "/takes/take.wav", 44100);
  const auto r = run_with_argument(dir, "takes/take.wav", "text t.txt\nkey 0x51\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto lines = host::testing::read_text_lines(dir + "/t.txt");
  // The panel shows the file's rate and the shown window ends at the
  // recording's end, 20000 samples.
  EXPECT_EQ(panel(lines, 26), "Herz:44100") << ::testing::PrintToString(lines);
  EXPECT_EQ(panel(lines, 19), "Ende:20000") << ::testing::PrintToString(lines);
}

// A path longer than the 50 characters of the name field is opened whole.
TEST(StartDatei, LongPathsAreOpenedWhole) {
  const std::string dir = make_run_folder();
  const std::string folder = "ein/ziemlich/langer/ordnerpfad/mit/vielen/ebenen/und/noch/mehr";
  std::filesystem::create_directories(dir + "/" + folder);
  const std::string name = folder + "/aufnahme-vom-montag.wav";
  ASSERT_GT(name.size(), 50u);
  write_take(dir + "/" + name, 8000);
  const auto r = run_with_argument(dir, name, "text t.txt\nkey 0x51\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto lines = host::testing::read_text_lines(dir + "/t.txt");
  EXPECT_EQ(panel(lines, 26), "Herz:8000") << ::testing::PrintToString(lines);
  EXPECT_EQ(panel(lines, 19), "Ende:20000") << ::testing::PrintToString(lines);
}

// A file that cannot be opened leaves the empty recording and says so.
TEST(StartDatei, AMissingFileIsReportedOnTheStatusLine) {
  const std::string dir = make_run_folder();
  std::filesystem::create_directory(dir + "/ordner");
  for (const char* name : {"fehlt.wav", "ordner"}) {
    const auto r = run_with_argument(dir, name, "text t.txt\nkey 0x51\n");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const auto lines = host::testing::read_text_lines(dir + "/t.txt");
    ASSERT_GT(lines.size(), 17u);
    EXPECT_EQ(lines[17].substr(61), "Kann nicht laden !") << name;
    EXPECT_EQ(panel(lines, 26), "Herz:22050") << name;
  }
}

}  // namespace
