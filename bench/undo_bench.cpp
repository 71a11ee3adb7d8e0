// Speed of the undo history on a 64 MiB speech-like recording: the
// bookkeeping around an effect over all of it (a copy before, a comparison
// after), an undo and a redo of that effect, next to a plain memcpy of the
// recording. Each benchmark allocates the edit buffer for itself and frees
// it when done, so the effect benchmarks find the buffers they expect.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/speech_signal.h"
#include "effects/loudness.h"
#include "store/buffers.h"
#include "store/undo_history.h"

namespace {

constexpr uint32_t kSamples = 64u << 20;

const std::vector<uint8_t>& recording() {
  static const std::vector<uint8_t> s = speech_signal(kSamples, 2);
  return s;
}

// The recording in a buffer one sample larger (the reversal's rule reaches
// the sample at the range's end), and an empty history with room for it.
void start() {
  reset_buffers();
  allocate_buffers(kSamples + 1, 1);
  std::memcpy(VOCp, recording().data(), kSamples);
  VOCp[kSamples] = 0x7F;
  VOClast = kSamples;
  set_undo_size_mib(256);
}

void finish() {
  reset_undo_history();
  reset_buffers();
}

// "louder" over the whole recording, kept in the history as the key map's
// wrapper keeps it.
void louder_recorded() {
  begin_change(0, kSamples + 1);
  louder_samples(0, kSamples);
  end_change();
}

void bench_bookkeeping(benchmark::State& state) {
  start();
  for (auto _ : state) {
    begin_change(0, kSamples + 1);
    state.PauseTiming();
    louder_samples(0, kSamples);
    state.ResumeTiming();
    end_change();
    state.PauseTiming();
    undo_change();
    clear_undo_history();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSamples);
  finish();
}

void bench_undo(benchmark::State& state) {
  start();
  louder_recorded();
  for (auto _ : state) {
    undo_change();
    state.PauseTiming();
    redo_change();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSamples);
  finish();
}

void bench_redo(benchmark::State& state) {
  start();
  louder_recorded();
  undo_change();
  for (auto _ : state) {
    redo_change();
    state.PauseTiming();
    undo_change();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSamples);
  finish();
}

}  // namespace

BENCHMARK(bench_bookkeeping)->Name("undo/bookkeeping_of_louder")->Unit(benchmark::kMillisecond);
BENCHMARK(bench_undo)->Name("undo/undo_louder")->Unit(benchmark::kMillisecond);
BENCHMARK(bench_redo)->Name("undo/redo_louder")->Unit(benchmark::kMillisecond);
