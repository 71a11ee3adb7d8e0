# Tests of the configuration reader and the start-up checks. The start-up
# tests run Init in a child process on the headless machine.
add_executable(config_tests
  ${CMAKE_CURRENT_LIST_DIR}/config_search_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/config_values_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/config_init_run.cpp
  ${CMAKE_CURRENT_LIST_DIR}/config_init_errors_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/config_init_values_tests.cpp)
target_compile_definitions(config_tests PRIVATE
  CONFIG_FIXTURES_DIR="${CMAKE_CURRENT_LIST_DIR}/fixtures"
  CONFIG_RUN_DIR="${ZIRPEN_RUN_DIR}")
target_link_libraries(config_tests PRIVATE zirpen_config zirpen_headless_testing GTest::gtest_main)
zirpen_gtest(config_tests)
