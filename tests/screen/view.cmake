# Tests of the waveform view, the parameter panel, the help and the pictures.
add_executable(view_tests
  ${CMAKE_CURRENT_LIST_DIR}/view_panel_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_waveform_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_drag_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_slots_zoom_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_help_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_picture_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_start_screen_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_value_tests.cpp)
target_link_libraries(view_tests PRIVATE
  zirpen_screen_view zirpen_pictures_lib zirpen_headless_testing GTest::gtest_main)
zirpen_gtest(view_tests)
