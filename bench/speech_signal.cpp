/*
 * Builds the test signal by appending randomly chosen stretches of voice, hiss or near silence
 * until the requested length is reached, then cutting the surplus. One generator is passed through
 * all the stretches, so an added or reordered draw changes everything after it. With the same
 * seed, a shorter signal is the beginning of a longer one.
 */
#include "bench/speech_signal.h"

#include <algorithm>
#include <cmath>

namespace {

// A xorshift generator; its state must not be 0, which it would never leave.
struct Random {
  uint32_t state;
  uint32_t next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
  // Uniform in [low, high].
  uint32_t between(uint32_t low, uint32_t high) { return low + next() % (high - low + 1); }
  // Uniform in [-1, 1).
  double unit() { return static_cast<double>(next() % 65536) / 32768.0 - 1.0; }
};

uint8_t to_sample(double v) { return static_cast<uint8_t>(std::clamp(std::lround(128.0 + v), 0L, 255L)); }

void voiced(std::vector<uint8_t>& out, Random& r, uint32_t length) {
  const double pi2 = 6.283185307179586;
  double period = r.between(40, 240);  // samples per cycle: half-waves of 20 to 120
  // Spread over the stretch, the period changes by a factor between about 0.74 and 1.35.
  const double drift = (r.unit() * 0.3) / length;
  const double peak = r.between(30, 120);
  const double phase2 = r.unit() * 3.0;
  double t = 0.0;
  for (uint32_t i = 0; i < length; ++i) {
    // Zero at the start and close to zero at the end, so neighbouring stretches join without a
    // jump.
    const double envelope = std::sin(3.14159265 * i / length);
    const double x = pi2 * t / period;
    const double v = std::sin(x) + 0.45 * std::sin(2 * x + phase2) + 0.2 * std::sin(3 * x);
    out.push_back(to_sample(peak * envelope * v / 1.4 + 2.0 * r.unit()));
    t += 1.0;
    period *= 1.0 + drift;
  }
}

void hiss(std::vector<uint8_t>& out, Random& r, uint32_t length) {
  const double level = r.between(8, 40);
  double smooth = 0.0;
  for (uint32_t i = 0; i < length; ++i) {
    smooth = 0.6 * smooth + 0.4 * r.unit() * level;
    out.push_back(to_sample(smooth));
  }
}

void pause(std::vector<uint8_t>& out, Random& r, uint32_t length) {
  for (uint32_t i = 0; i < length; ++i) out.push_back(static_cast<uint8_t>(126 + r.next() % 4));
}

}  // namespace

std::vector<uint8_t> speech_signal(uint32_t samples, uint32_t seed) {
  // Adding 1 keeps seed 0 from producing the state 0.
  Random r{seed * 2654435761u + 1u};
  std::vector<uint8_t> out;
  // The last stretch overshoots by less than 12000 samples, so the vector need not grow again.
  out.reserve(samples + 20000);
  while (out.size() < samples) {
    uint32_t kind = r.between(0, 9);
    if (kind < 6) voiced(out, r, r.between(2000, 12000));
    else if (kind < 8) hiss(out, r, r.between(500, 4000));
    else pause(out, r, r.between(300, 6000));
  }
  out.resize(samples);
  return out;
}
