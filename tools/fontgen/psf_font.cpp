/*
 * Turns a PSF1 or PSF2 console font, plain or gzip-compressed, into a PsfFont that can be asked
 * for the glyph of a code point. load_psf reads the whole file into memory, parse_psf picks the
 * format by its magic bytes, and the chosen parser checks the sizes, copies the glyph bytes and
 * then walks the Unicode table, filling by_code_point through add_mapping. glyph_for later looks a
 * code point up there and cuts the matching piece out of glyph_bytes. Bad headers and truncated
 * glyph data surface as std::runtime_error.
 */
#include "tools/fontgen/psf_font.h"

#include <zlib.h>

#include <stdexcept>
#include <string_view>

#include "machine/utf8.h"

namespace fontgen {

namespace {

// PSF1: 2 magic bytes, mode byte, bytes per glyph; glyphs are 8 pixels wide.
constexpr uint8_t kPsf1Magic[2] = {0x36, 0x04};
constexpr uint8_t kPsf1Mode512 = 0x01;     // 512 glyphs instead of 256
constexpr uint8_t kPsf1ModeHasTab = 0x02;  // a Unicode table follows the glyphs
constexpr uint8_t kPsf1ModeHasSeq = 0x04;  // table with sequences (implies a table)
constexpr uint16_t kPsf1Separator = 0xFFFF;
constexpr uint16_t kPsf1StartSeq = 0xFFFE;

// PSF2: 4 magic bytes, then seven little-endian 32-bit header fields.
constexpr uint8_t kPsf2Magic[4] = {0x72, 0xB5, 0x4A, 0x86};
constexpr uint32_t kPsf2HasUnicodeTable = 0x01;
constexpr uint8_t kPsf2Separator = 0xFF;
constexpr uint8_t kPsf2StartSeq = 0xFE;

uint32_t read_u32(std::span<const uint8_t> data, size_t at) {
  if (at + 4 > data.size()) throw std::runtime_error("truncated PSF2 header");
  return uint32_t{data[at]} | uint32_t{data[at + 1]} << 8 | uint32_t{data[at + 2]} << 16 |
         uint32_t{data[at + 3]} << 24;
}

// A code point keeps the first glyph that claims it.
void add_mapping(PsfFont& font, char32_t cp, uint32_t glyph) {
  font.by_code_point.emplace(cp, glyph);
}

PsfFont parse_psf1(std::span<const uint8_t> data) {
  if (data.size() < 4) throw std::runtime_error("truncated PSF1 header");
  PsfFont font;
  const uint8_t mode = data[2];
  font.width_px = 8;
  font.height_px = data[3];
  font.bytes_per_glyph = data[3];
  const uint32_t count = (mode & kPsf1Mode512) ? 512 : 256;
  // 256 glyphs of 16 bytes end at 4 + 4096 = 4100, which is also where a Unicode table starts.
  const size_t glyph_end = 4 + size_t{count} * font.bytes_per_glyph;
  if (font.bytes_per_glyph == 0 || glyph_end > data.size()) {
    throw std::runtime_error("PSF1 glyph data truncated");
  }
  font.glyph_bytes.assign(data.begin() + 4, data.begin() + glyph_end);
  // Without a table by_code_point stays empty, so glyph_for finds nothing in such a font.
  if (!(mode & (kPsf1ModeHasTab | kPsf1ModeHasSeq))) return font;

  const std::string_view table(reinterpret_cast<const char*>(data.data()), data.size());
  size_t pos = glyph_end;
  // Entries carry no glyph number: their order alone ties them to the glyphs. A table that ends
  // early is no error; the glyphs after it just stay unmapped.
  for (uint32_t glyph = 0; glyph < count && pos + 1 < data.size(); ++glyph) {
    bool in_sequence = false;
    while (pos + 1 < data.size()) {
      const uint16_t value = static_cast<uint16_t>(data[pos] | data[pos + 1] << 8);
      pos += 2;
      if (value == kPsf1Separator) break;
      // The flag stays set until the separator, so the marker itself and everything after it in
      // this entry are skipped.
      if (value == kPsf1StartSeq) in_sequence = true;
      // Sequences combine several characters into one glyph; only single
      // characters are useful for a one-byte character set.
      if (!in_sequence) add_mapping(font, value, glyph);
    }
  }
  return font;
}

PsfFont parse_psf2(std::span<const uint8_t> data) {
  PsfFont font;
  const uint32_t header_size = read_u32(data, 8);
  const uint32_t flags = read_u32(data, 12);
  const uint32_t count = read_u32(data, 16);
  font.bytes_per_glyph = static_cast<int>(read_u32(data, 20));
  font.height_px = static_cast<int>(read_u32(data, 24));
  font.width_px = static_cast<int>(read_u32(data, 28));
  // A glyph size of 2^31 or more turns negative in the cast to int and is refused here too.
  if (font.bytes_per_glyph <= 0 || count == 0 || count > 0x10000) {
    throw std::runtime_error("PSF2 header out of range");
  }
  const size_t glyph_end = size_t{header_size} + size_t{count} * font.bytes_per_glyph;
  if (header_size < 32 || glyph_end > data.size()) {
    throw std::runtime_error("PSF2 glyph data truncated");
  }
  font.glyph_bytes.assign(data.begin() + header_size, data.begin() + glyph_end);
  if (!(flags & kPsf2HasUnicodeTable)) return font;

  const std::string_view table(reinterpret_cast<const char*>(data.data()), data.size());
  size_t pos = glyph_end;
  for (uint32_t glyph = 0; glyph < count && pos < data.size(); ++glyph) {
    bool in_sequence = false;
    while (pos < data.size()) {
      // The bytes 0xFF and 0xFE never occur in UTF-8, so both markers can be tested before
      // decoding.
      if (data[pos] == kPsf2Separator) {
        ++pos;
        break;
      }
      if (data[pos] == kPsf2StartSeq) {
        ++pos;
        in_sequence = true;
        continue;
      }
      const auto cp = machine::next_code_point(table, pos);
      if (cp && !in_sequence) add_mapping(font, *cp, glyph);
    }
  }
  return font;
}

}  // namespace

// The span points into glyph_bytes, so it is valid only while this font lives and its bytes stay
// unchanged.
std::optional<std::span<const uint8_t>> PsfFont::glyph_for(char32_t code_point) const {
  const auto it = by_code_point.find(code_point);
  if (it == by_code_point.end() || it->second >= glyph_count()) return std::nullopt;
  return std::span<const uint8_t>(glyph_bytes).subspan(size_t{it->second} * bytes_per_glyph,
                                                        bytes_per_glyph);
}

PsfFont parse_psf(std::span<const uint8_t> data) {
  if (data.size() >= 2 && data[0] == kPsf1Magic[0] && data[1] == kPsf1Magic[1]) {
    return parse_psf1(data);
  }
  // The 32 bytes asked for cover each field parse_psf2 reads, the last at offset 28; a shorter
  // file ends in the error below.
  if (data.size() >= 32 && data[0] == kPsf2Magic[0] && data[1] == kPsf2Magic[1] &&
      data[2] == kPsf2Magic[2] && data[3] == kPsf2Magic[3]) {
    return parse_psf2(data);
  }
  throw std::runtime_error("not a PSF font");
}

PsfFont load_psf(const std::string& path) {
  // gzread passes uncompressed files through unchanged.
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file) throw std::runtime_error("cannot open " + path);
  std::vector<uint8_t> data;
  uint8_t chunk[16384];
  int n = 0;
  while ((n = gzread(file, chunk, sizeof chunk)) > 0) data.insert(data.end(), chunk, chunk + n);
  // gzread gives 0 at the end of the file and a negative value on an error. Closing comes before
  // the throw so that a failed read releases the handle too.
  const bool failed = n < 0;
  gzclose(file);
  if (failed) throw std::runtime_error("cannot decompress " + path);
  try {
    return parse_psf(data);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
}

}  // namespace fontgen
