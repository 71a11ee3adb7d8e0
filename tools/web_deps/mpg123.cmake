# libmpg123: the MPEG audio decoder, with its generic floating-point
# synthesis (no assembly), as libsndfile reads MP3 files through it. Only
# the library: none of the player, its output modules or libsyn123.
web_deps_source(MPG123 mpg123)
set(mpg123_sources parse frame format dct64 id3 optimize readers tabinit libmpg123 index
  layer1 layer2 layer3 equalizer synth_8bit synth synth_s32 synth_real lfs_alias icy icy2utf8
  feature ntom stringbuf)
list(TRANSFORM mpg123_sources PREPEND ${MPG123}/src/libmpg123/)
list(TRANSFORM mpg123_sources APPEND .c)
add_library(mpg123 STATIC ${mpg123_sources}
  ${MPG123}/src/compat/compat.c ${MPG123}/src/compat/compat_str.c)

# The public header, written from its template with this build's answers:
# the API version its configure script carries, and the plain function
# names (the build has one off_t of 64 bits, so no _64 suffixes).
file(STRINGS ${MPG123}/configure.ac api_line REGEX "^API_VERSION=[0-9]+$")
string(REGEX REPLACE "^API_VERSION=" "" API_VERSION "${api_line}")
set(PACKAGE_VERSION ${MPG123_VERSION})
set(INCLUDE_STDLIB_H "#include <stdlib.h>")
set(INCLUDE_SYS_TYPE_H "#include <sys/types.h>")
set(BUILD_NO_LARGENAME 1)
configure_file(${MPG123}/src/libmpg123/mpg123.h.in ${HEADERS}/mpg123.h @ONLY)
web_deps_headers(. ${MPG123}/src/libmpg123/fmt123.h)

target_include_directories(mpg123 PRIVATE ${CONFIG}/mpg123 ${MPG123}/src ${MPG123}/src/compat
  ${MPG123}/src/libmpg123 ${HEADERS})
target_compile_definitions(mpg123 PRIVATE HAVE_CONFIG_H OPT_GENERIC REAL_IS_FLOAT NEWOLD_WRITE_SAMPLE
  PACKAGE_VERSION="${MPG123_VERSION}")
# The options its configure script picks (and -funroll-all-loops, which
# clang ignores).
target_compile_options(mpg123 PRIVATE
  -O2 -fomit-frame-pointer -finline-functions -ffast-math)

install(TARGETS mpg123 ARCHIVE DESTINATION lib)
web_deps_pc(libmpg123 "the MPEG audio decoder" ${MPG123_VERSION} -lmpg123 "" -lm)
