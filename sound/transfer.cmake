# Playback, recording and the oscilloscope (library zirpen_sound_transfer):
# the sample clock, the sweep trace, the device routines and the commands
# around them. They draw on the screen and redraw the waveform view, so they
# live apart from the drivers.
add_library(zirpen_sound_transfer
  ${CMAKE_CURRENT_LIST_DIR}/transfer_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/transfer_routines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/playback.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recording.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oscilloscope.cpp)
target_include_directories(zirpen_sound_transfer PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(zirpen_sound_transfer PUBLIC zirpen_sound zirpen_screen_view
  zirpen_screen_primitives zirpen_store zirpen_settings zirpen_machine)
