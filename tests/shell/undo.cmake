# Undo and redo: every kind of change through the command table on the
# headless machine, and the real editor run headless.
add_executable(undo_command_tests
  ${CMAKE_CURRENT_LIST_DIR}/undo_command_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/undo_editor_tests.cpp)
target_link_libraries(undo_command_tests PRIVATE zirpen_shell zirpen_headless_testing
  GTest::gtest_main)
zirpen_runs_editor(undo_command_tests)
zirpen_gtest(undo_command_tests DISCOVERY_TIMEOUT 60)
