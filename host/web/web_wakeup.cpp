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

// The wall time the program's thread slept on wake-ups, in nanoseconds.
std::atomic<uint64_t> slept{0};

}  // namespace

uint64_t slept_ns() { return slept.load(std::memory_order_relaxed); }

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
  // Sleeps only while the word still holds the ticket.
  emscripten_futex_wait(&count_, ticket, static_cast<double>(timeout_ns) / 1e6);
  web::slept.fetch_add(static_cast<uint64_t>((emscripten_get_now() - start_ms) * 1e6),
                       std::memory_order_relaxed);
  sleepers_.fetch_sub(1, std::memory_order_seq_cst);
  return count_.load(std::memory_order_seq_cst) != ticket;
}

}  // namespace host::sdl
