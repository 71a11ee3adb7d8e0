// Reading Linux console fonts (PSF version 1 and 2, usually gzip-compressed)
// together with their Unicode tables, so a glyph can be looked up by the
// character it shows.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace fontgen {

class PsfFont {
 public:
  int width_px = 0;
  int height_px = 0;
  int bytes_per_glyph = 0;
  std::vector<uint8_t> glyph_bytes;                 // all glyphs, one after another
  std::unordered_map<char32_t, uint32_t> by_code_point;  // from the Unicode table

  uint32_t glyph_count() const {
    return bytes_per_glyph ? static_cast<uint32_t>(glyph_bytes.size() / bytes_per_glyph) : 0;
  }
  // The rows of the glyph that shows code_point, or nothing when the font's
  // Unicode table does not name it.
  std::optional<std::span<const uint8_t>> glyph_for(char32_t code_point) const;
};

// Parses a font from its (already decompressed) bytes. Throws
// std::runtime_error naming what is wrong with the data.
PsfFont parse_psf(std::span<const uint8_t> data);

// Reads a font file, gzip-compressed or plain. Throws std::runtime_error with
// the path when the file cannot be read or parsed.
PsfFont load_psf(const std::string& path);

}  // namespace fontgen
