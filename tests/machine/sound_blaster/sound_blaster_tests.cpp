/*
 * Drives the card through its bus ports as a program would, then looks at the DSP and mixer inside
 * to confirm that each offset from the base leads to the right part. It also checks that the card
 * answers at no foreign address and gives its ports back when destroyed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "machine/audio/machine_audio.h"
#include "machine/port_bus.h"
#include "machine/sound_blaster/sound_blaster.h"

namespace machine {
namespace {

class SoundBlasterTest : public ::testing::Test {
 protected:
  static constexpr uint16_t kBase = 0x220;
  // The order of these members matters: the clock and the bus come before what uses them, and the
  // card, declared last, is destroyed while the bus it frees its ports on still exists.
  uint64_t clock_ns = 0;
  PortBus bus;
  MachineAudio audio{[this] { return clock_ns; }};
  SoundBlaster card{bus, kBase, audio};
};

TEST_F(SoundBlasterTest, ResetHandshakeThroughThePorts) {
  bus.out(kBase + 0x6, 1);
  bus.out(kBase + 0x6, 0);
  EXPECT_NE(bus.in(kBase + 0xE) & 0x80, 0);
  EXPECT_EQ(bus.in(kBase + 0xA), 0xAA);
  EXPECT_EQ(bus.in(kBase + 0xE) & 0x80, 0);
}

TEST_F(SoundBlasterTest, CommandPortReachesTheDsp) {
  bus.out(kBase + 0x6, 1);
  bus.out(kBase + 0x6, 0);
  EXPECT_EQ(bus.in(kBase + 0xC) & 0x80, 0) << "ready for a byte";
  bus.out(kBase + 0xC, 0xD1);
  EXPECT_NE(bus.in(kBase + 0xC) & 0x80, 0) << "busy with it";
  EXPECT_TRUE(card.dsp().state().speaker_on);
  clock_ns += 2'000;
  EXPECT_EQ(bus.in(kBase + 0xC) & 0x80, 0);
  bus.out(kBase + 0xC, 0x10);
  bus.out(kBase + 0xC, 0x42);
  EXPECT_EQ(card.dsp().state().last_output, 0x42);
  bus.out(kBase + 0xC, 0x20);
  // The full conversion time of a direct input, after which its byte is waiting.
  clock_ns += 20'000;
  EXPECT_NE(bus.in(kBase + 0xE) & 0x80, 0);
  EXPECT_EQ(bus.in(kBase + 0xA), 0x80) << "no input attached: silence";
}

TEST_F(SoundBlasterTest, MixerPortsReachTheRegisterFile) {
  bus.out(kBase + 0x4, 0x0C);
  EXPECT_EQ(bus.in(kBase + 0x5), 0x11);
  bus.out(kBase + 0x5, 0x3F);
  EXPECT_EQ(card.mixer().reg(0x0C), 0x3F);
  EXPECT_EQ(bus.in(kBase + 0x4), 0x0C);
}

TEST_F(SoundBlasterTest, OnlyItsOwnPortsAreClaimed) {
  // Ports below base + 4, the gaps and the ports of another base stay empty.
  for (uint16_t port : {uint16_t{kBase}, uint16_t{kBase + 0x3}, uint16_t{kBase + 0xF},
                        uint16_t{0x216}, uint16_t{0x21A}, uint16_t{0x23A}}) {
    // A port that no device has claimed reads as 0xFF.
    EXPECT_EQ(bus.in(port), 0xFF) << std::hex << port;
  }
  bus.out(0x216, 1);
  bus.out(0x216, 0);
  EXPECT_EQ(bus.in(kBase + 0xE) & 0x80, 0) << "a reset at another base does not reach the card";
}

TEST(SoundBlaster, DestroyingTheCardFreesItsPorts) {
  PortBus bus;
  auto card = std::make_unique<SoundBlaster>(bus, 0x250);
  EXPECT_EQ(card->base(), 0x250);
  bus.out(0x254, 0x0C);
  // The power-on value of register 0x0C proves the card answers here, so the 0xFF after its
  // destruction means the port is empty.
  EXPECT_EQ(bus.in(0x255), 0x11);
  card.reset();
  EXPECT_EQ(bus.in(0x255), 0xFF);
  bus.out(0x256, 1);  // must not reach a destroyed card
}

}  // namespace
}  // namespace machine
