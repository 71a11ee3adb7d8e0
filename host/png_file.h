// Screenshots as PNG files: 8-bit RGB, no time stamp or other varying chunk,
// so the same screen always gives the same bytes.
#pragma once

#include <optional>
#include <string>

#include "host/screen_image.h"

namespace host {

// Writes the image; false when the file cannot be written.
bool write_png(const std::string& path, const RgbImage& image);

// Reads any PNG as 8-bit RGB (palette, grey and alpha are converted);
// nothing when the file is missing or not a PNG.
std::optional<RgbImage> read_png(const std::string& path);

}  // namespace host
