// The wake-up of the window host (host/sdl/wakeup.h) on the browser's
// futex: the program's worker sleeps in Atomics.wait on the counter, and the
// page's main thread and its AudioWorklet bump it with Atomics.add and
// Atomics.notify on the same word (its address is in web_exports.h).
#include <emscripten/threading.h>

#include <emscripten/emscripten.h>

#include <atomic>

#include "host/sdl/wakeup.h"
#include "host/web/web_figures.h"

namespace host::web {
namespace {

// The wall time the program's thread slept on wake-ups: the sleeps it
// finished, in nanoseconds, and when the sleep under way began (ms of
// emscripten_get_now, 0 while awake). A sleep is counted as it goes, not
// only when it ends: an idle wait lasts up to 100 ms, which a reading in
// the middle of it would otherwise count as awake. The program's thread
// writes both between two steps of `sequence` (odd while it writes); a
// reader takes them when the sequence held still and even.
std::atomic<uint32_t> sequence{0};
std::atomic<uint64_t> slept{0};
std::atomic<double> asleep_since_ms{0.0};

void begin_sleep(double now_ms) {
  sequence.fetch_add(1, std::memory_order_acq_rel);
  asleep_since_ms.store(now_ms, std::memory_order_relaxed);
  sequence.fetch_add(1, std::memory_order_acq_rel);
}

void end_sleep(double now_ms, double since_ms) {
  sequence.fetch_add(1, std::memory_order_acq_rel);
  slept.fetch_add(static_cast<uint64_t>((now_ms - since_ms) * 1e6), std::memory_order_relaxed);
  asleep_since_ms.store(0.0, std::memory_order_relaxed);
  sequence.fetch_add(1, std::memory_order_acq_rel);
}

}  // namespace

uint64_t slept_ns() {
  for (;;) {
    const uint32_t before = sequence.load(std::memory_order_acquire);
    const uint64_t done = slept.load(std::memory_order_relaxed);
    const double since_ms = asleep_since_ms.load(std::memory_order_relaxed);
    const double now_ms = emscripten_get_now();
    if ((before & 1) == 0 && sequence.load(std::memory_order_acquire) == before) {
      return since_ms == 0.0 ? done : done + static_cast<uint64_t>((now_ms - since_ms) * 1e6);
    }
  }
}

}  // namespace host::web

namespace host::sdl {

void Wakeup::bump() {
  count_.fetch_add(1, std::memory_order_seq_cst);
  if (sleepers_.load(std::memory_order_seq_cst) != 0) emscripten_futex_wake(&count_, INT32_MAX);
}

bool Wakeup::wait(uint32_t ticket, uint64_t timeout_ns) {
  if (count_.load(std::memory_order_seq_cst) != ticket) return true;
  sleepers_.fetch_add(1, std::memory_order_seq_cst);
  const double start_ms = emscripten_get_now();
  web::begin_sleep(start_ms);
  // Sleeps only while the word still holds the ticket.
  emscripten_futex_wait(&count_, ticket, static_cast<double>(timeout_ns) / 1e6);
  web::end_sleep(emscripten_get_now(), start_ms);
  sleepers_.fetch_sub(1, std::memory_order_seq_cst);
  return count_.load(std::memory_order_seq_cst) != ticket;
}

}  // namespace host::sdl
