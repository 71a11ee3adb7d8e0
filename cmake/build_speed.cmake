# What makes a build fast without changing what it builds: the compiler cache
# and the linker (README.md, "Development", has the figures).

# ccache (tools/setup.sh installs it) answers a compilation it has seen
# before, in any build folder: a branch switched back and forth, a build
# folder removed and made again. The test programs include a precompiled
# header (tests/CMakeLists.txt), which ccache caches only with these
# sloppiness settings; the header's own inputs are still hashed.
option(ZIRPEN_CCACHE "Compile through ccache when it is installed" ON)
find_program(ZIRPEN_CCACHE_PROGRAM ccache)
if(ZIRPEN_CCACHE AND ZIRPEN_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(zirpen_launcher env
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${ZIRPEN_CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${zirpen_launcher})
  set(CMAKE_C_COMPILER_LAUNCHER ${zirpen_launcher})
endif()

# lld (tools/setup.sh installs it) links the test programs and the editor
# several times faster than the default linker, which matters most where
# every test program links the whole program with its debug information.
option(ZIRPEN_LLD "Link with lld when the compiler can use it" ON)
if(ZIRPEN_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld ZIRPEN_HAS_LLD)
  if(ZIRPEN_HAS_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
