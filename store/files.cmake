# Sound files. zirpen_voc: reading and writing the files (voice files, raw
# samples, and through libsndfile WAV, FLAC and the like) and the directory
# search, without the screen (also used by the fuzzer and the benchmark).
# zirpen_store_files: the file selector and the load and save commands.
add_library(zirpen_voc
  ${CMAKE_CURRENT_LIST_DIR}/voc_format.cpp
  ${CMAKE_CURRENT_LIST_DIR}/voc_load.cpp
  ${CMAKE_CURRENT_LIST_DIR}/voc_save.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_file_load.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_file_save.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_path.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_search.cpp)
target_include_directories(zirpen_voc PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(zirpen_voc PUBLIC zirpen_store PkgConfig::SNDFILE)

add_library(zirpen_store_files
  ${CMAKE_CURRENT_LIST_DIR}/file_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/start_file.cpp)
target_include_directories(zirpen_store_files PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(zirpen_store_files PUBLIC zirpen_voc zirpen_settings)
foreach(lib zirpen_screen_view zirpen_screen_primitives zirpen_machine)
  if(TARGET ${lib})
    target_link_libraries(zirpen_store_files PUBLIC ${lib})
  endif()
endforeach()
