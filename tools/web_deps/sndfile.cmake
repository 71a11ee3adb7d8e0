# libsndfile with every codec above: FLAC, Ogg Vorbis, Ogg Opus, MP3 read
# through libmpg123 and written through libmp3lame.
web_deps_source(SNDFILE libsndfile)
set(sndfile_sources common file_io command pcm ulaw alaw float32 double64 ima_adpcm ms_adpcm
  gsm610 dwvw vox_adpcm interleave strings dither cart broadcast audio_detect ima_oki_adpcm alac
  chunk ogg chanmap id3 sndfile aiff au avr caf dwd flac g72x htk ircam macos mat4 mat5 nist paf
  pvf raw rx2 sd2 sds svx txw voc wve w64 wavlike wav xi mpc2k rf64 ogg_vorbis ogg_speex ogg_pcm
  ogg_opus ogg_vcomment nms_adpcm mpeg mpeg_decode mpeg_l3_encode
  GSM610/add GSM610/code GSM610/decode GSM610/gsm_create GSM610/gsm_decode GSM610/gsm_destroy
  GSM610/gsm_encode GSM610/gsm_option GSM610/long_term GSM610/lpc GSM610/preprocess GSM610/rpe
  GSM610/short_term GSM610/table
  G72x/g721 G72x/g723_16 G72x/g723_24 G72x/g723_40 G72x/g72x
  ALAC/ALACBitUtilities ALAC/ag_dec ALAC/ag_enc ALAC/dp_dec ALAC/dp_enc ALAC/matrix_dec
  ALAC/matrix_enc ALAC/alac_decoder ALAC/alac_encoder)
list(TRANSFORM sndfile_sources PREPEND ${SNDFILE}/src/)
list(TRANSFORM sndfile_sources APPEND .c)
add_library(sndfile STATIC ${sndfile_sources})
target_include_directories(sndfile PRIVATE ${SNDFILE}/include ${SNDFILE}/src ${CONFIG}/sndfile
  ${HEADERS})
# The version goes into sf_version_string() and into some formats' headers.
target_compile_definitions(sndfile PRIVATE PACKAGE_NAME="libsndfile" PACKAGE_VERSION="${SNDFILE_VERSION}")
target_compile_options(sndfile PRIVATE -O3 -DNDEBUG -std=gnu99)

install(TARGETS sndfile ARCHIVE DESTINATION lib)
web_deps_headers(. ${SNDFILE}/include/sndfile.h ${SNDFILE}/include/sndfile.hh)
# A static libsndfile needs its codecs on the link line: pkg-config --static
# gives them (the module links through it).
web_deps_pc(sndfile "reads and writes sound files" ${SNDFILE_VERSION} -lsndfile
  "flac ogg vorbis vorbisenc opus libmpg123" -lmp3lame)
