// zirpen.001, the first help page: the letter and digit keys. A small
// letter or a digit works on the selection, the capital letter or the
// shifted digit on the whole recording.
#include <iterator>

#include "screen/text.h"
#include "tools/pictures/help_layout.h"
#include "tools/pictures/recipes.h"

namespace {

// Fourteen entries under a heading on row 6 fill rows 7 to 20. Explanations start at column 9 and
// must end before column 44, where the right-hand groups begin; the longest here has 29 characters
// and ends at column 37.
constexpr HelpEntry kEffects[] = {
    {"a  A", "Ausblenden"},
    {"e  E", "Einblenden"},
    {"4  $", "Lauter"},
    {"5  %", "Leiser"},
    {"m  M", "Maximale Lautst\x84rke"},
    {"r  R",
     "R\x81"
     "ckw\x84rts"},
    {"c  C", "Vorzeichen wandeln (PC/Amiga)"},
    {"1  !", "Echo"},
    {"2  \"", "Hall"},
    {"h  H", "Hochpass-Filter"},
    {"t  T", "Tiefpass-Filter"},
    {"u  U", "H\x94hen anheben"},
    {"z  Z", "Rauschfilter"},
    {"l  L", "L\x94schen (Stille)"},
};

// Some strings are split after an escape because a hex escape takes in every hex digit that
// follows: without the split, the "c" of "ck" would become part of \x81.
constexpr HelpEntry kView[] = {
    {"y", "Zoom: Markierung zeigen"},
    {"x",
     "Zoom zur\x81"
     "ck"},
    {"X", "ganze Aufnahme zeigen"},
    {"Strg-X", "ganzen Puffer zeigen"},
    {"b", "Positionen in Min:Sek"},
    {"B", "Positionen in Samples"},
};

constexpr HelpEntry kSound[] = {
    {"s", "Ton bei Aufnahme ein"},
    {"S", "Ton bei Aufnahme aus"},
    {"o  O", "Oszilloskop"},
};

// Explanations from column 52 on have 28 characters before the 80-column screen ends.
constexpr HelpEntry kProgram[] = {
    {"F1", "diese Hilfe"},
    {"Q",
     "Ende (nur gro\xE1"
     "es Q)"},
    {"Strg-Z",
     "\x8E"
     "nderung zur\x81"
     "cknehmen"},
    {"Strg-Y",
     "\x8E"
     "nderung wiederholen"},
};

}  // namespace

void draw_help_keys() {
  help_title("ZIRPEN 1.81  -  Hilfe 1/2: Buchstaben und Ziffern");
  teletype("Kleiner Buchstabe oder Ziffer:", 2, 3, kTextColour);
  // The longer label on the next row ends at column 39, so column 42 keeps both explanations
  // aligned and clear of it.
  teletype("wirkt auf die Markierung", 42, 3, kKeyColour);
  teletype(
      "Gro\xE1"
      "er Buchstabe oder Umschalt+Ziffer:",
      2, 4, kTextColour);
  teletype("wirkt auf die ganze Aufnahme", 42, 4, kKeyColour);

  help_group("Effekte und Bearbeiten", 2, 9, 6, kEffects, static_cast<int>(std::size(kEffects)));
  // The right-hand groups are stacked through the returned row, so a new entry moves the groups
  // below it. Six entries from heading row 6 return 13, and the + 1 leaves that row blank and puts
  // the next heading on 14.
  int row = help_group("Ansicht", 44, 52, 6, kView, static_cast<int>(std::size(kView)));
  row = help_group("Ton und Oszilloskop", 44, 52, row + 1, kSound,
                   static_cast<int>(std::size(kSound)));
  // Heading on row 19 and entries down to row 23, which leaves rows 24 and 25 free above the fixed
  // warning line.
  help_group("Programm", 44, 52, row + 1, kProgram, static_cast<int>(std::size(kProgram)));

  teletype(
      "Strg-Z macht \x8E"
      "nderungen r\x81"
      "ckg\x84ngig, Strg-Y stellt sie wieder her.",
      2, 26, kWarningColour);
  help_footer("Weiter mit einer Taste oder Maustaste");
}
