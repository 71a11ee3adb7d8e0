#include "host/sdl/input_queue.h"

#include <gtest/gtest.h>

#include <thread>

namespace host::sdl {
namespace {

using Kind = InputEvent::Kind;

TEST(InputQueue, EventsComeOutOnceInTheOrderTheyWereQueued) {
  Wakeup wakeup;
  InputQueue queue{wakeup};
  std::vector<InputEvent> taken;
  EXPECT_FALSE(queue.pending());
  queue.take(taken);
  EXPECT_TRUE(taken.empty());

  const std::vector<InputEvent> sent = {
      {Kind::kMouseMove, 10, 20}, {Kind::kButtons, 1}, {Kind::kKey, 'Q'},
      {Kind::kLeftCtrl, 1},       {Kind::kScrollLockToggle}};
  for (const InputEvent& e : sent) queue.push(e);
  EXPECT_TRUE(queue.pending());
  queue.take(taken);
  EXPECT_EQ(taken, sent);
  EXPECT_FALSE(queue.pending());
  queue.take(taken);
  EXPECT_TRUE(taken.empty());
}

TEST(InputQueue, AWaitingProgramWakesWhenInputIsQueuedFromAnotherThread) {
  Wakeup wakeup;
  InputQueue queue{wakeup};
  // Other news on the same wake-up does not end the wait.
  std::thread sound([&wakeup] { wakeup.bump(); });
  std::thread window([&queue] { queue.push({Kind::kKey, 'a'}); });
  // Long enough never to time out on a loaded machine: it returns at the push.
  EXPECT_TRUE(queue.wait(60'000'000'000));
  sound.join();
  window.join();
  std::vector<InputEvent> taken;
  queue.take(taken);
  EXPECT_EQ(taken, (std::vector<InputEvent>{{Kind::kKey, 'a'}}));
  // Nothing queued: the wait ends with the timeout.
  EXPECT_FALSE(queue.wait(1'000'000));
}

}  // namespace
}  // namespace host::sdl
