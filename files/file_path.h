// File names as the user writes them (DOS habits) turned into Linux paths.
#pragma once

#include <cstddef>
#include <string>

// Blanks at the end are dropped; a leading drive ("C:") names the one file
// tree and is dropped; every backslash becomes a slash. "C:\voc\a.voc" ->
// "/voc/a.voc", "C:a.voc" -> "a.voc", "takes\a.voc" -> "takes/a.voc".
std::string linux_path(const char* name);

// Length of name without its blanks at the end: the name linux_path keeps.
size_t name_length(const char* name);

// Index of the last folder separator ('/' or '\') in name, or -1.
int last_separator(const char* name);
