#include "store/file_path.h"

#include <cctype>

std::string linux_pfad(const char* name) {
  std::string pfad = name;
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
