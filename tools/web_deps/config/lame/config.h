/* libmp3lame on wasm32-emscripten: the encoder only. */
#ifndef LAME_CONFIG_H
#define LAME_CONFIG_H

#define LAME_LIBRARY_BUILD 1
#define NOANALYSIS 1
/* IEEE floats: the quantizer's float tricks and the table logarithm. */
#define TAKEHIRO_IEEE754_HACK 1
#define USE_FAST_LOG 1

#define STDC_HEADERS 1
#define HAVE_ERRNO_H 1
#define HAVE_FCNTL_H 1
#define HAVE_INTTYPES_H 1
#define HAVE_STDINT_H 1

#define SIZEOF_SHORT 2
#define SIZEOF_INT 4
#define SIZEOF_LONG 4
#define SIZEOF_LONG_LONG 8
#define SIZEOF_FLOAT 4
#define SIZEOF_DOUBLE 8

typedef float ieee754_float32_t;
typedef double ieee754_float64_t;
typedef long double ieee854_float80_t;

#endif
