// Writing the VGA's four planes as a run-length encoded 16-colour picture
// file (640 x 480, 4 planes of 80 bytes per scan line), the format the
// editor's picture loader reads.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "machine/vga/vga.h"

inline constexpr size_t kPcxHeaderBytes = 128;
inline constexpr int kPcxPlanes = 4;
inline constexpr int kPcxBytesPerLine = 80;

// The 128-byte header: maker 0x0A, version 5, run-length encoding, 1 bit per
// pixel and plane, window 0,0-639,479, the 16 colours scaled to 8 bits,
// 4 planes, 80 bytes per line, colour palette.
std::array<uint8_t, kPcxHeaderBytes> pcx_header(const std::array<machine::Rgb6, 16>& palette);

// Appends one plane line in runs: a run byte 0xC0 + count (1 to 63) and the
// value, or the value alone when it occurs once and is below 0xC0.
void pcx_encode_line(const uint8_t* bytes, size_t count, std::vector<uint8_t>& out);

// The whole file: header, then for every row the lines of planes 0 to 3.
// plane_rows[p] points at row 0 of plane p (80 bytes per row, 480 rows).
std::vector<uint8_t> pcx_encode(const std::array<const uint8_t*, kPcxPlanes>& plane_rows,
                                const std::array<machine::Rgb6, 16>& palette);

// The screen of a VGA in mode 0x12, palette from the DAC colours 0 to 15.
std::vector<uint8_t> pcx_encode_screen(const machine::Vga& vga);
