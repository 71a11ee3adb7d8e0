/*
 * Turns a recipe name from the command line into a picture file. The recipe is looked up, drawn on
 * a temporary machine and encoded in memory, and the bytes are then stored in one go.
 */
#include "tools/pcxmake/pcx_tool.h"

#include <cstdio>
#include <exception>

#include "tools/pcxmake/pcx_encode.h"
#include "tools/pcxmake/quiet_host.h"

namespace {

int usage(const char* tool, const std::vector<PictureRecipe>& recipes) {
  std::fprintf(stderr, "usage: %s RECIPE OUTFILE\nrecipes:", tool);
  for (const auto& r : recipes) std::fprintf(stderr, " %s", r.name.c_str());
  std::fprintf(stderr, "\n");
  return 2;
}

bool write_file(const char* path, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path, "wb");
  if (f == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose comes first so that the file is closed even after a short write; its result counts
  // because buffered bytes may fail only then.
  return std::fclose(f) == 0 && written;
}

}  // namespace

std::vector<uint8_t> render_recipe(const PictureRecipe& recipe) {
  // Must exist before draw(), which is handed no machine and works on the installed one.
  DrawingMachine drawing;
  recipe.draw();
  return pcx_encode_screen(drawing.machine().vga());
}

int pcx_tool_main(int argc, char** argv, const std::vector<PictureRecipe>& recipes) {
  const char* tool = argc > 0 ? argv[0] : "pcx_tool";
  if (argc != 3) return usage(tool, recipes);
  const PictureRecipe* recipe = nullptr;
  for (const auto& r : recipes) {
    // With two recipes of the same name the later one wins.
    if (r.name == argv[1]) recipe = &r;
  }
  if (recipe == nullptr) {
    std::fprintf(stderr, "%s: unknown recipe '%s'\n", tool, argv[1]);
    return usage(tool, recipes);
  }
  try {
    // The picture is complete before the path is opened, so a recipe that throws leaves an
    // existing file as it was.
    if (!write_file(argv[2], render_recipe(*recipe))) {
      std::fprintf(stderr, "%s: cannot write %s\n", tool, argv[2]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: recipe '%s' failed: %s\n", tool, recipe->name.c_str(), e.what());
    return 1;
  }
  return 0;
}
