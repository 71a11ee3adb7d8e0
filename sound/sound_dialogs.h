// The two sound settings dialogs, opened from the panel.
#pragma once

// The sound device dialog: chooses INsound and OUTsound while the program
// runs and probes the Sound Blaster again while one is chosen.
void SoundConfig();

// The Sound Blaster Pro input and filter dialog: the input source, the input
// filter band and the recording and playback filters in ADC and ADC1, written
// to the mixer after every choice.
void FilterMenue();
