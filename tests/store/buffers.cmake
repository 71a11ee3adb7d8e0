# Tests of the shared sample state: start values, allocation and range().
add_executable(buffers_tests ${CMAKE_CURRENT_LIST_DIR}/buffers_tests.cpp)
target_link_libraries(buffers_tests PRIVATE zirpen_store GTest::gtest_main)
zirpen_gtest(buffers_tests)
