# Tests of playback, recording and the oscilloscope: the routines and the
# commands on an emulated PC in the test process.
add_executable(sound_transfer_tests
  ${CMAKE_CURRENT_LIST_DIR}/transfer_routine_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/transfer_timing_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sweep_trace_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/playback_control_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recording_control_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oscilloscope_tests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/converter_port_zero_tests.cpp)
target_link_libraries(sound_transfer_tests PRIVATE zirpen_sound_transfer zirpen_files_core
  zirpen_headless_testing GTest::gtest_main)
zirpen_gtest(sound_transfer_tests)

# The same through the real editor, headless, driven by keys and the mouse.
add_executable(sound_editor_transfer_tests ${CMAKE_CURRENT_LIST_DIR}/editor_transfer_tests.cpp)
target_link_libraries(sound_editor_transfer_tests PRIVATE zirpen_headless_testing
  GTest::gtest_main)
zirpen_runs_editor(sound_editor_transfer_tests)
zirpen_gtest(sound_editor_transfer_tests)

# Sound in and out of the editor through files (libsndfile writes the input
# and reads the output).
add_executable(sound_editor_audio_tests ${CMAKE_CURRENT_LIST_DIR}/editor_audio_tests.cpp)
target_link_libraries(sound_editor_audio_tests PRIVATE zirpen_headless_testing PkgConfig::SNDFILE
  GTest::gtest_main)
zirpen_runs_editor(sound_editor_audio_tests)
zirpen_gtest(sound_editor_audio_tests)

# A repeated playback that plays nothing keeps machine time ahead of the
# processor time it takes (the child's processor time is measured).
add_executable(sound_playback_machine_time_tests
  ${CMAKE_CURRENT_LIST_DIR}/playback_machine_time_tests.cpp)
target_link_libraries(sound_playback_machine_time_tests PRIVATE zirpen_headless_testing
  GTest::gtest_main)
zirpen_runs_editor(sound_playback_machine_time_tests)
zirpen_gtest(sound_playback_machine_time_tests)
