// The editor's shared sample state: the edit and clipboard buffers, the
// selection, the zoom history, the stored selections and the sample rate.
// Plain globals that every command reads and many change; reset_buffers()
// puts them back to their start values so tests can begin from a known state.
#pragma once

#include <cstdint>

inline constexpr int kZoomLevels = 51;
inline constexpr int kAussSlots = 12;
inline constexpr uint32_t defPlaySpeed = 12000;

extern uint8_t* VOCp;        // edit buffer, VOClength bytes
extern uint32_t VOClength;   // capacity in samples
extern uint32_t VOClast;     // length of the recording

extern uint8_t* BUFp;        // clipboard, BUFlength bytes
extern uint32_t BUFlength;   // capacity
extern uint32_t BUFletzte;   // number of valid samples

extern uint32_t Auss0;       // selection start
extern uint32_t Auss1;       // selection end (exclusive)
extern uint32_t Zoom[2][kZoomLevels];  // [0] window starts, [1] window ends per level
extern uint8_t ZoomNr;       // current zoom level 0..50
extern uint32_t Auss[kAussSlots][2];   // stored selections (start, end)
extern uint32_t PlaySpeed;   // samples per second

// Start values of the selection state, in start-up order: every slot (0, 10),
// zoom level 0 showing (0, VOClength), selection (10, 100).
void init_selection_state();

// Allocates both buffers once (clipboard first). Returns false when either
// allocation fails; nothing is allocated then.
bool allocate_buffers(uint32_t edit_size, uint32_t clip_size);

// Frees the buffers and returns every value to its start value (for tests).
void reset_buffers();

// Start or end (which != 0) offset of the range named by a selector:
// 1 selection, 2 whole recording, 3/4 shown window, anything else the
// selector number itself.
uint32_t range(uint8_t selector, uint8_t which);
