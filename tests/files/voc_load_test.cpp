/*
 * Writes sound files, loads them through laden and checks what that does to the shared state: the
 * samples at VOCp, the extent VOClast, the selection Auss0 to Auss1, ZoomNr and PlaySpeed. Modes 0
 * and 2 begin a new recording, which sets the buffer to 127 up to its last few bytes and stores
 * from index 0, while mode 1 stores from Auss0 and leaves the other bytes alone. VOClast follows
 * from the size of the file with its headers, not from the samples stored. Tests refill the buffer
 * with puffer where leftovers could hide a failure.
 */
#include "files/voc_save.h"
#include "tests/files/voc_fixture.h"

namespace {

using VocLoad = VocTest;
using M = VocMeldung;

bool alles(const uint8_t* p, size_t n, uint8_t wert) {
  return std::all_of(p, p + n, [wert](uint8_t b) { return b == wert; });
}

TEST_F(VocLoad, SavedRangeLoadsBackAsNewRecording) {
  const Bytes samples = folge(40, 3);
  std::copy(samples.begin(), samples.end(), VOCp + 100);
  ASSERT_EQ(VOCsave(pfad("t.voc").c_str(), 100, 140, 12000), 0);
  // Overwrites the samples just saved, so that a match below can only come from the file.
  puffer(1000, 0x55);
  Auss0 = 300;
  Auss1 = 400;
  ZoomNr = 3;
  EXPECT_EQ(laden("t.voc", 2), 0);
  EXPECT_TRUE(g_meldungen.empty());
  // The extent is the file size: 26 header bytes, 6 of block header, 38 samples and the terminator
  // make 71 for a range of 40.
  EXPECT_EQ(VOClast, 40u + 31u);
  EXPECT_EQ(Zoom[1][0], VOClast);
  EXPECT_EQ(ZoomNr, 0);
  EXPECT_EQ(Auss0, 0u);
  EXPECT_EQ(Auss1, 1u);
  // The rate passes through a single byte: 12000 Hz is stored as 256 - 83 = 173 and comes back as
  // 1000000 / 83 = 12048.
  EXPECT_EQ(PlaySpeed, 12048u);
  EXPECT_TRUE(std::equal(samples.begin(), samples.end() - 2, VOCp));
  // The last two samples of the range and everything behind them are silence.
  EXPECT_TRUE(alles(VOCp + 38, 900, 127));
}

// The buffer is cleared in whole 4-byte units, one unit short of its end.
TEST_F(VocLoad, NewRecordingClearsAllButTheLastUnit) {
  for (uint32_t length : {103u, 100u}) {
    puffer(length, 0xAA);
    schreibe("r.raw", Bytes{1, 2, 3});
    ASSERT_EQ(laden("r.raw", 0), 0);
    // Both lengths hold 25 whole units, of which 24 are cleared. So 96 bytes are cleared each
    // time, and 7 or 4 bytes at the end keep 0xAA.
    const uint32_t geloescht = (length / 4 - 1) * 4;
    EXPECT_EQ(Bytes(VOCp, VOCp + 3), (Bytes{1, 2, 3}));
    EXPECT_TRUE(alles(VOCp + 3, geloescht - 3, 127)) << length;
    EXPECT_TRUE(alles(VOCp + geloescht, length - geloescht, 0xAA)) << length;
  }
}

TEST_F(VocLoad, RawFilesAreSamples) {
  const Bytes daten = folge(200, 1);  // starts with 1, not "Crea"
  schreibe("dump.raw", daten);
  ASSERT_EQ(laden("dump.raw", 2), 0);
  EXPECT_EQ(VOClast, 200u);
  EXPECT_TRUE(std::equal(daten.begin(), daten.end(), VOCp));
  EXPECT_EQ(Auss1, 1u);
}

TEST_F(VocLoad, RawFileOfBufferSizeIsCutByOne) {
  // A raw file loaded as a new recording may fill at most one byte less than the buffer, so even
  // 1000 bytes for a buffer of 1000 are reported as cut.
  const Bytes daten = folge(1000, 9);
  schreibe("voll.raw", daten);
  ASSERT_EQ(laden("voll.raw", 2), 0);
  EXPECT_EQ(g_meldungen, std::vector<M>{M::gekuerzt});
  EXPECT_EQ(VOClast, 999u);
  EXPECT_TRUE(std::equal(daten.begin(), daten.end() - 1, VOCp));
  EXPECT_EQ(VOCp[999], 0xAA) << "the last byte is neither loaded nor cleared";
}

TEST_F(VocLoad, FileWithoutTerminatorLoadsToItsEnd) {
  Bytes b = voc_kopf_bytes();
  block_daten(b, 173, folge(30));
  // A silence block holds its length minus one: 9 gives the ten bytes of 127 at 30 to 39, and the
  // continuation block goes on at 40.
  block_stille(b, 9);
  block_fortsetzung(b, folge(5, 200));
  schreibe("offen.voc", b);
  ASSERT_EQ(laden("offen.voc", 2), 0);
  EXPECT_EQ(VOClast, b.size());
  const Bytes erwartet = folge(30);
  EXPECT_TRUE(std::equal(erwartet.begin(), erwartet.end(), VOCp));
  EXPECT_TRUE(alles(VOCp + 30, 10, 127));
  EXPECT_EQ(Bytes(VOCp + 40, VOCp + 45), folge(5, 200));
  EXPECT_EQ(Auss0, 0u);
  EXPECT_EQ(Auss1, 1u);
}

// The last sound-data block sets the rate; blocks behind the terminator are
// not read.
TEST_F(VocLoad, LastRateWinsAndTerminatorEnds) {
  Bytes b = voc_kopf_bytes();
  block_daten(b, 173, folge(4));
  block_daten(b, 211, folge(4, 50));
  b.push_back(0);
  block_daten(b, 12, folge(4, 100));
  schreibe("zwei.voc", b);
  ASSERT_EQ(laden("zwei.voc", 2), 0);
  // 211 means 1000000 / (256 - 211) = 22222 Hz; the 12 behind the terminator would have given
  // 4098.
  EXPECT_EQ(PlaySpeed, 22222u);
  EXPECT_EQ(Bytes(VOCp + 4, VOCp + 8), folge(4, 50));
  EXPECT_EQ(VOCp[8], 127);
}

TEST_F(VocLoad, UnknownBlockTypeStopsWithFormatError) {
  Bytes b = voc_kopf_bytes();
  block_daten(b, 173, folge(20));
  // A block of type 4 with length 2 and its two data bytes. The length is in order, so it is the
  // type alone that stops loading.
  b.insert(b.end(), {4, 2, 0, 0, 1, 2});
  block_daten(b, 12, folge(8, 99));
  schreibe("kaputt.voc", b);
  Auss0 = 30;
  Auss1 = 70;
  ZoomNr = 2;
  EXPECT_EQ(laden("kaputt.voc", 2), 1);
  EXPECT_EQ(g_meldungen, std::vector<M>{M::formatfehler});
  const Bytes erwartet = folge(20);
  EXPECT_TRUE(std::equal(erwartet.begin(), erwartet.end(), VOCp));
  EXPECT_TRUE(alles(VOCp + 20, 100, 127));
  // The error comes after the new recording has begun: the buffer is cleared, the extent set and
  // ZoomNr reset, and only the selection keeps its old values.
  EXPECT_EQ(VOClast, b.size());
  EXPECT_EQ(PlaySpeed, 12048u) << "the block behind the bad one is not read";
  EXPECT_EQ(Auss0, 30u) << "the selection is not reset after an error";
  EXPECT_EQ(Auss1, 70u);
  EXPECT_EQ(ZoomNr, 0);
}

// Sound-data and silence blocks count towards a sum; the block that takes
// it past the buffer is cut, reported, and ends loading.
TEST_F(VocLoad, BlocksPastTheBufferAreCutAndReported) {
  struct Fall {
    const char* name;
    Bytes datei;
    M meldung;
    uint8_t erwartet_ende;  // value at VOCp[999]
  };
  Bytes daten = voc_kopf_bytes();
  // These 600 samples leave 400 free bytes, so the next block is cut after its element 399, which
  // lands at index 999.
  block_daten(daten, 173, folge(600));
  block_daten(daten, 173, folge(600, 1));
  block_daten(daten, 12, folge(10));
  Bytes stille = voc_kopf_bytes();
  block_daten(stille, 173, folge(10));
  block_stille(stille, 0xFFFF);
  block_daten(stille, 12, folge(10));
  const Fall faelle[] = {{"daten.voc", daten, M::gekuerzt, folge(600, 1)[399]},
                         {"stille.voc", stille, M::gekuerzt_stille, 127}};
  for (const Fall& f : faelle) {
    puffer(1000, 0xAA);
    g_meldungen.clear();
    schreibe(f.name, f.datei);
    ASSERT_EQ(laden(f.name, 2), 0) << f.name;
    EXPECT_EQ(g_meldungen.back(), f.meldung) << f.name;
    EXPECT_EQ(VOCp[999], f.erwartet_ende) << f.name;
    EXPECT_NE(PlaySpeed, 4098u) << f.name << ": loading ended at the cut block";
    EXPECT_EQ(Auss1, 1u);
  }
}

TEST_F(VocLoad, LongSilenceBlockFillsFromBase) {
  puffer(70000, 0xAA);
  Bytes b = voc_kopf_bytes();
  block_stille(b, 0xFFFF);
  b.push_back(0);
  schreibe("s.voc", b);
  std::fill(VOCp, VOCp + VOClength, 0xAA);
  Auss0 = 2000;
  Auss1 = 2001;
  // The file is tiny, so Auss0 plus its size stays far below 5000. The extent does not follow the
  // silence, which reaches index 67535.
  VOClast = 5000;
  ASSERT_EQ(laden("s.voc", 1), 0);
  EXPECT_TRUE(alles(VOCp + 2000, 65536, 127));
  EXPECT_EQ(VOCp[1999], 0xAA);
  EXPECT_EQ(VOCp[2000 + 65536], 0xAA);
  EXPECT_EQ(VOClast, 5000u) << "mode 1 keeps a longer recording";
  EXPECT_EQ(Auss0, 2000u);
}

// Loading into the recording near the buffer's end stores only what fits.
TEST_F(VocLoad, ModeOneNearTheEndStaysInsideTheBuffer) {
  Bytes voc = voc_kopf_bytes();
  block_daten(voc, 173, folge(20, 5));
  block_fortsetzung(voc, folge(20));
  Bytes stille = voc_kopf_bytes();
  block_stille(stille, 0xFFFF);
  struct Fall {
    const char* name;
    Bytes datei;
    uint32_t auss0;
    Bytes erwartet;  // bytes 995..999
  };
  const Bytes anfang = folge(5, 5);
  // Five bytes are free from 995 on, so the first five samples are kept; a start at 1000 or 70000
  // stores nothing. The extent is held at the buffer's 1000 each time.
  const Fall faelle[] = {
      {"roh.raw", folge(20, 5), 995, anfang},
      {"daten.voc", voc, 995, anfang},
      {"stille.voc", stille, 995, Bytes(5, 127)},
      {"dahinter.voc", voc, 1000, Bytes(5, 0xAA)},
      {"weit.raw", folge(20, 5), 70000, Bytes(5, 0xAA)},
  };
  for (const Fall& f : faelle) {
    puffer(1000, 0xAA);
    schreibe(f.name, f.datei);
    Auss0 = f.auss0;
    Auss1 = f.auss0 + 1;
    VOClast = 10;
    ASSERT_EQ(laden(f.name, 1), 0) << f.name;
    EXPECT_EQ(Bytes(VOCp + 995, VOCp + 1000), f.erwartet) << f.name;
    EXPECT_EQ(VOCp[994], 0xAA) << f.name;
    EXPECT_EQ(VOClast, 1000u) << f.name;
    EXPECT_EQ(Auss0, f.auss0) << f.name;
  }
}

TEST_F(VocLoad, ModeOneGrowsTheRecordingOnlyUpwards) {
  schreibe("k.raw", folge(10, 1));
  Auss0 = 100;
  VOClast = 50;
  ASSERT_EQ(laden("k.raw", 1), 0);
  // 100 plus the 10 bytes of the file. The second load ends at 30, which is below that and changes
  // nothing.
  EXPECT_EQ(VOClast, 110u);
  EXPECT_EQ(Zoom[1][0], 110u);
  Auss0 = 20;
  ASSERT_EQ(laden("k.raw", 1), 0);
  EXPECT_EQ(VOClast, 110u);
  EXPECT_EQ(Bytes(VOCp + 20, VOCp + 30), folge(10, 1));
  EXPECT_EQ(VOCp[30], 0xAA) << "mode 1 does not clear";
}

// Damaged files: a header cut short, a block length running past the file.
TEST_F(VocLoad, TruncatedFilesLoadWhatIsThere) {
  Bytes kurz = voc_kopf_bytes();
  // What is left still begins like a VOC header, so these 14 bytes are not taken for raw samples.
  kurz.resize(14);
  Bytes abgeschnitten = voc_kopf_bytes();
  block_daten(abgeschnitten, 173, folge(300));
  abgeschnitten.resize(26 + 6 + 10);
  Bytes halber_kopf = voc_kopf_bytes();
  halber_kopf.insert(halber_kopf.end(), {1, 5});
  struct Fall {
    const char* name;
    Bytes datei;
    size_t samples;
  };
  // The last entry has to stay last, because its samples are checked after the loop. Its three
  // bytes are too few for the four-letter mark, so they load as raw samples.
  const Fall faelle[] = {{"kurz.voc", kurz, 0},
                         {"abgeschnitten.voc", abgeschnitten, 10},
                         {"halb.voc", halber_kopf, 0},
                         {"leer.voc", {}, 0},
                         {"cre.raw", {'C', 'r', 'e'}, 3}};
  for (const Fall& f : faelle) {
    puffer(1000, 0xAA);
    schreibe(f.name, f.datei);
    ASSERT_EQ(laden(f.name, 2), 0) << f.name;
    EXPECT_EQ(VOClast, f.datei.size()) << f.name;
    EXPECT_TRUE(alles(VOCp + f.samples, 900, 127)) << f.name;
    EXPECT_EQ(Auss1, 1u) << f.name;
  }
  EXPECT_EQ(Bytes(VOCp, VOCp + 3), (Bytes{'C', 'r', 'e'}));
}

TEST_F(VocLoad, MissingFilesAndFoldersChangeNothing) {
  std::filesystem::create_directory(pfad("ordner"));
  VOClast = 77;
  for (const char* name : {"fehlt.voc", "ordner"}) {
    // The result is 0 as after a successful load, so it does not tell a caller whether anything
    // was loaded.
    EXPECT_EQ(laden(name, 2), 0);
    EXPECT_EQ(VOClast, 77u);
    EXPECT_EQ(Auss0, 10u);
    EXPECT_EQ(VOCp[0], 0xAA);
  }
}

// Saving right after loading a new recording takes the selection (0, 1).
TEST_F(VocLoad, SavingTheFreshSelectionWritesNoSamples) {
  schreibe("a.raw", folge(50, 1));
  ASSERT_EQ(laden("a.raw", 2), 0);
  ASSERT_EQ(VOCsave(pfad("b.voc").c_str(), Auss0, Auss1, PlaySpeed), 0);
  EXPECT_EQ(lies(pfad("b.voc")).size(), 33u);
}

}  // namespace
