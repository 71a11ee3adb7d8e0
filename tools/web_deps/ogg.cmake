# libogg: the Ogg container, for Vorbis, Opus and Ogg FLAC.
web_deps_source(OGG libogg)
add_library(ogg STATIC ${OGG}/src/bitwise.c ${OGG}/src/framing.c)
target_include_directories(ogg PRIVATE ${OGG}/include ${CONFIG}/ogg)
target_compile_options(ogg PRIVATE -O3 -DNDEBUG)

install(TARGETS ogg ARCHIVE DESTINATION lib)
web_deps_headers(ogg ${OGG}/include/ogg/ogg.h ${OGG}/include/ogg/os_types.h
  ${CONFIG}/ogg/ogg/config_types.h)
web_deps_pc(ogg "the Ogg container" ${OGG_VERSION} -logg)
