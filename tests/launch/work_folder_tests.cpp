// The per-user working folder: where it lies, how it is made and filled.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ostream>
#include <string>

#include "launch/work_folder.h"
#include "tests/launch/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Checks where the per-user working folder lies and how it is filled from the installed defaults.
// The first part is a table of environment values and expected folders. The second builds a small
// defaults tree in a TempFolder, lets the launcher copy it and inspects the result; an empty
// return text means success, any other is the message for the user.
struct FolderCase {
  const char* name;
  const char* xdg_data_home;  // nullptr: unset
  const char* home;
  const char* folder;
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class UserFolderCases : public ::testing::TestWithParam<FolderCase> {};

TEST_P(UserFolderCases, FollowsTheBaseDirectoryRules) {
  const FolderCase& c = GetParam();
  EXPECT_EQ(launch::user_folder(c.xdg_data_home, c.home), fs::path(c.folder));
}

// An absolute first value wins and gets /zirpen added. Unset, empty or relative ones are passed
// over for the home folder, so data with /home/anna gives /home/anna/.local/share/zirpen. With no
// home either, the result is an empty path.
INSTANTIATE_TEST_SUITE_P(
    Launch, UserFolderCases,
    ::testing::Values(
        FolderCase{"xdg_absolute", "/data/anna", "/home/anna", "/data/anna/zirpen"},
        FolderCase{"xdg_unset", nullptr, "/home/anna", "/home/anna/.local/share/zirpen"},
        FolderCase{"xdg_empty", "", "/home/anna", "/home/anna/.local/share/zirpen"},
        FolderCase{"xdg_relative", "data", "/home/anna", "/home/anna/.local/share/zirpen"},
        FolderCase{"xdg_dot_relative", "./data", "/home/anna", "/home/anna/.local/share/zirpen"},
        FolderCase{"xdg_without_home", "/data", "", "/data/zirpen"},
        FolderCase{"nothing_known", nullptr, "", ""},
        FolderCase{"relative_xdg_without_home", "data", "", ""}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

// Installed defaults like the real ones: files at the top and in samples/.
class ProvideDefaults : public ::testing::Test {
 protected:
  void SetUp() override {
    write_file(defaults() / "zirpen.ini", "EditSize=1000\n");
    write_file(defaults() / "zirpen.000", std::string("\x0A\x05\x01\x01", 4));
    write_file(defaults() / "samples" / "vogel.voc", "Creative Voice File\x1A");
  }
  fs::path defaults() const { return tmp / "share" / "zirpen"; }

  TempFolder tmp;
};

TEST_F(ProvideDefaults, MakesTheFolderWithItsParentsAndCopiesEveryDefault) {
  // Not even home exists yet, so all the parents have to be made too.
  const fs::path folder = tmp / "home/.local/share/zirpen";
  EXPECT_EQ(launch::provide_defaults(defaults(), folder), "");
  for (const char* name : {"zirpen.ini", "zirpen.000", "samples/vogel.voc"}) {
    // The defaults are not empty, so a missing copy, which reads as empty text, fails here.
    EXPECT_EQ(read_file(folder / name), read_file(defaults() / name)) << name;
  }
  // Folders the program makes are the user's alone; no half copies stay.
  for (const fs::path& made : {tmp / "home", folder}) {
    struct stat info {};
    ASSERT_EQ(stat(made.c_str(), &info), 0) << made;
    // The mask drops the file type bits and leaves the permissions. Both the topmost new parent
    // and the folder itself are checked.
    EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
  }
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    EXPECT_NE(entry.path().extension(), ".neu") << entry.path();
  }
}

TEST_F(ProvideDefaults, KeepsTheUsersFilesAndBringsBackMissingOnes) {
  const fs::path folder = tmp / "work";
  ASSERT_EQ(launch::provide_defaults(defaults(), folder), "");
  // Differs from the default, so a second run that copied over it would show.
  write_file(folder / "zirpen.ini", "EditSize=2000\n# meine\n");
  fs::remove(folder / "samples" / "vogel.voc");
  // No default has this name, so it shows that files unknown to the defaults are left alone.
  write_file(folder / "samples" / "eigene.voc", "mine");

  EXPECT_EQ(launch::provide_defaults(defaults(), folder), "");
  EXPECT_EQ(read_file(folder / "zirpen.ini"), "EditSize=2000\n# meine\n");
  EXPECT_EQ(read_file(folder / "samples" / "vogel.voc"),
            read_file(defaults() / "samples/vogel.voc"));
  EXPECT_EQ(read_file(folder / "samples" / "eigene.voc"), "mine");
}

TEST_F(ProvideDefaults, AFolderThatCannotBeMadeIsReported) {
  // No folder can be made below a plain file, whatever rights the tests run with.
  write_file(tmp / "plain", "a file, not a folder");
  const fs::path folder = tmp / "plain" / "zirpen";
  EXPECT_EQ(launch::provide_defaults(defaults(), folder),
            "Arbeitsordner " + folder.string() + " kann nicht angelegt werden, Programmabbruch !");
}

TEST_F(ProvideDefaults, ADefaultThatCannotBeCopiedIsReported) {
  const fs::path folder = tmp / "work";
  // write_file makes the working folder itself, so the failure comes only when samples/vogel.voc
  // needs a folder where this file lies. The message names the default relative to the defaults
  // folder.
  write_file(folder / "samples", "a file where the sample folder belongs");
  EXPECT_EQ(launch::provide_defaults(defaults(), folder),
            "Vorgabe samples/vogel.voc kann nicht nach " + folder.string() +
                " kopiert werden, Programmabbruch !");
}

}  // namespace
