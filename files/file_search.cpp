/*
 * Turns a mask into a sorted table of file names and joins a chosen name back to the mask's
 * folder. Dateisuche splits the mask at its last slash, passes the folder's entries through
 * maske_passt and fills Namen, which lasts until the next search or reset. pfad_bauen needs the
 * same mask again, because the table holds names without their folder.
 */
#include "files/file_search.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "files/file_path.h"

char Namen[kMaxNamen][kNamenLaenge];
int16_t NamenZahl = 0;
bool NamenGekuerzt = false;

void reset_dateisuche() {
  std::memset(Namen, 0, sizeof Namen);
  NamenZahl = 0;
  NamenGekuerzt = false;
}

namespace {

bool gleich(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// Glob match with backtracking to the last '*': linear in practice.
bool glob(const char* m, const char* n) {
  const char* stern = nullptr;
  const char* nach_stern = nullptr;
  while (*n != 0) {
    if (*m == '*') {
      stern = m++;
      nach_stern = n;
    } else if (*m != 0 && (*m == '?' || gleich(*m, *n))) {
      ++m;
      ++n;
    } else if (stern != nullptr) {
      // On a mismatch the last '*' swallows one more character and the rest of the pattern starts
      // over behind it. With "*b" on "abb" the first b matches too early, so the '*' grows to "ab"
      // and the second b ends the match.
      m = stern + 1;
      n = ++nach_stern;
    } else {
      return false;
    }
  }
  while (*m == '*') ++m;
  return *m == 0;
}

}  // namespace

bool maske_passt(const char* muster, const char* name) {
  if (glob(muster, name)) return true;
  const size_t laenge = std::strlen(muster);
  if (laenge >= 2 && muster[laenge - 2] == '.' && muster[laenge - 1] == '*' &&
      std::strchr(name, '.') == nullptr) {
    // "*.*" fails on "README" for want of a dot; cut to "*", it matches.
    const std::string ohne_endung(muster, laenge - 2);
    return glob(ohne_endung.c_str(), name);
  }
  return false;
}

int16_t Dateisuche(const char* maske) {
  reset_dateisuche();
  const std::string pfad = linux_path(maske);
  const auto trenner = pfad.rfind('/');
  // A slash at index 0 would leave an empty folder name, so the root is named outright.
  const std::string ordner = trenner == std::string::npos ? std::string(".")
                             : trenner == 0               ? std::string("/")
                                                          : pfad.substr(0, trenner);
  const std::string muster = trenner == std::string::npos ? pfad : pfad.substr(trenner + 1);
  if (muster.empty()) return 0;

  DIR* dir = ::opendir(ordner.c_str());
  if (dir == nullptr) return 0;
  // Every match is collected and sorted before the table is filled, so a cut
  // list holds the first names in order whatever order the folder gives.
  std::vector<std::string> gefunden;
  while (const dirent* eintrag = ::readdir(dir)) {
    if (!maske_passt(muster.c_str(), eintrag->d_name)) continue;
    if (std::strlen(eintrag->d_name) >= kNamenLaenge) continue;
    struct stat info {};
    const std::string voll = ordner + "/" + eintrag->d_name;
    // stat follows links, so a link to a regular file counts, while folders, "." and ".." among
    // them, drop out.
    if (::stat(voll.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    gefunden.emplace_back(eintrag->d_name);
  }
  ::closedir(dir);
  // Byte order, as the table has always been sorted.
  std::sort(gefunden.begin(), gefunden.end());
  NamenGekuerzt = gefunden.size() > static_cast<size_t>(kMaxNamen);
  for (const std::string& name : gefunden) {
    if (NamenZahl == kMaxNamen) break;
    std::strcpy(Namen[NamenZahl++], name.c_str());
  }
  return NamenZahl;
}

bool pfad_bauen(const char* maske, const char* name, char* ziel, size_t groesse) {
  const int trenner = last_separator(maske);
  const size_t kopf = static_cast<size_t>(trenner + 1);
  const size_t laenge = kopf + std::strlen(name);
  // The 1 is the zero byte: "voc\*.voc" with "a.voc" has 4 + 5 characters and needs 10 bytes.
  if (laenge + 1 > groesse) return false;
  std::memcpy(ziel, maske, kopf);
  std::strcpy(ziel + kopf, name);
  return true;
}
