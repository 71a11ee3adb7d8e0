// How fast the machine runs the editor's playback: the card's routine with
// the small trace (the run folder's settings) plays a sawtooth of SECONDS
// at 22222 Hz, as the first sample of the run folder, on a machine whose
// clock moves only by what the program spends (as headless), into an output
// that keeps only a sum. Prints machine time over the wall time of each of
// RUNS playbacks, the median last. The same program runs natively and, built
// by the web build, in node, where it shows the cost of the machine and the
// program as WebAssembly apart from the page's host.
//   zirpen_playback_speed [SECONDS] [RUNS]
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "machine/audio/audio_io.h"
#include "machine/host.h"
#include "bench_machine.h"
#include "machine/machine.h"
#include "machine/pc.h"
#include "screen/video.h"
#include "sound/dsp_driver.h"
#include "sound/sample_clock.h"
#include "sound/transfer_routines.h"
#include "store/settings.h"

namespace {

using bench::ChargingHost;
using bench::DiscardingOutput;

constexpr uint32_t kRateHz = 22222;

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
  std::vector<uint8_t> samples(static_cast<size_t>(seconds * kRateHz));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<uint8_t>(i * 7);

  ChargingHost host;
  machine::Machine m(host, machine::MachineConfig{});
  DiscardingOutput out;
  m.attach_audio(&out, nullptr);
  pc::install(&m);
  GraphMode(0x12);
  if (SB_reset() != 1) return 1;
  SB_add_base();
  INsound = OUTsound = 3;
  SB_speaker(1);

  std::vector<double> speeds;
  for (int run = 0; run < runs; ++run) {
    const uint64_t machine_start = host.now;
    const auto wall_start = std::chrono::steady_clock::now();
    SB_play1(samples.data(), samples.data() + samples.size(), sample_period_ticks(kRateHz));
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wall_start;
    const double machine_s = static_cast<double>(host.now - machine_start) / 1e9;
    speeds.push_back(machine_s / wall.count());
    std::printf("%.2f s machine in %.3f s: %.1f x real time\n", machine_s, wall.count(),
                speeds.back());
  }
  m.flush_audio();
  pc::install(nullptr);
  std::sort(speeds.begin(), speeds.end());
  std::printf("median %.1f x real time (sum %lld)\n", speeds[speeds.size() / 2],
              static_cast<long long>(out.sum));
  return 0;
}
