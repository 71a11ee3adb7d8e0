#include "host/screen_text.h"

#include <array>
#include <bit>
#include <cstdint>

#include "machine/utf8.h"
#include "machine/cp437.h"
#include "machine/vga/font.h"
#include "machine/vga/vga.h"

namespace host {
namespace {

using Pattern = std::array<uint8_t, 16>;

int ink_pixels(const Pattern& p) {
  int n = 0;
  for (uint8_t row : p) n += std::popcount(row);
  return n;
}

// Font codes in the order a match is preferred when several glyphs have the
// same pixels: printable characters first, control pictures after them.
int nth_code(int i) { return i < 224 ? i + 32 : i - 224; }

std::optional<int> glyph_for(const Pattern& p) {
  for (int i = 0; i < 256; ++i) {
    int code = nth_code(i);
    bool same = true;
    for (int r = 0; r < 16 && same; ++r) same = machine::kFont8x16[code][r] == p[r];
    if (same) return code;
  }
  return std::nullopt;
}

// Code page 437 shows pictures for the control codes; the machine's table
// keeps them as controls for the console, but a line of screen text must not
// contain a line feed or an escape.
char32_t shown_code_point(uint8_t c) {
  static constexpr char32_t kPictures[32] = {
      0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
      0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
      0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
  if (c < 32) return kPictures[c];
  if (c == 0x7F) return 0x2302;
  return machine::cp437_to_unicode(c);
}

}  // namespace

int cell_character(const machine::Vga& vga, int column, int row) {
  const int x0 = column * 8;
  const int y0 = row * 16;
  const uint8_t first = vga.colour_at(x0, y0);
  int second = -1;
  // Pixels in the first colour; the rest are in the second.
  Pattern first_mask{};
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      uint8_t c = vga.colour_at(x0 + x, y0 + y);
      if (c == first) {
        first_mask[y] |= static_cast<uint8_t>(0x80 >> x);
      } else if (second < 0 || c == second) {
        second = c;
      } else {
        return -1;
      }
    }
  }
  if (second < 0) return ' ';

  Pattern second_mask;
  for (int y = 0; y < 16; ++y) second_mask[y] = static_cast<uint8_t>(~first_mask[y]);
  std::optional<int> as_first = glyph_for(first_mask);
  std::optional<int> as_second = glyph_for(second_mask);
  if (as_first && as_second) {
    return ink_pixels(first_mask) <= ink_pixels(second_mask) ? *as_first : *as_second;
  }
  if (as_first) return *as_first;
  if (as_second) return *as_second;
  return -1;
}

std::vector<std::string> screen_text(const machine::Vga& vga) {
  std::vector<std::string> lines;
  for (int row = 0; row < kTextRows; ++row) {
    std::string line;
    size_t kept = 0;  // length up to the last non-blank cell
    for (int column = 0; column < kTextColumns; ++column) {
      int c = cell_character(vga, column, row);
      if (c < 0) {
        line += '?';
      } else {
        machine::append_utf8(line, shown_code_point(static_cast<uint8_t>(c)));
      }
      if (c != ' ') kept = line.size();
    }
    line.resize(kept);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace host
