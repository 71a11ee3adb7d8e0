// Console output of the program (code page 437 text): in text mode it goes to
// the host's standard output as UTF-8; in graphics mode it is drawn at the
// text cursor in colour 7 through the video BIOS teletype, where a line feed
// moves the cursor one row down and draws nothing.
#pragma once

#include <string_view>

namespace machine {

class Machine;

inline constexpr unsigned char kConsoleColour = 7;

void console_write(Machine& m, std::string_view cp437);

}  // namespace machine
