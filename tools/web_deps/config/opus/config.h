/* libopus on wasm32-emscripten: the floating-point codec with C99
   variable-length arrays, and the decoder's checks of its input. */
#define OPUS_BUILD
#define VAR_ARRAYS 1
#define ENABLE_HARDENING 1

#define HAVE_LRINT 1
#define HAVE_LRINTF 1
#define HAVE_STDINT_H 1
#define HAVE_INTTYPES_H 1

#define restrict __restrict
