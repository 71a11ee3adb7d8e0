// Speed of every effect on a 64 MiB speech-like recording, next to a plain
// memcpy of the same buffer. Each iteration restores the recording first
// (not timed), so every run sees the same signal. Rates are taken from the
// CPU time of the run, which a machine shared with other work disturbs less
// than the wall clock.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/speech_signal.h"
#include "effects/clipboard_core.h"
#include "effects/delay_effects.h"
#include "effects/fades.h"
#include "effects/halfwave_filters.h"
#include "effects/loudness.h"
#include "effects/noise_gate.h"
#include "effects/reverse.h"
#include "effects/speed_change.h"
#include "store/buffers.h"

namespace {

constexpr uint32_t kSamples = 64u << 20;
// Room behind the recording for the delays and the slow-down (n / 9).
constexpr uint32_t kEditSize = kSamples + kSamples / 9 + 65536;

const std::vector<uint8_t>& signal() {
  static const std::vector<uint8_t> s = speech_signal(kSamples);
  return s;
}

void ensure_buffers() {
  if (VOCp == nullptr) allocate_buffers(kEditSize, kSamples);
}

void restore() {
  std::memcpy(VOCp, signal().data(), kSamples);
  std::memset(VOCp + kSamples, 0x7F, kEditSize - kSamples);
  std::memcpy(BUFp, signal().data(), kSamples);
  VOClast = kSamples;
  BUFletzte = kSamples;
}

using Effect = void (*)(uint32_t n);

void run_effect(benchmark::State& state, Effect effect) {
  ensure_buffers();
  for (auto _ : state) {
    state.PauseTiming();
    restore();
    state.ResumeTiming();
    effect(kSamples);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSamples);
}

void bench_memcpy(benchmark::State& state) {
  ensure_buffers();
  restore();
  for (auto _ : state) {
    std::memcpy(BUFp, VOCp, kSamples);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSamples);
}

struct EffectCase {
  const char* name;
  Effect run;
};

// Strength digits as the prompts would give them: 2 for the high-pass and
// the treble filter (W = 19), 5 for the low-pass (W = 10), 3 for the gate.
const EffectCase kEffects[] = {
    {"louder", [](uint32_t n) { louder_samples(0, n); }},
    {"quieter", [](uint32_t n) { quieter_samples(0, n); }},
    {"fade_out", [](uint32_t n) { fade_out_samples(0, n); }},
    {"fade_in", [](uint32_t n) { fade_in_samples(0, n); }},
    {"max_volume", [](uint32_t n) { raise_samples(0, n, peak_sample(0, n)); }},
    {"reverse", [](uint32_t n) { reverse_samples(0, n); }},
    {"sign_conversion", [](uint32_t n) { flip_sign_samples(0, n); }},
    {"highpass", [](uint32_t n) { highpass_samples(0, n, 19); }},
    {"treble", [](uint32_t n) { treble_samples(0, n, 19); }},
    {"lowpass", [](uint32_t n) { lowpass_samples(0, n, 10); }},
    {"noise_gate", [](uint32_t n) { noise_gate_samples(0, n, 3); }},
    {"echo_1_pass", [](uint32_t n) { echo_passes(0, n, 300, 1); }},
    {"robot_5_passes", [](uint32_t n) { echo_passes(0, n, 60, 5); }},
    {"reverb", [](uint32_t n) { reverb_samples(0, n); }},
    {"slow", [](uint32_t n) { stretch_samples(0, n); }},
    {"fast", [](uint32_t n) { squeeze_samples(0, n); }},
    {"copy", [](uint32_t n) { copy_to_clipboard(0, n); }},
    {"cut", [](uint32_t n) {
       VOClast = VOClength;
       remove_stretch(n / 2, n);
     }},
    {"insert", [](uint32_t n) {
       BUFletzte = n / 2;
       insert_clipboard(0);
     }},
    {"mix", [](uint32_t) { mix_clipboard(0); }},
    {"replace", [](uint32_t) { replace_clipboard(0); }},
    {"erase", [](uint32_t n) { erase_samples(0, n); }},
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("memcpy", bench_memcpy)->Unit(benchmark::kMillisecond);
  for (const EffectCase& e : kEffects)
    benchmark::RegisterBenchmark(e.name, run_effect, e.run)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  reset_buffers();
  return 0;
}
