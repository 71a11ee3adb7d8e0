# libFLAC: the FLAC codec, with Ogg FLAC, in C only, without assembly or
# intrinsics. Its floating-point options are libFLAC's own: they decide the
# encoder's predictors, and with them the bytes of a saved FLAC file.
web_deps_source(FLAC flac)
set(flac_sources bitmath bitreader bitwriter cpu crc fixed float format lpc md5 memory
  metadata_iterators metadata_object stream_decoder stream_encoder stream_encoder_framing
  window ogg_decoder_aspect ogg_encoder_aspect ogg_helper ogg_mapping)
list(TRANSFORM flac_sources PREPEND ${FLAC}/src/libFLAC/)
list(TRANSFORM flac_sources APPEND .c)
add_library(FLAC STATIC ${flac_sources})
target_include_directories(FLAC PRIVATE ${FLAC}/include ${CONFIG}/flac ${FLAC}/src/libFLAC/include
  ${HEADERS})
target_compile_definitions(FLAC PRIVATE FLAC__NO_DLL HAVE_CONFIG_H FLAC__NO_ASM
  PACKAGE_VERSION="${FLAC_VERSION}")
target_compile_options(FLAC PRIVATE -O3 -DNDEBUG
  -fassociative-math -fno-signed-zeros -fno-trapping-math -freciprocal-math)

install(TARGETS FLAC ARCHIVE DESTINATION lib)
set(flac_headers all assert callback export format metadata ordinals stream_decoder stream_encoder)
list(TRANSFORM flac_headers PREPEND ${FLAC}/include/FLAC/)
list(TRANSFORM flac_headers APPEND .h)
web_deps_headers(FLAC ${flac_headers})
web_deps_pc(flac "the FLAC codec" ${FLAC_VERSION} -lFLAC ogg -lm)
