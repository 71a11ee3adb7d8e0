// The sweep trace drawn during a transfer and by the oscilloscope: one sample
// per column, the column counter running across the sweep's columns and
// starting again at the first, so each column is redrawn once per sweep.
// The dot a column showed in the previous sweep is erased (drawn in colour 0)
// before the new one is drawn; each dot is one pixel written inside the
// fast-drawing bracket (set/reset takes the colour, the bit mask the pixel).
#pragma once

#include <cstddef>
#include <cstdint>

#include "screen/draw.h"
#include "screen/waveform_mask.h"

// The column counter reaches this value when a sweep is complete.
inline constexpr uint16_t kSweepEndColumn = 639;
// Entries of a column memory: one per screen column.
inline constexpr size_t kSweepColumns = 640;
inline constexpr uint8_t kSilence = 127;

// Trace colours: first and second trace of playback, recording, oscilloscope.
inline constexpr uint8_t kPlayColour = Cha1color >> 8;    // 15
inline constexpr uint8_t kSecondColour = Cha2color >> 8;  // 14
inline constexpr uint8_t kRecordColour = 12;
inline constexpr uint8_t kOsziColour = 11;

// Trace geometries. kFirstColumn .. 638 are the columns of one sweep; row()
// gives the dot row of the first trace for sample s, second_row() that of
// the second trace (playback with Stereo 1 only).

// Across the waveform area: 638 samples a sweep, rows 0..255; the second
// trace lies 240 rows lower (rows from 480 on are off the visible screen).
struct BigTrace {
  static constexpr bool kDraws = true;
  static constexpr uint16_t kFirstColumn = 1;
  static uint16_t row(uint8_t s, bool /*two_traces*/) { return s; }
  static uint16_t second_row(uint8_t s) { return static_cast<uint16_t>(240 + s); }
};

// In the small window of the right-hand area: 159 samples a sweep; with two
// traces both are drawn at a quarter height, one above the other.
struct SmallTrace {
  static constexpr bool kDraws = true;
  static constexpr uint16_t kFirstColumn = 480;
  static uint16_t row(uint8_t s, bool two_traces) {
    return static_cast<uint16_t>(two_traces ? 260 + s / 4 : 260 + s / 2);
  }
  static uint16_t second_row(uint8_t s) { return static_cast<uint16_t>(330 + s / 4); }
};

// No dots; the sweep still paces the stop key and the marks. Playback
// without trace sweeps columns 1..638, recording without trace 480..638.
template <uint16_t FirstColumn>
struct NoTrace {
  static constexpr bool kDraws = false;
  static constexpr uint16_t kFirstColumn = FirstColumn;
  static uint16_t row(uint8_t, bool) { return 0; }
  static uint16_t second_row(uint8_t) { return 0; }
};
using PlayNoTrace = NoTrace<1>;
using RecordNoTrace = NoTrace<480>;

// The fast-drawing bracket: opened by plotting the bottom-right pixel in
// colour 15 (which leaves write mode 0 and set/reset on all planes), closed
// by plotting it in colour 0 (which restores the write state). The callers
// set the map mask back to all four planes after closing it.
inline void open_trace_bracket() { draw0(639, 479, 15); }
inline void close_trace_bracket() { draw(639, 479, 0); }

// The dots of one trace (and, in playback with Stereo 1, of the second).
// `shown` holds, per column, the sample whose dot the column shows; its
// dots are erased before new ones are drawn. Before the first sweep the
// callers have cleared the trace area, so whatever `shown` holds at first is
// erased on pixels that are already colour 0, and no sample before the
// range is ever read for it.
template <class Geometry>
class SweepTrace {
 public:
  SweepTrace(uint8_t colour, uint8_t* shown) : colour_(colour), shown_(shown) {}

  // Playback with two traces: the second shows the sample StereoAdd places
  // ahead of the played one, read only below `readable_end`; beyond it (past
  // the buffer's capacity) the second trace shows silence.
  void show_second_trace(const uint8_t* readable_end, int32_t ahead) {
    two_traces_ = true;
    readable_end_ = readable_end;
    ahead_ = ahead;
    for (uint8_t& s : shown_second_) s = kSilence;
  }

  void erase(uint16_t column) {
    if constexpr (Geometry::kDraws) draw1(column, Geometry::row(shown_[column], two_traces_), 0);
  }

  void draw(uint16_t column, uint8_t s) {
    if constexpr (Geometry::kDraws) {
      draw1(column, Geometry::row(s, two_traces_), colour_);
      shown_[column] = s;
    }
  }

  // The played sample's dot, then the second trace's old dot erased and its
  // new one drawn.
  void draw_played(uint16_t column, const uint8_t* p) {
    draw(column, *p);
    if constexpr (Geometry::kDraws) {
      if (two_traces_) {
        draw1(column, Geometry::second_row(shown_second_[column]), 0);
        const uint8_t s = ahead_ >= 0 && readable_end_ - p > ahead_ ? p[ahead_] : kSilence;
        draw1(column, Geometry::second_row(s), kSecondColour);
        shown_second_[column] = s;
      }
    }
  }

 private:
  uint8_t colour_;
  uint8_t* shown_;
  bool two_traces_ = false;
  const uint8_t* readable_end_ = nullptr;
  int32_t ahead_ = 0;
  uint8_t shown_second_[kSweepColumns] = {};
};
