// Writes the sample recordings of the run folder as voice files, through the
// editor's own file writer: a cricket's chirping, a bird's whistle and a
// short tune of plucked notes, 8-bit mono at 22050 samples per second.
//   zirpen_samples OUTPUT_FOLDER
#include <cmath>
#include <cstdio>
#include <string>

#include "store/buffers.h"
#include "files/voc_save.h"

namespace {

constexpr uint32_t kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// Deterministic noise, so the files are the same on every build.
uint32_t noise_state = 12345;
double noise() {
  noise_state = noise_state * 1664525u + 1013904223u;
  return static_cast<double>(noise_state >> 8) / 8388608.0 - 1.0;
}

uint8_t to_sample(double v) {
  const double s = 127.5 + v * 120.0;
  return static_cast<uint8_t>(s < 0 ? 0 : s > 255 ? 255 : s);
}

// Three-pulse chirps of a 4.4 kHz song, repeated with pauses.
uint32_t cricket(uint8_t* p) {
  uint32_t n = 0;
  for (int chirp = 0; chirp < 6; ++chirp) {
    for (int pulse = 0; pulse < 3; ++pulse) {
      const uint32_t len = kRate / 40;
      for (uint32_t i = 0; i < len; ++i) {
        const double env = std::sin(kPi * i / len);
        p[n++] = to_sample(0.8 * env * std::sin(2 * kPi * 4400.0 * i / kRate) + 0.02 * noise());
      }
      for (uint32_t i = 0; i < kRate / 60; ++i) p[n++] = to_sample(0.02 * noise());
    }
    for (uint32_t i = 0; i < kRate / 4; ++i) p[n++] = to_sample(0.02 * noise());
  }
  return n;
}

// Falling and rising whistles.
uint32_t bird(uint8_t* p) {
  uint32_t n = 0;
  for (int call = 0; call < 5; ++call) {
    const uint32_t len = kRate / 5;
    double phase = 0;
    for (uint32_t i = 0; i < len; ++i) {
      const double t = static_cast<double>(i) / len;
      const double f = call % 2 ? 2200 + 1800 * t : 4000 - 2000 * t * t;
      phase += 2 * kPi * f / kRate;
      const double env = std::sin(kPi * t);
      p[n++] = to_sample(0.7 * env * std::sin(phase + 2.0 * std::sin(2 * kPi * 30 * t)));
    }
    for (uint32_t i = 0; i < kRate / 6; ++i) p[n++] = to_sample(0.01 * noise());
  }
  return n;
}

// A short tune of decaying plucked notes.
uint32_t tune(uint8_t* p) {
  const double notes[] = {392.0, 440.0, 493.9, 523.3, 587.3, 523.3, 493.9, 392.0};
  uint32_t n = 0;
  for (double f : notes) {
    const uint32_t len = kRate / 3;
    for (uint32_t i = 0; i < len; ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double v = std::exp(-6.0 * t) * (std::sin(2 * kPi * f * t) +
                                             0.4 * std::sin(4 * kPi * f * t) +
                                             0.2 * std::sin(6 * kPi * f * t));
      p[n++] = to_sample(0.55 * v);
    }
  }
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  if (!allocate_buffers(4 * kRate * 8, 16)) return 1;
  struct Recording {
    const char* name;
    uint32_t (*make)(uint8_t*);
  } recordings[] = {{"zirpen.voc", cricket}, {"vogel.voc", bird}, {"klang.voc", tune}};
  for (const Recording& r : recordings) {
    const uint32_t n = r.make(VOCp);
    const std::string path = std::string(argv[1]) + "/" + r.name;
    if (VOCsave(path.c_str(), 0, n, kRate) != 0) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
