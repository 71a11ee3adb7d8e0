// Test fixture: freshly allocated edit and clipboard buffers of exact sizes
// (so the address sanitizer sees any access behind them), filled with
// silence, and helpers to place and read samples.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "store/buffers.h"

class EffectBuffers : public ::testing::Test {
 protected:
  void SetUp() override { reset_buffers(); }
  void TearDown() override { reset_buffers(); }

  // Edit buffer of `edit` samples (silence), recording length `last`,
  // clipboard of `clip` samples (zeros).
  void make(uint32_t edit, uint32_t clip, uint32_t last) {
    ASSERT_TRUE(allocate_buffers(edit, clip));
    std::memset(VOCp, 0x7F, edit);
    if (clip > 0) std::memset(BUFp, 0, clip);
    VOClast = last;
    BUFletzte = 0;
  }

  static void put(uint32_t at, const std::vector<uint8_t>& samples) {
    std::memcpy(VOCp + at, samples.data(), samples.size());
  }
  static std::vector<uint8_t> get(uint32_t at, uint32_t n) {
    return std::vector<uint8_t>(VOCp + at, VOCp + at + n);
  }
  static std::vector<uint8_t> whole() { return get(0, VOClength); }

  // A deterministic byte pattern that is neither silence nor a ramp.
  static void scramble(uint32_t seed = 1) {
    uint32_t s = seed * 2654435761u + 12345u;
    for (uint32_t i = 0; i < VOClength; ++i) {
      s = s * 1103515245u + 12345u;
      VOCp[i] = static_cast<uint8_t>(s >> 16);
    }
  }
};
