/*
 * Checks the files VOCsave writes, byte by byte and by loading them again, and what becomes of an
 * existing file when a save fails. A range of n samples, from 2 up to the largest block, gives n +
 * 31 bytes: 26 of header, 6 of block header, n - 2 samples and a terminator. The block's length
 * field holds n because it also counts the rate and packing bytes. The tests that read rates or
 * long ranges back go through laden, so they depend on the loader too.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>
#include <string>

#include "files/voc_save.h"
#include "tests/files/voc_fixture.h"

namespace {

using VocSave = VocTest;

TEST_F(VocSave, WritesHeaderBlockSamplesAndTerminator) {
  // Gives each of the samples used here its own index as value, so the file bytes show which ones
  // were taken.
  for (uint32_t i = 0; i < VOClength; ++i) VOCp[i] = static_cast<uint8_t>(i);
  ASSERT_EQ(VOCsave(pfad("a.voc").c_str(), 5, 15, 12000), 0);
  const Bytes datei = lies(pfad("a.voc"));
  ASSERT_EQ(datei.size(), 10u + 31u);
  EXPECT_EQ(Bytes(datei.begin(), datei.begin() + 26), voc_kopf_bytes());
  // Block type 1, length n = 10, time constant, packing 0.
  EXPECT_EQ(Bytes(datei.begin() + 26, datei.begin() + 32), (Bytes{1, 10, 0, 0, 173, 0}));
  // n - 2 samples from the start, the last two of the range left out.
  EXPECT_EQ(Bytes(datei.begin() + 32, datei.begin() + 40), (Bytes{5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(datei[40], 0);
}

TEST_F(VocSave, EmptyAndOneSampleRangesWriteNoSamples) {
  // Here n - 2 would fall below zero. The file stays at its smallest size, 26 + 6 + 1 = 33 bytes,
  // while the length field still holds n.
  for (uint32_t n : {0u, 1u}) {
    ASSERT_EQ(VOCsave(pfad("k.voc").c_str(), 40, 40 + n, 12000), 0);
    const Bytes datei = lies(pfad("k.voc"));
    ASSERT_EQ(datei.size(), 33u) << n;
    EXPECT_EQ(datei[27], n);
    EXPECT_EQ(datei[32], 0) << "terminator right after the block header";
  }
}

struct RateFall {
  // GoogleTest uses this operator to print the parameter, so a failure names the rate instead of
  // dumping bytes.
  friend std::ostream& operator<<(std::ostream& os, const RateFall& f) {
    return os << f.rate << " Hz";
  }
  uint32_t rate;
  uint8_t tc;
  uint32_t zurueck;
};

class VocRate : public VocTest, public ::testing::WithParamInterface<RateFall> {};

TEST_P(VocRate, TimeConstantAndRateReadBack) {
  const RateFall f = GetParam();
  ASSERT_EQ(VOCsave(pfad("r.voc").c_str(), 0, 50, f.rate), 0);
  // Byte 30 follows the 26 header bytes, the block type and the 3-byte length.
  EXPECT_EQ(lies(pfad("r.voc"))[30], f.tc);
  // A value no case expects, so the load itself has to set the rate.
  PlaySpeed = 1;
  EXPECT_EQ(laden("r.voc", 2), 0);
  EXPECT_EQ(PlaySpeed, f.zurueck);
}

// The byte is 256 - 1000000 / rate in whole numbers, modulo 256: 3907 gives 256 - 255 = 1, and
// 2000 gives 256 - 500 = -244, stored as 12. Reading back divides 1000000 by 256 minus the byte.
// Rate 0 has no quotient and is expected to store 0.
INSTANTIATE_TEST_SUITE_P(Raten, VocRate,
                         ::testing::Values(RateFall{12000, 173, 12048}, RateFall{22050, 211, 22222},
                                           RateFall{2000, 12, 4098}, RateFall{3891, 255, 1000000},
                                           RateFall{3892, 0, 3906}, RateFall{3900, 0, 3906},
                                           RateFall{3906, 0, 3906}, RateFall{3907, 1, 3921},
                                           RateFall{0, 0, 3906}),
                         [](const ::testing::TestParamInfo<RateFall>& info) {
                           // Test names must be unique within the suite, so a rate may appear only
                           // once in the list.
                           return "Rate" + std::to_string(info.param.rate);
                         });

TEST_F(VocSave, ReplacesAnExistingFileKeepingItsMode) {
  const std::string alt = schreibe("x.voc", Bytes(500, 1));
  ASSERT_EQ(chmod(alt.c_str(), 0640), 0);
  ASSERT_EQ(VOCsave(alt.c_str(), 0, 20, 12000), 0);
  EXPECT_EQ(lies(alt).size(), 51u);
  struct stat info {};
  ASSERT_EQ(stat(alt.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner_), {}), 1);
}

TEST_F(VocSave, BackslashesSeparateFolders) {
  std::filesystem::create_directory(pfad("sub"));
  const std::string name = ordner_ + "/sub\\b.voc";
  ASSERT_EQ(VOCsave(name.c_str(), 0, 4, 12000), 0);
  EXPECT_EQ(lies(pfad("sub/b.voc")).size(), 35u);
}

TEST_F(VocSave, NamesThatCannotBeWrittenFail) {
  std::filesystem::create_directory(pfad("ordner"));
  // A missing folder, a folder in place of a file, two wildcard names, a trailing slash and an
  // empty name.
  const std::string faelle[] = {pfad("fehlt/a.voc"), pfad("ordner"),  pfad("*.VOC"),
                                pfad("take?.voc"),   pfad("ordner/"), ""};
  for (const std::string& name : faelle) {
    EXPECT_EQ(VOCsave(name.c_str(), 0, 20, 12000), -1) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(pfad("*.VOC")));
  EXPECT_TRUE(std::filesystem::is_directory(pfad("ordner")));
}

// A write that fails halfway (here: the file size limit, which holds for
// root too) leaves the old file untouched and no temporary file behind.
TEST_F(VocSave, FailedWriteKeepsTheOldFile) {
  // Ranges are clipped to the buffer, so it must hold the 90000 samples that make the file outgrow
  // the limit.
  puffer(100000);
  const Bytes alt_inhalt = folge(300);
  const std::string alt = schreibe("alt.voc", alt_inhalt);
  // Starts as the success value, so the check below also fails if the save never ran.
  int ergebnis = 0;
  ASSERT_NO_FATAL_FAILURE(
      mit_groessengrenze([&] { ergebnis = VOCsave(alt.c_str(), 0, 90000, 12000); }));
  EXPECT_EQ(ergebnis, -1);
  EXPECT_EQ(lies(alt), alt_inhalt);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner_), {}), 1);
}

TEST_F(VocSave, ReadOnlyFolderFailsWhenNotRoot) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const Bytes alt_inhalt = folge(30);
  const std::string alt = schreibe("alt.voc", alt_inhalt);
  ASSERT_EQ(chmod(ordner_.c_str(), 0555), 0);
  EXPECT_EQ(VOCsave(alt.c_str(), 0, 20, 12000), -1);
  EXPECT_EQ(lies(alt), alt_inhalt);
}

// Ranges reaching past the buffer take only what the buffer holds.
TEST_F(VocSave, RangeIsKeptInsideTheBuffer) {
  puffer(100, 9);
  ASSERT_EQ(VOCsave(pfad("a.voc").c_str(), 90, 5000, 12000), 0);
  EXPECT_EQ(lies(pfad("a.voc")).size(), 10u + 31u);
  // An end before the start counts as an empty range, which gives the smallest file of 33 bytes.
  ASSERT_EQ(VOCsave(pfad("b.voc").c_str(), 60, 50, 12000), 0);
  EXPECT_EQ(lies(pfad("b.voc")).size(), 31u + 0u + 2u);
}

// A range longer than a block's 3-byte length field goes on in continuation
// blocks and loads back whole.
TEST_F(VocSave, LongRangeUsesContinuationBlocks) {
  const uint32_t n = 0x1000000 + 1000;
  puffer(n + 100);
  // i * 13 alone repeats every 256 bytes; the added term makes data shifted by 65536 bytes show up
  // as well.
  for (uint32_t i = 0; i < n; ++i) VOCp[i] = static_cast<uint8_t>(i * 13 + (i >> 16));
  const Bytes vorher(VOCp, VOCp + n - 2);
  ASSERT_EQ(VOCsave(pfad("lang.voc").c_str(), 0, n, 12000), 0);
  const Bytes datei = lies(pfad("lang.voc"));
  // The first block has room for 0xFFFFFF - 2 samples. The other 1001 need a second block, whose
  // header adds the 4 bytes.
  ASSERT_EQ(datei.size(), uint64_t{n} + 31 + 4);
  EXPECT_EQ(Bytes(datei.begin() + 27, datei.begin() + 30), (Bytes{0xFF, 0xFF, 0xFF}));
  std::fill(VOCp, VOCp + VOClength, 0);
  ASSERT_EQ(laden("lang.voc", 2), 0);
  EXPECT_TRUE(g_meldungen.empty());
  EXPECT_TRUE(std::equal(vorher.begin(), vorher.end(), VOCp));
  EXPECT_EQ(VOCp[n - 2], 127);
}

}  // namespace
