// The font table generator: reading console fonts with their Unicode tables
// and choosing a glyph for each code page 437 character.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/fontgen/glyph_table.h"
#include "tools/fontgen/psf_font.h"

namespace vga_test {
namespace {

using fontgen::PsfFont;
using Bytes = std::vector<uint8_t>;

// A PSF1 font of `count` 16-row glyphs; glyph g is filled with the byte g.
// `table[g]` lists the 16-bit Unicode table entries of glyph g (without the
// 0xFFFF terminator); an empty `table` means the font has none.
Bytes psf1(int count, const std::vector<std::vector<uint16_t>>& table) {
  Bytes data = {0x36, 0x04, static_cast<uint8_t>((count == 512 ? 1 : 0) | (table.empty() ? 0 : 2)),
                16};
  for (int g = 0; g < count; ++g) data.insert(data.end(), 16, static_cast<uint8_t>(g));
  for (int g = 0; g < static_cast<int>(table.empty() ? 0 : count); ++g) {
    std::vector<uint16_t> entries = g < static_cast<int>(table.size()) ? table[g] : std::vector<uint16_t>{};
    entries.push_back(0xFFFF);
    for (uint16_t e : entries) {
      data.push_back(static_cast<uint8_t>(e));
      data.push_back(static_cast<uint8_t>(e >> 8));
    }
  }
  return data;
}

void put_u32(Bytes& data, uint32_t v) {
  for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A PSF2 font of `count` 8 x 16 glyphs (glyph g filled with g) whose Unicode
// table is given as the raw bytes of each glyph's entry (without 0xFF).
Bytes psf2(int count, const std::vector<Bytes>& table) {
  Bytes data = {0x72, 0xB5, 0x4A, 0x86};
  put_u32(data, 0);                    // version
  put_u32(data, 32);                   // header size
  put_u32(data, table.empty() ? 0 : 1);  // flags: has a Unicode table
  put_u32(data, static_cast<uint32_t>(count));
  put_u32(data, 16);                   // bytes per glyph
  put_u32(data, 16);                   // height
  put_u32(data, 8);                    // width
  for (int g = 0; g < count; ++g) data.insert(data.end(), 16, static_cast<uint8_t>(g));
  for (size_t g = 0; g < table.size(); ++g) {
    data.insert(data.end(), table[g].begin(), table[g].end());
    data.push_back(0xFF);
  }
  return data;
}

// The byte the glyph for `cp` is filled with, or -1 when the font has none.
int glyph_fill(const PsfFont& font, char32_t cp) {
  const auto glyph = font.glyph_for(cp);
  return glyph ? (*glyph)[0] : -1;
}

TEST(PsfFont, Version1UnicodeTable) {
  std::vector<std::vector<uint16_t>> table(256);
  table[65] = {0x0041, 0x0391};          // Latin A and Greek Alpha share a glyph
  table[66] = {0x0042, 0xFFFE, 0x0301};  // after 0xFFFE: a sequence, not a character
  table[67] = {0x0041};                  // a second claim on U+0041 loses
  const PsfFont font = fontgen::parse_psf(psf1(256, table));
  EXPECT_EQ(font.width_px, 8);
  EXPECT_EQ(font.height_px, 16);
  EXPECT_EQ(font.glyph_count(), 256u);
  EXPECT_EQ(glyph_fill(font, 0x41), 65);
  EXPECT_EQ(glyph_fill(font, 0x391), 65);
  EXPECT_EQ(glyph_fill(font, 0x42), 66);
  EXPECT_EQ(glyph_fill(font, 0x301), -1);
  EXPECT_EQ(glyph_fill(font, 0x43), -1);
}

TEST(PsfFont, Version1With512GlyphsAndWithoutTable) {
  std::vector<std::vector<uint16_t>> table(512);
  table[300] = {0x2588};
  const PsfFont big = fontgen::parse_psf(psf1(512, table));
  EXPECT_EQ(big.glyph_count(), 512u);
  EXPECT_EQ(glyph_fill(big, 0x2588), 300 & 0xFF);

  const PsfFont bare = fontgen::parse_psf(psf1(256, {}));
  EXPECT_EQ(bare.glyph_count(), 256u);
  EXPECT_TRUE(bare.by_code_point.empty());
}

TEST(PsfFont, Version2Utf8Table) {
  const PsfFont font = fontgen::parse_psf(psf2(4, {
      {'a'},
      {0xC3, 0x9F, 0xCE, 0xB2},        // U+00DF and U+03B2
      {0xE2, 0x96, 0x88, 0xFE, 'x'},   // U+2588, then a sequence
      {0xE2, 0x96},                    // cut-off character: ignored
  }));
  EXPECT_EQ(font.glyph_count(), 4u);
  EXPECT_EQ(glyph_fill(font, 'a'), 0);
  EXPECT_EQ(glyph_fill(font, 0xDF), 1);
  EXPECT_EQ(glyph_fill(font, 0x3B2), 1);
  EXPECT_EQ(glyph_fill(font, 0x2588), 2);
  EXPECT_EQ(glyph_fill(font, 'x'), -1);
  EXPECT_EQ(font.by_code_point.size(), 4u);
}

TEST(PsfFont, MalformedDataIsRejected) {
  Bytes short_psf1 = psf1(256, {});
  short_psf1.resize(100);
  Bytes short_psf2 = psf2(4, {});
  short_psf2.resize(40);
  const Bytes cases[] = {{}, {0x36}, {'h', 'e', 'l', 'l', 'o'}, short_psf1, short_psf2};
  for (const Bytes& data : cases) {
    EXPECT_THROW(fontgen::parse_psf(data), std::runtime_error) << data.size() << " bytes";
  }
}

TEST(PsfFont, LoadsCompressedAndPlainFiles) {
  std::vector<std::vector<uint16_t>> table(256);
  table[1] = {0x263A};
  const Bytes data = psf1(256, table);
  const auto dir = std::filesystem::temp_directory_path() /
                   ("vga_fontgen_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string gz_path = (dir / "font.psf.gz").string();
  const std::string plain_path = (dir / "font.psf").string();
  gzFile gz = gzopen(gz_path.c_str(), "wb");
  ASSERT_NE(gz, nullptr);
  gzwrite(gz, data.data(), static_cast<unsigned>(data.size()));
  gzclose(gz);
  std::ofstream(plain_path, std::ios::binary)
      .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));

  for (const std::string& path : {gz_path, plain_path}) {
    EXPECT_EQ(glyph_fill(fontgen::load_psf(path), 0x263A), 1) << path;
  }
  EXPECT_THROW(fontgen::load_psf((dir / "absent.psf.gz").string()), std::runtime_error);
  std::filesystem::remove_all(dir);
}

TEST(GlyphTable, TakesEachGlyphFromTheFirstFontThatHasIt) {
  std::vector<std::vector<uint16_t>> first(256), second(256);
  first[10] = {'A'};
  first[11] = {' '};       // ink for the space: must stay blank anyway
  second[20] = {'A', 'B'};
  second[21] = {0x25B6};   // only the alternate picture of code 0x10
  second[22] = {0x00DF};   // sharp s for code 0xE1
  const std::vector<PsfFont> fonts = {fontgen::parse_psf(psf1(256, first)),
                                      fontgen::parse_psf(psf1(256, second))};
  const fontgen::GlyphTable table = fontgen::build_glyph_table(fonts);

  EXPECT_EQ(table.glyphs['A'][0], 10);
  EXPECT_EQ(table.glyphs['B'][0], 20);
  EXPECT_EQ(table.glyphs[0x10][0], 21);
  EXPECT_EQ(table.glyphs[0xE1][15], 22);
  for (const int blank : {0x00, 0x20, 0xFF}) {
    for (uint8_t row : table.glyphs[blank]) EXPECT_EQ(row, 0) << blank;
  }
  EXPECT_EQ(table.taken_from, (std::vector<int>{1, 3}));
  // Everything else is missing, and reported.
  EXPECT_EQ(table.missing_codes.size(), 256u - 3 - 4);
  EXPECT_EQ(table.missing_codes.front(), 0x01);
}

}  // namespace
}  // namespace vga_test
