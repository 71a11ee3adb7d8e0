// The sound device dialog: five choices for the input and five for the
// output device, each device code on the row after its half's heading row.
// A Sound Blaster in force is probed again after every choice; a choice the
// machine cannot serve is taken back without a word, and the mark stays on
// the old one.
#include <cstdint>

#include "store/settings.h"
#include "sound/dialog_frame.h"
#include "sound/dsp_driver.h"
#include "sound/sound_dialogs.h"

namespace {

constexpr int8_t kConverter = 1, kLastCode = 4;

// Code c of the input stands on row 1 + c, of the output on row 7 + c.
constexpr uint8_t kInputRow = 1, kOutputRow = 7;
constexpr uint16_t kMarkCells = 19;

const DialogText kHeadings[] = {{"Sound-Input:", kInputRow}, {"Sound-Output:", kOutputRow}};

const DialogText kChoices[] = {
    {"kein Sound-Input", 1},   {"A/D an I/O-Port", 2}, {"SoundBlaster", 3},
    {"SoundBlaster Pro", 4},   {"AdLib Gold", 5},      {"kein Sound-Output", 7},
    {"D/A an I/O-Port", 8},    {"SoundBlaster", 9},    {"SoundBlaster Pro", 10},
    {"AdLib Gold", 11},
};

// The half a row belongs to: the input's rows and everything above them, or
// the output's rows and everything below.
bool input_half(uint8_t row) { return row < kOutputRow - 1; }

void mark_device(int8_t code, uint8_t first_row) {
  if (code >= 0 && code <= kLastCode) mark_row(static_cast<uint8_t>(first_row + code), kMarkCells);
}

void draw_marks() {
  mark_device(INsound, kInputRow);
  mark_device(OUTsound, kOutputRow);
}

// The probe of the card from the offsets on; on success the ports are
// completed and the speaker is switched on.
bool probe_again() {
  SB_set_offsets();
  if (SB_reset() != 1) return false;
  SB_add_base();
  SB_speaker(1);
  return true;
}

void choose(uint8_t row) {
  const bool input = input_half(row);
  int8_t& device = input ? INsound : OUTsound;
  const int8_t before = device;
  const uint8_t first_row = input ? kInputRow : kOutputRow;
  if (row >= first_row && row <= first_row + kLastCode) device = static_cast<int8_t>(row - first_row);
  // A converter without a configured port would put its bytes on port 0,
  // which on a PC belongs to another device: the choice fails as a card
  // that does not answer does.
  const uint32_t converter_port = input ? ADPort : DAPort;
  if (device == kConverter && converter_port == 0) device = before;
  if (is_blaster(INsound) || is_blaster(OUTsound)) {
    if (!probe_again()) device = before;
  }
}

}  // namespace

void SoundConfig() { run_dialog({kHeadings, kChoices, draw_marks, choose}); }
