# libopus: the Opus codec, floating-point, without intrinsics or run-time
# CPU detection. The source lists come from the .mk files the package's own
# build reads.
web_deps_source(OPUS opus)

# opus_sources(VAR FILE NAME): the files listed under NAME in FILE.mk.
function(opus_sources var file name)
  file(READ ${OPUS}/${file}.mk text)
  string(REGEX MATCH "${name} =[^\n]*\n([^\n]+\n)*" block "${text}")
  string(REGEX MATCHALL "[A-Za-z0-9_/]+\\.c" files "${block}")
  list(TRANSFORM files PREPEND ${OPUS}/)
  set(${var} ${${var}} ${files} PARENT_SCOPE)
endfunction()
set(opus_files "")
opus_sources(opus_files celt_sources CELT_SOURCES)
opus_sources(opus_files silk_sources SILK_SOURCES)
opus_sources(opus_files silk_sources SILK_SOURCES_FLOAT)
opus_sources(opus_files opus_sources OPUS_SOURCES)
opus_sources(opus_files opus_sources OPUS_SOURCES_FLOAT)

add_library(opus STATIC ${opus_files})
target_include_directories(opus PRIVATE ${OPUS}/include ${CONFIG}/opus ${OPUS}/celt ${OPUS}/silk ${OPUS}/silk/float)
target_compile_definitions(opus PRIVATE HAVE_CONFIG_H PACKAGE_VERSION="${OPUS_VERSION}")
target_compile_options(opus PRIVATE -O2 -fvisibility=hidden -D_FORTIFY_SOURCE=2)

install(TARGETS opus ARCHIVE DESTINATION lib)
set(opus_headers opus opus_defines opus_multistream opus_projection opus_types)
list(TRANSFORM opus_headers PREPEND ${OPUS}/include/)
list(TRANSFORM opus_headers APPEND .h)
web_deps_headers(opus ${opus_headers})
web_deps_pc(opus "the Opus codec" ${OPUS_VERSION} -lopus "" -lm /opus)
