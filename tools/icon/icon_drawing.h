// The editor's icon, drawn with the program's own primitives in the top-left
// corner of the screen: a raised frame around the waveform of three chirps
// with the middle one selected, above two panel buttons, in the colours of
// the editor's main screen.
#pragma once

// Draws the icon as size x size pixels from (0, 0); size 32 to 256.
void draw_icon(int size);
