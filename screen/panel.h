// The right-hand area: parameter panel or mixer sliders and the indicator
// lines of the switches. The status line below them is status_line.h.
#pragma once

#include <cstdint>

extern uint8_t Mix;  // 1: mixer sliders shown, 0: parameter panel

void PARAdisp();
void SReglerDisp(uint16_t x, uint16_t y, uint16_t left, uint16_t right);
void MReglerDisp(uint16_t x, uint16_t y, uint16_t value);
void DispRegler(uint16_t x, uint16_t y, uint16_t value, uint16_t erase, uint16_t step);
// Back to the start state (parameter panel shown), for tests.
void reset_panel();
void SetTon(uint8_t t);
void SetEinheit(uint8_t u);
void SetMix(uint8_t m);
void SetRepeat(uint8_t r);
