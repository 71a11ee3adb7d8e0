#include <signal.h>
#include <sys/resource.h>

#include "files/file_commands.h"
#include "files/voc_save.h"
#include "screen/panel.h"
#include "tests/files/file_ui_fixture.h"
#include "tests/files/voc_fixture.h"

namespace {

uint32_t g_start = 0;
uint32_t g_ende = 0;
bool g_schreiben_begrenzt = false;

void speichern_programm() {
  bildschirm_an();
  if (g_schreiben_begrenzt) {
    // Writes larger than a few bytes fail, as on a full disk.
    signal(SIGXFSZ, SIG_IGN);
    rlimit grenze{};
    getrlimit(RLIMIT_FSIZE, &grenze);
    grenze.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &grenze);
  }
  Speichern(g_start, g_ende);
  pc::key_waiting();
}

// Loads and reports the recording, the selection, the rate and the key the
// event loop would read next (-1: none).
void laden_programm() {
  bildschirm_an();
  Laden(g_modus);
  const int taste = pc::key_waiting() ? pc::key_read() : -1;
  std::printf("%u %u %u %u %d\n", VOClast, Auss0, Auss1, PlaySpeed, taste);
}

class FileCommands : public FileUiTest {
 protected:
  void SetUp() override {
    FileUiTest::SetUp();
    reset_buffers();
    ASSERT_TRUE(allocate_buffers(4000, 100));
    init_selection_state();
    for (uint32_t i = 0; i < VOClength; ++i) VOCp[i] = static_cast<uint8_t>(i * 3);
    g_start = 0;
    g_ende = 0;
    g_schreiben_begrenzt = false;
  }
  Bytes inhalt(const std::string& name) const { return datei_lesen(ordner_ + "/" + name); }
  std::string laden(const std::string& skript) const { return lauf(laden_programm, skript).out; }
};

// A mask without a match is taken as the name; with wildcards it cannot be
// created, and the selector comes back until a name works.
TEST_F(FileCommands, SaveComesBackToTheSelectorUntilANameWorks) {
  g_start = 100;
  g_ende = 140;
  lauf(speichern_programm, "text a.txt\nkey Enter\ntext b.txt\ntype neu.voc\nkey Enter\n");
  const auto a = text("a.txt");
  EXPECT_EQ(a[0], "Maske:   *.voc");
  EXPECT_EQ(a[4], "Datei Speichern.");
  EXPECT_EQ(text("b.txt")[0], "Maske:   *.voc");
  const Bytes datei = inhalt("neu.voc");
  ASSERT_EQ(datei.size(), 40u + 31u);
  EXPECT_EQ(datei[32], static_cast<uint8_t>(100 * 3));
}

TEST_F(FileCommands, OverwriteOnlyWithLowerCaseJ) {
  struct Fall {
    const char* antwort;
    bool ueberschrieben;
  };
  for (const Fall f : {Fall{"J", false}, Fall{"n", false}, Fall{"j", true}}) {
    datei("alt.voc", "alter Inhalt");
    g_start = 0;
    g_ende = 10;
    lauf(speichern_programm,
         std::string("type alt.voc\nkey Enter\ntext q.txt\ntype ") + f.antwort + "\ntext e.txt\n");
    EXPECT_EQ(text("q.txt")[3], "File existiert schon!  Ueberschreiben (j/n) ??");
    EXPECT_EQ(inhalt("alt.voc").size(), f.ueberschrieben ? 41u : 12u) << f.antwort;
    // The command has ended: no selector is shown again.
    EXPECT_NE(text("e.txt")[0], "Maske:   alt.voc") << f.antwort;
  }
}

TEST_F(FileCommands, FailedWriteKeepsTheOldFileAndAsksAgain) {
  const std::string alt(500, 'a');
  datei("alt.voc", alt);
  g_start = 0;
  g_ende = 3000;
  g_schreiben_begrenzt = true;
  lauf(speichern_programm, "type alt.voc\nkey Enter\ntype j\ntext t.txt\nkey Esc\n");
  EXPECT_EQ(text("t.txt")[0], "Maske:   alt.voc");
  EXPECT_EQ(inhalt("alt.voc"), Bytes(alt.begin(), alt.end()));
  for (const auto& eintrag : std::filesystem::directory_iterator(ordner_))
    EXPECT_NE(eintrag.path().filename().string()[0], '.') << "temporary file left behind";
}

TEST_F(FileCommands, LoadAsNewRecording) {
  ASSERT_EQ(VOCsave((ordner_ + "/t.voc").c_str(), 0, 100, 12000), 0);
  std::strcpy(DIRMaske, "t.voc");
  g_modus = 2;
  EXPECT_EQ(laden("key Enter\n"), "131 0 1 12048 -1\n");
}

TEST_F(FileCommands, LoadCancelledChangesNothing) {
  datei("t.raw", "12345");
  VOClast = 77;
  EXPECT_EQ(laden("key Esc\n"), "77 10 100 12000 -1\n");
}

// A bad block type shows two lines and waits; the key that ends the wait is
// left for the event loop, and the selection stays.
TEST_F(FileCommands, FormatErrorWaitsAndLeavesTheKey) {
  Bytes b = voc_kopf_bytes();
  block_daten(b, 173, folge(20));
  b.insert(b.end(), {7, 1, 0, 0, 0});
  std::ofstream(ordner_ + "/kaputt.voc", std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  std::strcpy(DIRMaske, "kaputt.voc");
  g_modus = 2;
  const std::string aus = laden("key Enter\ntext t.txt\nwait 50\ntext u.txt\ntype x\n");
  const auto t = text("t.txt");
  EXPECT_EQ(t[3], "Lade kaputt.voc");
  EXPECT_EQ(t[4], "Datei laden.");
  EXPECT_EQ(t[6], "Fehler im VOC-File oder unbekanntes Format !!");
  EXPECT_EQ(t[7], "Taste oder Mausklick f\u00fcr weiter.");
  EXPECT_EQ(text("u.txt")[6], t[6]) << "still waiting";
  EXPECT_EQ(aus, std::to_string(b.size()) + " 10 100 12048 120\n");
}

TEST_F(FileCommands, FormatErrorWaitEndsWithAMouseButton) {
  Bytes b = voc_kopf_bytes();
  b.insert(b.end(), {9, 1, 0, 0, 0});
  std::ofstream(ordner_ + "/kaputt.voc", std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  std::strcpy(DIRMaske, "kaputt.voc");
  g_modus = 2;
  const std::string aus = laden("key Enter\nwait 20\nmouse 100 100 1\n");
  EXPECT_EQ(aus, std::to_string(b.size()) + " 10 100 12000 -1\n");
}

// A file larger than the buffer is reported in the status line, which moves
// down while the mixer sliders are shown.
TEST_F(FileCommands, CutFileIsReportedInTheStatusLine) {
  Bytes b = voc_kopf_bytes();
  b.insert(b.end(), {9, 1, 0, 0, 0});
  b.resize(5000, 0x40);
  std::ofstream(ordner_ + "/gross.voc", std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  std::strcpy(DIRMaske, "gross.voc");
  g_modus = 2;
  for (const uint8_t mix : {0, 1}) {
    Mix = mix;
    const std::string aus = laden("key Enter\ntext t.txt\ntype x\n");
    const auto t = text("t.txt");
    const int zeile = mix ? 25 : 17;
    EXPECT_EQ(ab(t[zeile], 61), "Datei gekuerzt !") << int{mix};
    EXPECT_EQ(aus, "3999 10 100 12000 120\n");
  }
  Mix = 0;
}

}  // namespace
