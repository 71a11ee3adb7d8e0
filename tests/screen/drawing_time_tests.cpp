// Drawing costs machine time as on the original's bus: video memory at
// 0.5 us a cycle of the 16-bit card, port writes at 1 us. The figures a
// transfer's timing and a repeated clearing of the screen depend on.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "machine/machine.h"
#include "machine/pc.h"
#include "screen/draw.h"
#include "screen/video.h"
#include "tests/machine/fake_host.h"

namespace {

struct DrawingCost {
  std::string name;
  std::function<void()> draw;
  uint64_t ns;
};

TEST(DrawingTime, EachDrawingChargesItsAccesses) {
  const DrawingCost cases[] = {
      // 5120 32-bit stores of two cycles, no port access.
      {"clearing the waveform area", [] { GraphLoesch(0); }, 5'120'000},
      // 11000 stores: the whole screen and the rows after it.
      {"clearing the whole screen", [] { GraphLoesch(1); }, 11'000'000},
      // A trace dot: set/reset and bit mask (two port writes), then a read
      // that loads the latches and a write.
      {"a trace dot", [] { draw1(100, 100, 15); }, 3'000},
  };
  for (const DrawingCost& c : cases) {
    SCOPED_TRACE(c.name);
    machine_test::ChargingHost host;
    machine::Machine m(host, machine::MachineConfig{});
    pc::install(&m);
    GraphMode(0x12);
    const uint64_t before = host.clock_ns;
    c.draw();
    EXPECT_EQ(host.clock_ns - before, c.ns);
    pc::install(nullptr);
  }
}

}  // namespace
