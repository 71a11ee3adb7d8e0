// The launcher as a build in the repository meets it: no installation, so
// the program starts in the current folder exactly as it always has. The
// installed program's ways are run end to end in tests/dist.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "launch/launch.h"
#include "tests/launch/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs the test in a fresh current folder and goes back afterwards.
class InFreshFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    fs::current_path(tmp.path());
    const char* script = std::getenv("ZIRPEN_SCRIPT");
    saved_script_ = script ? script : "";
    had_script_ = script != nullptr;
    setenv("ZIRPEN_SCRIPT", "steps.txt", 1);
  }
  void TearDown() override {
    fs::current_path(previous_);
    if (had_script_) {
      setenv("ZIRPEN_SCRIPT", saved_script_.c_str(), 1);
    } else {
      unsetenv("ZIRPEN_SCRIPT");
    }
  }
  launch::Start prepare(const char* file) {
    const char* argv[] = {"zirpen", file, nullptr};
    return launch::prepare(file ? 2 : 1, const_cast<char**>(argv));
  }

  TempFolder tmp;

 private:
  fs::path previous_;
  std::string saved_script_;
  bool had_script_ = false;
};

TEST_F(InFreshFolder, ABuildWithoutSettingsHereStaysAndKeepsTheNamesAsGiven) {
  const launch::Start start = prepare("take.voc");
  EXPECT_FALSE(start.exit_code);
  ASSERT_TRUE(start.file);
  EXPECT_EQ(*start.file, "take.voc");
  EXPECT_TRUE(start.work_folder.empty());
  EXPECT_STREQ(std::getenv("ZIRPEN_SCRIPT"), "steps.txt");
  EXPECT_TRUE(fs::is_empty(tmp.path()));
}

TEST_F(InFreshFolder, AFolderWithItsOwnSettingsIsTheWorkingFolder) {
  write_file(tmp / "zirpen.ini", "EditSize=1000\n");
  const launch::Start start = prepare(nullptr);
  EXPECT_FALSE(start.exit_code);
  EXPECT_FALSE(start.file);
  EXPECT_TRUE(start.work_folder.empty());
  launch::enter_work_folder(start);  // stays
  EXPECT_EQ(fs::current_path(), tmp.path());
}

}  // namespace
