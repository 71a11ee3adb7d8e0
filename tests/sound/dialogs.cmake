# The sound settings dialogs: run as functions on a scripted headless machine
# (sound_dialog_tests), and in the real editor (sound_dialog_editor_tests).
add_executable(sound_dialog_tests
  ${CMAKE_CURRENT_LIST_DIR}/dialog_frame_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_config_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filter_menu_tests.cpp)
target_link_libraries(sound_dialog_tests PRIVATE
  zirpen_sound_dialogs zirpen_headless_testing zirpen_host_common GTest::gtest_main)
zirpen_gtest(sound_dialog_tests DISCOVERY_TIMEOUT 60)

add_executable(sound_dialog_editor_tests ${CMAKE_CURRENT_LIST_DIR}/dialog_editor_tests.cpp)
target_link_libraries(sound_dialog_editor_tests PRIVATE
  zirpen_headless_testing zirpen_host_common GTest::gtest_main)
zirpen_runs_editor(sound_dialog_editor_tests)
zirpen_gtest(sound_dialog_editor_tests DISCOVERY_TIMEOUT 60)

# The play filter heard in the rendered output of the real editor.
add_executable(sound_play_filter_audio_tests ${CMAKE_CURRENT_LIST_DIR}/play_filter_audio_tests.cpp)
target_link_libraries(sound_play_filter_audio_tests PRIVATE
  zirpen_headless_testing PkgConfig::SNDFILE GTest::gtest_main)
zirpen_runs_editor(sound_play_filter_audio_tests)
zirpen_gtest(sound_play_filter_audio_tests DISCOVERY_TIMEOUT 60)
