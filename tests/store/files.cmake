# Tests of the sound files and the file selector.
add_executable(zirpen_files_tests
  ${CMAKE_CURRENT_LIST_DIR}/voc_save_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/voc_load_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_search_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qa_blank_name_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_file_load_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_file_save_test.cpp)
target_link_libraries(zirpen_files_tests PRIVATE zirpen_voc PkgConfig::SNDFILE GTest::gtest_main)
gtest_discover_tests(zirpen_files_tests)

# The selector and the commands, run on a scripted headless machine.
add_executable(zirpen_file_ui_tests
  ${CMAKE_CURRENT_LIST_DIR}/file_selector_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_commands_test.cpp)
target_link_libraries(zirpen_file_ui_tests PRIVATE
  zirpen_store_files zirpen_headless_testing zirpen_host_common GTest::gtest_main)
gtest_discover_tests(zirpen_file_ui_tests)

# `zirpen FILE`: the real editor, run headless with a file on its command line.
add_executable(zirpen_start_file_tests ${CMAKE_CURRENT_LIST_DIR}/start_file_test.cpp)
target_link_libraries(zirpen_start_file_tests PRIVATE
  zirpen_headless_testing PkgConfig::SNDFILE GTest::gtest_main)
zirpen_runs_editor(zirpen_start_file_tests)
gtest_discover_tests(zirpen_start_file_tests)

# Save names shortened with blanks, in the real editor run headless.
add_executable(zirpen_save_name_tests ${CMAKE_CURRENT_LIST_DIR}/save_name_test.cpp)
target_link_libraries(zirpen_save_name_tests PRIVATE zirpen_headless_testing GTest::gtest_main)
zirpen_runs_editor(zirpen_save_name_tests)
gtest_discover_tests(zirpen_save_name_tests)
