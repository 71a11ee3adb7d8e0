# Tests of the sound files and the file selector.
add_executable(zirpen_files_tests
  ${CMAKE_CURRENT_LIST_DIR}/voc_save_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/voc_load_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_search_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qa_blank_name_tests.cpp)
target_link_libraries(zirpen_files_tests PRIVATE zirpen_voc GTest::gtest_main)
gtest_discover_tests(zirpen_files_tests)

# The selector and the commands, run on a scripted headless machine.
add_executable(zirpen_file_ui_tests
  ${CMAKE_CURRENT_LIST_DIR}/file_selector_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_commands_test.cpp)
target_link_libraries(zirpen_file_ui_tests PRIVATE
  zirpen_store_files zirpen_headless_testing zirpen_host_common GTest::gtest_main)
gtest_discover_tests(zirpen_file_ui_tests)
