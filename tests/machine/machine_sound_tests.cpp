// The machine's sound as the program and a host meet it: the card's DSP
// through the ports at 1 us per access, output rendered as machine time
// passes, and the host's skip and flush.
#include <gtest/gtest.h>

#include "fake_host.h"
#include "machine/audio/machine_audio.h"
#include "machine/machine.h"
#include "machine/pc.h"
#include "machine/sound_blaster/sound_blaster.h"
#include "tests/machine/audio/audio_fakes.h"

namespace {

using machine::MachineConfig;
using machine_test::ChargingHost;

class MachineSound : public ::testing::Test {
 protected:
  MachineSound() {
    pc::install(&m);
    m.attach_audio(&out, &input);
    // The card as the editor's probe leaves it.
    pc::out(0x226, 1);
    pc::out(0x226, 0);
    EXPECT_EQ(pc::in(0x22A), 0xAA);
  }
  ~MachineSound() override { pc::install(nullptr); }
  // The editor's way of writing a byte: wait for the write status, write.
  int dsp_write(uint8_t value) {
    int polls = 1;
    while (pc::in(0x22C) & 0x80) ++polls;
    pc::out(0x22C, value);
    return polls;
  }

  ChargingHost host;
  machine::Machine m{host, MachineConfig{}};
  audio_test::CollectingOutput out;
  // 1 kHz input: frame k holds byte k % 256.
  audio_test::ListInput input{1000, [] {
                                std::vector<float> v;
                                for (int k = 0; k < 1000; ++k)
                                  v.push_back((k % 256 - 128) / 128.0f);
                                return v;
                              }()};
};

TEST_F(MachineSound, DirectInputThroughThePortsTakesTwentyMicroseconds) {
  m.sound_blaster()->mixer().set_reg(0x0C, 0x31);  // input filter off, microphone at 4 of 7
  m.sound_blaster()->mixer().set_reg(0x0A, 0x07);
  host.clock_ns = 41'998'000;
  dsp_write(0x20);  // status read at 41.999 ms, command at 42.000 ms
  int status_reads = 0;
  while (!(pc::in(0x22E) & 0x80)) ++status_reads;
  EXPECT_EQ(host.clock_ns, 42'020'000u) << "the byte is there 20 us after the command";
  EXPECT_EQ(status_reads, 19) << "19 reads of 1 us see nothing, the 20th sees it";
  EXPECT_EQ(pc::in(0x22A), 42) << "frame 42 held at the command's instant";
  EXPECT_FALSE(pc::in(0x22E) & 0x80);
}

TEST_F(MachineSound, EachDspByteKeepsTheWriteStatusBusyForTwoMicroseconds) {
  EXPECT_EQ(dsp_write(0xD1), 1) << "ready at once";
  EXPECT_EQ(dsp_write(0x10), 2) << "busy 1 us after the last byte, free after 2";
  EXPECT_EQ(dsp_write(0x80), 2);
}

TEST_F(MachineSound, DirectOutputIsRenderedAsMachineTimePasses) {
  m.sound_blaster()->mixer().set_reg(0x0E, 0x31);  // output filter off
  m.sound_blaster()->mixer().set_reg(0x22, 0xFF);
  m.sound_blaster()->mixer().set_reg(0x04, 0xFF);
  while (host.clock_ns < 1'000'000) pc::in(0x3DA);
  dsp_write(0xD1);
  dsp_write(0x10);
  dsp_write(0xE0);
  const uint64_t written_ns = host.clock_ns;
  // The program goes on with other port accesses; the output follows.
  while (host.clock_ns < 10'000'000) pc::in(0x3DA);
  EXPECT_GE(out.frames(), 470u) << "rendered about every millisecond";
  m.flush_audio();
  EXPECT_EQ(out.frames(), 480u);
  const size_t first = static_cast<size_t>(written_ns * 48000 / 1'000'000'000);
  EXPECT_EQ(out.left(first - 1), 0);
  EXPECT_EQ(out.left(first + 1) > 20000, true);
}

// A program that only draws (video memory, no port) still moves machine
// time, and the output follows it.
TEST_F(MachineSound, OutputIsRenderedWhileTheProgramOnlyDraws) {
  const uint64_t start_ns = host.clock_ns;
  while (host.clock_ns < start_ns + 10'000'000) pc::vram_write(0, 0);
  EXPECT_GE(out.frames(), 470u) << "rendered about every millisecond";
}

TEST_F(MachineSound, SkippedTimeIsNotRenderedButTimeBeforeTheJumpIs) {
  while (host.clock_ns < 5'000'000) pc::in(0x3DA);
  host.clock_ns = 2'000'000'000;
  m.skip_audio_to(host.clock_ns);
  while (host.clock_ns < 2'005'000'000) pc::in(0x3DA);
  m.flush_audio();
  EXPECT_EQ(out.frames(), 480u);
}

}  // namespace
