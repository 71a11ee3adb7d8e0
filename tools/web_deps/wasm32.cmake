# The compiler for the browser's libraries: Debian's clang 14 for
# wasm32-emscripten, called directly with the flags emcc itself passes it
# when it compiles (`emcc --cflags`: target, sysroot, emscripten's macros).
# A compile through emcc gives the same object file but starts a Python
# process first (0.17 s against 0.03 s for a small file); nothing here links,
# so emcc's linking never comes into it. Static libraries are archived with
# the llvm-ar emcc's emar runs.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_AR llvm-ar-14 CACHE FILEPATH "archiver")
set(CMAKE_RANLIB llvm-ranlib-14 CACHE FILEPATH "archive indexer")
# The compiler checks CMake makes build a static library, never a program.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

if(NOT DEFINED WEB_DEPS_EMCC_CFLAGS)
  execute_process(COMMAND emcc --cflags OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "emcc --cflags failed")
  endif()
  set(WEB_DEPS_EMCC_CFLAGS "${flags}" CACHE INTERNAL "the flags emcc passes to clang")
endif()
# Every object shares the module's memory with the program's worker.
set(CMAKE_C_FLAGS_INIT "${WEB_DEPS_EMCC_CFLAGS} -pthread")
