# Tests of the undo history on its own.
add_executable(undo_history_tests ${CMAKE_CURRENT_LIST_DIR}/undo_history_tests.cpp)
target_link_libraries(undo_history_tests PRIVATE zirpen_store GTest::gtest_main)
zirpen_gtest(undo_history_tests)
