// Pieces of headless scripts for the editor's screen (mouse clicks and drags)
// and reading back the text grids a `text` step saves.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace editor_test {

// A left click at (x, y): press and release, each followed by a wait.
inline std::string click(int x, int y) {
  const std::string at = std::to_string(x) + " " + std::to_string(y);
  return "mouse " + at + " 1\nwait 20\nmouse " + at + " 0\nwait 20\n";
}

// A drag in the waveform (row 100) from column x1 to x2 with a button
// (1 left, 2 right), released at x2.
inline std::string drag(int x1, int x2, int button = 1) {
  const std::string b = std::to_string(button);
  return "mouse " + std::to_string(x1) + " 100 " + b + "\nwait 20\nmouse " + std::to_string(x2) +
         " 100 " + b + "\nwait 20\nmouse " + std::to_string(x2) + " 100 0\nwait 20\n";
}

// A panel row from column 61 on, without blanks ("Herz:    22050" -> "Herz:22050").
inline std::string panel(const std::vector<std::string>& lines, int row) {
  if (lines.size() <= static_cast<size_t>(row) || lines[row].size() <= 61) return "";
  std::string s;
  for (char c : lines[row].substr(61))
    if (c != ' ') s += c;
  return s;
}

// Text row of a saved text grid from a column on, trailing blanks dropped.
inline std::string text_at(const std::vector<std::string>& lines, size_t row, size_t column = 61) {
  if (row >= lines.size() || lines[row].size() <= column) return "";
  std::string s = lines[row].substr(column);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace editor_test
