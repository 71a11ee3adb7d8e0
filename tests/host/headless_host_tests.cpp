// The step rules of the headless host, driven directly: which steps a poll
// takes, what holds them back, and how virtual time moves.
#include <gtest/gtest.h>

#include "host/headless/headless_host.h"
#include "machine/bios_data.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/mouse_driver.h"

namespace host {
namespace {

using machine::InputPoll;

class HeadlessSteps : public ::testing::Test {
 protected:
  void start(const char* script_text) {
    Script script = parse_script(script_text);
    ASSERT_FALSE(script.error);
    host = std::make_unique<HeadlessHost>(std::move(script.steps));
    m = std::make_unique<machine::Machine>(*host, machine::MachineConfig{});
  }
  void poll(InputPoll kind = InputPoll::kKeyTest) { host->input_poll(*m, kind); }

  std::unique_ptr<HeadlessHost> host;
  std::unique_ptr<machine::Machine> m;
};

TEST_F(HeadlessSteps, StepsAfterKeysWaitUntilTheProgramReadThem) {
  start("key 65 66\nctrl down\nkey 67\n");
  poll();
  EXPECT_EQ(m->keyboard().size(), 2u);
  EXPECT_FALSE(m->bios_data().left_ctrl());
  EXPECT_EQ(m->keyboard().pop(), 65);
  poll();
  EXPECT_FALSE(m->bios_data().left_ctrl());
  EXPECT_EQ(m->keyboard().pop(), 66);
  poll(InputPoll::kTimer);
  EXPECT_TRUE(m->bios_data().left_ctrl());
  EXPECT_EQ(m->keyboard().pop(), 67);
}

TEST_F(HeadlessSteps, MouseStateHoldsUntilAMouseReadSawIt) {
  start("mouse 10 20 1\nmouse 30 40\nscroll on\n");
  poll(InputPoll::kMouse);
  EXPECT_EQ(m->mouse().x(), 10);
  EXPECT_EQ(m->mouse().y(), 20);
  EXPECT_EQ(m->mouse().buttons(), 1);
  // Polls of other kinds do not count as having seen it.
  poll(InputPoll::kKeyTest);
  poll(InputPoll::kTimer);
  poll(InputPoll::kKeyboardFlags);
  EXPECT_EQ(m->mouse().x(), 10);
  // This read answers with (10, 20); the next step waits for a later request.
  poll(InputPoll::kMouse);
  EXPECT_EQ(m->mouse().x(), 10);
  poll(InputPoll::kKeyTest);
  EXPECT_EQ(m->mouse().x(), 30);
  EXPECT_EQ(m->mouse().y(), 40);
  EXPECT_EQ(m->mouse().buttons(), 0);
  EXPECT_FALSE(m->bios_data().scroll_lock());
  poll(InputPoll::kMouse);
  poll(InputPoll::kMouse);
  EXPECT_TRUE(m->bios_data().scroll_lock());
}

TEST_F(HeadlessSteps, WaitPassesItsTimeAndEndsTheTurn) {
  start("scroll on\nwait 250\nscroll off\n");
  poll(InputPoll::kKeyboardFlags);
  EXPECT_TRUE(m->bios_data().scroll_lock());
  EXPECT_EQ(host->now_ns(), 10'000u + 250'000'000u);
  poll(InputPoll::kKeyboardFlags);
  EXPECT_FALSE(m->bios_data().scroll_lock());
  EXPECT_EQ(host->now_ns(), 20'000u + 250'000'000u);
}

TEST_F(HeadlessSteps, EachPollAndTimerReadCostsAFixedTime) {
  start("");
  poll(InputPoll::kTimer);
  poll(InputPoll::kTimer);
  poll(InputPoll::kMouse);
  poll(InputPoll::kKeyTest);
  poll(InputPoll::kKeyRead);
  poll(InputPoll::kKeyboardFlags);
  EXPECT_EQ(host->now_ns(), 2 * 1'000u + 4 * 10'000u);
  // The program's timer reads go through the same clock.
  const uint64_t before = host->now_ns();
  m->bus().in(0x40);
  EXPECT_EQ(host->now_ns(), before + 1'000u);
}

TEST_F(HeadlessSteps, BlockedKeyReadGoesPastAnUnseenMouseState) {
  start("mouse 5 6\nctrl down\nkey 13\n");
  poll(InputPoll::kKeyRead);
  EXPECT_EQ(m->mouse().x(), 5);
  host->wait_for_key(*m);
  EXPECT_TRUE(m->bios_data().left_ctrl());
  EXPECT_EQ(m->keyboard().pop(), 13);
}

TEST_F(HeadlessSteps, MousePositionKeepsToTheDriversRange) {
  start("mouse 600 10 2\n");
  m->mouse().set_horizontal_range(161, 443);
  m->mouse().set_vertical_range(6, 240);
  poll(InputPoll::kMouse);
  EXPECT_EQ(m->mouse().x(), 443);
  EXPECT_EQ(m->mouse().y(), 10);
  EXPECT_EQ(m->mouse().buttons(), 2);
}

}  // namespace
}  // namespace host
