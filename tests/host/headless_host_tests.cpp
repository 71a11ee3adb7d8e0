// The step rules of the headless host, driven directly: which steps a poll
// takes, what holds them back, and how virtual time moves.
#include <gtest/gtest.h>

#include "host/headless/headless_host.h"
#include "machine/bios_data.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/mouse_driver.h"
#include "machine/pc.h"

namespace host {
namespace {

using machine::InputPoll;

class HeadlessSteps : public ::testing::Test {
 protected:
  void start(const char* script_text) {
    Script script = parse_script(script_text);
    ASSERT_FALSE(script.error);
    m.reset();  // a second start: the old machine goes before its host
    host = std::make_unique<HeadlessHost>(std::move(script.steps));
    m = std::make_unique<machine::Machine>(*host, machine::MachineConfig{});
  }
  // A poll as the program makes it: through the machine, which charges its
  // time. A timer poll comes from a port read, which costs a port access.
  void poll(InputPoll kind = InputPoll::kKeyTest) {
    if (kind == InputPoll::kTimer) {
      m->port_access();
      host->input_poll(*m, kind);
    } else {
      m->input_poll(kind);
    }
  }

  // Port accesses as a transfer makes them (1 us each, no input request)
  // until done() holds; the machine time then, or 0 if it never held
  // within limit_ns.
  template <typename Done>
  uint64_t accesses_until(Done done, uint64_t limit_ns = 1'000'000'000) {
    const uint64_t end_ns = host->now_ns() + limit_ns;
    while (host->now_ns() < end_ns) {
      m->port_access();
      if (done()) return host->now_ns();
    }
    return 0;
  }
  void accesses_for(uint64_t ns) {
    accesses_until([] { return false; }, ns);
  }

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
  // Every port access of the program costs the same, the timer's included.
  pc::install(m.get());
  const uint64_t before = host->now_ns();
  pc::out(0x43, 0x00);
  pc::in(0x40);
  pc::in(0x40);
  pc::outw(0x3CE, 0x0F00);
  EXPECT_EQ(host->now_ns(), before + 4 * 1'000u);
  pc::install(nullptr);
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

TEST_F(HeadlessSteps, AtTakesTheStepsBehindItAtTheirTimeDuringPortAccesses) {
  start("at 5\nctrl down\nscroll on\nat 2\nctrl up\n");
  // The first `at` counts from power-on; the steps behind it come at the
  // first access that reaches its time.
  EXPECT_EQ(accesses_until([&] { return m->bios_data().left_ctrl(); }), 5'000'000u);
  EXPECT_TRUE(m->bios_data().scroll_lock());
  // The next counts from the step before it.
  EXPECT_EQ(accesses_until([&] { return !m->bios_data().left_ctrl(); }), 7'000'000u);
}

// Drawing passes machine time but takes no step: a due `at` waits for the
// next port access, so a shot never lands between two video memory stores.
TEST_F(HeadlessSteps, AtIsTakenAtAPortAccessNotBetweenVideoMemoryAccesses) {
  start("at 1\nctrl down\n");
  pc::install(m.get());
  for (int i = 0; i < 1'000; ++i) pc::vram_write32(static_cast<uint16_t>(4 * i), 0);
  EXPECT_EQ(host->now_ns(), 1'000'000u) << "1000 32-bit stores of 1 us";
  for (int i = 0; i < 1'000; ++i) pc::vram_write(0, 0);
  EXPECT_EQ(host->now_ns(), 1'500'000u);
  EXPECT_FALSE(m->bios_data().left_ctrl());
  pc::out(0x3C4, 2);
  EXPECT_TRUE(m->bios_data().left_ctrl());
  pc::install(nullptr);
}

TEST_F(HeadlessSteps, AtCountsFromTheQueueingOfTheKeysBeforeIt) {
  start("key 65\nat 3\nctrl down\n");
  poll();  // 10 us: the key is queued
  EXPECT_EQ(m->keyboard().pop(), 65);
  poll();  // the keys are read: the `at` is reached
  EXPECT_EQ(accesses_until([&] { return m->bios_data().left_ctrl(); }), 3'010'000u);
}

TEST_F(HeadlessSteps, AtWaitsForUnreadKeysBeforeIt) {
  start("key 65\nat 1\nctrl down\n");
  poll();
  accesses_for(5'000'000);
  EXPECT_FALSE(m->bios_data().left_ctrl());
  EXPECT_EQ(m->keyboard().pop(), 65);
  // Its time has long passed when the next input request reaches it.
  poll(InputPoll::kTimer);
  EXPECT_TRUE(m->bios_data().left_ctrl());
}

TEST_F(HeadlessSteps, AtAfterAWaitCountsFromTheWaitsEnd) {
  start("wait 100\nat 50\nscroll on\n");
  poll();  // 10 us, then the wait: 100.01 ms
  EXPECT_EQ(accesses_until([&] { return m->bios_data().scroll_lock(); }), 150'010'000u);
  // The same with the wait taken during port accesses: at 1 ms it jumps to
  // 101 ms.
  start("at 1\nwait 100\nat 50\nscroll on\n");
  EXPECT_EQ(accesses_until([&] { return m->bios_data().scroll_lock(); }), 151'000'000u);
}

TEST_F(HeadlessSteps, StepsBehindAtStillWaitForKeysToBeRead) {
  start("at 1\nkey 65\nscroll on\n");
  EXPECT_EQ(accesses_until([&] { return !m->keyboard().empty(); }), 1'000'000u);
  accesses_for(1'000'000);
  EXPECT_FALSE(m->bios_data().scroll_lock());
  EXPECT_EQ(m->keyboard().pop(), 65);
  // A step held back comes with the next input request, as without `at`.
  accesses_for(1'000'000);
  EXPECT_FALSE(m->bios_data().scroll_lock());
  poll(InputPoll::kTimer);
  EXPECT_TRUE(m->bios_data().scroll_lock());
}

TEST_F(HeadlessSteps, StepsBehindAtStillWaitForTheMouseToBeSeen) {
  start("at 1\nmouse 10 20 1\nctrl down\n");
  EXPECT_EQ(accesses_until([&] { return m->mouse().buttons() == 1; }), 1'000'000u);
  EXPECT_EQ(m->mouse().x(), 10);
  accesses_for(1'000'000);
  poll(InputPoll::kKeyTest);
  EXPECT_FALSE(m->bios_data().left_ctrl());
  poll(InputPoll::kMouse);  // sees the state
  EXPECT_FALSE(m->bios_data().left_ctrl());
  poll(InputPoll::kKeyTest);
  EXPECT_TRUE(m->bios_data().left_ctrl());
}

TEST_F(HeadlessSteps, AtReachedInAnInputRequestIsTakenThereOnceDue) {
  start("at 0\nctrl down\nat 1\nscroll on\n");
  poll();  // `at 0` is due at once
  EXPECT_TRUE(m->bios_data().left_ctrl());
  EXPECT_FALSE(m->bios_data().scroll_lock());
  // 99 polls of 10 us: 1 ms after the first
  for (int i = 0; i < 99; ++i) poll(InputPoll::kKeyboardFlags);
  EXPECT_FALSE(m->bios_data().scroll_lock());
  poll(InputPoll::kKeyboardFlags);
  EXPECT_TRUE(m->bios_data().scroll_lock());
  EXPECT_EQ(host->now_ns(), 1'010'000u);
}

TEST_F(HeadlessSteps, BlockedKeyReadLetsAnAtsTimePassAtOnce) {
  start("at 500\nkey 13\n");
  poll(InputPoll::kKeyRead);
  host->wait_for_key(*m);
  EXPECT_EQ(host->now_ns(), 500'000'000u);
  EXPECT_EQ(m->keyboard().pop(), 13);
}

TEST_F(HeadlessSteps, ScriptWaitingForAnAtIsNeitherStuckNorExhausted) {
  // Without the `at`, 60 s of polls after the last step end the run; here
  // the polls go on (an end of the run would end this test's process).
  start("key 1\nat 90000\nctrl down\n");
  poll();
  m->keyboard().pop();
  poll();
  host->advance(*m, 80'000'000'000);
  poll();
  EXPECT_FALSE(m->bios_data().left_ctrl());
  host->advance(*m, 10'000'000'000);
  EXPECT_TRUE(m->bios_data().left_ctrl());
  // The `at` counts as a step taken: another 59 s of polls are fine.
  host->advance(*m, 59'000'000'000);
  poll();
}

}  // namespace
}  // namespace host
