// zirpen_pictures RECIPE OUTFILE: writes one of the editor's picture files.
#include "tools/pcxmake/pcx_tool.h"
#include "tools/pictures/recipes.h"

int main(int argc, char** argv) {
  return pcx_tool_main(
      argc, argv,
      {{"main", draw_main_screen}, {"help-keys", draw_help_keys}, {"help-mouse", draw_help_mouse}});
}
