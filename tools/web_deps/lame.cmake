# libmp3lame: the MP3 encoder libsndfile writes MP3 files with, without its
# decoder (libmpg123 reads them) and without the frame analyzer's hooks.
web_deps_source(LAME lame)
set(lame_sources VbrTag bitstream encoder fft gain_analysis id3tag lame newmdct presets psymodel
  quantize quantize_pvt reservoir set_get tables takehiro util vbrquantize version mpglib_interface)
list(TRANSFORM lame_sources PREPEND ${LAME}/libmp3lame/)
list(TRANSFORM lame_sources APPEND .c)
add_library(mp3lame STATIC ${lame_sources})
target_include_directories(mp3lame PRIVATE ${LAME}/include ${CONFIG}/lame ${LAME}/libmp3lame)
target_compile_definitions(mp3lame PRIVATE HAVE_CONFIG_H)
target_compile_options(mp3lame PRIVATE -O2)

install(TARGETS mp3lame ARCHIVE DESTINATION lib)
web_deps_headers(lame ${LAME}/include/lame.h)
