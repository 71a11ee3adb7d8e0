#include "shell/change_recording.h"

#include <algorithm>

#include "screen/status_line.h"
#include "shell/undo_commands.h"
#include "store/buffers.h"
#include "store/undo_history.h"

namespace {

// The entries as they were bound before the wrapping.
CommandTable inner;

// A stretch [start, end) of the edit buffer that a command may write. It may
// be larger than what the command really writes: the history keeps only
// what differs afterwards.
struct Stretch {
  uint32_t start;
  uint32_t end;
};

uint32_t inside_buffer(uint64_t offset) {
  return offset > VOClength ? VOClength : static_cast<uint32_t>(offset);
}

// The in-place effects write [start, end); the reversal also exchanges the
// sample at `end`.
Stretch in_place(uint32_t start, uint32_t end) { return {start, inside_buffer(uint64_t{end} + 1)}; }

// Echo, robot voice and reverb write start + D + 1 .. end + D with a 16-bit
// delay D, which the prompts decide only while the command runs.
constexpr uint64_t kLongestDelay = 0xFFFF;
Stretch delayed(uint32_t start, uint32_t end) {
  return {start, inside_buffer(uint64_t{end} + kLongestDelay + 1)};
}

// Commands that move what lies behind their range (cut, insert, slow-down),
// or write from an offset up to where the data ends (loading), may write up
// to the end of the buffer.
Stretch to_buffer_end(uint32_t start) { return {start, VOClength}; }

// Mix and replace write the clipboard's fill from the selection start.
Stretch over_clipboard() { return {Auss0, inside_buffer(uint64_t{Auss0} + BUFletzte)}; }

// The speed-up moves the rest of the recording down by q = n / 10 and blanks
// the q samples behind the new end; when the range reaches behind the
// recording that new end may lie before the range's start.
Stretch speed_up(uint32_t start, uint32_t end) {
  const uint32_t stop = std::min(end, VOClength);
  const uint32_t q = stop > start ? (stop - start) / 10 : 0;
  const uint32_t new_last = VOClast - std::min(q, VOClast);
  return {std::min(start, new_last), VOClength};
}

// Runs a command between the two halves of the history's bookkeeping; a
// change too large for the budget is reported once its redraw is done.
template <typename Run>
void recorded(Stretch s, Run run) {
  begin_change(s.start, s.end);
  run();
  if (end_change() == ChangeOutcome::kTooLarge) show_status(kTooLargeText, 12);
}

void cut(uint8_t button) {
  // Only button 2 removes the selection; every other value only copies.
  if (button != 2) {
    inner.Ausschneiden(button);
    return;
  }
  recorded(to_buffer_end(Auss0), [=] { inner.Ausschneiden(button); });
}

void insert_or_mix(uint8_t button) {
  recorded(button == 1 ? to_buffer_end(Auss0) : over_clipboard(), [=] { inner.Einsetzen(button); });
}

void replace(uint8_t button) {
  recorded(over_clipboard(), [=] { inner.Ersetzen(button); });
}

void erase(uint32_t start, uint32_t end) {
  recorded({start, inside_buffer(end)}, [=] { inner.Loeschen(start, end); });
}

void louder_quieter(uint32_t start, uint32_t end, uint8_t mode) {
  recorded(in_place(start, end), [=] { inner.AendLaut(start, end, mode); });
}
void fade_out(uint32_t start, uint32_t end, int32_t redraw) {
  recorded(in_place(start, end), [=] { inner.Ausblenden(start, end, redraw); });
}
void fade_in(uint32_t start, uint32_t end, int32_t redraw) {
  recorded(in_place(start, end), [=] { inner.Einblenden(start, end, redraw); });
}
void maximum(uint32_t start, uint32_t end) {
  recorded(in_place(start, end), [=] { inner.MaxLaut(start, end); });
}
void reverse(uint32_t start, uint32_t end, int32_t mode) {
  recorded(in_place(start, end), [=] { inner.Rueckw(start, end, mode); });
}
void sign(uint32_t start, uint32_t end) {
  recorded(in_place(start, end), [=] { inner.PC_Amiga(start, end); });
}
void highpass(uint32_t start, uint32_t end) {
  recorded(in_place(start, end), [=] { inner.Hochpass(start, end); });
}
void treble(uint32_t start, uint32_t end) {
  recorded(in_place(start, end), [=] { inner.EnhHigh(start, end); });
}
void lowpass(uint32_t start, uint32_t end) {
  recorded(in_place(start, end), [=] { inner.Tiefpass(start, end); });
}
void noise_gate(uint32_t start, uint32_t end) {
  recorded(in_place(start, end), [=] { inner.Rauschfilter(start, end); });
}

void echo(uint32_t start, uint32_t end, int32_t delay, int32_t passes) {
  recorded(delayed(start, end), [=] { inner.Echo(start, end, delay, passes); });
}
void reverb(uint32_t start, uint32_t end) {
  recorded(delayed(start, end), [=] { inner.Hall(start, end); });
}
void robot(uint32_t start, uint32_t end) {
  recorded(delayed(start, end), [=] { inner.Robotize(start, end); });
}

void slow_down(uint32_t start, uint32_t end, int32_t unused) {
  recorded(to_buffer_end(start), [=] { inner.slow(start, end, unused); });
}
void speed(uint32_t start, uint32_t end, int32_t unused) {
  recorded(speed_up(start, end), [=] { inner.fast(start, end, unused); });
}

// Loading into the recording writes from the selection start on, loading a
// new recording clears the whole buffer first.
void load(uint8_t mode) {
  recorded(to_buffer_end(mode == 1 ? Auss0 : 0), [=] { inner.Laden(mode); });
}

// The recording stores from `start` and stops at `end` or the buffer's end;
// it tests the end only after each sample, so with an end at or before the
// start it still stores the one sample at `start`.
void record(uint32_t start, uint32_t end) {
  const uint64_t stop = std::max(uint64_t{end}, uint64_t{start} + 1);
  recorded({start, inside_buffer(stop)}, [=] { inner.Digital(start, end); });
}

// Swaps one entry for its wrapper, keeping the bound command for the wrapper.
// An entry that is unbound, or already the wrapper, stays as it is.
template <typename F>
void wrap(F CommandTable::*entry, CommandTable& table, F wrapper) {
  if (!(table.*entry) || table.*entry == wrapper) return;
  inner.*entry = table.*entry;
  table.*entry = wrapper;
}

}  // namespace

