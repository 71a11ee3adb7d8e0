/*
 * Tests the key buffer by itself and then the program's key_waiting and key_read calls on top of
 * it. The host delivers keys by pushing them into the machine's keyboard, either while it is
 * polled or while the program waits. The pc calls act on the installed machine, so the fixture
 * installs one before each test and removes it afterwards.
 */
#include "machine/keyboard.h"

#include <gtest/gtest.h>

#include "fake_host.h"
#include "machine/machine.h"
#include "machine/pc.h"

namespace {

using machine::InputPoll;
using machine_test::FakeHost;

TEST(Keyboard, KeysComeOutInTheOrderTheyWentIn) {
  machine::Keyboard kb;
  EXPECT_EQ(kb.pop(), -1);
  // The last code is 0, a key like the others, which is why an empty buffer answers -1 and not 0.
  for (int code : {int{'a'}, 0x13B, 0x185, 0x81, 0}) kb.push(code);
  EXPECT_EQ(kb.size(), 5u);
  EXPECT_EQ(kb.peek(), 'a');
  for (int code : {int{'a'}, 0x13B, 0x185, 0x81, 0}) EXPECT_EQ(kb.pop(), code);
  EXPECT_TRUE(kb.empty());
  EXPECT_EQ(kb.peek(), -1);
}

TEST(Keyboard, CodesOutsideKeyRangeAreIgnored) {
  machine::Keyboard kb;
  kb.push(-1);
  // 0x1FF is the highest code taken and 0x200 the first refused.
  kb.push(0x200);
  EXPECT_TRUE(kb.empty());
  kb.push(0x1FF);
  EXPECT_EQ(kb.pop(), 0x1FF);
}

class KeyboardCalls : public ::testing::Test {
 protected:
  KeyboardCalls() { pc::install(&m); }
  ~KeyboardCalls() override { pc::install(nullptr); }
  FakeHost host;
  // Declared after host because it is built from it: members are constructed in this order and
  // destroyed in reverse, so the host outlives the machine.
  machine::Machine m{host, machine::MachineConfig{}};
};

TEST_F(KeyboardCalls, KeyWaitingPollsHostBeforeTesting) {
  EXPECT_FALSE(pc::key_waiting());
  host.on_poll = [](machine::Machine& mm, InputPoll kind) {
    if (kind == InputPoll::kKeyTest) mm.keyboard().push('q');
  };
  EXPECT_TRUE(pc::key_waiting());
  EXPECT_EQ(m.keyboard().size(), 1u) << "testing does not take the key";
  // The first, unsuccessful test polled too, hence two entries.
  EXPECT_EQ(host.polls, (std::vector<InputPoll>{InputPoll::kKeyTest, InputPoll::kKeyTest}));
}

TEST_F(KeyboardCalls, ReadTakesBufferedKeyWithoutWaiting) {
  m.keyboard().push(0x14B);
  m.keyboard().push('x');
  EXPECT_EQ(pc::key_read(), 0x14B);
  EXPECT_EQ(pc::key_read(), 'x');
  EXPECT_EQ(host.waits, 0);
  EXPECT_EQ(host.polls, (std::vector<InputPoll>{InputPoll::kKeyRead, InputPoll::kKeyRead}));
}

TEST_F(KeyboardCalls, ReadOnEmptyBufferWaitsUntilHostDeliversKey) {
  host.keys_on_wait = {-1, -1, 0x185};  // two wakeups bring nothing
  // Each wakeup without a key must send key_read back to waiting. A fourth wait would throw
  // NoKeyLeft instead of hanging the test.
  EXPECT_EQ(pc::key_read(), 0x185);
  EXPECT_EQ(host.waits, 3);
  EXPECT_TRUE(m.keyboard().empty());
}

TEST_F(KeyboardCalls, ReadSeesKeyDeliveredByItsOwnPoll) {
  host.on_poll = [](machine::Machine& mm, InputPoll kind) {
    if (kind == InputPoll::kKeyRead) mm.keyboard().push(27);
  };
  // The poll has to come before the check for an empty buffer; otherwise key_read would wait, and
  // with no keys queued the host would throw.
  EXPECT_EQ(pc::key_read(), 27);
  EXPECT_EQ(host.waits, 0);
}

}  // namespace
