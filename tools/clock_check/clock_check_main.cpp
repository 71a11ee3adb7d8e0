// zirpen_clock_check: a playback for measuring the window host's clock
// (tools/clock_check.sh runs it). It plays a 440 Hz sine at 22050 samples a
// second through the card for ZIRPEN_CLOCK_CHECK_SECONDS (default 60), timed
// by the interval timer the way the program's transfers are, then ends.
//
// ZIRPEN_CLOCK_CHECK=routine (the default) plays through the program's own
// playback routine with the big trace (SB_play0, the routine Enter uses with
// the default trace setting); ZIRPEN_CLOCK_CHECK=loop plays through the
// bare sample clock (latch, two count reads, deadline, DSP command 0x10 and
// the sample), without a trace.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <string_view>
#include <vector>

#include "host/run.h"
#include "machine/pc.h"
#include "sound/sample_clock.h"
#include "sound/dsp_driver.h"
#include "sound/transfer_routines.h"
#include "sound/transfer_state.h"

namespace {

constexpr uint32_t kRateHz = 22050;
// The period as the program computes it, from 1,180,000 ticks a second.
const uint32_t kPeriodTicks = sample_period_ticks(kRateHz);

std::vector<uint8_t> sine(double seconds) {
  std::vector<uint8_t> samples(static_cast<size_t>(seconds * kRateHz));
  for (size_t i = 0; i < samples.size(); ++i) {
    const double x = std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(i) / kRateHz);
    samples[i] = static_cast<uint8_t>(std::lround(128 + 100 * x));
  }
  return samples;
}

// The sample clock of the transfers, bare: no trace, stop key and marks
// looked at once per 638 samples.
void play_loop(const std::vector<uint8_t>& samples) {
  SampleClock clock(kPeriodTicks);
  clock.start();
  for (size_t i = 0; i < samples.size(); ++i) {
    if (i % 638 == 0 && left_ctrl_held()) break;
    clock.wait();
    SB_write(0x10);
    SB_write(samples[i]);
  }
  SampleClock::stop();
}

void clock_check() {
  const char* seconds_text = std::getenv("ZIRPEN_CLOCK_CHECK_SECONDS");
  const double seconds = seconds_text ? std::atof(seconds_text) : 60.0;
  const char* mode_text = std::getenv("ZIRPEN_CLOCK_CHECK");
  const std::string_view mode = mode_text ? mode_text : "routine";
  if (!SB_reset()) {
    pc::console_write("zirpen_clock_check: no card\n");
    pc::exit(2);
  }
  SB_add_base();
  SB_speaker(1);
  const std::vector<uint8_t> samples = sine(seconds);
  if (mode == "loop") {
    play_loop(samples);
  } else {
    pc::bios_set_mode(0x12);
    SB_play0(samples.data(), samples.data() + samples.size(), kPeriodTicks);
  }
  SB_speaker(0);
}

}  // namespace

int main() { return host::run_program(clock_check); }
