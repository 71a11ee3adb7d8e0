// The program's view of the PC: the narrow set of hardware operations the
// editor uses. Each call forwards to the machine installed with pc::install();
// the program includes only this header of the machine folder.
#pragma once

#include <cstdint>
#include <string_view>

namespace machine {
class Machine;
}

namespace pc {

// The machine the program runs on; nullptr detaches it.
void install(machine::Machine* m);
machine::Machine& current();  // aborts when none is installed
machine::Machine* installed();  // nullptr when none is installed

// I/O ports.
uint8_t in(uint16_t port);
void out(uint16_t port, uint8_t value);
void outw(uint16_t port, uint16_t value);  // low byte to port, high byte to port + 1

// The VGA graphics window (segment A000h in mode 0x12), byte offsets 0 to 0xFFFF.
// A read loads the four latches; a write goes through the write mode logic.
uint8_t vram_read(uint16_t offset);
void vram_write(uint16_t offset, uint8_t value);
// A 32-bit store: four byte writes at offset .. offset + 3, low byte first.
void vram_write32(uint16_t offset, uint32_t value);

// Video BIOS (int 10h).
void bios_set_mode(uint8_t mode);              // AH=0: 0x12 graphics, 2 text
void bios_display_refresh(bool on);            // AH=12h BL=36h
uint8_t bios_display_combination();            // AX=1A00h: BL (7/8 = VGA, 0 = none)
void bios_set_cursor(uint8_t column, uint8_t row);  // AH=2, page 0
void bios_teletype(uint8_t character, uint8_t colour);  // AH=0Eh
void bios_write_repeat(uint8_t character, uint8_t colour, uint16_t count);  // AH=9

// Console output in code page 437: at the text cursor in colour 7 in graphics
// mode, to standard output as UTF-8 in text mode.
void console_write(std::string_view cp437);
// printf-style formatted console output.
int console_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Mouse driver (int 33h): function number in ax, results in the same registers.
struct MouseRegs {
  uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
};
MouseRegs mouse_call(MouseRegs regs);

// Keyboard: a non-blocking test and a blocking read that returns the
// character code (code page 437) or 0x100 + scan code for an extended key.
bool key_waiting();
int key_read();

// BIOS data area, segment 0040h (0x17 keyboard flags 1, 0x18 keyboard flags 2).
uint8_t bios_data(uint16_t offset);
void set_bios_data(uint16_t offset, uint8_t value);

// Ends the program with an exit code.
[[noreturn]] void exit(int code);

}  // namespace pc
