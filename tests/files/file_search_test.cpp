/*
 * These tests check how a DOS-style mask becomes a list of names and then a path, from pure string
 * functions up to searches in a real folder. Matching, path translation and path building are
 * tried on tables of inputs without touching the disk. The folder tests create files first and
 * then run Dateisuche, which returns a count and leaves its results in the shared Namen table and
 * the NamenGekuerzt flag. The next search replaces both, so a test must read or copy them before
 * searching again.
 */
#include "files/file_search.h"

#include <unistd.h>

#include <cstring>

#include "files/file_path.h"
#include "tests/files/voc_fixture.h"

namespace {

struct Passt {
  const char* muster;
  const char* name;
  bool passt;
};

TEST(MaskePasst, DosWildcardsIgnoringCase) {
  // A question mark needs exactly one character, so take?.voc rejects both take.voc and
  // take12.voc. A final .* also accepts a name without a dot, which is why *.* takes readme.
  const Passt faelle[] = {
      {"*.VOC", "take1.voc", true},
      {"*.voc", "TAKE1.VOC", true},
      {"*.voc", "take1.wav", false},
      {"*.voc", "take1.voc.bak", false},
      {"take?.voc", "take1.voc", true},
      {"take?.voc", "take12.voc", false},
      {"take?.voc", "take.voc", false},
      {"*.*", "readme", true},
      {"*.*", "a.b.c", true},
      {"*", "x.y", true},
      {"take.*", "take", true},
      {"t*.*", "tonne", true},
      {"*.v?c", "x.VAC", true},
      {"a*b*c", "aXXbYYc", true},
      {"a*b*c", "aXXbYY", false},
      {"ab", "abc", false},
      {"abc", "ab", false},
      {"*.voc", ".voc", true},
  };
  for (const Passt& f : faelle)
    EXPECT_EQ(maske_passt(f.muster, f.name), f.passt) << f.muster << " " << f.name;
}

TEST(LinuxPfad, DrivesAndBackslashes) {
  EXPECT_EQ(linux_path("C:\\voc\\a.voc"), "/voc/a.voc");
  EXPECT_EQ(linux_path("c:a.voc"), "a.voc");
  EXPECT_EQ(linux_path("takes\\a.voc"), "takes/a.voc");
  EXPECT_EQ(linux_path("/tmp/x.voc"), "/tmp/x.voc");
  // Only a letter before the colon counts as a drive; a digit leaves the text unchanged.
  EXPECT_EQ(linux_path("1:x"), "1:x");
}

TEST(PfadBauen, ReplacesWhatFollowsTheLastSeparator) {
  struct Fall {
    const char* maske;
    const char* ergebnis;
  };
  const Fall faelle[] = {{"takes\\*.VOC", "takes\\a.voc"},
                         {"C:*.VOC", "a.voc"},
                         {"a/b\\c/*.*", "a/b\\c/a.voc"},
                         {"*.voc", "a.voc"},
                         {"/*", "/a.voc"}};
  for (const Fall& f : faelle) {
    char ziel[51] = {};
    ASSERT_TRUE(pfad_bauen(f.maske, "a.voc", ziel, sizeof ziel)) << f.maske;
    EXPECT_STREQ(ziel, f.ergebnis);
  }
}

TEST(PfadBauen, RefusesPathsLongerThanTheBuffer) {
  char ziel[51];
  std::memset(ziel, 'x', sizeof ziel);
  // Folder and backslash take 41 characters, so a name of 9 reaches exactly 50 and leaves one byte
  // for the terminator; a name of 10 does not fit.
  const std::string ordner(40, 'd');
  const std::string maske = ordner + "\\*.voc";
  EXPECT_TRUE(pfad_bauen(maske.c_str(), "123456789", ziel, sizeof ziel));  // 50 characters
  EXPECT_EQ(std::strlen(ziel), 50u);
  std::memset(ziel, 'x', sizeof ziel);
  EXPECT_FALSE(pfad_bauen(maske.c_str(), "1234567890", ziel, sizeof ziel));
  EXPECT_EQ(ziel[0], 'x') << "nothing written";
}

class DateisucheTest : public VocTest {
 protected:
  void leer(const std::string& name) { schreibe(name, Bytes{1}); }
};

TEST_F(DateisucheTest, ListsMatchingRegularFilesSorted) {
  for (const char* n : {"b.voc", "A.VOC", "a.voc", "c.wav", "_x.Voc"}) leer(n);
  std::filesystem::create_directory(pfad("ordner.voc"));
  // The link to a file is listed but the folder ordner.voc is not, which gives 5 names. They stand
  // in byte order: A, underscore, then lower case.
  std::filesystem::create_symlink(pfad("a.voc"), pfad("link.voc"));
  ASSERT_EQ(Dateisuche((ordner_ + "/*.voc").c_str()), 5);
  const std::vector<std::string> erwartet = {"A.VOC", "_x.Voc", "a.voc", "b.voc", "link.voc"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Namen[i], erwartet[i]);
  EXPECT_FALSE(NamenGekuerzt);
}

TEST_F(DateisucheTest, BackslashMaskAndCurrentFolder) {
  std::filesystem::create_directory(pfad("takes"));
  leer("takes/t1.voc");
  leer("oben.voc");
  const auto vorher = std::filesystem::current_path();
  std::filesystem::current_path(ordner_);
  const int16_t unten = Dateisuche("takes\\*.VOC");
  // Copied at once, because the next Dateisuche refills Namen.
  const std::string erster = Namen[0];
  const int16_t hier = Dateisuche("C:*.voc");
  const std::string hier_erster = Namen[0];
  const int16_t fehlt = Dateisuche("gibtsnicht\\*.voc");
  // The current folder belongs to the whole process, so it is restored before the results are
  // checked.
  std::filesystem::current_path(vorher);
  EXPECT_EQ(unten, 1);
  EXPECT_EQ(erster, "t1.voc");
  EXPECT_EQ(hier, 1);
  EXPECT_EQ(hier_erster, "oben.voc");
  EXPECT_EQ(fehlt, 0);
}

TEST_F(DateisucheTest, StopsAtTheTableSize) {
  // Counting from 1000 gives every name four digits, so byte order equals number order and the
  // 200th name is f1199.
  for (int i = 0; i < 205; ++i) leer("f" + std::to_string(1000 + i) + ".voc");
  EXPECT_EQ(Dateisuche((ordner_ + "/*.voc").c_str()), 200);
  EXPECT_TRUE(NamenGekuerzt);
  for (int i = 1; i < 200; ++i) EXPECT_LT(std::strcmp(Namen[i - 1], Namen[i]), 0);
  // The cut list holds the first names in order, whatever the folder's order.
  EXPECT_STREQ(Namen[0], "f1000.voc");
  EXPECT_STREQ(Namen[199], "f1199.voc");
  EXPECT_EQ(Dateisuche((ordner_ + "/f1000.*").c_str()), 1);
  EXPECT_FALSE(NamenGekuerzt);
}

TEST_F(DateisucheTest, LongNamesAreKeptWhole) {
  const std::string lang = std::string(200, 'n') + ".voc";
  leer(lang);
  ASSERT_EQ(Dateisuche((ordner_ + "/*.voc").c_str()), 1);
  EXPECT_EQ(Namen[0], lang);
}

}  // namespace
