// The editor's three pictures: the main screen's background and the two
// help pages.
#pragma once

void draw_main_screen();  // zirpen.000
void draw_help_keys();    // zirpen.001
void draw_help_mouse();   // zirpen.002
