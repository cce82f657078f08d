// The game's key codes (keys.h) from SDL scancodes, so keys go by their
// position on the keyboard whatever the layout.
#pragma once

#include <SDL.h>

#include <cstdint>

// The game's code for an SDL scancode, or -1 for a key the game has no code for.
int sdlKeyCodeForScancode(SDL_Scancode scancode);

// The game's 256-byte state from SDL's keyboard state (`count` entries by
// scancode, non-zero = down): 0x80 for every down key, 0 for the rest.
void sdlFillKeyState(const uint8_t* sdlState, int count, uint8_t state[256]);
