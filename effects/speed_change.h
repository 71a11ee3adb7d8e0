// Slowing down and speeding up a range by picking whole samples at a fixed
// ratio (no interpolation); the rest of the recording moves with the range.
#pragma once

#include <cstdint>

// Slowing down needs the range in the clipboard (n = end - start samples,
// n <= BUFlength) and room for q = n div 9 more samples behind it
// (end + q <= VOClength).
bool stretch_fits(uint32_t start, uint32_t end);

// Slows down [start, end) by one ninth: copies it to the clipboard, moves
// the samples behind it up by q (the last q samples of the buffer are
// lost), and sets start + k, k = 1 .. n + q - 1, to clipboard sample
// floor((9k + 1) / 10). VOClast grows by q (up to VOClength); the clipboard
// keeps one sample. Does nothing when stretch_fits is false.
void stretch_samples(uint32_t start, uint32_t end);

// Speeds up [start, end) in place: start + 1 takes the sample at start + 5,
// and from there the source advances 11 tenths of a sample per output
// sample while it lies before `end`. Then the samples from `end` to the end
// of the buffer move down by q = n div 10, VOClast shrinks by q (down to 0)
// and the freed samples behind the new end become 0x7F.
void squeeze_samples(uint32_t start, uint32_t end);
