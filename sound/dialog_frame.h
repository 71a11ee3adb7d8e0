// The frame both sound settings dialogs share: a raised box over the
// waveform area with headings, choices, marks on the choices in force and an
// OK button, run until OK is clicked.
#pragma once

#include <cstdint>
#include <span>

// One text of a dialog and the text row it stands on.
struct DialogText {
  const char* text;
  uint8_t row;
};

// What makes one dialog. The marks are drawn by exclusive-or, so a second
// call with the same settings takes them away again.
struct DialogPage {
  std::span<const DialogText> headings;  // from text column 22
  std::span<const DialogText> choices;   // from text column 36
  void (*draw_marks)();                  // marks the choices in force
  void (*choose)(uint8_t row);           // a click right of the choices' edge
};

// Text column where a mark starts, one cell before the choices.
inline constexpr uint8_t kMarkColumn = 35;

// Inverts `cells` cells from the mark column of a text row: on the panel the
// row's background turns white and its text takes the panel colour.
void mark_row(uint8_t row, uint16_t cells);

// Runs a dialog to its end: the mouse is kept inside the box while it is
// open, every click is handled with the marks taken away, a click right of
// x 288 chooses by its text row (y / 16), and a click on OK closes it. The
// waveform view and the panel are redrawn over the box, the mouse may move
// over the whole screen again, and the OK click's button has been released.
void run_dialog(const DialogPage& page);
