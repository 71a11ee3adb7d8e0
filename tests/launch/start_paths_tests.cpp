// Names given relative to the start folder, made absolute before the
// program moves to its working folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "launch/start_paths.h"

namespace {

// Checks how names given relative to the start folder are made absolute, first for single paths
// and then for the environment variables that hold file names. The variable tests change the
// process's real environment, so their fixture saves it before each test and restores it
// afterwards.
struct AnchorCase {
  const char* path;
  const char* anchored;
};

TEST(StartPaths, RelativeNamesCountFromTheStartFolder) {
  // Empty and absolute names stay as they are. Others are only joined to the folder, with . and ..
  // kept: ../up.voc becomes /start/here/../up.voc.
  const AnchorCase cases[] = {
      {"", ""},
      {"/abs/take.voc", "/abs/take.voc"},
      {"take.voc", "/start/here/take.voc"},
      {"sub/take 1.wav", "/start/here/sub/take 1.wav"},
      {"../up.voc", "/start/here/../up.voc"},
      {"./-x.voc", "/start/here/./-x.voc"},
  };
  for (const AnchorCase& c : cases) {
    EXPECT_EQ(launch::anchored("/start/here", c.path), c.anchored) << c.path;
  }
}

// Sets the variables for one test and puts the old values back.
class FileVariables : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // An empty optional marks a variable that was unset, which is not the same as one set to
      // empty text.
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    // saved_ runs parallel to kNames: entry i belongs to name i.
    for (size_t i = 0; i < std::size(kNames); ++i) {
      if (saved_[i]) {
        setenv(kNames[i], saved_[i]->c_str(), 1);
      } else {
        unsetenv(kNames[i]);
      }
    }
  }
  static std::string value(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "(unset)";
  }

  // A variable that a test sets or unsets must be listed here, or the change leaks into later
  // tests.
  static constexpr const char* kNames[] = {"ZIRPEN_SCRIPT",   "ZIRPEN_AUDIO_OUT", "ZIRPEN_AUDIO_IN",
                                           "ZIRPEN_PORT_LOG", "ZIRPEN_HOST",      "ZIRPEN_SB"};
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(FileVariables, OnlyRelativeFileNamesAreRewritten) {
  setenv("ZIRPEN_SCRIPT", "steps.txt", 1);
  setenv("ZIRPEN_AUDIO_OUT", "/tmp/out.wav", 1);
  setenv("ZIRPEN_AUDIO_IN", "in/ton.flac", 1);
  // Empty text must stay empty and not turn into the start folder.
  setenv("ZIRPEN_PORT_LOG", "", 1);
  // This value and the next look like relative names but are not files, so they must come through
  // unchanged.
  setenv("ZIRPEN_HOST", "headless", 1);
  setenv("ZIRPEN_SB", "240", 1);
  launch::anchor_file_variables("/start");
  EXPECT_EQ(value("ZIRPEN_SCRIPT"), "/start/steps.txt");
  EXPECT_EQ(value("ZIRPEN_AUDIO_OUT"), "/tmp/out.wav");
  EXPECT_EQ(value("ZIRPEN_AUDIO_IN"), "/start/in/ton.flac");
  EXPECT_EQ(value("ZIRPEN_PORT_LOG"), "");
  EXPECT_EQ(value("ZIRPEN_HOST"), "headless");
  EXPECT_EQ(value("ZIRPEN_SB"), "240");
}

TEST_F(FileVariables, UnsetVariablesStayUnset) {
  for (const char* name : launch::kFileVariables) unsetenv(name);
  launch::anchor_file_variables("/start");
  for (const char* name : launch::kFileVariables) EXPECT_EQ(value(name), "(unset)") << name;
}

}  // namespace
