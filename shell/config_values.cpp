#include <cstdint>
#include <cstdio>

#include "shell/config.h"

namespace {

// The white space a formatted read skips: blank, tab, line ends, form feed.
bool is_space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void skip_space(FILE* stream) {
  int c;
  do {
    c = std::getc(stream);
  } while (is_space(c));
  if (c != EOF) std::ungetc(c, stream);
}

constexpr uint64_t kMaxMagnitude = INT64_MAX;

int hex_digit(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads the digits of a number in the given base behind an optional sign.
// A magnitude too large for 63 bits saturates there.
bool read_number(FILE* stream, int base, uint64_t* magnitude, bool* negative) {
  skip_space(stream);
  int c = std::getc(stream);
  *negative = false;
  if (c == '+' || c == '-') {
    *negative = c == '-';
    c = std::getc(stream);
  }
  if (base == 16 && c == '0') {
    const int next = std::getc(stream);
    if (next == 'x' || next == 'X') {
      c = std::getc(stream);
      if (hex_digit(c) < 0) {
        // "0x" without digits reads as the number 0.
        if (c != EOF) std::ungetc(c, stream);
        *magnitude = 0;
        skip_space(stream);
        return true;
      }
    } else {
      if (next != EOF) std::ungetc(next, stream);
    }
  }
  const int first = hex_digit(c);
  if (first < 0 || first >= base) {
    if (c != EOF) std::ungetc(c, stream);
    return false;
  }
  uint64_t value = 0;
  bool saturated = false;
  for (int d = first; d >= 0 && d < base; d = hex_digit(c)) {
    if (!saturated) {
      if (value > (kMaxMagnitude - static_cast<uint64_t>(d)) / static_cast<uint64_t>(base)) {
        saturated = true;
        value = kMaxMagnitude;
      } else {
        value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
      }
    }
    c = std::getc(stream);
  }
  if (c != EOF) std::ungetc(c, stream);
  *magnitude = value;
  skip_space(stream);
  return true;
}

}  // namespace

bool read_decimal(FILE* stream, int64_t* value) {
  uint64_t magnitude;
  bool negative;
  if (!read_number(stream, 10, &magnitude, &negative)) return false;
  const auto signed_magnitude = static_cast<int64_t>(magnitude);
  *value = negative ? -signed_magnitude : signed_magnitude;
  return true;
}

bool read_hex(FILE* stream, uint32_t* value) {
  uint64_t magnitude;
  bool negative;
  if (!read_number(stream, 16, &magnitude, &negative)) return false;
  // A port number keeps the low 32 bits, as a 32-bit hexadecimal read does.
  const uint32_t low = static_cast<uint32_t>(magnitude);
  *value = negative ? 0u - low : low;
  return true;
}

bool read_word(FILE* stream, char* buffer, size_t size) {
  if (size == 0) return false;
  buffer[0] = 0;
  skip_space(stream);
  size_t length = 0;
  int c = std::getc(stream);
  if (c == EOF) return false;
  for (; c != EOF && !is_space(c); c = std::getc(stream)) {
    if (length + 1 < size) buffer[length++] = static_cast<char>(c);
  }
  buffer[length] = 0;
  if (c != EOF) std::ungetc(c, stream);
  skip_space(stream);
  return true;
}
