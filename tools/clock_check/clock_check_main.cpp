// zirpen_clock_check: a playback for measuring the window host's clock
// (tools/clock_check.sh runs it). It plays a 440 Hz sine at 22050 samples a
// second through the card for ZIRPEN_CLOCK_CHECK_SECONDS (default 60), timed
// by the interval timer the way the program's transfers are, then ends.
//
// ZIRPEN_CLOCK_CHECK=routine (the default) plays through the program's own
// playback routine with the big trace (SB_play0, the routine Enter uses with
// the default trace setting); ZIRPEN_CLOCK_CHECK=loop plays through the
// bare sample clock (latch, two count reads, deadline, DSP command 0x10 and
// the sample), without a trace. Both end with a second of silence timed by
// the sample clock, so the tone has left the host's buffers before the
// program ends.
//
// ZIRPEN_CLOCK_CHECK=record records for ZIRPEN_CLOCK_CHECK_SECONDS at 22050
// samples a second through the program's own recording routine with the big
// trace (SB_digi0, the routine Shift-Tab uses with the default trace
// setting), from the microphone at full volume without the input filter,
// and writes the samples (raw unsigned 8-bit) to the file named by
// ZIRPEN_CLOCK_CHECK_RECORDING.
//
// ZIRPEN_CLOCK_CHECK=latency waits for keys: each key but `q` starts the
// tone through SB_play0 (for up to ZIRPEN_CLOCK_CHECK_SECONDS), which left
// Ctrl held stops, as in the editor; `q` (or a closed window) ends the
// program.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string_view>
#include <vector>

#include "host/run.h"
#include "machine/pc.h"
#include "sound/dsp_driver.h"
#include "sound/mixer_driver.h"
#include "sound/sample_clock.h"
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

// A second of the sample clock without sound.
void quiet_second() {
  SampleClock clock(kPeriodTicks);
  clock.start();
  for (uint32_t i = 0; i < kRateHz; ++i) clock.wait();
  SampleClock::stop();
}

void record(double seconds) {
  const char* path = std::getenv("ZIRPEN_CLOCK_CHECK_RECORDING");
  if (!path) {
    pc::console_write("zirpen_clock_check: ZIRPEN_CLOCK_CHECK_RECORDING names no file\n");
    pc::exit(2);
  }
  // The microphone (input source 0) at unity, the input filter bypassed.
  SetMixPort(kMixMic, 7);
  SetMixPort(kMixInput, 0x31);
  // A Sound Blaster Pro records with the speaker off, as the editor does.
  SB_speaker(0);
  pc::bios_set_mode(0x12);
  std::vector<uint8_t> samples(static_cast<size_t>(seconds * kRateHz));
  const uint32_t stored = SB_digi0(samples.data(), samples.data() + samples.size(), kPeriodTicks);
  std::FILE* file = std::fopen(path, "wb");
  if (!file || std::fwrite(samples.data(), 1, stored, file) != stored || std::fclose(file) != 0) {
    pc::console_write("zirpen_clock_check: cannot write the recording\n");
    pc::exit(2);
  }
}

// Waits for a key, lets the host take the keyboard flags meanwhile.
int wait_key() {
  while (!pc::key_waiting()) {
  }
  return pc::key_read();
}

// Closing the window types Q and holds left Ctrl: that ends it too.
void answer_keys(const std::vector<uint8_t>& samples) {
  pc::bios_set_mode(0x12);
  for (int key = wait_key(); key != 'q' && key != 'Q'; key = wait_key()) {
    SB_play0(samples.data(), samples.data() + samples.size(), kPeriodTicks);
    while (left_ctrl_held() && !pc::key_waiting()) {
    }
  }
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
  if (mode == "record") {
    record(seconds);
    return;
  }
  SB_speaker(1);
  const std::vector<uint8_t> samples = sine(seconds);
  if (mode == "latency") {
    answer_keys(samples);
    return;
  }
  if (mode == "loop") {
    play_loop(samples);
  } else {
    pc::bios_set_mode(0x12);
    SB_play0(samples.data(), samples.data() + samples.size(), kPeriodTicks);
  }
  SB_speaker(0);
  quiet_second();
}

}  // namespace

int main() { return host::run_program(clock_check); }
