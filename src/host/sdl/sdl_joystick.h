// Joystick 1 from the first SDL joystick: axes and buttons mapped onto the
// game's record.
#pragma once

#include <cstdint>

// SDL's axis range -32768..32767 onto 0..65535.
uint32_t sdlJoystickAxis(int value);

// Buttons 0..31 (non-zero = pressed) onto bits 0..31; buttons past 31 are dropped.
uint32_t sdlJoystickButtons(const uint8_t* pressed, int count);
