// Speed of loading and saving a 64 MiB recording: saving writes a new file
// and renames it over the old one; loading reads a voice file (several
// sound blocks) or a raw file into the edit buffer as a new recording.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "store/buffers.h"
#include "files/voc_save.h"
#include "files/voc_load.h"

namespace {

constexpr uint32_t kSamples = 64u << 20;

// One set-up for the three benchmarks: built on the first call of umgebung(), taken down at
// program exit. The clipboard gets only 16 samples because nothing here copies to it.
struct Umgebung {
  std::string ordner;
  Umgebung() {
    char vorlage[] = "/tmp/zirpen-files-bench-XXXXXX";
    if (mkdtemp(vorlage) == nullptr) std::abort();
    ordner = vorlage;
    reset_buffers();
    if (!allocate_buffers(kSamples + 1024, 16)) std::abort();
    // A repeating ramp of levels from 98 to 158: i = 0 gives 128 + 0 - 30 = 98, i = 1 gives 105.
    for (uint32_t i = 0; i < VOClength; ++i)
      VOCp[i] = static_cast<uint8_t>(128 + (i * 7 % 61) - 30);
  }
  ~Umgebung() {
    // The files go first, since rmdir removes only an empty directory.
    for (const char* name : {"/take.voc", "/take.raw"}) std::remove((ordner + name).c_str());
    rmdir(ordner.c_str());
    reset_buffers();
  }
  std::string pfad(const char* name) const { return ordner + "/" + name; }
};

Umgebung& umgebung() {
  static Umgebung u;
  return u;
}

void BM_Speichern64MiB(benchmark::State& state) {
  const std::string ziel = umgebung().pfad("take.voc");
  for (auto _ : state) {
    if (VOCsave(ziel.c_str(), 0, kSamples, 12000) != 0) state.SkipWithError("save failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSamples);
}

void BM_LadenVoc64MiB(benchmark::State& state) {
  const std::string datei = umgebung().pfad("take.voc");
  // Writes its own input before the timing starts, so this benchmark also works when a filter
  // leaves the saving one out. After a failed save the loop below runs no iteration.
  if (VOCsave(datei.c_str(), 0, kSamples, 12000) != 0) state.SkipWithError("save failed");
  for (auto _ : state) {
    load_named_file(datei.c_str(), 2, nullptr);
    benchmark::DoNotOptimize(VOCp[kSamples / 2]);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSamples);
}

void BM_LadenRoh64MiB(benchmark::State& state) {
  const std::string datei = umgebung().pfad("take.raw");
  {
    std::FILE* f = std::fopen(datei.c_str(), "wb");
    if (f == nullptr || std::fwrite(VOCp, 1, kSamples, f) != kSamples)
      state.SkipWithError("write failed");
    // Closing flushes the stdio buffer, so the whole file can be read by the first load.
    if (f) std::fclose(f);
  }
  for (auto _ : state) {
    load_named_file(datei.c_str(), 2, nullptr);
    benchmark::DoNotOptimize(VOCp[kSamples / 2]);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSamples);
}

}  // namespace

// Wall-clock time decides these rates, because waiting for the disk uses no CPU time and would go
// uncounted.
BENCHMARK(BM_Speichern64MiB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LadenVoc64MiB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LadenRoh64MiB)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
