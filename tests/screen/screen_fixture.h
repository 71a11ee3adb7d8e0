// A fresh emulated PC in graphics mode 0x12 for each test, with helpers that
// read and paint the VGA planes directly (not through the code under test).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "machine/machine.h"
#include "machine/pc.h"
#include "machine/vga/vga.h"
#include "screen/video.h"
#include "tools/pcxmake/quiet_host.h"

using Pixel = std::pair<int, int>;

class ScreenTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  static constexpr int kScreenBytes = 80 * kHeight;

  void SetUp() override { start(machine::MachineConfig{}); }
  void TearDown() override { pc::install(nullptr); }

  // Builds the machine (no sound card) and sets the graphics mode.
  void start(machine::MachineConfig config) {
    pc::install(nullptr);
    config.sb_base.reset();
    machine_ = std::make_unique<machine::Machine>(host_, config);
    pc::install(machine_.get());
    GraphMode(0x12);
  }

  machine::Machine& machine() { return *machine_; }
  machine::Vga& vga() { return machine_->vga(); }

  uint8_t at(int x, int y) {
    const int offset = y * 80 + x / 8;
    const int bit = 0x80 >> (x % 8);
    uint8_t c = 0;
    for (int p = 0; p < 4; ++p) {
      if (vga().plane(p)[offset] & bit) c |= static_cast<uint8_t>(1 << p);
    }
    return c;
  }

  void paint(int x, int y, uint8_t colour) {
    const int offset = y * 80 + x / 8;
    const uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
    for (int p = 0; p < 4; ++p) {
      uint8_t& b = vga().plane(p)[offset];
      b = (colour >> p & 1) ? static_cast<uint8_t>(b | bit) : static_cast<uint8_t>(b & ~bit);
    }
  }

  void paint_rect(int x0, int y0, int x1, int y1, uint8_t colour) {
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) paint(x, y, colour);
    }
  }

  void paint_screen(uint8_t colour) { paint_rect(0, 0, kWidth - 1, kHeight - 1, colour); }

  // Colour numbers of all 640 x 480 pixels, row by row.
  std::vector<uint8_t> screen() {
    std::vector<uint8_t> s(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) s[static_cast<size_t>(y) * kWidth + x] = at(x, y);
    }
    return s;
  }

  // Pixels that differ from the given colour.
  std::vector<Pixel> pixels_not(uint8_t colour) {
    std::vector<Pixel> found;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (at(x, y) != colour) found.emplace_back(x, y);
      }
    }
    return found;
  }

  // The write state between operations (write mode 0, no set/reset, bit
  // mask 0xFF, map mask 0x0F) makes a plain byte write land unchanged in all
  // four planes.
  ::testing::AssertionResult write_state_is_plain() {
    constexpr uint16_t kProbe = 79;  // top-right byte of the screen
    pc::vram_write(kProbe, 0x3C);
    for (int p = 0; p < 4; ++p) {
      if (vga().plane(p)[kProbe] != 0x3C) {
        return ::testing::AssertionFailure()
               << "plane " << p << " holds 0x" << std::hex << int(vga().plane(p)[kProbe])
               << " after a byte write of 0x3C";
      }
    }
    return ::testing::AssertionSuccess();
  }

  QuietHost host_;
  std::unique_ptr<machine::Machine> machine_;
};
