#include "host/sdl/wakeup.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <climits>

namespace host::sdl {
namespace {

static_assert(sizeof(std::atomic<uint32_t>) == sizeof(uint32_t) &&
                  std::atomic<uint32_t>::is_always_lock_free,
              "the futex word is the counter itself");

uint32_t* word(std::atomic<uint32_t>& a) { return reinterpret_cast<uint32_t*>(&a); }

}  // namespace

void Wakeup::bump() {
  count_.fetch_add(1, std::memory_order_seq_cst);
  // The waiter counts itself asleep before it sleeps and sleeps only while
  // the counter still holds its ticket: either it sees this bump, or this
  // sees it asleep.
  if (sleepers_.load(std::memory_order_seq_cst) != 0) {
    syscall(SYS_futex, word(count_), FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0);
  }
}

bool Wakeup::wait(uint32_t ticket, uint64_t timeout_ns) {
  if (count_.load(std::memory_order_seq_cst) != ticket) return true;
  timespec timeout{static_cast<time_t>(timeout_ns / 1'000'000'000),
                   static_cast<long>(timeout_ns % 1'000'000'000)};
  sleepers_.fetch_add(1, std::memory_order_seq_cst);
  // The kernel sleeps only if the word still holds the ticket.
  syscall(SYS_futex, word(count_), FUTEX_WAIT_PRIVATE, ticket, &timeout, nullptr, 0);
  sleepers_.fetch_sub(1, std::memory_order_seq_cst);
  return count_.load(std::memory_order_seq_cst) != ticket;
}

}  // namespace host::sdl
