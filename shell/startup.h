// The editor's entry: start-up, the event loop and the orderly exit.
#pragma once

// The sound file named on the command line, or nullptr: loaded as a new
// recording right after the first screen is drawn.
extern const char* StartDatei;

// Runs the editor; never returns (ends through QuitPrg or a start-up error).
[[noreturn]] void zirpen_main();

// Back to text mode, the closing line, exit code 0.
[[noreturn]] void QuitPrg();

// The event loop: polls the mouse and, while no button is held, the
// keyboard, and hands each press or key to its map. Never returns.
[[noreturn]] void event_loop();
