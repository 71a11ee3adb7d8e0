// Values of the right-hand area, written by console output at the text
// cursor that a teletype call placed at `column`. The text is cut at the last
// text column, so a long value and its erasing blanks never wrap onto the
// next row (where they would wipe part of the control panel).
#pragma once

#include <cstdint>

void panel_printf(uint8_t column, const char* format, ...) __attribute__((format(printf, 2, 3)));
