// Reads the choice marks of a sound dialog off a screenshot.
#pragma once

#include <string>

#include "host/screen_image.h"

namespace dialog_test {

// The marks as "row:cells ...": for every text row, the run of cells from
// column 35 on whose top-right pixel is white. Glyphs leave the top line of
// a cell blank, so only a mark makes it white there.
inline std::string marks(const host::RgbImage& image) {
  std::string out;
  for (int row = 0; row < 15; ++row) {
    int cells = 0;
    while (35 + cells < 80 && image.pixel((35 + cells) * 8 + 7, row * 16) == 0xFFFFFF) ++cells;
    if (cells == 0) continue;
    if (!out.empty()) out += ' ';
    out += std::to_string(row) + ":" + std::to_string(cells);
  }
  return out;
}

}  // namespace dialog_test
