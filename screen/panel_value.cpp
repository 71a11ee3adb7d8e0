/*
 * Formats a value, trims it to the cells left in its row and prints it at the cursor.
 */
#include "screen/panel_value.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "machine/pc.h"

namespace {
constexpr int kTextColumns = 80;
}

void panel_printf(uint8_t column, const char* format, ...) {
  char text[128];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  // After a formatting error the buffer is not usable, so nothing is printed.
  if (n < 0) return;
  std::string out(text);
  // Keep the line end: it moves the cursor down and draws nothing.
  const bool line_end = !out.empty() && out.back() == '\n';
  if (line_end) out.pop_back();
  // Column 67 leaves 13 cells; from column 80 on, none.
  const size_t room = column < kTextColumns ? kTextColumns - column : 0;
  if (out.size() > room) out.resize(room);
  if (line_end) out += '\n';
  pc::console_write(out);
}
