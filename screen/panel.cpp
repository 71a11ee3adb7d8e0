// The right-hand area (x 480..639, y 256..460): the column of parameter
// values or the mixer sliders.
#include "screen/panel.h"

#include "machine/pc.h"
#include "screen/draw.h"
#include "screen/mouse.h"
#include "screen/panel_units.h"
#include "screen/panel_value.h"
#include "screen/text.h"
#include "store/settings.h"
#include "store/buffers.h"

uint8_t Mix = 0;

void reset_panel() { Mix = 0; }

namespace {

constexpr uint8_t kLabelColumn = 61;
constexpr uint8_t kValueColumn = 67;
constexpr uint8_t kLabelColour = 7;

// A position or length on one row: the label, then the value at column 67,
// in samples or as minutes:seconds. The trailing blanks of each format
// erase a longer old value.
void position_row(const char* label, uint8_t row, uint32_t n, const char* time_format) {
  teletype(label, kLabelColumn, row, kLabelColour);
  teletype("", kValueColumn, row, kLabelColour);
  if (Sek == 0) {
    panel_printf(kValueColumn, "%d      \n", static_cast<int>(n));
  } else {
    const MinSec t = as_time(n);
    panel_printf(kValueColumn, time_format, t.minutes, t.seconds);
  }
}

void parameter_rows() {
  static const char* const kOszi[] = {"Oszi klein ", "Oszi gross ", "Oszi aus   "};
  if (BigOszi <= 2) teletype(kOszi[BigOszi], kLabelColumn, 27, kLabelColour);

  teletype("Herz:        ", kLabelColumn, 26, kLabelColour);
  teletype(" ", 69, 26, 5);
  panel_printf(70, "%d  \n", static_cast<int>(PlaySpeed));

  teletype("BUF:              ", kLabelColumn, 25, kLabelColour);
  teletype("", 65, 25, kLabelColour);
  if (Sek == 0) {
    panel_printf(65, "%d/%d\n", static_cast<int>(BUFletzte), static_cast<int>(BUFlength));
  } else {
    const MinSec fill = as_time(BUFletzte);
    const MinSec size = as_time(BUFlength);
    panel_printf(65, "%02d:%02d/%02d:%02d\n", fill.minutes, fill.seconds, size.minutes,
                 size.seconds);
  }

  if (Sek == 0) {
    teletype("VOC:          ", kLabelColumn, 24, kLabelColour);
    teletype("", kValueColumn, 24, kLabelColour);
    panel_printf(kValueColumn, "%d\n", static_cast<int>(VOClength));
  } else {
    teletype("VOC  :        ", kLabelColumn, 24, kLabelColour);
    teletype("", 69, 24, kLabelColour);
    const MinSec t = as_time(VOClength);
    panel_printf(69, "%02d:%02d      \n", t.minutes, t.seconds);
  }

  // The selection start shows its seconds left-aligned, not zero-filled.
  position_row("MAnf.:", 20, Auss0, "%02d:%-2d      \n");
  position_row("MEnde:", 21, Auss1, "%02d:%02d      \n");
  position_row("delta:", 22, Auss1 - Auss0, "%02d:%02d      \n");

  teletype("Ton  :", kLabelColumn, 23, kLabelColour);
  teletype("", kValueColumn, 23, kLabelColour);
  pc::console_write(Ton != 0 ? " ein\n" : " aus\n");

  position_row("Ende :", 19, Zoom[1][ZoomNr], "%02d:%02d      \n");
  position_row("Anf. :", 18, Zoom[0][ZoomNr], "%02d:%02d      \n");
}

void mixer_view() {
  SReglerDisp(480, 280, MasterVOLl, MasterVOLr);
  SReglerDisp(516, 280, LineVOLl, LineVOLr);
  SReglerDisp(552, 280, VOCVOLl, VOCVOLr);
  MReglerDisp(588, 280, CDVOL);
  MReglerDisp(611, 280, MicVOL);
  teletype("MSR", 60, 16, kLabelColour);
  teletype("Line", 65, 16, kLabelColour);
  teletype("VOC", 70, 16, kLabelColour);
  teletype("CD", 74, 16, kLabelColour);
  teletype("Mic", 77, 16, kLabelColour);
  // The label goes first: the face ORs its colour in and leaves colour 15.
  teletype("Optionen", 65, 27, 15);
  MBOX(500, 422, 600, 457, 3, 5, 0);
}

}  // namespace

void PARAdisp() {
  mouse_(0);
  Loeschoszi();
  if (Mix == 0) {
    parameter_rows();
  } else {
    mixer_view();
  }
  mouse_(1);
}

