// The D/A and A/D converters on their ports: where they sit, what they do,
// and the ports they refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_host.h"
#include "machine/machine.h"
#include "machine/pc.h"
#include "machine/port_converters.h"
#include "tests/machine/audio/audio_fakes.h"

namespace {

using machine::MachineConfig;
using machine::PortConverters;
using machine_test::FakeHost;

class Converters : public ::testing::Test {
 protected:
  ~Converters() override { pc::install(nullptr); }
  FakeHost host;
  audio_test::CollectingOutput out;
  // At 8 kHz a frame lasts 125 us. The converter reads samples as unsigned bytes around 128, so
  // these four become 192, 96, 128 and 255.
  audio_test::ListInput input{8000, {0.5f, -0.25f, 0.0f, 127 / 128.0f}};
};

TEST_F(Converters, OneSharedPortByDefaultWritesToDaAndReadsFromAd) {
  machine::Machine m(host, MachineConfig{});
  pc::install(&m);
  EXPECT_EQ(m.converters().da_port(), 0x300);
  EXPECT_EQ(m.converters().ad_port(), 0x300);
  m.attach_audio(&out, &input);
  // 228 is 100 above the midpoint of 128, which gives 100 * 256 in the 16-bit output.
  pc::out(0x300, 228);  // heard at once, at unity, without the card's speaker
  host.clock_ns = 125'000;
  EXPECT_EQ(pc::in(0x300), 96) << "frame 1 of the input";
  host.clock_ns = 375'000;
  EXPECT_EQ(pc::in(0x300), 255) << "frame 3";
  m.flush_audio();
  // 375 us at 48 kHz are 18 frames.
  ASSERT_EQ(out.frames(), 18u);
  EXPECT_EQ(out.left(0), 100 * 256);
  EXPECT_EQ(out.right(0), 100 * 256);
}

TEST_F(Converters, SeparatePortsEachDoOneThing) {
  MachineConfig config;
  config.da_port = 0x378;
  config.ad_port = 0x379;
  machine::Machine m(host, config);
  pc::install(&m);
  m.attach_audio(&out, &input);
  EXPECT_EQ(pc::in(0x378), 0xFF) << "the D/A port cannot be read";
  // The clock is still at 0, so this is frame 0: 0.5 becomes 128 + 64.
  EXPECT_EQ(pc::in(0x379), 192);
  pc::out(0x379, 0);  // the A/D port takes no writes
  pc::out(0x378, 0);
  EXPECT_EQ(pc::in(0x300), 0xFF) << "nothing left at the default";
  host.clock_ns = 100'000;
  m.flush_audio();
  ASSERT_GE(out.frames(), 1u);
  // Byte 0 is the lowest level, -128 * 256 = -32768, the bottom of the 16-bit range.
  EXPECT_EQ(out.left(0), -128 * 256);
}

TEST_F(Converters, WithoutInputTheAdReadsSilence) {
  machine::Machine m(host, MachineConfig{});
  pc::install(&m);
  // No audio was attached; 128 is the midpoint of unsigned 8-bit sound, whereas 0xFF would mean
  // that nobody answers on the port.
  EXPECT_EQ(pc::in(0x300), 128);
}

TEST_F(Converters, PortsOfOtherDevicesAreRefusedWithOneLineEach) {
  struct Case {
    uint16_t port;
    const char* owner;  // null: the port is taken
  };
  // The cases sit on the edges of each device's range: the card holds 0x220 to 0x22F and 0x230 is
  // free, and the VGA holds 0x3C0 to 0x3DF with 0x3BF and 0x3E0 free on either side.
  const Case cases[] = {{0x220, "the sound card"},
                        {0x22F, "the sound card"},
                        {0x22C, "the sound card"},
                        {0x40, "the interval timer"},
                        {0x42, "the interval timer"},
                        {0x21, "the interrupt controller"},
                        {0x3C0, "the VGA"},
                        {0x3DF, "the VGA"},
                        {0x230, nullptr},
                        {0x3BF, nullptr},
                        {0x3E0, nullptr},
                        {0x44, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.port);
    MachineConfig config;
    config.da_port = c.port;
    // With the A/D converter left out, any line on stderr can only concern the D/A port under
    // test.
    config.ad_port = std::nullopt;
    testing::internal::CaptureStderr();
    // Conflicts are settled while the machine is constructed, so the capture must already be
    // running here.
    machine::Machine m(host, config);
    const std::string err = testing::internal::GetCapturedStderr();
    if (c.owner) {
      EXPECT_EQ(m.converters().da_port(), std::nullopt);
      char line[120];
      std::snprintf(line, sizeof line, "zirpen: port 0x%x belongs to %s: no D/A converter\n",
                    unsigned{c.port}, c.owner);
      EXPECT_EQ(err, line);
    } else {
      EXPECT_EQ(m.converters().da_port(), c.port);
      EXPECT_EQ(err, "");
    }
  }
}

TEST_F(Converters, CardPortsAreFreeWhenTheCardSitsElsewhereOrIsAbsent) {
  MachineConfig config;
  // Moving the card to 0x240 moves its reserved range too: 0x22C becomes free and 0x24A is now
  // taken. Only the A/D converter is refused; the D/A converter keeps its port.
  config.sb_base = 0x240;
  config.da_port = 0x22C;
  config.ad_port = 0x24A;
  testing::internal::CaptureStderr();
  machine::Machine m(host, config);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "zirpen: port 0x24a belongs to the sound card: no A/D converter\n");
  EXPECT_EQ(m.converters().da_port(), 0x22C);
  EXPECT_EQ(m.converters().ad_port(), std::nullopt);
  config.sb_base.reset();
  // The same configuration without a card: nothing owns 0x24A any more, so the A/D converter gets
  // it.
  machine::Machine without_card(host, config);
  EXPECT_EQ(without_card.converters().ad_port(), 0x24A);
}

TEST_F(Converters, AClaimedPortBelongsToAnotherDevice) {
  machine::PortBus bus;
  MachineConfig config;
  config.sb_base.reset();
  // An empty string means that the port is free. The card is removed from the configuration and
  // the bus is a bare one, so only the claim made next can change the answer.
  EXPECT_EQ(PortConverters::owner_of(0x280, config, bus), "");
  // A claim that handles only writes is enough to make the port count as taken.
  auto claim = bus.claim(0x280, 1, nullptr, [](uint16_t, uint8_t) {});
  EXPECT_EQ(PortConverters::owner_of(0x280, config, bus), "another device");
}

TEST_F(Converters, NoneLeavesAConverterOut) {
  MachineConfig config;
  // An empty optional switches off this converter alone; the other stays at its default port.
  config.da_port.reset();
  machine::Machine m(host, config);
  pc::install(&m);
  EXPECT_EQ(m.converters().da_port(), std::nullopt);
  EXPECT_EQ(m.converters().ad_port(), 0x300);
  EXPECT_EQ(pc::in(0x300), 128) << "the A/D alone on its port";
}

}  // namespace
