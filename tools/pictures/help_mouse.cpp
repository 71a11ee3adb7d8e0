// zirpen.002, the second help page: the other keys and the mouse.
#include <iterator>

#include "screen/text.h"
#include "tools/pictures/help_layout.h"
#include "tools/pictures/recipes.h"

namespace {

// Keys have 12 columns here, from 2 to 13, before the explanations start.
constexpr HelpEntry kPlay[] = {
    {"Enter", "Markierung abspielen"},
    {"Leertaste", "ganze Aufnahme abspielen"},
    {"R\x81"
     "cktaste",
     "Ablage abspielen"},
    {"Tab", "in Markierung aufnehmen"},
    {"Umsch-Tab", "in ganzen Puffer aufn."},
    {"F5", "Wiederholen ein/aus"},
    {"Strg links", "Abspielen beenden"},
    {"Rollen", "Markierung beim Spielen"},
};

// The two values stand in the order of the two keys: 0x1B is the left arrow of code page 437, 0x1A
// the right one.
constexpr HelpEntry kRate[] = {
    {"\x1B  \x1A", "+100  -100"},
    {"Strg \x1B  \x1A", "+1000 -1000"},
    {"Pos1", "12000"},
};

// The slash separates the plain key from the shifted one, and the explanation names their effects
// in the same order. The longest key text has 13 characters and leaves one blank column before
// column 55.
constexpr HelpEntry kClipboard[] = {
    {"F6 /Umsch-F6", "kopieren/ausschneiden"},  {"F7 /Umsch-F7", "einf\x81gen/einmischen"},
    {"F8 /Umsch-F8", "ab Markierung ersetzen"}, {"F9 /Umsch-F9", "speichern: Mark./alles"},
    {"F10/Umsch-F10", "laden: ab Mark./neu"},
};

// The first explanation has 25 characters and, starting at column 55, ends exactly in column 79,
// the last one; a longer text does not fit.
constexpr HelpEntry kTempo[] = {
    {"F11/Umsch-F11", "langsamer: ab Mark./alles"},
    {"F12/Umsch-F12", "schneller: Mark./alles"},
};

constexpr HelpEntry kTrace[] = {
    {"F2  F3  F4", "klein  gro\xE1  aus"},
};

// These lines use the whole width: from column 15 on there is room for 65 characters, and the
// longest explanation has 62.
constexpr HelpEntry kMouse[] = {
    {"Links", "Markierung; im Wellenbild neue Markierung ziehen"},
    {"Rechts", "ganze Aufnahme; im Wellenbild n\x84heres Ende ziehen"},
    {"Beide/Mitte", "gezeigter Ausschnitt"},
    {"Leiste 1-12",
     "rechts: Markierung ablegen, links: zur\x81"
     "ckholen, beide: spielen"},
    {"Schalter", "links: Zeit, Mix, Wdh. an   rechts: Samples, Para, Wdh. aus"},
    {"Ton, Oszi",
     "rechts neben dem Feld: Ton ein/aus, Oszi-Gr\x94\xE1"
     "e wechseln"},
    {"Regler", "ziehen stellt die Lautst\x84rke, rechte Taste beide Kan\x84le"},
};

}  // namespace

void draw_help_mouse() {
  help_title("ZIRPEN 1.81  -  Hilfe 2/2: Sondertasten und Maus");

  // Eight entries below row 3 return 12, so the next heading stands on row 13 and its three
  // entries end on row 16.
  int row =
      help_group("Abspielen und Aufnehmen", 2, 14, 3, kPlay, static_cast<int>(std::size(kPlay)));
  help_group("Abtastrate in Hz", 2, 14, row + 1, kRate, static_cast<int>(std::size(kRate)));

  // row starts again at the top for the right-hand column, whose three groups end on row 15.
  row = help_group("Ablage und Dateien", 41, 55, 3, kClipboard,
                   static_cast<int>(std::size(kClipboard)));
  row = help_group("Tempo", 41, 55, row + 1, kTempo, static_cast<int>(std::size(kTempo)));
  help_group("Oszilloskop-Spur", 41, 55, row + 1, kTrace, static_cast<int>(std::size(kTrace)));

  // Row 19 is fixed and does not follow the columns above: the left one may grow by two entries
  // before it reaches this heading. The seven entries end on row 26, above the footer on row 29.
  help_group("Maus: die Taste w\x84hlt, worauf ein Feld wirkt", 2, 15, 19, kMouse,
             static_cast<int>(std::size(kMouse)));
  help_footer("Weiter mit einer Taste oder Maustaste");
}
