// Loading WAV, FLAC and the other containers libsndfile decodes: the
// conversion to unsigned 8-bit samples, the rate, where the samples go, the
// cut at the buffer, and the files that load as raw bytes as before.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "files/voc_load.h"
#include "files/sound_file_format.h"
#include "tests/files/sound_fixture.h"

namespace {

using SoundFileLoad = VocTest;
using M = VocMeldung;

constexpr int kWav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

Werte alle_bytes_als_16bit() {
  Werte w;
  for (int u = 0; u < 256; ++u) w.push_back(als_16bit(static_cast<uint8_t>(u)));
  return w;
}

// Each file is loaded as a new recording into a buffer of 1000 samples.
TEST_F(SoundFileLoad, DecodedFilesGiveTheExpectedSamples) {
  Bytes alle(256);
  for (int u = 0; u < 256; ++u) alle[u] = static_cast<uint8_t>(u);
  struct Fall {
    const char* name;
    KlangDatei datei;
    Bytes erwartet;
  } faelle[] = {
      {"8bit.wav", {SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, 11025, alle_bytes_als_16bit()}, alle},
      // Halves are rounded away from zero; full scale is clamped.
      {"16bit.wav",
       {kWav16, 1, 8000, {0, 127, 128, -127, -128, -129, 383, 384, -384, 32767, -32768, 256, -256}},
       {128, 128, 129, 128, 127, 127, 129, 130, 126, 255, 0, 129, 127}},
      // The mean of the channels, rounded once: 127 and 129 alone would round
      // to 0 and 1, their mean 128 is exactly one half.
      {"stereo.wav",
       {kWav16,
        2,
        8000,
        {127, 129, -127, -129, 100, 200, 256, -256, 32767, 32767, -32768, -32768, 64, 64}},
       {129, 127, 129, 128, 255, 0, 128}},
      {"drei.wav", {kWav16, 3, 8000, {384, 384, 384, 0, 0, 384}}, {130, 129}},
      {"8bit.flac", {SF_FORMAT_FLAC | SF_FORMAT_PCM_S8, 1, 22050, alle_bytes_als_16bit()}, alle},
      {"16bit.flac",
       {SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, 22050, {0, 128, -129, 32767}},
       {128, 129, 127, 255}},
      {"8bit.aiff", {SF_FORMAT_AIFF | SF_FORMAT_PCM_S8, 1, 8000, alle_bytes_als_16bit()}, alle},
      {"mulaw.au", {SF_FORMAT_AU | SF_FORMAT_ULAW, 1, 8000, {0, 32124, -32124}}, {128, 253, 3}},
      // Floating-point data goes through the same 16-bit path.
      {"float.wav", {SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 8000, {0, 16384, -16384}}, {128, 192, 64}},
  };
  for (const Fall& f : faelle) {
    puffer(1000, 0xAA);
    ASSERT_TRUE(write_test_sound_file(pfad(f.name), f.datei)) << f.name;
    g_meldungen.clear();
    ASSERT_EQ(laden(f.name, 2), 0) << f.name;
    EXPECT_TRUE(g_meldungen.empty()) << f.name;
    EXPECT_EQ(Bytes(VOCp, VOCp + f.erwartet.size()), f.erwartet) << f.name;
    EXPECT_EQ(VOClast, f.erwartet.size()) << f.name;
    EXPECT_EQ(PlaySpeed, static_cast<uint32_t>(f.datei.rate)) << f.name;
    EXPECT_EQ(VOCp[f.erwartet.size()], 127) << f.name;
  }
}

// A new recording: cleared like any other, selection (0, 1), zoom level 0.
TEST_F(SoundFileLoad, NewRecordingReplacesTheState) {
  puffer(1003, 0xAA);
  Auss0 = 300;
  Auss1 = 400;
  ZoomNr = 4;
  VOClast = 900;
  ASSERT_TRUE(write_test_sound_file(pfad("t.wav"), {kWav16, 1, 44100, Werte(40, 256)}));
  ASSERT_EQ(laden("t.wav", 2), 0);
  EXPECT_EQ(VOClast, 40u);
  EXPECT_EQ(Zoom[1][0], 40u);
  EXPECT_EQ(ZoomNr, 0);
  EXPECT_EQ(Auss0, 0u);
  EXPECT_EQ(Auss1, 1u);
  EXPECT_EQ(PlaySpeed, 44100u);
  EXPECT_TRUE(std::all_of(VOCp, VOCp + 40, [](uint8_t b) { return b == 129; }));
  // Silence up to the last whole 4-byte unit but one; the rest is untouched.
  EXPECT_TRUE(std::all_of(VOCp + 40, VOCp + 996, [](uint8_t b) { return b == 127; }));
  EXPECT_TRUE(std::all_of(VOCp + 996, VOCp + 1003, [](uint8_t b) { return b == 0xAA; }));
}

// Mode 1 writes from the selection start on, keeps the selection and the
// zoom level, and lets VOClast only grow; near the buffer's end only what
// fits is stored.
TEST_F(SoundFileLoad, IntoTheRecordingFromTheSelectionStart) {
  ASSERT_TRUE(write_test_sound_file(pfad("t.wav"), {kWav16, 1, 16000, Werte(50, -256)}));
  struct Fall {
    uint32_t auss0, last_vorher, last_nachher, gespeichert;
  } faelle[] = {{100, 500, 500, 50},
                {480, 500, 530, 50},
                {980, 500, 1000, 20},
                {1000, 500, 1000, 0},
                {5000, 500, 1000, 0}};
  for (const Fall& f : faelle) {
    puffer(1000, 0xAA);
    Auss0 = f.auss0;
    Auss1 = f.auss0 + 7;
    ZoomNr = 2;
    VOClast = f.last_vorher;
    g_meldungen.clear();
    ASSERT_EQ(laden("t.wav", 1), 0);
    EXPECT_TRUE(g_meldungen.empty()) << f.auss0;
    EXPECT_EQ(VOClast, f.last_nachher) << f.auss0;
    EXPECT_EQ(Zoom[1][0], f.last_nachher) << f.auss0;
    EXPECT_EQ(Auss0, f.auss0);
    EXPECT_EQ(Auss1, f.auss0 + 7);
    EXPECT_EQ(ZoomNr, 2);
    EXPECT_EQ(PlaySpeed, 16000u);
    const uint32_t anfang = std::min(f.auss0, 1000u);
    EXPECT_TRUE(std::all_of(VOCp, VOCp + anfang, [](uint8_t b) { return b == 0xAA; }));
    EXPECT_TRUE(std::all_of(VOCp + anfang, VOCp + anfang + f.gespeichert,
                            [](uint8_t b) { return b == 127; }));
    EXPECT_TRUE(std::all_of(VOCp + anfang + f.gespeichert, VOCp + 1000,
                            [](uint8_t b) { return b == 0xAA; }));
  }
}

// As for a raw file: at most VOClength - 1 samples, and "Datei gekuerzt !"
// when the file holds VOClength or more.
TEST_F(SoundFileLoad, LongFilesAreCutLikeRawFiles) {
  struct Fall {
    uint32_t frames, mode, last;
    bool gekuerzt;
  } faelle[] = {{999, 2, 999, false},
                {1000, 2, 999, true},
                {5000, 2, 999, true},
                {999, 1, 999, false},
                {1000, 1, 999, true}};
  for (const Fall& f : faelle) {
    Werte w(f.frames);
    for (uint32_t i = 0; i < f.frames; ++i) w[i] = als_16bit(static_cast<uint8_t>(i * 7));
    ASSERT_TRUE(write_test_sound_file(pfad("lang.wav"), {kWav16, 1, 8000, w}));
    puffer(1000, 0xAA);
    Auss0 = 0;
    VOClast = 0;
    g_meldungen.clear();
    ASSERT_EQ(laden("lang.wav", static_cast<uint8_t>(f.mode)), 0);
    EXPECT_EQ(VOClast, f.last) << f.frames << " mode " << f.mode;
    EXPECT_EQ(g_meldungen, f.gekuerzt ? std::vector<M>{M::gekuerzt} : std::vector<M>{})
        << f.frames << " mode " << f.mode;
    for (uint32_t i = 0; i < 999; ++i) ASSERT_EQ(VOCp[i], static_cast<uint8_t>(i * 7)) << i;
    // The last sample of the buffer is never loaded.
    EXPECT_EQ(VOCp[999], 0xAA);
  }
}

// The timer cannot use every rate: 96000 stays, the rest is brought into
// 19..1180000.
TEST_F(SoundFileLoad, TheRateIsKeptInTheTimersRange) {
  const std::pair<int, uint32_t> faelle[] = {
      {96000, 96000}, {19, 19}, {8, 19}, {1180000, 1180000}, {2000000, 1180000}};
  for (const auto& [rate, erwartet] : faelle) {
    ASSERT_TRUE(write_test_sound_file(pfad("r.wav"), {kWav16, 1, rate, Werte(5, 0)}));
    PlaySpeed = 12000;
    ASSERT_EQ(laden("r.wav", 2), 0);
    EXPECT_EQ(PlaySpeed, erwartet) << rate;
    EXPECT_EQ(VOClast, 5u) << rate;
  }
}

// A WAV whose data stops before its header says loads what is there.
TEST_F(SoundFileLoad, DataEndingEarlyLoadsTheFramesThatAreThere) {
  Werte w(100);
  for (int i = 0; i < 100; ++i) w[i] = als_16bit(static_cast<uint8_t>(i + 10));
  ASSERT_TRUE(write_test_sound_file(pfad("kurz.wav"), {kWav16, 1, 8000, w}));
  // 60 whole frames and half of the 61st.
  std::filesystem::resize_file(pfad("kurz.wav"), 44 + 60 * 2 + 1);
  ASSERT_EQ(laden("kurz.wav", 2), 0);
  EXPECT_TRUE(g_meldungen.empty());
  EXPECT_EQ(VOClast, 60u);
  for (int i = 0; i < 60; ++i) EXPECT_EQ(VOCp[i], i + 10) << i;
  EXPECT_EQ(VOCp[60], 127);

  // The header alone: an empty recording at the header's rate.
  std::filesystem::resize_file(pfad("kurz.wav"), 44);
  ASSERT_EQ(laden("kurz.wav", 2), 0);
  EXPECT_EQ(VOClast, 0u);
  EXPECT_EQ(VOCp[0], 127);
}

// Files libsndfile does not take load as raw bytes, exactly as before: a
// damaged header, headerless data whose name libsndfile would read as a
// format, and a voice file, which keeps its own rules.
TEST_F(SoundFileLoad, UnreadableAndHeaderlessFilesLoadAsRaw) {
  ASSERT_TRUE(write_test_sound_file(pfad("gut.wav"), {kWav16, 1, 8000, Werte(30, 1000)}));
  Bytes kaputt = lies(pfad("gut.wav"));
  kaputt[20] = 0x99;  // an unknown codec in the 'fmt ' chunk
  kaputt[21] = 0x99;
  Bytes kein_kanal = lies(pfad("gut.wav"));
  kein_kanal[22] = 0;  // no channels
  const Bytes roh = folge(300, 1);
  Bytes mp3_ohne_kopf = folge(300, 1);
  mp3_ohne_kopf[0] = 0xFF;  // a frame sync, but no frame behind it
  mp3_ohne_kopf[1] = 0xFB;
  const std::pair<const char*, Bytes> faelle[] = {
      {"kaputt.wav", kaputt},    {"kanal.wav", kein_kanal}, {"roh.au", roh},
      {"roh.snd", roh},          {"roh.vox", roh},          {"roh.gsm", roh},
      {"roh.mp3", mp3_ohne_kopf}};
  for (const auto& [name, daten] : faelle) {
    puffer(1000, 0xAA);
    schreibe(name, daten);
    PlaySpeed = 12345;
    ASSERT_EQ(laden(name, 2), 0) << name;
    EXPECT_EQ(VOClast, daten.size()) << name;
    EXPECT_TRUE(std::equal(daten.begin(), daten.end(), VOCp)) << name;
    EXPECT_EQ(PlaySpeed, 12345u) << name;
  }
}

TEST_F(SoundFileLoad, VoiceFilesKeepTheirOwnRules) {
  Bytes datei = voc_kopf_bytes();
  block_daten(datei, 173, folge(20, 5));
  datei.push_back(0);
  schreibe("a.voc", datei);
  // The same bytes under a name libsndfile would guess from.
  schreibe("a.wav", datei);
  for (const char* name : {"a.voc", "a.wav"}) {
    puffer(1000, 0xAA);
    ASSERT_EQ(laden(name, 2), 0);
    EXPECT_EQ(VOClast, datei.size()) << name;
    EXPECT_EQ(PlaySpeed, 12048u) << name;
    const Bytes samples = folge(20, 5);
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), VOCp)) << name;
  }
}

