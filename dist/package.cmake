# The Debian package (cpack -G DEB, make package): everything the install
# rules put under /usr, with the run-time dependencies that dpkg-shlibdeps
# finds in the executable (libc, libstdc++, SDL2, libsndfile, libpng).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zirpen)
set(CPACK_PACKAGE_VENDOR "ZIRPEN for Linux")
# ZIRPEN V1.81 in the Linux edition's version: 1.81+1.0.0.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION}+${ZIRPEN_LINUX_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen editor for 8-bit mono sound")
# One paragraph, its lines wrapped as the control file wants them.
set(CPACK_PACKAGE_DESCRIPTION [=[
ZIRPEN V1.81 holds one recording of 8-bit mono samples, shows it as a
waveform on a 640 x 480 16-colour screen and lets you select with the
mouse, zoom, keep twelve stored selections, cut, copy, insert and mix
through a clipboard, apply effects (echo, reverb, robot voice, fades,
filters, speed change) with undo, play and record, and load and save voice
files, WAV, FLAC, AIFF and raw samples. It runs on an emulated PC of its
own in an SDL2 window, or headless on a script. All texts are German.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZIRPEN_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The release of ZIRPEN_DEBIAN_VERSION (CMakeLists.txt), which the change log names.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)

include(CPack)
