// Names the user gave relative to the folder the editor was started in: the
// sound file on the command line and the files named by environment
// variables (the headless script, the sound files of the headless host, the
// port log). When the program moves to its working folder, these are made
// absolute first, so they still mean what the user meant.
#pragma once

#include <filesystem>
#include <string>

namespace launch {

// The variables whose values name files.
inline constexpr const char* kFileVariables[] = {"ZIRPEN_SCRIPT", "ZIRPEN_AUDIO_OUT",
                                                 "ZIRPEN_AUDIO_IN", "ZIRPEN_PORT_LOG"};

// path as seen from start: unchanged when empty or already absolute.
std::string anchored(const std::filesystem::path& start, const std::string& path);

// Rewrites each of kFileVariables that holds a relative path.
void anchor_file_variables(const std::filesystem::path& start);

}  // namespace launch
