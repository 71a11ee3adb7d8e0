// Without a sound server SDL falls back to the ALSA library, which on a
// machine without a sound card prints its own complaints on standard error
// (five lines or so) before SDL gives up; the editor then says so in its one
// line ("sdl: sound is off: ..."). The library's error handler is set to one
// that says nothing. SDL loads the library at run time, so it is reached the
// same way here: no link to it, and nothing happens where it is missing.
#pragma once

namespace host::sdl {

// Before SDL's audio starts.
void silence_alsa_messages();

}  // namespace host::sdl
