// The Sound Blaster DSP driver: finding the card, the speaker switch and the
// single-sample direct output and input, all by programmed I/O.
#pragma once

#include <cstdint>

// Port globals. Before the card is found each holds its offset from the base;
// after a successful probe and SB_add_base() each holds base + offset.
extern uint32_t SB_Port;             // base found by the probe (0x210..0x260)
extern uint32_t SB_RESET_Port;       // 0x06: DSP reset, written 1 then 0
extern uint32_t SB_READ_DATA_Port;   // 0x0A: the byte the DSP has for us
extern uint32_t SB_WRITE_COMM_Port;  // 0x0C: command/data; read: bit 7 set = busy
extern uint32_t SB_DATA_AVAI_Port;   // 0x0E: read status, bit 7 set = byte waiting
extern uint32_t SB_MIX_REG_Port;     // 0x04: mixer register index
extern uint32_t SB_MIX_DATA_Port;    // 0x05: mixer register data

// A device code of the input or output (INsound, OUTsound) that names a
// Sound Blaster (2) or a Sound Blaster Pro (3).
inline constexpr bool is_blaster(int8_t device) { return device == 2 || device == 3; }

// Tries the bases 0x210, 0x220 .. 0x260 in this order: reset pulse, then up to
// 15000 reads of the read-data port for the answer 0xAA. Returns 1 with
// SB_Port, SB_RESET_Port and SB_READ_DATA_Port set to the base that answered,
// or 0 (SB_Port is then 0x270). Expects the reset and read-data globals to
// hold their offsets.
uint32_t SB_reset();

// Puts the six port globals back to their offsets (before a new probe).
void SB_set_offsets();
// Completes the port set after a successful probe: adds SB_Port to the mixer
// index and data, the write-command and the read-status ports.
void SB_add_base();
// 1 while the last probe succeeded: mixer access reaches the card only then.
bool SB_found();

// Speaker output on (nonzero) or off.
void SB_speaker(uint8_t on);
// The program's speaker switch: reaches the card only when a Sound Blaster is
// the input or output device.
void speaker(uint8_t on);

// One DSP write: waits for the write status to clear bit 7, then writes.
void SB_write(uint8_t value);
// Waits until the read status shows a waiting byte, then reads it.
uint8_t SB_read_data();
// Direct output of one sample (command 0x10, then the sample), and direct
// input of one sample (command 0x20, then the byte the DSP offers).
void SB_out(uint8_t sample);
uint8_t SB_in();

// Start state for tests: offsets in every port global, SB_Port 0, no card found.
void reset_sound_blaster();
