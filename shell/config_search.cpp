#include <cstdio>
#include <cstring>

#include "shell/config.h"

int search(FILE* stream, const char* key) {
  // Every search starts over at the beginning of the file.
  std::rewind(stream);
  const int n = static_cast<int>(std::strlen(key));
  int i = 0;
  while (!std::feof(stream)) {
    // One run: take characters while they match the key from position i.
    // The character that ends the run is consumed; behind a complete key
    // that is the one character after it.
    for (;;) {
      const int c = std::getc(stream);
      if (i < n && c == static_cast<unsigned char>(key[i])) {
        ++i;
        continue;
      }
      break;
    }
    if (i >= n - 1) return 1;
    i = 0;
  }
  return 0;
}
