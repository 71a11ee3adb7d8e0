/* libFLAC on wasm32-emscripten. */

/* Little-endian, and 32-bit words in the bit reader and writer. */
#define CPU_IS_BIG_ENDIAN 0
#define WORDS_BIGENDIAN 0
#define ENABLE_64_BIT_WORDS 0

/* Ogg FLAC through libogg; no x86 or ARM intrinsics. */
#define FLAC__HAS_OGG 1
#define FLAC__HAS_X86INTRIN 0
#define FLAC__HAS_NEONINTRIN 0
#define FLAC__HAS_A64NEONINTRIN 0

/* What the compiler and emscripten's C library offer. */
#define HAVE_BSWAP16
#define HAVE_BSWAP32
#define HAVE_BYTESWAP_H
#define HAVE_FSEEKO
#define HAVE_INTTYPES_H
#define HAVE_LROUND 1
#define HAVE_STDINT_H
#define HAVE_STRING_H
#define HAVE_SYS_PARAM_H

#define _GNU_SOURCE
#define _ALL_SOURCE
#define __EXTENSIONS__
#define _FILE_OFFSET_BITS 64
#define _LARGEFILE_SOURCE
