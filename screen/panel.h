// The right-hand area: parameter panel or mixer sliders, the status line and
// the indicator lines of the switches.
#pragma once

#include <cstdint>

extern uint8_t Mix;  // 1: mixer sliders shown, 0: parameter panel

// Text row of the status line: 25 while the mixer is shown, else 17.
inline uint8_t status_row() { return Mix ? 25 : 17; }
// Text column where status texts, prompts and progress texts start.
inline constexpr uint8_t kStatusColumn = 61;
// Writes a text from the status column of the status line's row.
void show_status(const char* text, uint8_t colour);

void PARAdisp();
void SReglerDisp(uint16_t x, uint16_t y, uint16_t left, uint16_t right);
void MReglerDisp(uint16_t x, uint16_t y, uint16_t value);
void DispRegler(uint16_t x, uint16_t y, uint16_t value, uint16_t erase, uint16_t step);
void ClearStatus();
// Back to the start state (parameter panel shown), for tests.
void reset_panel();
void SetTon(uint8_t t);
void SetEinheit(uint8_t u);
void SetMix(uint8_t m);
void SetRepeat(uint8_t r);
