// zirpen.000, the main screen's background: the control panel with one
// raised button per field of the mouse map, the two-option switches with
// room for their indicator lines, and the bar of the twelve stored
// selections. The waveform area and the right-hand area stay black; the
// editor draws them.
#include "screen/draw.h"
#include "tools/pictures/glyph_text.h"
#include "tools/pictures/recipes.h"

namespace {

constexpr uint8_t kFace = 3;
constexpr uint8_t kLabel = 15;
constexpr uint8_t kBevel = 2;

// The panel rows of the mouse map (first and last pixel row).
struct PanelRow {
  int top, bottom;
};
constexpr PanelRow kRows[9] = {{259, 292}, {293, 313}, {314, 332}, {333, 353}, {354, 376},
                               {377, 395}, {396, 414}, {415, 432}, {433, 459}};

struct Button {
  int row;
  int left, right;  // first and last pixel column
  const char* label;
};

// Every command field; fields that split by x get one button per part.
constexpr Button kButtons[] = {
    {0, 0, 119, "Laden"},
    {0, 120, 239, "Kopie/Schnitt"},
    {0, 240, 359, "Zoom hinein"},
    {0, 360, 479, "Einblenden"},
    {1, 0, 119, "Speichern"},
    {1, 120, 239, "Einf\x81gen"},
    {1, 240, 359,
     "Zoom zur\x81"
     "ck"},
    {1, 360, 479, "Ausblenden"},
    {2, 0, 119, "Oszilloskop"},
    {2, 120, 239, "Ersetzen"},
    {2, 240, 297, "Lauter"},
    {2, 298, 359, "Leiser"},
    {2, 360, 479,
     "R\x81"
     "ckw\x84rts"},
    {3, 0, 119, "Aufnahme"},
    {3, 120, 239, "Abspielen"},
    {3, 240, 359, "Roboter"},
    {3, 360, 479, "Hall"},
    {4, 120, 239, "Ablage h\x94ren"},
    {4, 240, 359, "Schneller"},
    {4, 360, 479, "Echo"},
    {5, 0, 119, "Hilfe"},
    {5, 120, 173, "Hz +"},
    {5, 174, 239, "Hz -"},
    {5, 240, 359, "Langsamer"},
    {6, 0, 119, "Ganzer Puffer"},
    {6, 120, 239, "Sound-Setup"},
    {6, 240, 359, "Hochpass"},
    {6, 360, 479, "Rauschfilter"},
    {7, 0, 119, "Beenden"},
    {7, 240, 359, "Tiefpass"},
    {7, 360, 479, "H\x94hen +"},
    {8, 120, 239, "L\x94schen"},
    {8, 240, 359, "Max. Laut"},
    {8, 360, 479, "Vorzeichen"},
};

// The switches: a button whose face stays black so that the indicator
// lines the editor draws under the two option labels (colour 3 for the
// chosen option, 9 for the other) show on it.
struct SwitchLabel {
  int centre_x;
  const char* text;
};
struct Switch {
  int row;
  int left, right;
  int label_top;      // top row of the label cells
  const char* title;  // at the left of the face, or nullptr
  SwitchLabel first, second;
};
constexpr Switch kSwitches[] = {
    // Lines at y 370: the descender of "p" ends right above them.
    {4, 0, 119, 355, nullptr, {38, "Samples"}, {86, "Zeit"}},
    // Lines at y 388 and 428: the capitals stand on them.
    {5, 360, 479, 376, nullptr, {397, "Para"}, {435, "Mix"}},
    {7, 120, 239, 416, "Wdh.", {182, "aus"}, {205, "an"}},
};

void button(const Button& b) {
  const PanelRow& row = kRows[b.row];
  MBOX(static_cast<uint16_t>(b.left), static_cast<uint16_t>(row.top),
       static_cast<uint16_t>(b.right), static_cast<uint16_t>(row.bottom), kFace, kBevel, 0);
  glyph_text_centred((b.left + b.right + 1) / 2, centred_top(row.top, row.bottom), b.label, kLabel);
}

void switch_button(const Switch& s) {
  const PanelRow& row = kRows[s.row];
  MBOX(static_cast<uint16_t>(s.left), static_cast<uint16_t>(row.top),
       static_cast<uint16_t>(s.right), static_cast<uint16_t>(row.bottom), 0, kBevel, 0);
  const int top = s.label_top;
  if (s.title != nullptr) glyph_text(s.left + 8, top, s.title, 7);
  glyph_text_centred(s.first.centre_x, top, s.first.text, kLabel);
  glyph_text_centred(s.second.centre_x, top, s.second.text, kLabel);
}

// Twelve slots of 38 pixels from x 0 on, numbered from 1.
void stored_selection_bar() {
  static const char* const kNumbers[12] = {"1", "2", "3", "4",  "5",  "6",
                                           "7", "8", "9", "10", "11", "12"};
  for (int k = 0; k < 12; ++k) {
    const int left = 38 * k;
    MBOX(static_cast<uint16_t>(left), 461, static_cast<uint16_t>(left + 37), 479, kFace, kBevel, 0);
    glyph_text_centred(left + 19, centred_top(461, 479), kNumbers[k], 0);
  }
}

}  // namespace

void draw_main_screen() {
  for (const Button& b : kButtons) button(b);
  for (const Switch& s : kSwitches) switch_button(s);
  stored_selection_bar();
  // The field without a command carries the program's name.
  glyph_text_centred(60, centred_top(433, 459), "ZIRPEN 1.81", 14);
  glyph_text(464, centred_top(461, 479), "F1 = Hilfe", 7);
}
