// The program's hardware calls, forwarded to the installed machine. Calls
// that ask for input let the host deliver it first; port and video memory
// accesses charge their machine time and give the host its turn now and
// then (Machine::in and the rest).
#include "machine/pc.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "machine/bios_data.h"
#include "machine/console.h"
#include "machine/keyboard.h"
#include "machine/machine.h"
#include "machine/mouse_driver.h"
#include "machine/vga/vga.h"

namespace pc {

namespace {
// Not owned: install() only stores the pointer, so the machine must stay alive until it is
// replaced or detached.
machine::Machine* g_machine = nullptr;

// Display combination codes (int 10h AX=1A00h, BL).
constexpr uint8_t kDisplayVgaColour = 0x08;
constexpr uint8_t kDisplayNone = 0x00;
constexpr uint16_t kMousePositionAndButtons = 3;
}  // namespace

void install(machine::Machine* m) { g_machine = m; }

machine::Machine* installed() { return g_machine; }

// The forwarding calls get their machine here, so one made before install() or after detaching
// ends with a message instead of using a null pointer.
machine::Machine& current() {
  if (!g_machine) {
    std::fputs("pc: no machine installed\n", stderr);
    std::abort();
  }
  return *g_machine;
}

uint8_t in(uint16_t port) { return current().in(port); }

void out(uint16_t port, uint8_t value) { current().out(port, value); }

void outw(uint16_t port, uint16_t value) { current().outw(port, value); }

uint8_t vram_read(uint16_t offset) { return current().video_read(offset); }

void vram_write(uint16_t offset, uint8_t value) { current().video_write(offset, value); }

void vram_write32(uint16_t offset, uint32_t value) { current().video_write32(offset, value); }

void bios_set_mode(uint8_t mode) { current().vga().set_mode(mode); }

void bios_display_refresh(bool on) { current().vga().set_refresh(on); }

uint8_t bios_display_combination() {
  return current().config().has_vga ? kDisplayVgaColour : kDisplayNone;
}

void bios_set_cursor(uint8_t column, uint8_t row) { current().vga().set_cursor(column, row); }

void bios_teletype(uint8_t character, uint8_t colour) {
  current().vga().teletype(character, colour);
}

void bios_write_repeat(uint8_t character, uint8_t colour, uint16_t count) {
  current().vga().write_repeat(character, colour, count);
}

void console_write(std::string_view cp437) { machine::console_write(current(), cp437); }

int console_printf(const char* format, ...) {
  char small[256];
  va_list args;
  va_start(args, format);
  // vsnprintf returns the full length without the terminator, even when it had to cut the text:
  // 255 characters still fit in small, 256 take the second pass below.
  const int length = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  // A formatting error prints nothing and hands the negative value to the caller.
  if (length < 0) return length;
  if (static_cast<size_t>(length) < sizeof small) {
    console_write(std::string_view(small, static_cast<size_t>(length)));
    return length;
  }
  std::string large(static_cast<size_t>(length) + 1, '\0');
  // The first pass used up args, so the list is started afresh. The extra byte in large takes the
  // terminator and is cut off afterwards.
  va_start(args, format);
  std::vsnprintf(large.data(), large.size(), format, args);
  va_end(args);
  large.resize(static_cast<size_t>(length));
  console_write(large);
  return length;
}

MouseRegs mouse_call(MouseRegs regs) {
  machine::Machine& m = current();
  // Function 3 alone polls, and does so before the driver call, so that its result includes input
  // the host still had pending.
  if (regs.ax == kMousePositionAndButtons) m.input_poll(machine::InputPoll::kMouse);
  const machine::MouseDriver::Registers result =
      m.mouse().call({regs.ax, regs.bx, regs.cx, regs.dx});
  return MouseRegs{result.ax, result.bx, result.cx, result.dx};
}

bool key_waiting() {
  machine::Machine& m = current();
  m.input_poll(machine::InputPoll::kKeyTest);
  return !m.keyboard().empty();
}

int key_read() {
  machine::Machine& m = current();
  // One poll per read, however long the wait. The loop tests the queue again after each wait, so
  // pop() never meets an empty queue even if wait_for_key() returns without a key.
  m.input_poll(machine::InputPoll::kKeyRead);
  while (m.keyboard().empty()) m.host().wait_for_key(m);
  return m.keyboard().pop();
}

uint8_t bios_data(uint16_t offset) {
  machine::Machine& m = current();
  // Polled whatever the offset, not just for the keyboard flags.
  m.input_poll(machine::InputPoll::kKeyboardFlags);
  return m.bios_data().read(offset);
}

void set_bios_data(uint16_t offset, uint8_t value) { current().bios_data().write(offset, value); }

void exit(int code) {
  current().host().exit_process(code);
  // A host whose exit_process returns breaks its contract: end here anyway.
  std::abort();
}

}  // namespace pc
