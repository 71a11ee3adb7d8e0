# The key and mouse maps (testable on their own through the command table),
# start-up and the event loop. The editor executable is put together with
# its host in host/.
add_library(zirpen_maps
  ${CMAKE_CURRENT_LIST_DIR}/key_map.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mouse_map.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mouse_map_cells.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mouse_map_right.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/command_table.cpp)
target_include_directories(zirpen_maps PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(zirpen_maps PUBLIC zirpen_store zirpen_settings zirpen_screen_view)

add_library(zirpen_shell
  ${CMAKE_CURRENT_LIST_DIR}/bind_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/change_recording.cpp
  ${CMAKE_CURRENT_LIST_DIR}/undo_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startup.cpp)
target_link_libraries(zirpen_shell PUBLIC zirpen_maps zirpen_config zirpen_sound zirpen_sound_dialogs
  zirpen_sound_transfer
  zirpen_effects zirpen_files zirpen_screen_view zirpen_screen_primitives zirpen_machine)
