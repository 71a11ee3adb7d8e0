// What a transfer shares with the rest of the editor: the distance of the
// second trace, the Scroll Lock marks taken during playback, the two BIOS
// keyboard flags that reach into a running transfer, and the buffers a
// transfer may touch. reset_transfer_state() restores the start values.
#pragma once

#include <cstdint>

#include "machine/pc.h"

// Distance in samples from the played sample to the one the second trace
// shows (Stereo 1). Nothing changes it.
extern int32_t StereoAdd;

// Last Scroll Lock state seen at a sweep start of a playback (0 off, 1 on).
extern uint8_t ScrLock;

// Sample addresses in the played buffer marked by Scroll Lock during a
// playback: the start mark when it was seen switched on, the end mark when
// seen switched off. Before each playback they are reset to values that
// cannot be sample addresses.
extern uintptr_t Aussx0;
extern uintptr_t Aussx1;
inline constexpr uintptr_t kNoStartMark = 0;  // the null address
inline constexpr uintptr_t kNoEndMark = 10;

void reset_transfer_state();

// The keyboard flags: left Ctrl stops a transfer, Scroll Lock sets marks.
inline constexpr uint16_t kKeyboardFlags1 = 0x17;  // bit 4: Scroll Lock on
inline constexpr uint16_t kKeyboardFlags2 = 0x18;  // bit 0: left Ctrl held
inline constexpr uint8_t kScrollLockBit = 0x10;
inline constexpr uint8_t kLeftCtrlBit = 0x01;

inline bool left_ctrl_held() { return (pc::bios_data(kKeyboardFlags2) & kLeftCtrlBit) != 0; }

inline bool scroll_lock_on() { return (pc::bios_data(kKeyboardFlags1) & kScrollLockBit) != 0; }

// Turns the BIOS Scroll Lock state off.
inline void clear_scroll_lock() {
  pc::set_bios_data(kKeyboardFlags1,
                    static_cast<uint8_t>(pc::bios_data(kKeyboardFlags1) & ~kScrollLockBit));
}

// Where a transfer with a device goes: to the Sound Blaster's DSP (device
// codes 2 and 3), to the converter's I/O port (code 1), or nowhere (any
// other code: a device without a driver). A converter without a configured
// port is nowhere too: port 0 belongs to another device on a PC, so no byte
// is ever written to or read from it.
enum class TransferRoute : uint8_t { kNone, kCard, kConverter };
TransferRoute transfer_route(int8_t device, uint32_t converter_port);
// The route of the input (INsound, ADPort) and of the output (OUTsound, DAPort).
TransferRoute input_route();
TransferRoute output_route();

// The buffers: a transfer reads and writes only the edit buffer and the
// clipboard, and a range is cut to the buffer that holds its first sample.
// The end (one past the last byte) of the buffer whose capacity holds p, or
// nullptr when p lies in neither.
const uint8_t* buffer_end_of(const uint8_t* p);
// p lies in the edit buffer's capacity.
bool in_edit_buffer(const uint8_t* p);
