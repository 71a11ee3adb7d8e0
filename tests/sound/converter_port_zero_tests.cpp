// A converter chosen without a configured port (port 0, which on a PC belongs
// to another device) is treated as a device without a driver: playback,
// recording and the oscilloscope run their screen steps but never touch
// port 0.
#include <gtest/gtest.h>

#include <cstdint>

#include "machine/port_bus.h"
#include "store/settings.h"
#include "sound/transfer_commands.h"
#include "store/buffers.h"
#include "tests/sound/transfer_fixture.h"

namespace {

class ConverterWithoutPort : public transfer_test::TransferTest {
 protected:
  void SetUp() override {
    TransferTest::SetUp();
    DAPort = 0;
    ADPort = 0;
    // Whatever sits on port 0 counts every access the program makes to it.
    port_zero_ = machine().bus().claim(
        0, 1,
        [this](uint16_t) {
          ++accesses_;
          return uint8_t{0x55};
        },
        [this](uint16_t, uint8_t) { ++accesses_; });
  }
  void TearDown() override {
    port_zero_ = machine::PortBus::Claim();
    TransferTest::TearDown();
  }

  machine::PortBus::Claim port_zero_;
  int accesses_ = 0;
};

TEST_F(ConverterWithoutPort, NoTransferTouchesPortZero) {
  for (uint8_t trace : {0, 1, 2}) {
    SCOPED_TRACE(int{trace});
    BigOszi = trace;
    OUTsound = 1;
    INsound = 1;
    VOClast = 2000;
    Abspielen(VOCp, VOCp + 1000);
    Digital(0, 1000);
    EXPECT_EQ(VOClast, 2000u);  // nothing recorded, the length unchanged
    ctrl_down_after(50'000'000);
    Oszi(1);
    machine().bios_data().set_left_ctrl(false);
  }
  EXPECT_EQ(accesses_, 0);
}

}  // namespace
