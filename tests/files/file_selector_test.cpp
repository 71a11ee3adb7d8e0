/*
 * These tests drive the file selector with scripted keys and compare its result and its screen
 * with what is expected. Each run starts at the mask prompt; Enter searches, and the outcome is a
 * direct choice, a list to move in, a new prompt or, in save mode, a new name. DIRMaske and
 * g_modus are the inputs and must be set before waehle starts the run. Its result holds the code,
 * name, mask and list index, while text and picture snapshots named in the script are read back
 * afterwards. A cancelled run gives code -1.
 */
#include "tests/files/file_ui_fixture.h"

namespace {

using FileSelector = FileUiTest;

TEST_F(FileSelector, MaskPromptWithCursorOnTheFirstCharacter) {
  std::strcpy(DIRMaske, "*.VOC");
  const Wahl w = waehle("text t.txt\nshot t.png\nkey Esc\n");
  EXPECT_EQ(w.code, -1);
  EXPECT_EQ(text("t.txt")[0], "Maske:   *.VOC");
  // The label fills columns 0 to 8, so the five characters of the mask stand in columns 9 to 13
  // and column 14 is the first one behind them.
  EXPECT_TRUE(invers_bei("t.png", 9, 0));
  EXPECT_FALSE(invers_bei("t.png", 10, 0));
  EXPECT_FALSE(invers_bei("t.png", 14, 0)) << "not behind the text";
}

class DreissigDateien : public FileUiTest {
 protected:
  void SetUp() override {
    FileUiTest::SetUp();
    // Created in falling order, so a rising list cannot simply come from the order of creation.
    // The leading zero makes byte order equal number order.
    for (int i = 29; i >= 0; --i) datei((i < 10 ? "f0" : "f") + std::to_string(i) + ".voc");
    datei("anders.wav");
  }
  static std::string name(int i) { return (i < 10 ? "f0" : "f") + std::to_string(i) + ".voc"; }
};

TEST_F(DreissigDateien, FirstPageSortedWithTheBarOnTheFirstName) {
  const Wahl w =
      waehle("key Enter\ntext a.txt\nshot a.png\nkey PgDn\ntext b.txt\nshot b.png\nkey Enter\n");
  // A page holds 28 names, so row 28 stays blank and index 27 is the last one that Page Down can
  // reach without turning the page.
  const auto a = text("a.txt");
  for (int i = 0; i < 28; ++i) EXPECT_EQ(ab(a[i], 61), name(i)) << i;
  EXPECT_EQ(ab(a[28], 61), "");
  EXPECT_EQ(inverse_zeilen("a.png", 61), std::vector<int>{0});
  // Page Down moves by 27 and stays on the first page.
  EXPECT_EQ(ab(text("b.txt")[0], 61), name(0));
  EXPECT_EQ(inverse_zeilen("b.png", 61), std::vector<int>{27});
  EXPECT_EQ(w.code, 1);
  EXPECT_EQ(w.name, "f27.voc");
  EXPECT_EQ(w.akt, 27);
}

TEST_F(DreissigDateien, EndShowsTheSecondPage) {
  const Wahl w =
      waehle("key Enter\nkey End\ntext c.txt\nshot c.png\nkey Up\nkey Up\ntext d.txt\nkey Enter\n");
  // End goes to index 29, which is row 1 of a page starting at index 28. Two steps up lead to 27,
  // the bottom row of the first page.
  const auto c = text("c.txt");
  EXPECT_EQ(ab(c[0], 61), name(28));
  EXPECT_EQ(ab(c[1], 61), name(29));
  for (int i = 2; i < 28; ++i) EXPECT_EQ(ab(c[i], 61), "") << i;
  EXPECT_EQ(inverse_zeilen("c.png", 61), std::vector<int>{1});
  EXPECT_EQ(ab(text("d.txt")[27], 61), name(27)) << "back on the first page";
  EXPECT_EQ(w.name, "f27.voc");
}

TEST_F(DreissigDateien, MovesStopAtBothEnds) {
  struct Fall {
    const char* tasten;
    int akt;
  };
  // Page moves are 27 entries and are clamped: End PgUp gives 29 - 27 = 2, and PgDn PgDn would
  // give 54 but stops at 29. F1 and Left do not move the bar. The last case crosses to the second
  // page and back: 27, 28, 27, 26.
  const Fall faelle[] = {{"Up", 0},           {"End Down", 29},       {"PgUp", 0},
                         {"End PgUp", 2},     {"PgDn PgDn", 29},      {"Down Down Home", 0},
                         {"Down F1 Left", 1}, {"PgDn Down Up Up", 26}};
  for (const Fall& f : faelle) {
    const Wahl w = waehle(std::string("key Enter\nkey ") + f.tasten + "\nkey Enter\n");
    EXPECT_EQ(w.akt, f.akt) << f.tasten;
    EXPECT_EQ(w.name, name(f.akt)) << f.tasten;
  }
}

TEST_F(DreissigDateien, EscInTheListCancelsAndClearsIt) {
  // The snapshot follows the last key, so it is taken when fileliste_programm looks at the input
  // once more after Fileliste has returned.
  const Wahl w = waehle("key Enter\nkey Down\nkey Esc\ntext t.txt\n");
  EXPECT_EQ(w.code, -1);
  const auto t = text("t.txt");
  for (int i = 0; i < 30; ++i) EXPECT_EQ(ab(t[i], 61), "") << i;
}

TEST_F(DreissigDateien, ChoosingClearsTheList) {
  const Wahl w = waehle("key Enter\nkey Down\nkey Enter\ntext t.txt\n");
  EXPECT_EQ(w.name, name(1));
  const auto t = text("t.txt");
  for (int i = 0; i < 30; ++i) EXPECT_EQ(ab(t[i], 61), "") << i;
}

TEST_F(DreissigDateien, TabGoesBackToTheMask) {
  datei("g.voc");
  // Typing overwrites from the first character, and the six characters of g*.voc cover all five of
  // the old mask. Only g.voc matches, so no second list appears.
  const Wahl w = waehle("key Enter\nkey Tab\ntext t.txt\ntype g*.voc\nkey Enter\n");
  const auto t = text("t.txt");
  EXPECT_EQ(t[0], "Maske:   *.voc") << "the list area is cleared";
  EXPECT_EQ(w.code, 1);
  EXPECT_EQ(w.name, "g.voc");
  EXPECT_EQ(w.maske, "g*.voc");
}

TEST_F(FileSelector, SingleMatchIsChosenWithoutList) {
  std::filesystem::create_directory(ordner_ + "/takes");
  datei("takes/nur.VOC");
  datei("takes/nur.wav");
  datei("takes/b.voc");
  // The folder holds three files, but b.voc fails on the first letter and nur.wav on the
  // extension. The returned name keeps the backslash of the mask.
  std::strcpy(DIRMaske, "takes\\n*.voc");
  const Wahl w = waehle("key Enter\n");
  EXPECT_EQ(w.code, 1);
  EXPECT_EQ(w.name, "takes\\nur.VOC");
}

TEST_F(FileSelector, NoMatchInLoadModeAsksAgain) {
  datei("a.voc");
  // The x replaces only the asterisk, which turns *.voc into x.voc. The new prompt keeps this text
  // instead of going back to the old mask.
  const Wahl w = waehle("type x\nkey Enter\ntext t.txt\nshot t.png\nkey Esc\n");
  EXPECT_EQ(text("t.txt")[0], "Maske:   x.voc");
  EXPECT_TRUE(invers_bei("t.png", 9, 0)) << "a new prompt, cursor at the start";
  EXPECT_EQ(w.code, -1);
  EXPECT_EQ(w.maske, "x.voc");
}

TEST_F(FileSelector, SaveModeTakesANewNameOrAnExistingFile) {
  datei("alt.voc");
  g_modus = 1;
  struct Fall {
    const char* skript;
    int code;
    const char* name;
  };
  // Code 8 returns the mask itself as the name when nothing matches, even if it contains
  // wildcards; code 1 means an existing file was found.
  const Fall faelle[] = {{"type neu.voc\nkey Enter\n", 8, "neu.voc"},
                         {"type alt.voc\nkey Enter\n", 1, "alt.voc"},
                         {"type *.wav\nkey Enter\n", 8, "*.wav"}};
  for (const Fall& f : faelle) {
    const Wahl w = waehle(f.skript);
    EXPECT_EQ(w.code, f.code) << f.skript;
    EXPECT_EQ(w.name, f.name) << f.skript;
  }
}

// Backspace behind the last character blanks the one before the cursor; the
// text keeps its length.
TEST_F(FileSelector, BackspaceLeavesABlank) {
  std::strcpy(DIRMaske, "abcde");
  // In save mode a mask without a match comes back as the name, so w.name shows the edited text
  // exactly, including the blank.
  g_modus = 1;
  const Wahl w = waehle("key Right Right Right Right Right Backspace\nkey Enter\n");
  EXPECT_EQ(w.code, 8);
  EXPECT_EQ(w.name, "abcd ");
}

TEST_F(FileSelector, CursorStopsAtTheFieldEnds) {
  std::strcpy(DIRMaske, "ab");
  g_modus = 1;
  // Left at the start stays; typing overwrites from there.
  const Wahl w = waehle("key Left Left\ntype X\nkey Enter\n");
  EXPECT_EQ(w.name, "Xb");
  // A configured mask longer than the field is cut to 64 characters; typing
  // at the last position is ignored.
  std::string lang(67, 'm');
  std::strcpy(DIRMaske, lang.c_str());
  std::string rechts = "key";
  // More moves than the field has positions, so the cursor is certain to be stopped at the last
  // one before Z is typed.
  for (int i = 0; i < 70; ++i) rechts += " Right";
  const Wahl w2 = waehle(rechts + "\ntype Z\ntext t.txt\nkey Esc\n");
  EXPECT_EQ(w2.code, -1);
  EXPECT_EQ(text("t.txt")[0], "Maske:   " + std::string(64, 'm'));
}

TEST_F(FileSelector, PathsLongerThanTheNameBufferAreRefused) {
  g_modus = 1;
  // 55 characters fit the 64-character field but not the 50-character name, so the refusal comes
  // from the name limit. The prompt stays open afterwards and needs Esc to end.
  const std::string lang(55, 'n');
  const Wahl w = waehle("type " + lang + "\nkey Enter\ntext t.txt\nkey Esc\n");
  EXPECT_EQ(w.code, -1);
  EXPECT_EQ(w.name, "");
  EXPECT_EQ(text("t.txt")[2], "Pfad zu lang (max. 50 Zeichen) !");
}

// Blanks at the end of a new name are no part of it: only the name counts
// against the 50 characters, and the buffer keeps as many blanks as fit.
TEST_F(FileSelector, TrailingBlanksDoNotCountAgainstANewName) {
  g_modus = 1;
  struct Fall {
    std::string maske;
    int code;
    std::string name;
  };
  // Each mask fills the field with 64 characters. The first name keeps 45 of its 59 blanks, 5 + 45
  // = 50; the second has no room for any; the third is one character too long without its blanks.
  const Fall faelle[] = {
      {"x.voc" + std::string(59, ' '), 8, "x.voc" + std::string(45, ' ')},
      {std::string(50, 'n') + std::string(14, ' '), 8, std::string(50, 'n')},
      {std::string(51, 'n') + std::string(13, ' '), -1, ""},
  };
  for (const Fall& f : faelle) {
    std::strcpy(DIRMaske, f.maske.c_str());
    const Wahl w = waehle("key Enter\ntext t.txt\nkey Esc\n");
    EXPECT_EQ(w.code, f.code) << f.maske.size();
    EXPECT_EQ(w.name, f.name);
    EXPECT_EQ(text("t.txt")[2], f.code == -1 ? "Pfad zu lang (max. 50 Zeichen) !" : "");
  }
}

TEST_F(FileSelector, LongNamesAreShownCutAndChosenWhole) {
  const std::string lang = std::string(30, 'l') + ".voc";
  datei(lang);
  datei("a.voc");
  const Wahl w = waehle("key Enter\ntext t.txt\nkey End\nkey Enter\n");
  // Column 61 leaves 19 cells in a row of 80, so a longer name shows 18 characters and a tilde.
  // The file sorts behind a.voc and therefore stands in row 1.
  EXPECT_EQ(ab(text("t.txt")[1], 61), std::string(18, 'l') + "~");
  EXPECT_EQ(w.name, lang);
}

TEST_F(FileSelector, MoreThan200FilesAreCutWithANote) {
  for (int i = 0; i < 205; ++i) datei("d" + std::to_string(100 + i) + ".voc");
  const Wahl w = waehle("key Enter\ntext t.txt\nkey End\nkey Enter\n");
  // The note shares its row with the second list entry, so only its own 41 characters are
  // compared.
  EXPECT_EQ(text("t.txt")[1].substr(0, 41), "Nur 200 Dateien gezeigt, Liste gekuerzt !");
  EXPECT_EQ(w.code, 1);
  // End lands on the last of the 200 names kept, not on the last of the 205 files.
  EXPECT_EQ(w.akt, 199);
}

}  // namespace
