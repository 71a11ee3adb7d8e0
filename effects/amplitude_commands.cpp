// Louder and quieter, fades, maximum volume, reversal and sign conversion:
// one progress text, the arithmetic, then the redraw.
#include "effects/effect_commands.h"
#include "effects/fades.h"
#include "effects/loudness.h"
#include "effects/reverse.h"
#include "screen/panel.h"
#include "screen/status_line.h"
#include "screen/waveform.h"

// The redraw follows the arithmetic, so the window shows the changed samples.
void AendLaut(uint32_t start, uint32_t end, uint8_t mode) {
  show_status("aendere Lautst. ...", 10);
  if (mode == 1) louder_samples(start, end);
  else quieter_samples(start, end);
  ClearStatus();
  redraw_shown_window();
}

// With redraw 0 the waveform on screen stays as it was, and the caller has to redraw it.
void Ausblenden(uint32_t start, uint32_t end, int32_t redraw) {
  show_status("blende aus ...", 10);
  fade_out_samples(start, end);
  ClearStatus();
  if (redraw != 0) redraw_shown_window();
}

void Einblenden(uint32_t start, uint32_t end, int32_t redraw) {
  show_status("blende ein ...", 10);
  fade_in_samples(start, end);
  if (redraw != 0) redraw_shown_window();
  ClearStatus();
}

void MaxLaut(uint32_t start, uint32_t end) {
  const uint8_t peak = peak_sample(start, end);
  // 127 is the silence byte 0x7F; with no higher peak the command ends before any text or redraw.
  if (peak <= 127) return;
  show_status("Setzte max.Lautst.", 10);
  raise_samples(start, end, peak);
  // Spaces written over the progress text remove it, so a longer text needs more of them here.
  show_status("                  ", 10);
  redraw_shown_window();
}

// Mode 2 still reverses the samples but leaves the screen to the caller.
void Rueckw(uint32_t start, uint32_t end, int32_t mode) {
  const bool silent = mode == 2;
  if (!silent) show_status("drehe Sound ...", 10);
  reverse_samples(start, end);
  if (!silent) {
    ClearStatus();
    redraw_shown_window();
  }
}

void PC_Amiga(uint32_t start, uint32_t end) {
  show_status("konvertiere ...", 10);
  flip_sign_samples(start, end);
  ClearStatus();
  redraw_shown_window();
}
