# The two sound settings dialogs and the frame they share (library
# zirpen_sound_dialogs): they draw on the screen and redraw the waveform view
# when they close, so they live apart from the drivers.
add_library(zirpen_sound_dialogs
  ${CMAKE_CURRENT_LIST_DIR}/dialog_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_config.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filter_menu.cpp)
target_include_directories(zirpen_sound_dialogs PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(zirpen_sound_dialogs PUBLIC zirpen_sound zirpen_screen_view
  zirpen_screen_primitives zirpen_store zirpen_settings)
