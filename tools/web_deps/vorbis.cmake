# libvorbis, libvorbisenc and libvorbisfile: the Vorbis codec (libsndfile
# uses the first two).
web_deps_source(VORBIS libvorbis)
set(vorbis_sources mdct smallft block envelope window lsp lpc analysis synthesis psy info
  floor1 floor0 res0 mapping0 registry codebook sharedbook lookup bitrate)
list(TRANSFORM vorbis_sources PREPEND ${VORBIS}/lib/)
list(TRANSFORM vorbis_sources APPEND .c)
add_library(vorbis STATIC ${vorbis_sources})
add_library(vorbisenc STATIC ${VORBIS}/lib/vorbisenc.c)
add_library(vorbisfile STATIC ${VORBIS}/lib/vorbisfile.c)
foreach(lib vorbis vorbisenc vorbisfile)
  target_include_directories(${lib} PRIVATE ${VORBIS}/include ${VORBIS}/lib ${HEADERS})
  target_compile_options(${lib} PRIVATE -O3 -DNDEBUG)
endforeach()

install(TARGETS vorbis vorbisenc vorbisfile ARCHIVE DESTINATION lib)
web_deps_headers(vorbis ${VORBIS}/include/vorbis/codec.h ${VORBIS}/include/vorbis/vorbisenc.h
  ${VORBIS}/include/vorbis/vorbisfile.h)
web_deps_pc(vorbis "the Vorbis codec" ${VORBIS_VERSION} -lvorbis ogg)
web_deps_pc(vorbisenc "the Vorbis encoder's settings" ${VORBIS_VERSION} -lvorbisenc vorbis)
web_deps_pc(vorbisfile "Vorbis files" ${VORBIS_VERSION} -lvorbisfile vorbis)
