#include "host/sdl/alsa_quiet.h"

#include <dlfcn.h>

namespace host::sdl {
namespace {

// The shape of the library's error handler: file, line, function, error
// number, then a printf format and its arguments.
using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void say_nothing(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void silence_alsa_messages() {
  // Kept loaded for the whole run: SDL's own load of it gets this same copy,
  // handler set.
  void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!library) return;
  auto set = reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
  if (set) set(&say_nothing);
}

}  // namespace host::sdl
