// State of the file selector: the mask being edited and the list position.
// Plain globals in one place; reset_fileliste() gives the start values.
#pragma once

#include <cstdint>

inline constexpr int kMaskeGroesse = 65;  // 64 characters and the zero byte
inline constexpr int kSeitenZeilen = 28;  // names on one page of the list
inline constexpr int kListeSpalte = 61;   // text column of the list
inline constexpr int kListeBreite = 19;   // cells from the list column to the edge
inline constexpr int kBalkenBreite = 14;  // cells of the list bar

extern char Maske[kMaskeGroesse];  // mask buffer of the editor
extern int16_t FileZahl;           // names in the list
extern int16_t FileLetzte;         // index of the last name
extern int16_t FileAkt;            // index of the current name
extern int16_t FileSeite;          // index of the first name on the page
extern int16_t FileSeiteAlt;       // page drawn in the previous pass (-1: none)
extern int16_t FileAktAlt;         // current name of the previous pass

void reset_fileliste();
