// The Sound Blaster Pro input and filter dialog. Every choice sets or clears
// bits of the mixer's input setting (ADC, register 0x0C) or output setting
// (ADC1, register 0x0E); all other bits are kept as they are held. After
// every click on the choices' side the whole mixer is written again.
#include <cstdint>

#include "store/settings.h"
#include "sound/dialog_frame.h"
#include "sound/mixer_driver.h"
#include "sound/sound_dialogs.h"

namespace {

// Input source in ADC bits 1-2: 0x00 microphone, 0x02 CD, 0x06 line-in.
constexpr uint32_t kSourceBits = 0x06;
// ADC bit 3: the high input filter band.
constexpr uint32_t kHighBand = 0x08;
// Bit 5 of ADC (recording) or ADC1 (playback): the filter is off.
constexpr uint32_t kFilterOff = 0x20;

constexpr uint16_t kLongMark = 14, kShortMark = 5;

const DialogText kHeadings[] = {
    {"Input-Select:", 1}, {"Filter:", 5}, {"Rec-Filter:", 8}, {"Play-Filter:", 10}};

const DialogText kChoices[] = {
    {"Microphon", 1}, {"Compact Disk", 2}, {"Line In", 3}, {"High-Band", 5}, {"Low-Band", 6},
    {"ein", 8},       {"aus", 9},          {"ein", 10},    {"aus", 11},
};

// A choice: a click on its row puts `bits` into the `mask` bits of the
// setting, and it is marked while those bits hold exactly `bits`.
struct FilterChoice {
  uint8_t row;
  uint32_t* setting;
  uint32_t mask;
  uint32_t bits;
  uint16_t mark_cells;
};

const FilterChoice kFilterChoices[] = {
    {1, &ADC, kSourceBits, 0x00, kLongMark},   {2, &ADC, kSourceBits, 0x02, kLongMark},
    {3, &ADC, kSourceBits, 0x06, kLongMark},   {5, &ADC, kHighBand, kHighBand, kLongMark},
    {6, &ADC, kHighBand, 0, kLongMark},        {8, &ADC, kFilterOff, 0, kShortMark},
    {9, &ADC, kFilterOff, kFilterOff, kShortMark}, {10, &ADC1, kFilterOff, 0, kShortMark},
    {11, &ADC1, kFilterOff, kFilterOff, kShortMark},
};

// A source of 0x04 (only the mixer itself can give one) marks no input row.
void draw_marks() {
  for (const FilterChoice& c : kFilterChoices) {
    if ((*c.setting & c.mask) == c.bits) mark_row(c.row, c.mark_cells);
  }
}

void choose(uint8_t row) {
  for (const FilterChoice& c : kFilterChoices) {
    if (c.row == row) *c.setting = (*c.setting & ~c.mask) | c.bits;
  }
  SetVOL(0);
}

}  // namespace

void FilterMenue() { run_dialog({kHeadings, kChoices, draw_marks, choose}); }
