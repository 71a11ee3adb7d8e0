// The mask field edits in overwrite mode, so the user shortens a name by
// typing blanks over its end (or with Backspace, which leaves a blank).
// Blanks at the end of a name are no part of it: searching, loading and
// saving all see the name without them.
#include <unistd.h>

#include "files/file_path.h"
#include "files/file_search.h"
#include "files/voc_save.h"
#include "tests/files/voc_fixture.h"

namespace {

TEST(LinuxPfadBlanks, TrailingBlanksAreDropped) {
  struct Fall {
    const char* name;
    const char* pfad;
  };
  const Fall faelle[] = {
      {"a.voc   ", "a.voc"},
      {"takes\\*.voc ", "takes/*.voc"},
      {"C:a.voc  ", "a.voc"},
      {"   ", ""},
      {"mit blank.voc", "mit blank.voc"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(linux_path(f.name), f.pfad) << "'" << f.name << "'";
}

class BlankNameTest : public VocTest {};

TEST_F(BlankNameTest, MaskShortenedWithBlanksStillFindsTheFiles) {
  schreibe("kurz.voc", folge(10));
  schreibe("lang.voc", folge(10));
  const std::string maske = ordner_ + "/*.voc    ";
  ASSERT_EQ(Dateisuche(maske.c_str()), 2);
  EXPECT_STREQ(Namen[0], "kurz.voc");
  EXPECT_STREQ(Namen[1], "lang.voc");
}

TEST_F(BlankNameTest, LoadAndSaveIgnoreTrailingBlanks) {
  Bytes raw = folge(40, 3);
  schreibe("roh.voc", raw);
  ASSERT_EQ(load_named_file((pfad("roh.voc") + "  ").c_str(), 2, meldung_merken), 0);
  EXPECT_EQ(VOClast, 40u);
  EXPECT_EQ(VOCp[5], raw[5]);

  const std::string neu = pfad("neu.voc");
  ASSERT_EQ(VOCsave((neu + "   ").c_str(), 0, 40, 12000), 0);
  EXPECT_EQ(lies(neu).size(), 40u + 31u);
  EXPECT_NE(access((neu + "   ").c_str(), F_OK), 0);
}

}  // namespace
