/* libsndfile on wasm32-emscripten. sfconfig.h gives 0 to what is not
   named here. */

/* Little-endian; float to int conversion does not clip (libsndfile
   clips in C). */
#define CPU_IS_LITTLE_ENDIAN 1
#define CPU_IS_BIG_ENDIAN 0
#define WORDS_BIGENDIAN 0
#define CPU_CLIPS_POSITIVE 0
#define CPU_CLIPS_NEGATIVE 0
#define COMPILER_IS_GCC 1

/* The codecs: FLAC, Vorbis and Opus, and MPEG through mpg123 and lame. */
#define HAVE_EXTERNAL_XIPH_LIBS 1
#define HAVE_MPEG 1
#define ENABLE_EXPERIMENTAL_CODE 0

/* A POSIX system without Windows' API. */
#define OS_IS_WIN32 0
#define OS_IS_OPENBSD 0
#define USE_WINDOWS_API 0
#define WIN32_TARGET_DLL 0
#define OSX_DARWIN_VERSION 0

/* What emscripten's C library offers. */
#define HAVE_BYTESWAP_H 1
#define HAVE_DECL_S_IRGRP 1
#define HAVE_ENDIAN_H 1
#define HAVE_FSTAT64 1
#define HAVE_FSYNC 1
#define HAVE_GETTIMEOFDAY 1
#define HAVE_GMTIME
#define HAVE_GMTIME_R
#define HAVE_LOCALTIME
#define HAVE_LOCALTIME_R
#define HAVE_INTTYPES_H 1
#define HAVE_LRINT 1
#define HAVE_LRINTF 1
#define HAVE_STDBOOL_H 1
#define HAVE_STDINT_H 1
#define HAVE_SYS_TIME_H 1
#define HAVE_SYS_TYPES_H 1
#define HAVE_UNISTD_H 1
#define HAVE_SSIZE_T 1

#define SIZEOF_INT64_T 8
#define SIZEOF_LONG 4
#define SIZEOF_LONG_LONG 8
#define SIZEOF_SSIZE_T 4
#define SIZEOF_WCHAR_T 4
