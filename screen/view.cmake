# The waveform view, the parameter panel with its sliders and switches, and
# the help screen.
add_library(zirpen_screen_view
  ${CMAKE_CURRENT_LIST_DIR}/waveform_draw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/waveform_drag.cpp
  ${CMAKE_CURRENT_LIST_DIR}/waveform_slots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/waveform_zoom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_sliders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_switches.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_units.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_value.cpp
  ${CMAKE_CURRENT_LIST_DIR}/status_line.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help.cpp)
target_include_directories(zirpen_screen_view PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(zirpen_screen_view PUBLIC zirpen_screen_primitives zirpen_store zirpen_settings)
