// Moving samples between the edit buffer and the clipboard, and blanking a
// stretch of the edit buffer. Every copy and move stays inside both
// buffers whatever the selection holds; VOClast stays within 0..VOClength.
#pragma once

#include <cstdint>

// Copy and cut take the selection whole only when it is shorter than the
// clipboard (a selection of exactly BUFlength samples does not fit). A
// selection whose start lies behind its end counts as empty.
uint32_t selection_length(uint32_t start, uint32_t end);
bool selection_fits_clipboard(uint32_t start, uint32_t end);

// Copies up to n samples from `start` of the edit buffer (also behind the
// end of the recording) to the clipboard and sets BUFletzte to the number
// copied; the count stops at the edit buffer's and the clipboard's capacity.
uint32_t copy_to_clipboard(uint32_t start, uint32_t n);

// The removal of a cut: with e = min(end, VOClast) and m = e - start, when
// VOClast > m and m > 2 (signed), moves everything from e down to `start`,
// shortens the recording by m and sets the m freed samples behind the new
// end to 0x7F. Returns whether anything was removed.
bool remove_stretch(uint32_t start, uint32_t end);

// Insert and mix refuse unless the room behind the selection end is greater
// than the clipboard's fill.
bool clipboard_room(uint32_t selection_end);

// Insert: moves the samples from `at` up by BUFletzte (those pushed past
// the buffer are lost) and copies the clipboard in; VOClast grows by the
// samples copied, or becomes at + copied when `at` lies behind it, and stops
// at VOClength.
void insert_clipboard(uint32_t at);

// Mix rule for an edit sample a and a clipboard sample b:
// (4a + 4b) div 6 - 31, clipped to 0..255.
inline uint8_t clip_mix(uint8_t a, uint8_t b) {
  int32_t v = (4 * a + 4 * b) / 6 - 31;
  return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// Mix: every edit sample from `at` on is mixed with the clipboard sample at
// the same distance from the clipboard's start, up to BUFletzte samples and
// the end of the edit buffer. VOClast does not change.
void mix_clipboard(uint32_t at);

// Replace: copies the clipboard over the edit buffer from `at` on, cut at
// the end of the edit buffer; VOClast grows to cover it (up to VOClength).
void replace_clipboard(uint32_t at);

// Erase: for a range of n > 10 samples writes (n div 4) - 1 words of 0x7F
// from `start`, leaving the last 4 to 7 samples; nothing for n <= 10.
void erase_samples(uint32_t start, uint32_t end);
