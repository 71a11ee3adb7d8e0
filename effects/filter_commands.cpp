// The four filters: the strength prompt, the working text, the pass, the
// redraw.
#include "effects/effect_commands.h"
#include "effects/halfwave_filters.h"
#include "effects/noise_gate.h"
#include "screen/panel.h"
#include "screen/status_line.h"
#include "screen/waveform.h"
#include "store/buffers.h"

namespace {

// Shows the prompt and reads the strength: the key code minus 48 (negative
// for the punctuation keys). False after ESC, with the status line cleared.
bool ask_strength(const char* prompt, int16_t* strength) {
  show_status(prompt, 10);
  int key = read_prompt_key(false);
  if (key == kEscKey) {
    ClearStatus();
    return false;
  }
  *strength = static_cast<int16_t>(key - 48);
  return true;
}

// The length limit of the high-pass and the treble filter, 23 - 2s in 16 bits.
uint16_t long_wave_limit(int16_t s) { return static_cast<uint16_t>(23 - 2 * s); }

}  // namespace

void Hochpass(uint32_t start, uint32_t end) {
  int16_t s = 0;
  if (!ask_strength("HPass (1-9,ESC)?", &s)) return;
  show_status("Filter aktiv    ", 10);
  highpass_samples(start, end, long_wave_limit(s));
  ClearStatus();
  redraw_shown_window();
}

void EnhHigh(uint32_t start, uint32_t end) {
  if (start > VOClast) return;
  int16_t s = 0;
  if (!ask_strength("anheb.(1-9,ESC)?", &s)) return;
  show_status("Filter aktiv     ", 10);
  treble_samples(start, end, long_wave_limit(s));
  ClearStatus();
  redraw_shown_window();
}

void Tiefpass(uint32_t start, uint32_t end) {
  int16_t s = 0;
  if (!ask_strength("TPass (1-9,ESC)?", &s)) return;
  show_status("Filter aktiv     ", 10);
  lowpass_samples(start, end, static_cast<uint16_t>(2 * s));
  ClearStatus();
  redraw_shown_window();
}

void Rauschfilter(uint32_t start, uint32_t end) {
  // A range whose start lies behind its end counts as empty.
  if (start > end || end - start <= kGateRun) return;
  int16_t s = 0;
  if (!ask_strength("RFilter (1-9,ESC)?", &s)) return;
  show_status("RFilter aktiv !   ", 12);
  noise_gate_samples(start, end, static_cast<uint16_t>(s));
  redraw_shown_window();
  show_status("                   ", 12);
}
