/*
 * Lets drawing code run without a user: time moves only when the code asks for it, and waiting for
 * a key or exiting becomes an exception that unwinds through DrawingMachine and detaches the
 * machine.
 */
#include "tools/pcxmake/quiet_host.h"

#include <stdexcept>
#include <string>

#include "machine/pc.h"
#include "screen/video.h"

namespace {
// Virtual time that passes with every clock reading.
constexpr uint64_t kReadingCost_ns = 1000;

machine::MachineConfig without_sound_card() {
  machine::MachineConfig config;
  config.sb_base.reset();
  return config;
}
}  // namespace

uint64_t QuietHost::now_ns() {
  clock_ns_ += kReadingCost_ns;
  return clock_ns_;
}

void QuietHost::input_poll(machine::Machine& m, machine::InputPoll kind) {
  (void)m;
  (void)kind;
  // A loop that polls input between clock readings sees this time pass too.
  clock_ns_ += kReadingCost_ns;
}

void QuietHost::wait_for_key(machine::Machine& m) {
  (void)m;
  throw std::runtime_error("the drawing waited for a key, but no keyboard is attached");
}

// Text-mode console output has no place in a picture.
void QuietHost::console_out(std::string_view utf8) { (void)utf8; }

void QuietHost::exit_process(int code) {
  throw std::runtime_error("the drawing ended the program with exit code " + std::to_string(code));
}

DrawingMachine::Installed::Installed(machine::Machine& m) { pc::install(&m); }

// installed_ is the last member and so the first destroyed: the machine is detached while it still
// exists.
DrawingMachine::Installed::~Installed() { pc::install(nullptr); }

DrawingMachine::DrawingMachine() : machine_(host_, without_sound_card()), installed_(machine_) {
  // Runs after the members are built, because it needs the installed machine.
  GraphMode(0x12);
}
