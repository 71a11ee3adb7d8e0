// Sound through files in a headless run: ZIRPEN_AUDIO_OUT receives the
// rendered output as a plain 48 kHz stereo WAV file, complete however the
// program ends; ZIRPEN_AUDIO_IN is the input the converters read, frame by
// frame at their instants.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/headless/test_run.h"
#include "machine/machine.h"
#include "machine/pc.h"
#include "tests/host/program_ports.h"

namespace host {
namespace {

using testing::dsp_write;
using testing::run_function;

// Reads the virtual clock of the installed machine, which moves with the program's accesses and
// not with real time.
uint64_t now_ns() { return pc::current().host().now_ns(); }

// Port reads of 1 us each until machine time t_ns.
void busy_until(uint64_t t_ns) {
  while (now_ns() < t_ns) pc::in(0x3DA);
}

void mixer(uint8_t reg, uint8_t value) {
  // The index port selects the register that the data port then writes, so the order matters.
  pc::out(0x224, reg);
  pc::out(0x225, value);
}

// The card at unity without its filters, speaker on.
void card_at_unity() {
  // Writing 1 and then 0 resets the card, which answers with one byte. The read after it takes
  // that byte away; otherwise the first direct input would return it instead of a sample.
  pc::out(0x226, 1);
  pc::out(0x226, 0);
  (void)pc::in(0x22A);
  mixer(0x0E, 0x31);
  mixer(0x0C, 0x31);
  mixer(0x22, 0xFF);
  mixer(0x04, 0xFF);
  mixer(0x0A, 0x07);
  dsp_write(0xD1);
}

// Plays level 228 from 10 ms on, prints the instant and the end time.
void plays_a_step() {
  card_at_unity();
  busy_until(10'000'000);
  dsp_write(0x10);
  dsp_write(228);
  // Taken right after the level is written, so the test can work out the output frame in which the
  // step falls.
  pc::console_printf("%llu\n", static_cast<unsigned long long>(now_ns()));
  busy_until(20'000'000);
  // The test derives the file's length from this time, so nothing that takes machine time may
  // follow it: 20 ms make 960 frames.
  pc::console_printf("%llu\n", static_cast<unsigned long long>(now_ns()));
}

void plays_a_step_and_exits_with_three() {
  card_at_unity();
  busy_until(10'000'000);
  dsp_write(0x10);
  dsp_write(228);
  busy_until(15'000'000);
  pc::console_printf("%llu\n", static_cast<unsigned long long>(now_ns()));
  // Ends the program from inside instead of returning, which is the other way the output file has
  // to be completed.
  pc::exit(3);
}

// Reads the input 40 times through the card's direct input and the A/D
// converter, every 3.7 ms, and prints each instant with its byte.
void reads_the_input() {
  card_at_unity();
  for (int i = 0; i < 40; ++i) {
    // 3.7 ms are 29.6 frames at 8000 Hz, so the reads fall at changing places within a frame. The
    // last dozen come after the 100 ms of input and meet silence.
    busy_until(i * 3'700'000ull + 50'000);
    pc::out(0x22C, 0x20);
    // The command write is the sampling instant, so the time is taken before the polling below
    // lets more of it pass.
    const uint64_t sampled = now_ns();
    while (!(pc::in(0x22E) & 0x80)) {
    }
    const int card = pc::in(0x22A);
    // This converter samples at the port read itself, some microseconds after the card, and
    // therefore gets a time of its own.
    const int converter = pc::in(0x300);
    const uint64_t read = now_ns();
    pc::console_printf("%llu %d %llu %d\n", static_cast<unsigned long long>(sampled), card,
                       static_cast<unsigned long long>(read), converter);
  }
}

void reads_once() { pc::console_printf("%d\n", pc::in(0x300)); }

// Stops at the first text that is not a number; the tests check the count before they index the
// result.
std::vector<uint64_t> numbers(const std::string& text) {
  std::istringstream in(text);
  std::vector<uint64_t> out;
  for (uint64_t v; in >> v;) out.push_back(v);
  return out;
}

struct Wav {
  SF_INFO info{};
  std::vector<int16_t> samples;  // interleaved
  int format_tag = 0;
};

Wav read_wav(const std::string& path) {
  Wav wav;
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &wav.info);
  // An unopened file gives zero rate, channels and frames, which the callers' checks then report.
  if (!file) return wav;
  wav.samples.resize(static_cast<size_t>(wav.info.frames * wav.info.channels));
  sf_readf_short(file, wav.samples.data(), wav.info.frames);
  sf_close(file);
  // The header is read again by hand for the format tag, which stands in bytes 20 and 21 of a WAV
  // file, low byte first. The first 22 bytes are just enough for it.
  std::ifstream raw(path, std::ios::binary);
  unsigned char header[22] = {};
  raw.read(reinterpret_cast<char*>(header), sizeof header);
  wav.format_tag = header[20] | header[21] << 8;
  return wav;
}

// Writes frames (channels interleaved) as a sound file of the given format.
void write_sound(const std::string& path, int format, int rate_hz, int channels,
                 const std::vector<short>& frames) {
  SF_INFO info{};
  info.samplerate = rate_hz;
  info.channels = channels;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
  // libsndfile counts frames here, not single values, hence the division by the channels.
  sf_writef_short(file, frames.data(), static_cast<sf_count_t>(frames.size() / channels));
  sf_close(file);
}

class HeadlessAudioFiles : public ::testing::Test {
 protected:
  std::string dir = testing::make_temp_folder("audio");
};

TEST_F(HeadlessAudioFiles, OutputFileHoldsTheRenderedOutputUntilTheEnd) {
  const std::string wav_path = dir + "/out.wav";
  const testing::RunResult r =
      run_function(plays_a_step, "", dir, {{"ZIRPEN_AUDIO_OUT", wav_path}});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::vector<uint64_t> t = numbers(r.out);
  ASSERT_EQ(t.size(), 2u);
  const Wav wav = read_wav(wav_path);
  EXPECT_EQ(wav.info.samplerate, 48000);
  EXPECT_EQ(wav.info.channels, 2);
  EXPECT_EQ(wav.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  EXPECT_EQ(wav.format_tag, 1) << "plain PCM";
  EXPECT_EQ(static_cast<uint64_t>(wav.info.frames), t[1] * 48000 / 1'000'000'000);
  // Frames before this one must be silent. The step falls somewhere inside it, so the level is
  // only checked one frame later.
  const size_t step = static_cast<size_t>(t[0] * 48000 / 1'000'000'000);
  for (size_t f = 0; f < step; ++f) ASSERT_EQ(wav.samples[2 * f], 0) << f;
  // Byte 228 lies 100 above the middle value 128, and one step of 8 bits is 256 steps of 16 bits:
  // 25600.
  EXPECT_NEAR(wav.samples[2 * (step + 1)], 100 * 256, 200);
  EXPECT_EQ(wav.samples[2 * (step + 1) + 1], wav.samples[2 * (step + 1)]);
}

TEST_F(HeadlessAudioFiles, OutputFileIsCompleteWhenTheProgramExits) {
  const std::string wav_path = dir + "/exit.wav";
  const testing::RunResult r =
      run_function(plays_a_step_and_exits_with_three, "", dir, {{"ZIRPEN_AUDIO_OUT", wav_path}});
  ASSERT_EQ(r.exit_code, 3) << r.err;
  const std::vector<uint64_t> t = numbers(r.out);
  ASSERT_EQ(t.size(), 1u);
  const Wav wav = read_wav(wav_path);
  EXPECT_EQ(static_cast<uint64_t>(wav.info.frames), t[0] * 48000 / 1'000'000'000);
}

TEST_F(HeadlessAudioFiles, InputFileFramesReachTheConvertersAtTheirInstants) {
  // 8-bit, 8000 Hz, frame k holds byte k % 256, 0.1 s long.
  std::vector<short> frames;
  // Written as unsigned 8-bit, these values come out as k % 256: k = 0 gives -32768 and byte 0, k
  // = 255 gives 32512 and byte 255.
  for (int k = 0; k < 800; ++k) frames.push_back(static_cast<short>((k % 256 - 128) * 256));
  const std::string in_path = dir + "/in.wav";
  write_sound(in_path, SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 8000, 1, frames);
  const testing::RunResult r =
      run_function(reads_the_input, "", dir, {{"ZIRPEN_AUDIO_IN", in_path}});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::vector<uint64_t> v = numbers(r.out);
  // 40 rounds of two times and two bytes.
  ASSERT_EQ(v.size(), 160u);
  const auto expected = [](uint64_t t_ns) {
    // Rounds down to the frame being played at that time: 50 ms is frame 400, which holds 400 -
    // 256 = 144.
    const uint64_t frame = t_ns * 8000 / 1'000'000'000;
    return frame < 800 ? frame % 256 : 128;  // silence after the end
  };
  for (size_t i = 0; i < v.size(); i += 4) {
    EXPECT_EQ(v[i + 1], expected(v[i])) << "direct input at " << v[i];
    EXPECT_EQ(v[i + 3], expected(v[i + 2])) << "A/D converter at " << v[i + 2];
  }
}

TEST_F(HeadlessAudioFiles, InputChannelsAreMixedToMono) {
  const std::string in_path = dir + "/in.flac";
  std::vector<short> frames;
  for (int k = 0; k < 1000; ++k) {
    frames.push_back(16384);  // left 0.5
    frames.push_back(-8192);  // right -0.25
  }
  // FLAC is lossless, so the exact result below holds. All frames are alike, so the moment of the
  // read does not matter.
  write_sound(in_path, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 2, frames);
  const testing::RunResult r = run_function(reads_once, "", dir, {{"ZIRPEN_AUDIO_IN", in_path}});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "144\n") << "128 + round(128 * 0.125)";
}

TEST_F(HeadlessAudioFiles, FilesThatCannotBeOpenedEndTheRunAtOnce) {
  testing::RunResult r =
      run_function(reads_once, "", dir, {{"ZIRPEN_AUDIO_OUT", dir + "/no/such/folder/out.wav"}});
  EXPECT_EQ(r.exit_code, 124);
  // The program would have printed a number, so empty output shows that it never started.
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "headless: cannot write " + dir + "/no/such/folder/out.wav\n");
  r = run_function(reads_once, "", dir, {{"ZIRPEN_AUDIO_IN", dir + "/missing.wav"}});
  EXPECT_EQ(r.exit_code, 124);
  EXPECT_EQ(r.out, "");
  // Only the beginning is compared, because the text in the parentheses is not fixed by this test.
  EXPECT_EQ(r.err.rfind("headless: cannot read " + dir + "/missing.wav (", 0), 0u) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one line, nothing else";
}

}  // namespace
}  // namespace host
