// Reading a port log (ZIRPEN_PORT_LOG) back: one entry per line
// "TICKS w|r PORT VALUE", and the pieces of a transfer the tests look at.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace transfer_test {

// The ports a transfer goes through: the card's command and read-data ports
// at base 0x220, and both converters at 0x300.
inline constexpr uint16_t kCardCommand = 0x22C;
inline constexpr uint16_t kCardReadData = 0x22A;
inline constexpr uint16_t kConverter = 0x300;

struct LogLine {
  uint64_t ticks = 0;
  char direction = 'w';
  uint16_t port = 0;
  uint8_t value = 0;
  bool operator==(const LogLine&) const = default;
};

inline std::vector<LogLine> read_port_log(const std::string& path) {
  std::vector<LogLine> lines;
  std::ifstream in(path);
  std::string text;
  while (std::getline(in, text)) {
    std::istringstream fields(text);
    std::string direction, port, value;
    LogLine line;
    fields >> line.ticks >> direction >> port >> value;
    line.direction = direction.empty() ? '?' : direction[0];
    line.port = static_cast<uint16_t>(std::stoul(port, nullptr, 16));
    line.value = static_cast<uint8_t>(std::stoul(value, nullptr, 16));
    lines.push_back(line);
  }
  return lines;
}

inline bool is_write(const LogLine& l, uint16_t port, int value = -1) {
  return l.direction == 'w' && l.port == port && (value < 0 || l.value == value);
}

// One transfer in the log: the lines from the interrupt mask's 0xFD to its
// 0x00, both included.
struct Transfer {
  size_t begin = 0;  // index of "w 0x21 0xfd"
  size_t end = 0;    // index of "w 0x21 0x0"
};

inline std::vector<Transfer> transfers_in(const std::vector<LogLine>& log) {
  std::vector<Transfer> found;
  for (size_t i = 0; i < log.size(); ++i) {
    if (!is_write(log[i], 0x21, 0xFD)) continue;
    for (size_t j = i + 1; j < log.size(); ++j) {
      if (is_write(log[j], 0x21, 0x00)) {
        found.push_back({i, j});
        i = j;
        break;
      }
    }
  }
  return found;
}

// A sample exchanged during a transfer: its instant and its byte.
struct Sample {
  uint64_t ticks = 0;
  uint8_t value = 0;
};

// The samples a playback sent: through the card, the byte written after
// each direct-output command 0x10 to its command port; through the D/A
// converter, every byte written to its port.
inline std::vector<Sample> played_samples(const std::vector<LogLine>& log, const Transfer& t,
                                          uint16_t port, bool card) {
  std::vector<Sample> samples;
  for (size_t i = t.begin; i < t.end; ++i) {
    if (!is_write(log[i], port)) continue;
    if (!card) {
      samples.push_back({log[i].ticks, log[i].value});
    } else if (log[i].value == 0x10 && i + 1 < t.end && is_write(log[i + 1], port)) {
      samples.push_back({log[i].ticks, log[i + 1].value});
      ++i;
    }
  }
  return samples;
}

// The samples a recording took: through the card the instant of each direct
// input command 0x20 with the byte read after it, through the A/D converter
// each read of its port.
inline std::vector<Sample> recorded_samples(const std::vector<LogLine>& log, const Transfer& t,
                                            uint16_t command_port, uint16_t data_port,
                                            bool card) {
  std::vector<Sample> samples;
  uint64_t command_ticks = 0;
  bool commanded = false;
  for (size_t i = t.begin; i < t.end; ++i) {
    const LogLine& l = log[i];
    if (card && is_write(l, command_port, 0x20)) {
      command_ticks = l.ticks;
      commanded = true;
    } else if (l.direction == 'r' && l.port == data_port) {
      if (card && !commanded) continue;
      samples.push_back({card ? command_ticks : l.ticks, l.value});
      commanded = false;
    }
  }
  return samples;
}

}  // namespace transfer_test
