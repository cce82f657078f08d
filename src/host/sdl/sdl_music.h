// The tune through SDL2_mixer and its FluidSynth decoder.
#pragma once

// How many times SDL_mixer plays a tune set to `repeats` repeats: the first
// play and then the repeats; a negative count plays it once.
int sdlMusicLoops(int repeats);
