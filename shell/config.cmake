# The configuration reader and the start-up checks (library zirpen_config).
add_library(zirpen_config config_search.cpp config_values.cpp config_read.cpp init.cpp)
target_include_directories(zirpen_config PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(zirpen_config PUBLIC zirpen_settings zirpen_store zirpen_sound zirpen_machine
  zirpen_screen_primitives)
