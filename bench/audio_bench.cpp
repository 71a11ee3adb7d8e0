// Speed of the sound renderer: machine seconds rendered per second of CPU
// time while a DAC is written at 22050 Hz (the `machine_s` rate). Two views:
// the renderer alone, fed one level per sample, and a whole machine whose
// program plays through the card's ports as the editor does (timer polls,
// write status waits, command and sample bytes, 1 us per port access).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>

#include "machine/audio/audio_io.h"
#include "machine/audio/machine_audio.h"
#include "machine/host.h"
#include "bench_machine.h"
#include "machine/machine.h"
#include "machine/pc.h"

namespace {

using bench::ChargingHost;
using bench::DiscardingOutput;

constexpr uint64_t kSamplePeriodNs = 1'000'000'000 / 22050;
constexpr uint64_t kSamplesPerRun = 22050;  // one machine second

// A sawtooth of levels, so every sample changes the level.
uint8_t level_of(uint64_t sample) { return static_cast<uint8_t>(sample * 7); }

void renderer_alone(benchmark::State& state) {
  uint64_t clock_ns = 0;
  machine::MachineAudio audio([&clock_ns] { return clock_ns; });
  DiscardingOutput out;
  audio.attach(&out, nullptr);
  machine::MixSettings mix;  // the output filter on, as after power-on
  audio.set_mix(mix);
  audio.card_speaker(true);
  uint64_t sample = 0;
  for (auto _ : state) {
    for (uint64_t i = 0; i < kSamplesPerRun; ++i, ++sample) {
      clock_ns += kSamplePeriodNs;
      audio.card_level(level_of(sample));
      audio.tick();
    }
  }
  audio.flush();
  benchmark::DoNotOptimize(out.sum);
  state.counters["machine_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(renderer_alone)->Unit(benchmark::kMillisecond);

void dsp_write(uint8_t value) {
  while (pc::in(0x22C) & 0x80) {
  }
  pc::out(0x22C, value);
}

uint16_t timer_count() {
  pc::out(0x43, 0x00);
  const uint8_t low = pc::in(0x40);
  return static_cast<uint16_t>(low | pc::in(0x40) << 8);
}

void machine_playing(benchmark::State& state) {
  ChargingHost host;
  machine::Machine m(host, machine::MachineConfig{});
  DiscardingOutput out;
  m.attach_audio(&out, nullptr);
  pc::install(&m);
  dsp_write(0xD1);
  pc::out(0x43, 0x34);
  pc::out(0x40, 0xFF);
  pc::out(0x40, 0xFF);
  // The editor's sample clock: 22050 Hz gives a period of 53 ticks.
  constexpr uint16_t kPeriodTicks = 53;
  uint16_t deadline = 500;
  uint64_t sample = 0;
  const uint64_t start_ns = host.now;
  for (auto _ : state) {
    for (uint64_t i = 0; i < kSamplesPerRun; ++i, ++sample) {
      uint16_t count;
      while ((count = timer_count()) > deadline) {
      }
      deadline = static_cast<uint16_t>(count - kPeriodTicks);
      if (deadline <= 9) deadline = 0xFFFF;
      dsp_write(0x10);
      dsp_write(level_of(sample));
    }
  }
  m.flush_audio();
  pc::install(nullptr);
  benchmark::DoNotOptimize(out.sum);
  state.counters["machine_s"] =
      benchmark::Counter((host.now - start_ns) / 1e9, benchmark::Counter::kIsRate);
}
BENCHMARK(machine_playing)->Unit(benchmark::kMillisecond);

}  // namespace
