# Tests of the screen primitives, the picture loader, the mouse layer and
# the picture writer.
add_executable(screen_primitives_tests
  ${CMAKE_CURRENT_LIST_DIR}/draw_pixels_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/draw_boxes_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clear_areas_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drawing_time_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/video_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mouse_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pcx_tests.cpp)
target_link_libraries(screen_primitives_tests PRIVATE
  zirpen_screen_primitives zirpen_pcx_demo zirpen_machine GTest::gtest_main)
target_include_directories(screen_primitives_tests PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_definitions(screen_primitives_tests PRIVATE PCXMAKE_PATH="$<TARGET_FILE:pcxmake>")
add_dependencies(screen_primitives_tests pcxmake)
zirpen_gtest(screen_primitives_tests)
