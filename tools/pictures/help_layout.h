// The common layout of the two help pages: a title bar, headed groups of
// key and explanation pairs in text cells, and the line that says how to
// go on.
#pragma once

#include <cstdint>

inline constexpr uint8_t kHeadingColour = 11;
inline constexpr uint8_t kKeyColour = 15;
inline constexpr uint8_t kTextColour = 7;
inline constexpr uint8_t kWarningColour = 12;
inline constexpr uint8_t kPromptColour = 10;

// One line of a group: the key (or keys) and what it does.
struct HelpEntry {
  const char* keys;
  const char* text;
};

// A raised bar over the two top text rows with the title centred on it.
void help_title(const char* title);

// A heading at (column, row), then one entry per row with the
// keys at column and the explanation at text_column. Returns the row after
// the last entry.
int help_group(const char* heading, int column, int text_column, int row, const HelpEntry* entries,
               int count);

// The bottom line: how to leave the page.
void help_footer(const char* text);
