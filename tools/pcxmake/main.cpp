// pcxmake: draws a named picture recipe and writes it as a picture file.
#include "tools/pcxmake/demo_recipe.h"
#include "tools/pcxmake/pcx_tool.h"

int main(int argc, char** argv) { return pcx_tool_main(argc, argv, {demo_recipe()}); }
