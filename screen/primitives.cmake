# Screen primitives, text cells, picture files and the mouse layer.
add_library(zirpen_screen_primitives
  ${CMAKE_CURRENT_LIST_DIR}/video.cpp
  ${CMAKE_CURRENT_LIST_DIR}/draw_pixels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/draw_boxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clear_areas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mouse.cpp)
target_include_directories(zirpen_screen_primitives PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(zirpen_screen_primitives PUBLIC zirpen_machine)
