// The directory search of the file selector: which files a mask names, the
// table of their names, and the path built from the mask and a chosen name.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int kMaxNamen = 200;
inline constexpr int kNamenLaenge = 256;  // a Linux file name and its zero byte

extern char Namen[kMaxNamen][kNamenLaenge];  // the names found, sorted by Dateisuche
extern int16_t NamenZahl;                    // how many names the table holds
extern bool NamenGekuerzt;                   // more files matched than the table holds

void reset_dateisuche();

// DOS wildcard match of one file name, ignoring case: '*' stands for any
// run of characters, '?' for one; a pattern ending in ".*" also takes names
// without a dot ("*.*" takes every file).
bool maske_passt(const char* muster, const char* name);

// Searches the folder the mask names (the part before its last '/' or '\',
// else the current folder) for regular files whose names match the mask's
// last part. Stores at most kMaxNamen names sorted by byte value, sets
// NamenZahl and NamenGekuerzt and returns NamenZahl.
int16_t Dateisuche(const char* maske);

// The path of a chosen name: the mask up to and including its last separator,
// then the name; the name alone when the mask has no separator. Writes it
// into ziel (groesse bytes) and returns false, writing nothing, when it does
// not fit.
bool pfad_bauen(const char* maske, const char* name, char* ziel, size_t groesse);
