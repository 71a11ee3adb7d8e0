// The two transfer loops every playback and recording routine is made of.
// Output/Input is the device's exchange of one sample (sample_exchange.h),
// Geometry the trace (sweep_trace.h). Per sample the loop
// waits for the sample clock, draws at most four dots and exchanges one
// byte; the stop key and the Scroll Lock marks are looked at only at the
// start of a sweep.
#pragma once

#include <cstdint>

#include "screen/draw.h"
#include "screen/waveform_mask.h"
#include "store/settings.h"
#include "sound/sample_clock.h"
#include "sound/sweep_trace.h"
#include "sound/transfer_state.h"

// A sweep start of a playback: false when the left Ctrl key is held (stop).
// Otherwise Scroll Lock found switched on since the last sweep start marks p
// as the new selection's start, found switched off marks p as its end.
inline bool playback_sweep_start(const uint8_t* p) {
  if (left_ctrl_held()) return false;
  const bool on = scroll_lock_on();
  if (on && ScrLock == 0) {
    ScrLock = 1;
    Aussx0 = reinterpret_cast<uintptr_t>(p);
  } else if (!on && ScrLock == 1) {
    ScrLock = 0;
    Aussx1 = reinterpret_cast<uintptr_t>(p);
  }
  return true;
}

// After a transfer: the map mask back to all four planes, and a sweep in
// the small window of the right-hand area (also recording without trace,
// which paces the same columns) leaves that window cleared; clearing it sets
// the map mask itself first. Called with the bracket closed (write mode 0,
// set/reset off, bit mask 0xFF), so the zero bytes clear every plane.
template <class Geometry>
void restore_after_sweep() {
  if constexpr (Geometry::kFirstColumn == SmallTrace::kFirstColumn) {
    clear_small_trace_window();
  } else {
    set_map_mask(kAllPlanes);
  }
}

// Plays first .. end - 1 at one sample per period (timer ticks). Stops at a
// sweep start when the left Ctrl key is held. The end is tested before each
// sample, which for the ranges the callers pass (more than 3 samples) is the
// same as after each; a range that is empty plays nothing.
template <class Output, class Geometry>
void play_samples(const uint8_t* first, const uint8_t* end, uint32_t period_ticks) {
  SampleClock clock(period_ticks);
  clock.start();
  if constexpr (Geometry::kDraws) open_trace_bracket();

  uint8_t shown[kSweepColumns];
  for (uint8_t& s : shown) s = kSilence;
  SweepTrace<Geometry> trace(kPlayColour, shown);
  if (Stereo == 1) {
    const uint8_t* readable_end = buffer_end_of(first);
    trace.show_second_trace(readable_end ? readable_end : end, StereoAdd);
  }

  const uint8_t* p = first;
  uint16_t column = Geometry::kFirstColumn - 1;
  if (playback_sweep_start(p)) {
    while (p < end) {
      if (++column == kSweepEndColumn) {
        column = Geometry::kFirstColumn - 1;
        if (!playback_sweep_start(p)) break;
        ++column;
      }
      clock.wait();
      trace.erase(column);
      Output::announce();
      trace.draw_played(column, p);
      Output::send(*p);
      ++p;
    }
  }

  if constexpr (Geometry::kDraws) close_trace_bracket();
  restore_after_sweep<Geometry>();
  SampleClock::stop();
}

// Records into first, first + 1, ... one sample per period and returns how
// many it stored. The end is tested after each sample, so unless the left
// Ctrl key is held at the start at least one sample is stored (at first,
// also when end is not above first). Stops at a sweep start when the left
// Ctrl key is held.
template <class Input, class Geometry>
uint32_t record_samples(uint8_t* first, const uint8_t* end, uint32_t period_ticks) {
  SampleClock clock(period_ticks);
  clock.start();
  if (Geometry::kDraws || Input::kOpensBracketWithoutTrace) open_trace_bracket();

  uint8_t shown[kSweepColumns];
  for (uint8_t& s : shown) s = kSilence;
  SweepTrace<Geometry> trace(kRecordColour, shown);

  uint8_t* p = first;
  uint16_t column = Geometry::kFirstColumn - 1;
  if (!left_ctrl_held()) {
    do {
      if (++column == kSweepEndColumn) {
        column = Geometry::kFirstColumn - 1;
        if (left_ctrl_held()) break;
        ++column;
      }
      clock.wait();
      Input::request();
      trace.erase(column);
      const uint8_t s = Input::take();
      *p = s;
      trace.draw(column, s);
    } while (++p < end);
  }

  close_trace_bracket();
  restore_after_sweep<Geometry>();
  SampleClock::stop();
  return static_cast<uint32_t>(p - first);
}
