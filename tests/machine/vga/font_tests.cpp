// The generated display font: the code page 437 characters the program shows
// must come out as the right pictures.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <set>
#include <vector>

#include "machine/vga/font.h"

namespace vga_test {
namespace {

using machine::kFont8x16;

int ink(uint8_t code) {
  int bits = 0;
  for (uint8_t row : kFont8x16[code]) bits += std::popcount(row);
  return bits;
}

bool same_glyph(uint8_t a, uint8_t b) { return std::memcmp(kFont8x16[a], kFont8x16[b], 16) == 0; }

TEST(Font, ExactlyNulSpaceAndNoBreakSpaceAreBlank) {
  for (int code = 0; code < 256; ++code) {
    const bool blank = code == 0x00 || code == 0x20 || code == 0xFF;
    EXPECT_EQ(ink(static_cast<uint8_t>(code)) == 0, blank) << std::hex << code;
  }
}

TEST(Font, EveryVisibleCharacterHasItsOwnGlyph) {
  std::set<std::vector<uint8_t>> seen;
  for (int code = 1; code < 256; ++code) {
    if (code == 0x20 || code == 0xFF) continue;
    EXPECT_TRUE(seen.emplace(kFont8x16[code], kFont8x16[code] + 16).second) << std::hex << code;
  }
}

TEST(Font, BlockCharacters) {
  for (uint8_t row : kFont8x16[0xDB]) EXPECT_EQ(row, 0xFF);  // full block
  for (int r = 0; r < 16; ++r) {
    // Lower and upper halves do not overlap; left and right halves
    // complement each other.
    EXPECT_EQ(kFont8x16[0xDC][r] & kFont8x16[0xDF][r], 0x00) << r;
    EXPECT_EQ(kFont8x16[0xDD][r] ^ kFont8x16[0xDE][r], 0xFF) << r;
    // The single vertical line runs through every row.
    EXPECT_NE(kFont8x16[0xB3][r], 0) << r;
  }
  EXPECT_EQ(kFont8x16[0xDC][15], 0xFF);  // lower half is at the bottom
  EXPECT_EQ(kFont8x16[0xDF][0], 0xFF);   // upper half is at the top
  EXPECT_EQ(kFont8x16[0xDD][0], 0xF0);   // left half is on the left
  // Light, medium and dark shade get darker in turn.
  EXPECT_LT(ink(0xB0), ink(0xB1));
  EXPECT_LT(ink(0xB1), ink(0xB2));
  EXPECT_LT(ink(0xB2), ink(0xDB));
}

TEST(Font, LettersOfTheProgramsTexts) {
  EXPECT_GT(ink('A'), 0);
  EXPECT_FALSE(same_glyph(0xE1, 'B'));  // sharp s is not a B
  // Umlauts are their base letter plus dots: more ink, different glyph.
  const uint8_t pairs[][2] = {{0x81, 'u'}, {0x84, 'a'}, {0x94, 'o'},
                              {0x8E, 'A'}, {0x99, 'O'}, {0x9A, 'U'}};
  for (const auto& p : pairs) {
    EXPECT_FALSE(same_glyph(p[0], p[1])) << std::hex << int{p[0]};
    EXPECT_GT(ink(p[0]), ink(p[1])) << std::hex << int{p[0]};
  }
  // Rows run top to bottom: an underscore has its ink at the bottom.
  const uint8_t* underscore = kFont8x16[uint8_t{'_'}];
  EXPECT_EQ(underscore[0], 0);
  EXPECT_NE(underscore[13] | underscore[14] | underscore[15], 0);
}

}  // namespace
}  // namespace vga_test
