// The demo picture of the pcxmake tool: a little of every primitive, used by
// the tests to check that a written picture loads back unchanged.
#pragma once

#include "tools/pcxmake/pcx_tool.h"

void draw_demo_picture();

inline PictureRecipe demo_recipe() { return {"demo", draw_demo_picture}; }
