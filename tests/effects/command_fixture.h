// Runs one effect command on a scripted headless machine and hands back
// what it left: the screen text and pictures the script took, and the
// state of the buffers, which the child prints on its way out.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/headless/test_run.h"
#include "host/png_file.h"
#include "machine/pc.h"
#include "screen/mouse.h"
#include "screen/panel.h"
#include "screen/video.h"
#include "store/settings.h"
#include "store/buffers.h"

// The command the child runs; set before each run.
inline std::function<void()> g_command;

// FNV-1a over both buffers, so one line of output tells whether any sample
// differs from the parent's expectation.
inline uint64_t buffer_digest() {
  uint64_t h = 1469598103934665603ull;
  for (uint32_t i = 0; i < VOClength; ++i) h = (h ^ VOCp[i]) * 1099511628211ull;
  for (uint32_t i = 0; i < BUFlength; ++i) h = (h ^ BUFp[i]) * 1099511628211ull;
  return h;
}

inline std::string state_line() {
  char line[96];
  std::snprintf(line, sizeof line, "%u %u %016llx\n", VOClast, BUFletzte,
                static_cast<unsigned long long>(buffer_digest()));
  return line;
}

// Key a script puts behind a mouse answer: the next look at the mouse
// takes the steps after it, so a waiting key holds the screen captures back
// until the command is over.
inline constexpr const char* kHoldKey = "key 0x100\n";

// In the child: the screen as the editor has it, the command, the state.
// Then one look at the mouse (so a mouse answer counts as seen), the held
// key, if any, is read, and one more look at the keyboard lets the script
// take the screen as the command left it.
inline void command_program() {
  GraphMode(0x12);
  mouse_init();
  g_command();
  std::fputs(state_line().c_str(), stdout);
  uint16_t x = 0, y = 0, buttons = 0;
  mouse_now(&x, &y, &buttons);
  if (pc::key_waiting()) pc::key_read();
  pc::key_waiting();
}

class EffectCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = host::testing::make_temp_folder("effects");
    reset_settings();
    reset_panel();
    reset_buffers();
    Mix = 0;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    reset_buffers();
  }

  // Edit buffer with a deterministic wave, the recording `last` long, the
  // shown window the whole buffer, and a clipboard of `clip` samples.
  void make(uint32_t edit, uint32_t clip, uint32_t last) {
    ASSERT_TRUE(allocate_buffers(edit, clip));
    init_selection_state();
    for (uint32_t i = 0; i < edit; ++i) VOCp[i] = static_cast<uint8_t>(128 + 100 * ((i / 20) % 2 ? -1 : 1) + i % 7);
    for (uint32_t i = 0; i < clip; ++i) BUFp[i] = static_cast<uint8_t>(i * 5 + 3);
    VOClast = last;
    BUFletzte = 0;
  }

  // Runs the command in a child; returns what it printed.
  std::string run(std::function<void()> command, const std::string& script) {
    g_command = std::move(command);
    auto r = host::testing::run_function(command_program, script, folder_);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return r.out;
  }

  std::vector<std::string> text(const std::string& file) const {
    auto lines = host::testing::read_text_lines(folder_ + "/" + file);
    lines.resize(30);
    return lines;
  }
  // What a text row shows from a column on.
  std::string at(const std::string& file, int row, size_t column) const {
    const std::string line = text(file)[row];
    return line.size() > column ? line.substr(column) : "";
  }

  // Pixels of a colour in rows [top, bottom) of a picture the script took.
  int count_colour(const std::string& file, uint32_t rgb, int top, int bottom) const {
    const auto png = host::read_png(folder_ + "/" + file);
    if (!png) return -1;
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < 640; ++x) n += png->pixel(x, y) == rgb;
    return n;
  }

  // The colour of the glyph pixels in a text cell (the brightest one there).
  uint32_t cell_colour(const std::string& file, int column, int row) const {
    const auto png = host::read_png(folder_ + "/" + file);
    if (!png) return 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 8; ++x) {
        uint32_t c = png->pixel(column * 8 + x, row * 16 + y);
        if (c != 0) return c;
      }
    return 0;
  }

  std::string folder_;
};

// Colours of the default palette as the screen shows them.
inline constexpr uint32_t kGreen = 0x55FF55;   // 10: waveform, prompts, progress texts
inline constexpr uint32_t kRed = 0xFF5555;     // 12: warnings
inline constexpr uint32_t kGrey = 0xAAAAAA;    // 7
