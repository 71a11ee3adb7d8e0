// Pixel, line, span, box and area-clearing primitives on the planar screen.
// Between operations the VGA holds write mode 0, set/reset 0, enable
// set/reset 0, bit mask 0xFF and map mask 0x0F (see each function for the
// exceptions).
#pragma once

#include <cstdint>

// First screen row of the waveform area.
inline constexpr uint16_t AnzOffs = 0;
// Graphics controller words (index 0, set/reset) for the two trace colours.
inline constexpr uint16_t Cha1color = 0x0F00;
inline constexpr uint16_t Cha2color = 0x0E00;

void draw(uint16_t x, uint16_t y, uint8_t colour);
void draw0(uint16_t x, uint16_t y, uint8_t colour);  // opens a fast-drawing bracket
void draw1(uint16_t x, uint16_t y, uint8_t colour);  // inside a bracket only
void Vline(uint16_t x, uint16_t y, uint16_t length, uint8_t colour);
void Vline1(uint16_t x, uint8_t colour);
void line(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t colour);
void Hline(uint16_t x1, uint16_t y, uint16_t x2, uint8_t colour, uint8_t pattern,
           uint8_t endsmask);
void Box(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t planes);
void MBOX(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t colour, uint8_t width,
          uint8_t endsmask);
void GraphLoesch(uint8_t which);
void Loeschoszi();
// The small trace window inside the right-hand area (x 480..639, y 260..419)
// to colour 0, through all four planes (the map mask is left at 0x0F).
void clear_small_trace_window();
void LoeschFileAnz();
