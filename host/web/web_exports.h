// What the page's JavaScript calls in the module (exported C functions, all
// on the page's main thread): the input for the program, the newest frame,
// and the addresses the AudioWorklet needs. Mouse buttons: left 1, right 2,
// middle 4; positions in screen pixels 0..639 x 0..479.
#pragma once

#include <cstdint>

extern "C" {

// A key went down: 1 when the program takes it (the page then keeps it from
// the browser), 0 otherwise. mods: 1 Shift, 2 Ctrl, 4 Alt (not AltGr).
int web_key_down(const char* key, const char* code, int mods);
// A key went up (only left Ctrl matters).
void web_key_up(const char* code);
void web_mouse_move(int x, int y);
void web_mouse_buttons(int mask);
// The page lost the focus: left Ctrl counts as let go.
void web_blur();

// The newest frame the loudspeaker has reached, as 640 x 480 RGBA bytes;
// null when there is none newer than the last one taken.
const uint8_t* web_take_frame();
// The frame taken last, without the mouse pointer (as the headless host's
// screenshots show the screen), as 640 x 480 RGBA bytes; the next call of
// either function overwrites it.
const uint8_t* web_shown_frame_without_pointer();

// The sound ring's header (web_audio_output.h), the word the program's
// wake-up counts in, and the rate the machine renders at.
uintptr_t web_sound_ring();
uintptr_t web_wakeup_word();
int web_sound_rate();

// The microphone (web_audio_input.h): a buffer for count mono frames to
// fill, then push them; the session's first block, at rate frames a second,
// comes next; the browser asks the user for the microphone (1) or has the
// answer (0); the session cannot have the microphone.
float* web_capture_block(int count);
void web_capture_push(int count);
void web_capture_restart(int session, int rate);
void web_capture_asking(int session, int asking);
void web_capture_failed(int session);

// Machine time and the wall time the program's thread slept so far, in
// milliseconds (web_figures.h).
double web_machine_ms();
double web_slept_ms();
}
