#include "files/file_path.h"

#include <cctype>
#include <cstring>

size_t name_length(const char* name) {
  size_t laenge = std::strlen(name);
  while (laenge > 0 && name[laenge - 1] == ' ') --laenge;
  return laenge;
}

std::string linux_path(const char* name) {
  // The mask field writes over the old text, so a shortened name ends in
  // blanks; they are no part of the name (DOS ignores them too).
  std::string pfad(name, name_length(name));
  if (pfad.size() >= 2 && pfad[1] == ':' && std::isalpha(static_cast<unsigned char>(pfad[0])))
    pfad.erase(0, 2);
  for (char& c : pfad)
    if (c == '\\') c = '/';
  return pfad;
}

int last_separator(const char* name) {
  int letzter = -1;
  for (int i = 0; name[i] != 0; ++i)
    if (name[i] == '/' || name[i] == '\\') letzter = i;
  return letzter;
}
