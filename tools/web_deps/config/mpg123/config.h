/* libmpg123 on wasm32-emscripten. */

/* The decoder: IEEE floats, rounding to the nearest integer sample, the
   newer Huffman tables, gapless decoding and a frame index for seeking. */
#define IEEE_FLOAT 1
#define ACCURATE_ROUNDING 1
#define USE_NEW_HUFFTABLE 1
#define GAPLESS 1
#define FRAME_INDEX 1
#define INDEX_SIZE 1000
#define ABI_ALIGN_FUN 1
#define ASMALIGN_BALIGN 1
/* Built as for the player with its network streams: the reader can time
   out (select() on the descriptor). libsndfile feeds the decoder itself and
   never sets a timeout; it stays so that the library is the one the
   player's configure script made. */
#define NETWORK 1

/* 32-bit long and size_t, a 64-bit off_t; the library's functions take
   the off_t as it is (no separate 64-bit variants). */
#define SIZEOF_INT32_T 4
#define SIZEOF_LONG 4
#define SIZEOF_SIZE_T 4
#define SIZEOF_SSIZE_T 4
#define SIZEOF_OFF_T 8
#define SIZEOF_OFF64_T 0
#define LFS_ALIAS_BITS 64
#define lfs_alias_t off_t
#define BUILD_NO_LARGENAME 1

/* What emscripten's C library offers. */
#define HAVE_ATOLL 1
#define HAVE_BYTESWAP_H 1
#define HAVE_DIRENT_H 1
#define HAVE_INTTYPES_H 1
#define HAVE_LIMITS_H 1
#define HAVE_SIGNAL_H 1
#define HAVE_STDINT_H 1
#define HAVE_STDLIB_H 1
#define HAVE_STRERROR 1
#define HAVE_STRINGS_H 1
#define HAVE_STRING_H 1
#define HAVE_SYS_SELECT_H 1
#define HAVE_SYS_SIGNAL_H 1
#define HAVE_SYS_STAT_H 1
#define HAVE_SYS_TIME_H 1
#define HAVE_SYS_TYPES_H 1
#define HAVE_UNISTD_H 1
