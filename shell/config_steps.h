// The steps of the start-up routine, in the order Init runs them, and the
// one way it stops on an error. Shared by the files of the configuration
// reader only.
#pragma once

#include <cstdint>
#include <cstdio>

// Exit codes of the start-up checks.
inline constexpr int kExitNoConfigFile = 1;
inline constexpr int kExitBadOszi = 2;  // also: Sound Blaster not found
inline constexpr int kExitNoSoundBlaster = 2;
inline constexpr int kExitEditSize = 3;    // missing or unusable
inline constexpr int kExitMissingKey = 4;  // also: bad device name or sizes
inline constexpr int kExitOutOfMemory = 5;
inline constexpr int kExitNoVga = 6;  // also: AdLib Gold named
inline constexpr int kExitAdLibGold = 6;
inline constexpr int kExitNoMouse = 7;

// The largest buffer a size key may ask for: every offset and every end
// offset of a buffer then fits a signed 32-bit number.
inline constexpr uint32_t kMaxBufferSize = 0x7FFFFFFF;

// The configuration file zirpen.ini in the current folder, open from
// open_config until close_config or an abort; read_settings and read_devices
// read it. open_config ends the program when it cannot be opened.
void open_config();
void close_config();

// Prints the message (code page 437) and a line end, closes the
// configuration file if it is open, and ends the program.
[[noreturn]] void config_abort(const char* message, int code);
// "Angabe '<key>=' in ZIRPEN.INI nicht gefunden, Programmabbruch !", then exit.
[[noreturn]] void config_missing(const char* key, int code);
// "Angabe '<key>=' in ZIRPEN.INI ungültig, Programmabbruch !", then exit.
[[noreturn]] void config_invalid(const char* key, int code);

// Keys 1 to 23: switches, sample rate, sizes, palette, mixer, file mask and
// the oscilloscope size; then the undo budget (UndoSize).
void read_settings();
// Refuses sizes and a sample rate the editor cannot work with, before any
// buffer is allocated.
void check_settings();
// Keys 24 to 27: the device names and the converter ports.
void read_devices();
// The device code a name gives: substring tests in the order converter (1),
// "SoundBlaster" (2), "SoundBlasterPro" (3), "AdLibGold" (4), "none" (0), each
// hit overriding the one before; -1 when none hits.
int8_t device_code(const char* name, const char* converter);
