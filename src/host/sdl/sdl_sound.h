// The sound effects through SDL2_mixer chunks.
#pragma once

#include <cstdint>

// The volumes of the left and right side (0-255) for a pan in hundredths of
// a decibel: the side away from the pan is turned down by that much.
void sdlPanVolumes(int pan, uint8_t* left, uint8_t* right);
