#include "store/file_path.h"

#include <cctype>

std::string linux_pfad(const char* name) {
  std::string pfad = name;
  // The mask field writes over the old text, so a shortened name ends in
  // blanks; they are no part of the name (DOS ignores them too).
  const auto ende = pfad.find_last_not_of(' ');
  pfad.erase(ende == std::string::npos ? 0 : ende + 1);
  if (pfad.size() >= 2 && pfad[1] == ':' && std::isalpha(static_cast<unsigned char>(pfad[0])))
    pfad.erase(0, 2);
  for (char& c : pfad)
    if (c == '\\') c = '/';
  return pfad;
}

int letzter_trenner(const char* name) {
  int letzter = -1;
  for (int i = 0; name[i] != 0; ++i)
    if (name[i] == '/' || name[i] == '\\') letzter = i;
  return letzter;
}
