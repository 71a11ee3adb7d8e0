// Saving as WAV, FLAC or AIFF: chosen by the name's ending, 8-bit mono at the
// given rate, exactly the range's samples, read back by libsndfile; the same
// failure handling as a voice file.
#include <filesystem>

#include "files/voc_save.h"
#include "files/sound_file_format.h"
#include "tests/files/sound_fixture.h"

namespace {

using SoundFileSave = VocTest;

TEST(KlangFormatWahl, TheEndingOfTheNameChoosesTheFormat) {
  const std::pair<const char*, SoundFileFormat> faelle[] = {
      {"a.wav", SoundFileFormat::wav},  {"A.WAV", SoundFileFormat::wav},   {"x/b.Flac", SoundFileFormat::flac},
      {"c.aif", SoundFileFormat::aiff}, {"d.AIFF", SoundFileFormat::aiff}, {"e.voc", SoundFileFormat::voc},
      {"f", SoundFileFormat::voc},      {"wav", SoundFileFormat::voc},     {"g.wav.voc", SoundFileFormat::voc},
      {"h.mp3", SoundFileFormat::voc},  {"i.ogg", SoundFileFormat::voc},   {"j.wave", SoundFileFormat::voc},
      {"k.wav/", SoundFileFormat::voc}, {".wav", SoundFileFormat::wav},
  };
  for (const auto& [name, format] : faelle) EXPECT_EQ(save_format(name), format) << name;
}

// Every byte value, from a range in the middle of the buffer.
TEST_F(SoundFileSave, FilesReadBackWithTheSamplesAndTheRate) {
  const std::pair<const char*, int> faelle[] = {{"t.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8},
                                                {"T.WAV", SF_FORMAT_WAV | SF_FORMAT_PCM_U8},
                                                {"t.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_S8},
                                                {"t.aif", SF_FORMAT_AIFF | SF_FORMAT_PCM_S8},
                                                {"t.Aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_S8}};
  for (uint32_t i = 0; i < 300; ++i) VOCp[100 + i] = static_cast<uint8_t>(i * 7 + 3);
  for (const auto& [name, format] : faelle) {
    ASSERT_EQ(VOCsave(pfad(name).c_str(), 100, 400, 22050), 0) << name;
    const Gelesen g = read_test_sound_file(pfad(name));
    ASSERT_TRUE(g.offen) << name;
    EXPECT_EQ(g.info.format, format) << name;
    EXPECT_EQ(g.info.channels, 1) << name;
    EXPECT_EQ(g.info.samplerate, 22050) << name;
    ASSERT_EQ(g.werte.size(), 300u) << name;
    for (uint32_t i = 0; i < 300; ++i) ASSERT_EQ(g.werte[i], als_16bit(VOCp[100 + i])) << name << i;
  }
  // "T.WAV" and "t.wav" are two files; no temporary file is left.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner_), {}), 5);
}

// Saved and loaded back as a new recording: the same samples, the same
// rate, VOClast the number of samples (no voice-file size rule).
TEST_F(SoundFileSave, SavedFilesLoadBackUnchanged) {
  for (const char* name : {"r.wav", "r.flac", "r.aiff"}) {
    puffer(1000, 0xAA);
    for (uint32_t i = 0; i < 256; ++i) VOCp[10 + i] = static_cast<uint8_t>(255 - i);
    const Bytes vorher(VOCp + 10, VOCp + 266);
    ASSERT_EQ(VOCsave(pfad(name).c_str(), 10, 266, 44100), 0) << name;
    PlaySpeed = 12000;
    ASSERT_EQ(laden(name, 2), 0) << name;
    EXPECT_EQ(VOClast, 256u) << name;
    EXPECT_EQ(PlaySpeed, 44100u) << name;
    EXPECT_EQ(Bytes(VOCp, VOCp + 256), vorher) << name;
  }
}

TEST_F(SoundFileSave, EmptyRangeWritesAnEmptyFile) {
  ASSERT_EQ(VOCsave(pfad("leer.wav").c_str(), 50, 50, 8000), 0);
  const Gelesen g = read_test_sound_file(pfad("leer.wav"));
  ASSERT_TRUE(g.offen);
  EXPECT_EQ(g.info.frames, 0);
  EXPECT_EQ(g.info.samplerate, 8000);
}

// FLAC holds rates up to 655350; above it the save fails like any other,
// leaving the old file as it was. WAV and AIFF take every rate the editor
// can set.
TEST_F(SoundFileSave, RatesTheFormatCannotHoldFail) {
  const Bytes alt_inhalt = folge(40);
  schreibe("alt.flac", alt_inhalt);
  EXPECT_EQ(VOCsave(pfad("alt.flac").c_str(), 0, 100, 655351), -1);
  EXPECT_EQ(lies(pfad("alt.flac")), alt_inhalt);
  EXPECT_EQ(VOCsave(pfad("alt.flac").c_str(), 0, 100, 0), -1);
  EXPECT_EQ(lies(pfad("alt.flac")), alt_inhalt);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner_), {}), 1);

  const std::pair<const char*, uint32_t> gut[] = {
      {"hoch.flac", 655350}, {"hoch.wav", 1180000}, {"hoch.aif", 1180000}, {"tief.wav", 19}};
  for (const auto& [name, rate] : gut) {
    ASSERT_EQ(VOCsave(pfad(name).c_str(), 0, 100, rate), 0) << name;
    const Gelesen g = read_test_sound_file(pfad(name));
    ASSERT_TRUE(g.offen) << name;
    EXPECT_EQ(g.info.samplerate, static_cast<int>(rate)) << name;
  }
}

// The checks of a voice-file save apply to every format.
TEST_F(SoundFileSave, NamesThatCannotBeWrittenFail) {
  std::filesystem::create_directory(pfad("ordner.wav"));
  for (const std::string& name :
       {pfad("fehlt/a.wav"), pfad("ordner.wav"), pfad("*.wav"), pfad("take?.flac")}) {
    EXPECT_EQ(VOCsave(name.c_str(), 0, 20, 12000), -1) << name;
  }
  EXPECT_TRUE(std::filesystem::is_directory(pfad("ordner.wav")));
}

// A write that fails halfway (the file size limit) leaves the old file and
// no temporary file behind.
TEST_F(SoundFileSave, FailedWriteKeepsTheOldFile) {
  puffer(100000, 0x40);
  for (uint32_t i = 0; i < 100000; ++i) VOCp[i] = static_cast<uint8_t>(i * 31 + (i >> 7));
  for (const char* name : {"alt.wav", "alt.flac", "alt.aiff"}) {
    const Bytes alt_inhalt = folge(300);
    const std::string alt = schreibe(name, alt_inhalt);
    int ergebnis = 0;
    ASSERT_NO_FATAL_FAILURE(
        mit_groessengrenze([&] { ergebnis = VOCsave(alt.c_str(), 0, 90000, 12000); }));
    EXPECT_EQ(ergebnis, -1) << name;
    EXPECT_EQ(lies(alt), alt_inhalt) << name;
    std::filesystem::remove(alt);
    EXPECT_TRUE(std::filesystem::is_empty(ordner_)) << name;
  }
}

}  // namespace
