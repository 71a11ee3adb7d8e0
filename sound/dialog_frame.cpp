#include "sound/dialog_frame.h"

#include "screen/draw.h"
#include "screen/mouse.h"
#include "screen/status_line.h"
#include "screen/text.h"
#include "screen/waveform.h"

namespace {

// The box and the inside the mouse is kept in while the dialog is open.
constexpr uint16_t kBoxLeft = 155, kBoxTop = 0, kBoxRight = 450, kBoxBottom = 245;
constexpr uint16_t kMouseLeft = 161, kMouseTop = 6, kMouseRight = 443, kMouseBottom = 240;
constexpr uint8_t kBoxFace = 3, kBoxBevel = 6;
// Box() clears up to the byte before its right edge and the row before its
// bottom edge: x 160..447, y 0..245 under the dialog, 184..223 x 198..230
// under the button.
constexpr uint16_t kClearRight = 449, kClearBottom = 246;
constexpr uint16_t kOkClearBottom = 231;

// Headings and choices stand in white; the full block XORed with colour 12
// turns the panel colour white and white text into the panel colour.
constexpr uint8_t kHeadingColumn = 22, kChoiceColumn = 36;
constexpr uint8_t kTextColour = 15;
constexpr uint8_t kFullBlock = 0xDB;
constexpr uint8_t kMarkXor = 0x8C;

// The OK button, its label, and the click area that counts as OK.
constexpr uint16_t kOkLeft = 176, kOkTop = 198, kOkRight = 225, kOkBottom = 230;
constexpr uint8_t kOkColumn = 24, kOkRow = 13, kOkBevel = 4;
constexpr uint16_t kOkHitRight = 224, kOkHitBottom = 229;

// A click right of this x (right of text column 36) chooses by its row.
constexpr uint16_t kChoiceEdge = 288;
constexpr uint16_t kRowHeight = 16;

void draw_texts(std::span<const DialogText> texts, uint8_t column) {
  for (const DialogText& t : texts) teletype(t.text, column, t.row, kTextColour);
}

// The texts are written on the cleared area first: the raised box ORs its
// face colour into the screen, so they stay white on the panel colour.
void draw_frame(const DialogPage& page) {
  Box(kBoxLeft, kBoxTop, kClearRight, kClearBottom, 15);
  draw_texts(page.headings, kHeadingColumn);
  draw_texts(page.choices, kChoiceColumn);
  MBOX(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, kBoxFace, kBoxBevel, 0);
  Box(kOkLeft, kOkTop, kOkRight, kOkClearBottom, 0xFF);
  teletype("OK", kOkColumn, kOkRow, kTextColour);
  MBOX(kOkLeft, kOkTop, kOkRight, kOkBottom, kBoxFace, kOkBevel, 0);
}

void wait_for_press(uint16_t* x, uint16_t* y) {
  uint16_t buttons = 0;
  while (mouse_now(x, y, &buttons) == 0) {
  }
}

bool on_ok(uint16_t x, uint16_t y) {
  return x > kOkLeft && x <= kOkHitRight && y > kOkTop && y <= kOkHitBottom;
}

}  // namespace

void mark_row(uint8_t row, uint16_t cells) {
  telecurs(kMarkColumn, row, kFullBlock, kMarkXor, cells);
}

void run_dialog(const DialogPage& page) {
  mouse_(0);
  set_mouse_coor(kMouseLeft, kMouseTop, kMouseRight, kMouseBottom);
  draw_frame(page);
  bool ok = false;
  while (!ok) {
    mouse_(1);
    wait_for_release();
    mouse_(0);
    page.draw_marks();
    mouse_(1);
    uint16_t x = 0, y = 0;
    wait_for_press(&x, &y);
    ok = on_ok(x, y);
    // The marks go before the click is handled, so they are drawn again
    // for the settings it leaves.
    mouse_(0);
    page.draw_marks();
    if (x > kChoiceEdge) page.choose(static_cast<uint8_t>(y / kRowHeight));
  }
  redraw_shown_window();
  mouse_(1);
  set_mouse_coor(0, 0, 639, 479);
  // The button of the OK click is still held; let it go here, or the event
  // loop would take it as a new click in the waveform under the pointer.
  wait_for_release();
}
