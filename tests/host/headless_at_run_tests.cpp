// Whole headless runs of a program in a transfer-like busy loop: `at` steps
// meet it at their machine time, and the port log (ZIRPEN_PORT_LOG) shows
// what it did when, complete on every way the run ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "host/headless/test_run.h"
#include "host/png_file.h"
#include "machine/pc.h"
#include "machine/timer.h"
#include "tests/host/program_ports.h"

namespace host {
namespace {

using testing::read_text_lines;
using testing::run_function;
using testing::timer_count;

constexpr uint16_t kPeriodTicks = 100;

// Writes a square wave to the card's DAC, one sample per timer period, as a
// playback does: masks the interrupts, programs the timer and polls it, and
// checks left Ctrl after every sample. Ctrl ends it: the mask is restored and
// the speaker switched off.
void plays_until_ctrl() {
  pc::bios_set_mode(0x12);
  pc::bios_display_refresh(true);
  pc::console_write("playing");
  pc::out(0x21, 0xFD);
  pc::out(0x22C, 0xD1);
  pc::out(0x43, 0x34);
  pc::out(0x40, kPeriodTicks);
  pc::out(0x40, 0);
  uint16_t previous = timer_count();
  for (int n = 0;; ++n) {
    // Mode 2 counts down and reloads: a count above the previous one starts
    // a new period.
    uint16_t count;
    while ((count = timer_count()) <= previous) previous = count;
    previous = count;
    pc::out(0x22C, 0x10);
    pc::out(0x22C, n % 2 ? 0xC0 : 0x40);
    if (pc::bios_data(0x18) & 0x01) break;
  }
  pc::out(0x21, 0xB8);
  pc::out(0x22C, 0xD3);
}

void switches_speaker_on_then_reads_keys() {
  pc::out(0x22C, 0xD1);
  for (;;) pc::key_read();
}

void switches_speaker_on_then_exits() {
  pc::out(0x22C, 0xD1);
  pc::exit(3);
}

struct LogLine {
  uint64_t ticks = 0;
  char direction = 0;
  unsigned port = 0, value = 0;
};

std::vector<LogLine> read_log(const std::string& path) {
  std::vector<LogLine> lines;
  for (const std::string& text : read_text_lines(path)) {
    LogLine line;
    unsigned long long ticks = 0;
    char tail = 0;
    EXPECT_EQ(std::sscanf(text.c_str(), "%llu %c 0x%x 0x%x%c", &ticks, &line.direction, &line.port,
                          &line.value, &tail),
              4)
        << text;
    line.ticks = ticks;
    lines.push_back(line);
  }
  return lines;
}

class HeadlessAtRun : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string path(const std::string& name) const { return dir + "/" + name; }
  testing::EnvironmentList with_log() const { return {{"ZIRPEN_PORT_LOG", path("ports.log")}}; }
  std::string dir = testing::make_temp_folder("headless-at");
};

TEST_F(HeadlessAtRun, AtStepsMeetABusyLoopAtTheirTimeAndTheLogShowsIt) {
  auto r = run_function(plays_until_ctrl, "at 50\nshot mid.png\ntext mid.txt\nat 30\nctrl down\n",
                        dir, with_log());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  auto text = read_text_lines(path("mid.txt"));
  ASSERT_EQ(text.size(), 30u);
  EXPECT_EQ(text[0], "playing");
  EXPECT_TRUE(read_png(path("mid.png")));

  const std::vector<LogLine> log = read_log(path("ports.log"));
  ASSERT_GE(log.size(), 7u);
  // The set-up, each access 1 us after the one before: no latch commands,
  // though the program latched the timer thousands of times.
  const LogLine setup[] = {{1, 'w', 0x21, 0xFD},  {2, 'w', 0x22C, 0xD1}, {3, 'w', 0x43, 0x34},
                           {4, 'w', 0x40, 0x64}, {5, 'w', 0x40, 0x00}};
  for (size_t i = 0; i < std::size(setup); ++i) {
    EXPECT_EQ(log[i].ticks, setup[i].ticks) << i;
    EXPECT_EQ(log[i].direction, 'w') << i;
    EXPECT_EQ(log[i].port, setup[i].port) << i;
    EXPECT_EQ(log[i].value, setup[i].value) << i;
  }
  // Then only samples, one command and one level each, a timer period apart.
  std::vector<uint64_t> sample_ticks;
  size_t i = std::size(setup);
  for (; i + 1 < log.size() && log[i].port == 0x22C && log[i].value == 0x10; i += 2) {
    EXPECT_EQ(log[i + 1].port, 0x22Cu);
    EXPECT_EQ(log[i + 1].value, sample_ticks.size() % 2 ? 0xC0u : 0x40u);
    sample_ticks.push_back(log[i].ticks);
  }
  ASSERT_GT(sample_ticks.size(), 2u);
  for (size_t k = 1; k < sample_ticks.size(); ++k) {
    const uint64_t spacing = sample_ticks[k] - sample_ticks[k - 1];
    EXPECT_GE(spacing, kPeriodTicks - 20u) << k;
    EXPECT_LE(spacing, kPeriodTicks + 20u) << k;
  }
  const double mean = double(sample_ticks.back() - sample_ticks.front()) / (sample_ticks.size() - 1);
  EXPECT_NEAR(mean, kPeriodTicks, 1.0);
  // Ctrl came at 80 ms: the loop ends after the sample that saw it.
  const uint64_t ctrl_ticks = machine::Timer::ticks_at(80 * 1'000'000);
  ASSERT_EQ(log.size(), i + 2);
  EXPECT_EQ(log[i].port, 0x21u);
  EXPECT_EQ(log[i].value, 0xB8u);
  EXPECT_EQ(log[i + 1].port, 0x22Cu);
  EXPECT_EQ(log[i + 1].value, 0xD3u);
  EXPECT_GE(log[i].ticks, ctrl_ticks);
  EXPECT_LE(log[i].ticks, ctrl_ticks + kPeriodTicks + 20);
  EXPECT_LT(sample_ticks.back(), ctrl_ticks + kPeriodTicks + 20);
}

TEST_F(HeadlessAtRun, LogIsCompleteOnEveryWayTheRunEnds) {
  const std::vector<std::string> expected{"1 w 0x22c 0xd1"};
  auto exhausted = run_function(switches_speaker_on_then_reads_keys, "", dir, with_log());
  EXPECT_EQ(exhausted.exit_code, 125);
  EXPECT_EQ(read_text_lines(path("ports.log")), expected);

  auto bad_shot = run_function(switches_speaker_on_then_reads_keys, "shot no/such.png\n", dir,
                               with_log());
  EXPECT_EQ(bad_shot.exit_code, 124);
  EXPECT_EQ(read_text_lines(path("ports.log")), expected);

  auto exits = run_function(switches_speaker_on_then_exits, "", dir, with_log());
  EXPECT_EQ(exits.exit_code, 3);
  EXPECT_EQ(read_text_lines(path("ports.log")), expected);

  auto returns = run_function(plays_until_ctrl, "at 1\nctrl down\n", dir, with_log());
  EXPECT_EQ(returns.exit_code, 0);
  const std::vector<std::string> played = read_text_lines(path("ports.log"));
  ASSERT_FALSE(played.empty());
  EXPECT_NE(played.back().find(" w 0x22c 0xd3"), std::string::npos) << played.back();
}

TEST_F(HeadlessAtRun, UnwritableLogIsReportedAndTheRunGoesOn) {
  auto r = run_function(switches_speaker_on_then_exits, "", dir,
                        {{"ZIRPEN_PORT_LOG", path("no/ports.log")}});
  EXPECT_EQ(r.exit_code, 3);
  EXPECT_EQ(r.err, "zirpen: cannot write port log " + path("no/ports.log") + "\n");
}

}  // namespace
}  // namespace host