// Compressed formats: the library decodes them; the samples come out close
// to a sine's, at the file's rate and length.
TEST_F(SoundFileLoad, OggAndMp3AreDecoded) {
  Werte sinus(4800);
  for (size_t i = 0; i < sinus.size(); ++i)
    sinus[i] = static_cast<short>(std::lround(12000 * std::sin(2 * M_PI * 440 * i / 48000.0)));
  const std::pair<const char*, int> faelle[] = {
      {"t.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
      {"t.opus", SF_FORMAT_OGG | SF_FORMAT_OPUS},
      {"t.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III}};
  for (const auto& [name, format] : faelle) {
    ASSERT_TRUE(write_test_sound_file(pfad(name), {format, 1, 48000, sinus})) << name;
    const Gelesen g = read_test_sound_file(pfad(name));
    ASSERT_TRUE(g.offen) << name;
    puffer(10000, 0xAA);
    ASSERT_EQ(laden(name, 2), 0) << name;
    EXPECT_EQ(PlaySpeed, 48000u) << name;
    ASSERT_EQ(VOClast, g.werte.size()) << name;
    for (size_t i = 0; i < g.werte.size(); ++i)
      ASSERT_EQ(VOCp[i], sample_from_int16_sum(g.werte[i], 1)) << name << " " << i;
    const auto [tief, hoch] = std::minmax_element(VOCp, VOCp + VOClast);
    EXPECT_LT(*tief, 100) << name;
    EXPECT_GT(*hoch, 156) << name;
  }
}

// No decoder warning reaches standard error, and it is back afterwards.
TEST_F(SoundFileLoad, DecodersStayOffTheTerminal) {
  // A frame header with nothing sensible behind it.
  Bytes mp3_ohne_kopf = folge(300, 0);
  const Bytes sync{0xFF, 0xFB, 0x90, 0x64};
  std::copy(sync.begin(), sync.end(), mp3_ohne_kopf.begin());
  schreibe("x.mp3", mp3_ohne_kopf);
  ::testing::internal::CaptureStderr();
  ASSERT_EQ(laden("x.mp3", 2), 0);
  std::fprintf(stderr, "danach");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "danach");
}

}  // namespace
