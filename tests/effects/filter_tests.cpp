#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "effect_buffers.h"
#include "effects/halfwave_filters.h"
#include "effects/noise_gate.h"

namespace {

using Filters = EffectBuffers;

enum class Filter { High, Treble, Low };

void run(Filter f, uint32_t start, uint32_t end, uint16_t limit) {
  switch (f) {
    case Filter::High: highpass_samples(start, end, limit); break;
    case Filter::Treble: treble_samples(start, end, limit); break;
    case Filter::Low: lowpass_samples(start, end, limit); break;
  }
}

// A wave of half-waves of `length` samples each, alternating 200 and 60,
// starting with the upper half.
std::vector<uint8_t> square_wave(uint32_t halves, uint32_t length) {
  std::vector<uint8_t> w;
  for (uint32_t h = 0; h < halves; ++h) w.insert(w.end(), length, h % 2 == 0 ? 200 : 60);
  return w;
}

TEST_F(Filters, RulesOfTheThreeHalfWaveFilters) {
  struct Case {
    Filter f;
    uint8_t in, out;
  } cases[] = {
      {Filter::High, 255, 192}, {Filter::High, 200, 164}, {Filter::High, 0, 63},
      {Filter::High, 129, 129}, {Filter::High, 126, 126}, {Filter::High, 130, 129},
      {Filter::Low, 255, 195},  {Filter::Low, 200, 166},  {Filter::Low, 0, 60},
      {Filter::Low, 131, 130},  {Filter::Treble, 200, 236}, {Filter::Treble, 1, 0},
      {Filter::Treble, 255, 255}, {Filter::Treble, 0, 0},  {Filter::Treble, 240, 255},
  };
  make(16, 0, 16);
  for (auto c : cases) {
    // A centre sample on the other side, then the value as a half-wave of
    // one sample: both are rewritten, the centre sample keeps its value.
    uint8_t centre = c.in >= 128 ? 127 : 128;
    put(4, {centre, c.in});
    run(c.f, 4, 6, 1);
    EXPECT_EQ(get(4, 2), (std::vector<uint8_t>{centre, c.out})) << int(c.f) << " " << int(c.in);
  }
}

TEST_F(Filters, HalfWavesAreJudgedByTheirLength) {
  const auto wave = square_wave(6, 20);
  const uint32_t n = static_cast<uint32_t>(wave.size());
  make(n, 0, n);
  struct Case {
    Filter f;
    uint16_t limit;
    bool changes;
  } cases[] = {
      {Filter::High, 19, true},  {Filter::High, 20, true},  {Filter::High, 21, false},
      {Filter::Treble, 19, true}, {Filter::Treble, 21, false}, {Filter::Low, 18, false},
      {Filter::Low, 2, false},   {Filter::Low, 20, true},   {Filter::Low, 65504, true},
  };
  for (auto c : cases) {
    put(0, wave);
    run(c.f, 0, n, c.limit);
    // The first half-wave lies before the first crossing except its last sample.
    EXPECT_EQ(get(0, 19), std::vector<uint8_t>(19, 200));
    EXPECT_EQ(get(0, n) != wave, c.changes) << int(c.f) << " W=" << c.limit;
  }
}

TEST_F(Filters, WalkAlsoRewritesTheLastSampleOfThePreviousHalfWave) {
  // 200 210 | 25 x 60 | 25 x 230, high-pass W = 21.
  make(52, 0, 52);
  std::vector<uint8_t> in = {200, 210};
  in.insert(in.end(), 25, 60);
  in.insert(in.end(), 25, 230);
  put(0, in);
  highpass_samples(0, 52, 21);
  std::vector<uint8_t> out = {200, 169};        // before the first crossing: untouched; then 210 halved
  out.insert(out.end(), 24, 93);               // 60: excursion 67 -> 34
  out.push_back(110);                          // rewritten twice: 93 -> 110 (34 -> 17)
  out.insert(out.end(), 25, 179);              // 230: excursion 102 -> 51
  EXPECT_EQ(whole(), out);
}

TEST_F(Filters, LastHalfWaveIsCutAtTheRangeEndAndNothingBehindIsRead) {
  // The last half-wave runs on behind `end`; inside the range it has 11
  // samples, too short for W = 21, so nothing changes.
  auto wave = square_wave(2, 30);
  make(60, 0, 60);
  put(0, wave);
  highpass_samples(0, 41, 21);
  EXPECT_EQ(whole(), wave);
  // A range reaching past the buffer ends at its last sample.
  highpass_samples(0, 1000, 21);
  EXPECT_EQ(VOCp[59], 93);
  // No crossing at all: nothing changes.
  std::vector<uint8_t> flat(60, 200);
  put(0, flat);
  lowpass_samples(0, 60, 65535);
  EXPECT_EQ(whole(), flat);
}

// The walk and the gate look at many samples at a time; on a signal with
// crossings and quiet runs at every distance they must do exactly what the
// sample-by-sample rules say.
uint8_t rule_value(Filter f, uint8_t x) {
  const uint32_t u = x >= 128 ? x - 128u : 127u - x;
  int32_t d = 0;
  switch (f) {
    case Filter::High: d = -static_cast<int32_t>(10 * u / 20); break;
    case Filter::Treble: d = static_cast<int32_t>(u / 2); break;
    case Filter::Low: d = -static_cast<int32_t>(10 * u / 21); break;
  }
  const int32_t v = x >= 128 ? x + d : x - d;
  return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

void walk_by_sample(std::vector<uint8_t>& b, uint32_t start, uint32_t end, Filter f, uint32_t w) {
  auto side = [&](uint32_t i) { return b[i] >= 128; };
  uint32_t p = start;
  while (p + 1 < end && side(p) == side(p + 1)) ++p;
  if (p + 1 >= end) return;
  for (uint32_t bgn = p + 1; bgn < end;) {
    uint32_t q = bgn;
    while (q + 1 < end && side(q) == side(q + 1)) ++q;
    const uint32_t n = q + 1 - bgn;
    if (f == Filter::Low ? n <= w : n >= w)
      for (uint32_t i = bgn - 1; i <= q; ++i) b[i] = rule_value(f, b[i]);
    bgn = q + 1;
  }
}

void gate_by_sample(std::vector<uint8_t>& b, uint32_t start, uint32_t end, uint16_t t) {
  uint32_t run = 0, a = start;
  for (uint32_t i = start; i < end; ++i) {
    if (128 - int32_t{t} <= b[i] && b[i] <= 128 + int32_t{t}) {
      ++run;
      continue;
    }
    if (run > 391)
      for (uint32_t k = a; k < i; ++k) b[k] = 0x7F;
    run = 0;
    a = i;
  }
}

// Half-waves and quiet runs of lengths 1 to about 600, noise near the centre.
std::vector<uint8_t> varied_signal(uint32_t n) {
  std::vector<uint8_t> s(n);
  uint32_t r = 12345, i = 0;
  bool up = true;
  while (i < n) {
    r = r * 1103515245u + 12345u;
    uint32_t len = (r >> 16) % 7 == 0 ? 380 + (r >> 8) % 220 : 1 + (r >> 12) % 40;
    for (uint32_t k = 0; k < len && i < n; ++k, ++i) {
      r = r * 1103515245u + 12345u;
      uint32_t e = len > 300 ? (r >> 20) % 3 : (r >> 20) % 120;
      s[i] = static_cast<uint8_t>(up ? 128 + e : 127 - e);
    }
    up = !up;
  }
  return s;
}

TEST_F(Filters, WalkAndGateAgreeWithTheSampleBySampleRules) {
  const uint32_t n = 20000;
  const auto signal = varied_signal(n);
  make(n, 0, n);
  struct Range {
    uint32_t start, end;
  } ranges[] = {{0, n}, {63, 129}, {1, 19999}, {700, 5001}};
  for (auto r : ranges) {
    for (Filter f : {Filter::High, Filter::Treble, Filter::Low}) {
      for (uint32_t w : {1u, 5u, 19u, 23u, 400u}) {
        put(0, signal);
        auto expected = signal;
        walk_by_sample(expected, r.start, r.end, f, w);
        run(f, r.start, r.end, static_cast<uint16_t>(w));
        ASSERT_EQ(whole(), expected) << int(f) << " W=" << w << " " << r.start << ".." << r.end;
      }
    }
    for (uint16_t t : {0, 1, 3, 9}) {
      put(0, signal);
      auto expected = signal;
      gate_by_sample(expected, r.start, r.end, t);
      noise_gate_samples(r.start, r.end, t);
      ASSERT_EQ(whole(), expected) << "gate T=" << t << " " << r.start << ".." << r.end;
    }
  }
}

// Half-waves of the given lengths, alternating sides from the upper one,
// with excursions that vary from sample to sample.
std::vector<uint8_t> halfwaves(const std::vector<uint32_t>& lengths) {
  std::vector<uint8_t> s;
  uint32_t r = 777;
  bool up = true;
  for (uint32_t len : lengths) {
    for (uint32_t k = 0; k < len; ++k) {
      r = r * 1103515245u + 12345u;
      const uint32_t e = (r >> 16) % 128;
      s.push_back(static_cast<uint8_t>(up ? 128 + e : 127 - e));
    }
    up = !up;
  }
  return s;
}

// The filters look at the range in stretches of 64 and 16384 samples; a
// half-wave running across one or many of those seams, half-waves of
// lengths around 64 (the longest limit judged 64 samples at a time), and
// limits on either side of it must still follow the sample-by-sample walk.
TEST_F(Filters, WalkAgreesAcrossSeamsAndAtTheLongestLimits) {
  std::vector<uint32_t> lengths = {5, 3, 16370, 1, 1, 2, 40000, 64, 63, 65, 1, 128, 127, 129};
  for (uint32_t k = 0; k < 200; ++k) lengths.push_back(1 + (k * 7) % 70);
  lengths.insert(lengths.end(), {16384, 2, 16383, 1, 300});
  const auto signal = halfwaves(lengths);
  const uint32_t n = static_cast<uint32_t>(signal.size());
  make(n, 0, n);
  struct Range {
    uint32_t start, end;
  } ranges[] = {{0, n}, {1, n - 1}, {37, n - 5}, {16000, 90000},
                // the first crossing (16377 | 16378) on the last sample of a word
                {16314, n}};
  for (auto r : ranges) {
    for (Filter f : {Filter::High, Filter::Treble, Filter::Low}) {
      for (uint32_t w : {0u, 1u, 2u, 19u, 62u, 63u, 64u, 65u}) {
        put(0, signal);
        auto expected = signal;
        walk_by_sample(expected, r.start, r.end, f, w);
        run(f, r.start, r.end, static_cast<uint16_t>(w));
        ASSERT_EQ(whole(), expected) << int(f) << " W=" << w << " " << r.start << ".." << r.end;
      }
    }
  }
}

TEST_F(Filters, NoiseGateSilencesRunsOfMoreThan391QuietSamples) {
  struct Case {
    uint32_t quiet;
    bool silenced;
  } cases[] = {{391, false}, {392, true}, {1000, true}};
  for (auto c : cases) {
    reset_buffers();
    const uint32_t n = c.quiet + 12;
    make(n, 0, n);
    std::vector<uint8_t> in(n, 200);
    for (uint32_t i = 5; i < 5 + c.quiet; ++i) in[i] = 128;
    put(0, in);
    noise_gate_samples(0, n, 3);
    auto out = in;
    // The loud sample that started the run goes too; the one that ends it stays.
    if (c.silenced)
      for (uint32_t i = 4; i < 5 + c.quiet; ++i) out[i] = 0x7F;
    EXPECT_EQ(whole(), out) << c.quiet;
  }
}

TEST_F(Filters, NoiseGateBandAndRunEdges) {
  make(1000, 0, 1000);
  // Strength 3: 125..131 are quiet, 124 and 132 are loud.
  std::vector<uint8_t> in(1000);
  for (uint32_t i = 0; i < 1000; ++i) in[i] = static_cast<uint8_t>(125 + i % 7);
  in[600] = 124;
  in[999] = 132;
  put(0, in);
  noise_gate_samples(0, 1000, 3);
  // First run starts at the range start: 0..599 go; 600 ends it and starts
  // the next run, which 999 ends (398 quiet samples): 600..998 go.
  std::vector<uint8_t> out(999, 0x7F);
  out.push_back(132);
  EXPECT_EQ(whole(), out);

  // Strength 0: only 128 is quiet, 127 is loud; a quiet run reaching the end stays.
  std::vector<uint8_t> tail(1000, 128);
  tail[0] = 127;
  put(0, tail);
  noise_gate_samples(0, 1000, 0);
  EXPECT_EQ(whole(), tail);

  // A negative strength makes every value quiet: no loud sample, no change.
  put(0, in);
  noise_gate_samples(0, 1000, static_cast<uint16_t>(-16));
  EXPECT_EQ(whole(), in);
}

}  // namespace
