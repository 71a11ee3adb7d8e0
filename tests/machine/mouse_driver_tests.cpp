/*
 * Tests the mouse driver from both sides: the program makes register calls with the function
 * number in ax, and the host feeds in movement and buttons. The calls used are 0 reset, 1 show, 2
 * hide, 3 position and buttons, 7 horizontal range and 8 vertical range. The first tests drive a
 * driver object directly, and the MouseCalls tests go through an installed machine, where call 3
 * first asks the host for input.
 */
#include "machine/mouse_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_host.h"
#include "machine/machine.h"
#include "machine/pc.h"

namespace {

using machine::InputPoll;
using machine::MouseDriver;
using Regs = MouseDriver::Registers;

// bx goes in as 0, so a nonzero bx in the answer was put there by the driver.
Regs call(MouseDriver& d, uint16_t ax, uint16_t cx = 0, uint16_t dx = 0) {
  return d.call(Regs{ax, 0, cx, dx});
}

TEST(MouseDriver, ResetReportsDriverAndStartsHiddenInTheMiddle) {
  MouseDriver d(true);
  // The narrow range, the moved cursor and the show give the reset something to undo.
  d.set_horizontal_range(100, 200);
  d.move_to(150, 10);
  call(d, 1);
  const Regs r = call(d, 0);
  EXPECT_EQ(r.ax, 0xFFFF);
  EXPECT_EQ(r.bx, 3);
  EXPECT_EQ(d.x(), 320);
  EXPECT_EQ(d.y(), 240);
  EXPECT_EQ(d.level(), -1);
  EXPECT_FALSE(d.visible());
  d.move_to(639, 479);
  EXPECT_EQ(d.x(), 639) << "reset gives back the whole screen as range";
  EXPECT_EQ(d.y(), 479);
}

TEST(MouseDriver, WithoutDriverResetAnswersZeroAndNothingHappens) {
  MouseDriver d(false);
  EXPECT_EQ(call(d, 0).ax, 0);
  call(d, 1);
  EXPECT_FALSE(d.visible());
  // Distinct values in all four registers show that the call hands them back untouched.
  const Regs r = d.call(Regs{3, 0x11, 0x22, 0x33});
  EXPECT_EQ(r.ax, 3);
  EXPECT_EQ(r.bx, 0x11);
  EXPECT_EQ(r.cx, 0x22);
  EXPECT_EQ(r.dx, 0x33);
}

// Sequences of show (+) and hide (-) after a reset and the show of start-up.
TEST(MouseDriver, NestedHidesNeedAsManyShows) {
  struct Case {
    std::string calls;
    bool visible;
  };
  // The reset leaves the level at -1 and the first show raises it to 0, the visible level. Hides
  // count down without limit here, but shows stop at 0: "++-" ends at -1, hidden, and "+++--++"
  // goes 0, -2, 0, visible. "---++" only climbs from -3 to -1.
  for (const Case& c : std::vector<Case>{{"", true},
                                         {"-", false},
                                         {"--+", false},
                                         {"--++", true},
                                         {"++-", false},
                                         {"+++--++", true},
                                         {"-+-+", true},
                                         {"---++", false}}) {
    MouseDriver d(true);
    call(d, 0);
    call(d, 1);
    for (char op : c.calls) call(d, op == '+' ? 1 : 2);
    EXPECT_EQ(d.visible(), c.visible) << "calls " << c.calls;
  }
}

TEST(MouseDriver, PositionAndButtonsCall) {
  MouseDriver d(true);
  call(d, 0);
  d.move_to(17, 301);
  for (uint16_t buttons : {0, 1, 2, 3, 4, 7}) {
    d.set_buttons(buttons);
    const Regs r = call(d, 3);
    EXPECT_EQ(r.bx, buttons);
    EXPECT_EQ(r.cx, 17);
    EXPECT_EQ(r.dx, 301);
  }
}

TEST(MouseDriver, PositionStaysInsideRangeWhateverTheMovement) {
  MouseDriver d(true);
  call(d, 0);
  // The lower bound goes in cx and the upper in dx. Both are inclusive, so 443, 6 is kept below,
  // while 160, 241 is one step outside on each axis and becomes 161, 240.
  call(d, 7, 161, 443);
  call(d, 8, 6, 240);
  struct Case {
    int to_x, to_y, x, y;
  };
  for (const Case& c : {Case{0, 0, 161, 6}, Case{639, 479, 443, 240}, Case{300, 100, 300, 100},
                        Case{-50, 1000, 161, 240}, Case{160, 241, 161, 240},
                        Case{443, 6, 443, 6}}) {
    d.move_to(c.to_x, c.to_y);
    const Regs r = call(d, 3);
    EXPECT_EQ(r.cx, c.x) << "moved to " << c.to_x << "," << c.to_y;
    EXPECT_EQ(r.dx, c.y) << "moved to " << c.to_x << "," << c.to_y;
  }
}

TEST(MouseDriver, SettingRangeMovesCursorInsideAndAcceptsSwappedBounds) {
  MouseDriver d(true);
  call(d, 0);  // at 320, 240
  // The bounds arrive in the wrong order and are sorted to 400 and 443. The cursor at x 320 is
  // then pulled up to 400, and y 240 down to 100.
  call(d, 7, 443, 400);
  call(d, 8, 100, 6);
  EXPECT_EQ(d.min_x(), 400);
  EXPECT_EQ(d.max_x(), 443);
  EXPECT_EQ(d.min_y(), 6);
  EXPECT_EQ(d.max_y(), 100);
  EXPECT_EQ(d.x(), 400);
  EXPECT_EQ(d.y(), 100);
}

TEST(MouseCalls, PositionCallLetsHostDeliverMovementFirst) {
  machine_test::FakeHost host;
  machine::Machine m(host, machine::MachineConfig{});
  pc::install(&m);
  // Delivers a position outside the range set below, so the answer 443, 240 shows that movement
  // arriving during the call is limited too.
  host.on_poll = [](machine::Machine& mm, InputPoll kind) {
    if (kind != InputPoll::kMouse) return;
    mm.mouse().move_to(500, 470);
    mm.mouse().set_buttons(3);
  };
  // The reset has to come before the ranges, because it restores the whole screen.
  pc::mouse_call({0, 0, 0, 0});
  pc::mouse_call({7, 0, 161, 443});
  pc::mouse_call({8, 0, 6, 240});
  EXPECT_TRUE(host.polls.empty()) << "only the position call asks for input";
  const pc::MouseRegs r = pc::mouse_call({3, 0, 0, 0});
  EXPECT_EQ(r.bx, 3);
  EXPECT_EQ(r.cx, 443);
  EXPECT_EQ(r.dx, 240);
  EXPECT_EQ(host.polls, std::vector<InputPoll>{InputPoll::kMouse});
  pc::install(nullptr);
}

TEST(MouseCalls, MachineWithoutMouseHasNoDriver) {
  machine_test::FakeHost host;
  machine::MachineConfig config;
  config.has_mouse = false;
  machine::Machine m(host, config);
  pc::install(&m);
  // A zero in ax is how the program learns that there is no driver.
  EXPECT_EQ(pc::mouse_call({0, 0, 0, 0}).ax, 0);
  pc::install(nullptr);
}

}  // namespace
