// A small framework for tools that draw the editor's picture files with the
// program's own primitives and font. A tool lists its recipes and hands
// them to pcx_tool_main; see README.md.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One picture: a name to pick it on the command line and the code that
// draws it on a freshly set graphics screen (mode 0x12, default palette,
// write state as after the mode set).
struct PictureRecipe {
  std::string name;
  void (*draw)();
};

// Draws a recipe on an in-process machine with a quiet host and returns the
// picture file's bytes. Installs the machine with pc::install for the
// length of the call and detaches it afterwards.
std::vector<uint8_t> render_recipe(const PictureRecipe& recipe);

// Usage: <tool> RECIPE OUTFILE. Returns 0 when the file was written, 2 on a
// usage error or an unknown recipe (the names are listed on standard error),
// 1 when drawing or writing failed.
int pcx_tool_main(int argc, char** argv, const std::vector<PictureRecipe>& recipes);
