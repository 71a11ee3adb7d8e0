add_executable(shell_map_tests
  ${CMAKE_CURRENT_LIST_DIR}/key_map_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mouse_map_tests.cpp)
target_link_libraries(shell_map_tests PRIVATE zirpen_maps GTest::gtest_main)
gtest_discover_tests(shell_map_tests)
