add_executable(shell_map_tests
  ${CMAKE_CURRENT_LIST_DIR}/key_map_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mouse_map_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qa_slider_tests.cpp)
target_link_libraries(shell_map_tests PRIVATE zirpen_maps GTest::gtest_main)
zirpen_gtest(shell_map_tests)

# Start-up, event loop and exit of the real editor, run headless.
add_executable(shell_startup_tests ${CMAKE_CURRENT_LIST_DIR}/startup_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/confirmation_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_screen_tests.cpp)
target_link_libraries(shell_startup_tests PRIVATE zirpen_headless_testing GTest::gtest_main)
zirpen_runs_editor(shell_startup_tests)
zirpen_gtest(shell_startup_tests)
