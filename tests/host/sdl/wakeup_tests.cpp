#include "host/sdl/wakeup.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace host::sdl {
namespace {

TEST(Wakeup, ABumpFromAnotherThreadEndsTheSleepAndNoBumpIsLost) {
  Wakeup wakeup;
  std::atomic<bool> news{false};
  const uint32_t ticket = wakeup.ticket();
  std::thread other([&] {
    news.store(true);
    wakeup.bump();
  });
  // Long enough never to time out on a loaded machine: it returns at the
  // bump, or at once if the bump came before the sleep.
  EXPECT_TRUE(wakeup.wait(ticket, 60'000'000'000));
  EXPECT_TRUE(news.load());
  other.join();
  // No bump since the new ticket: the sleep ends with its timeout.
  EXPECT_FALSE(wakeup.wait(wakeup.ticket(), 1'000'000));
}

}  // namespace
}  // namespace host::sdl