void record_changes(CommandTable& table) {
  wrap(&CommandTable::Ausschneiden, table, &cut);
  wrap(&CommandTable::Einsetzen, table, &insert_or_mix);
  wrap(&CommandTable::Ersetzen, table, &replace);
  wrap(&CommandTable::Loeschen, table, &erase);
  wrap(&CommandTable::AendLaut, table, &louder_quieter);
  wrap(&CommandTable::Ausblenden, table, &fade_out);
  wrap(&CommandTable::Einblenden, table, &fade_in);
  wrap(&CommandTable::MaxLaut, table, &maximum);
  wrap(&CommandTable::Rueckw, table, &reverse);
  wrap(&CommandTable::PC_Amiga, table, &sign);
  wrap(&CommandTable::Hochpass, table, &highpass);
  wrap(&CommandTable::EnhHigh, table, &treble);
  wrap(&CommandTable::Tiefpass, table, &lowpass);
  wrap(&CommandTable::Rauschfilter, table, &noise_gate);
  wrap(&CommandTable::Echo, table, &echo);
  wrap(&CommandTable::Hall, table, &reverb);
  wrap(&CommandTable::Robotize, table, &robot);
  wrap(&CommandTable::slow, table, &slow_down);
  wrap(&CommandTable::fast, table, &speed);
  wrap(&CommandTable::Laden, table, &load);
  wrap(&CommandTable::Digital, table, &record);
}
