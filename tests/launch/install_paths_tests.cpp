// Telling an installed executable from a build by its own place.
#include <gtest/gtest.h>

#include "launch/install_paths.h"
#include "tests/launch/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Checks that the launcher finds its own executable and takes it for installed only if a defaults
// folder lies at a fixed place relative to its bin folder. The tests build such trees in a
// TempFolder and pass in made-up executable paths.
TEST(InstallPaths, TheOwnExecutableIsThisTestProgram) {
  const fs::path self = launch::own_executable();
  EXPECT_TRUE(self.is_absolute());
  EXPECT_EQ(self.filename(), "launch_tests");
  EXPECT_TRUE(fs::is_regular_file(self));
}

TEST(InstallPaths, DefaultsBesideBinMakeAnInstallationWhereverItLies) {
  TempFolder tmp;
  for (const char* prefix : {"usr", "opt/zirpen", "home/anna/.local"}) {
    const fs::path bin = tmp / prefix / "bin";
    fs::create_directories(bin);
    const fs::path executable = bin / "zirpen";
    // Asked before the defaults exist, so the later yes can come only from that folder. The
    // executable itself is never created; its path is enough.
    EXPECT_FALSE(launch::installed_defaults(executable)) << prefix;
    // Paths compare by their text, so the expected one is folded to its shortest spelling.
    const fs::path defaults = (bin / ZIRPEN_DEFAULTS_FROM_BIN).lexically_normal();
    fs::create_directories(defaults);
    ASSERT_TRUE(launch::installed_defaults(executable)) << prefix;
    EXPECT_EQ(*launch::installed_defaults(executable), defaults);
  }
}

TEST(InstallPaths, ABuildIsNotInstalled) {
  // The test program sits in the build folder, with no share/zirpen beside it.
  EXPECT_FALSE(launch::installed_defaults(launch::own_executable()));
  EXPECT_FALSE(launch::installed_defaults(fs::path()));
}

TEST(InstallPaths, AFileInPlaceOfTheDefaultsFolderDoesNotCount) {
  TempFolder tmp;
  const fs::path bin = tmp / "bin";
  fs::create_directories(bin);
  write_file((bin / ZIRPEN_DEFAULTS_FROM_BIN).lexically_normal(), "not a folder");
  EXPECT_FALSE(launch::installed_defaults(bin / "zirpen"));
}

}  // namespace
