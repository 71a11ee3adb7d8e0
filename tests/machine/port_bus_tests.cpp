/*
 * Tests the bus that routes port reads and writes to device handlers. A device claims a run of
 * ports and keeps the returned Claim; the routing lasts as long as that object lives, which is why
 * the tests hold claims they never mention again. Ports without a handler read 0xFF and swallow
 * writes.
 */
#include "machine/port_bus.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using machine::PortBus;

TEST(PortBus, UnclaimedPortsReadAllOnesAndIgnoreWrites) {
  PortBus bus;
  bus.out(0x300, 0x12);
  EXPECT_EQ(bus.in(0x300), 0xFF);
  EXPECT_EQ(bus.in(0x0000), 0xFF);
  EXPECT_EQ(bus.in(0xFFFF), 0xFF);
}

TEST(PortBus, ClaimRoutesReadsAndWritesOfItsPortsOnly) {
  PortBus bus;
  std::vector<std::pair<uint16_t, uint8_t>> writes;
  // The handlers get the full port number, not an offset from the base: reading 0x221 gives 0x21.
  // The count of 2 ends the claim before 0x222.
  auto claim = bus.claim(
      0x220, 2, [](uint16_t port) { return static_cast<uint8_t>(port & 0xFF); },
      [&](uint16_t port, uint8_t v) { writes.emplace_back(port, v); });
  EXPECT_EQ(bus.in(0x220), 0x20);
  EXPECT_EQ(bus.in(0x221), 0x21);
  EXPECT_EQ(bus.in(0x222), 0xFF);
  bus.out(0x221, 7);
  bus.out(0x222, 8);
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0], std::make_pair(uint16_t{0x221}, uint8_t{7}));
}

TEST(PortBus, NullHandlersReadAllOnesAndIgnoreWrites) {
  PortBus bus;
  auto claim = bus.claim(0x43, 1, nullptr, nullptr);
  bus.out(0x43, 0x34);
  EXPECT_EQ(bus.in(0x43), 0xFF);
}

TEST(PortBus, DestroyedOrReplacedClaimReleasesItsPorts) {
  PortBus bus;
  {
    auto claim = bus.claim(0x40, 1, [](uint16_t) { return uint8_t{1}; }, nullptr);
    EXPECT_EQ(bus.in(0x40), 1);
  }
  EXPECT_EQ(bus.in(0x40), 0xFF);

  auto claim = bus.claim(0x50, 1, [](uint16_t) { return uint8_t{2}; }, nullptr);
  auto moved = std::move(claim);
  EXPECT_EQ(bus.in(0x50), 2) << "moving a claim keeps the ports claimed";
  // The new claim on 0x60 is made first, then the assignment gives up 0x50.
  moved = bus.claim(0x60, 1, [](uint16_t) { return uint8_t{3}; }, nullptr);
  EXPECT_EQ(bus.in(0x50), 0xFF) << "assigning over a claim releases its old ports";
  EXPECT_EQ(bus.in(0x60), 3);
}

TEST(PortBus, AReleasedClaimLeavesPortsALaterClaimTookOver) {
  PortBus bus;
  // Held by pointer so that the earlier, wider claim can be released while the later one is still
  // alive.
  auto wide = std::make_unique<PortBus::Claim>(
      bus.claim(0x388, 4, [](uint16_t) { return uint8_t{1}; }, nullptr));
  auto narrow = bus.claim(0x389, 1, [](uint16_t) { return uint8_t{2}; }, nullptr);
  // The wide claim covered 0x388 to 0x38B but lost 0x389 to the narrow one. Its release may free
  // only the ports that still route to it.
  wide.reset();
  EXPECT_EQ(bus.in(0x388), 0xFF);
  EXPECT_EQ(bus.in(0x389), 2) << "the port the later claim took stays with it";
  EXPECT_EQ(bus.in(0x38A), 0xFF);

  // Claims made and released over and over (a device switched on and off)
  // each route to their own handler.
  for (uint8_t round = 0; round < 5; ++round) {
    // The handler captures its round by value, so a handler left over from the previous round
    // would answer with the wrong number.
    auto again = bus.claim(0x388, 1, [round](uint16_t) { return round; }, nullptr);
    EXPECT_EQ(bus.in(0x388), round);
    EXPECT_EQ(bus.in(0x389), 2);
  }
  EXPECT_EQ(bus.in(0x388), 0xFF);
}

TEST(PortBus, ClaimAtTopOfPortSpaceStopsAtLastPort) {
  PortBus bus;
  // Four ports from 0xFFFE would run to 0x10001, which in 16 bits is port 1; the claim is cut off
  // after 0xFFFF.
  auto claim = bus.claim(0xFFFE, 4, [](uint16_t) { return uint8_t{9}; }, nullptr);
  EXPECT_EQ(bus.in(0xFFFF), 9);
  EXPECT_EQ(bus.in(0x0000), 0xFF) << "a claim must not wrap around to port 0";
}

TEST(PortBus, WordOutputSendsLowByteThenHighByteToNextPort) {
  PortBus bus;
  std::vector<std::pair<uint16_t, uint8_t>> writes;
  auto claim = bus.claim(0x3CE, 2, nullptr,
                         [&](uint16_t port, uint8_t v) { writes.emplace_back(port, v); });
  // Low byte first matters for index and data register pairs such as 0x3CE and 0x3CF: 0x05 selects
  // the register before 0x0F is written to it.
  bus.outw(0x3CE, 0x0F05);
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[0], std::make_pair(uint16_t{0x3CE}, uint8_t{0x05}));
  EXPECT_EQ(writes[1], std::make_pair(uint16_t{0x3CF}, uint8_t{0x0F}));
}

}  // namespace
