// The signals the checks compare, read into one channel of doubles in the
// file's own units (16-bit steps, or 8-bit steps around the centre 128),
// and the test signals the measurement plays, written as raw 16-bit frames.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sound_check {

// Raw signed 16-bit little-endian frames of the given channels, as the mean
// of the channels.
std::optional<std::vector<double>> read_raw_s16(const std::string& path, int channels);

// A sound file libsndfile reads, as the mean of its channels in 16-bit
// steps; rate_hz receives its rate.
std::optional<std::vector<double>> read_sound_file(const std::string& path, int& rate_hz);

// Raw unsigned 8-bit samples, minus the centre 128.
std::optional<std::vector<double>> read_raw_u8(const std::string& path);

bool write_raw_s16(const std::string& path, const std::vector<int16_t>& samples);

// A sine of the frequency and amplitude (in 16-bit steps), the same in every
// channel, starting at phase 0.
std::vector<int16_t> sine_frames(double seconds, int rate_hz, int channels, double frequency_hz,
                                 double amplitude);

// A reference click: 2 ms at the given level in every channel, then 20 ms
// of silence.
std::vector<int16_t> click_frames(int rate_hz, int channels, int16_t level);

}  // namespace sound_check
