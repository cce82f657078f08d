// The wait between frames keeps the event that ended it for the next peek.
#pragma once

#include <SDL.h>

// The next event: the one that ended the last wait, else SDL's next.
bool sdlNextEvent(SDL_Event* event);
// Shut-down: a kept event belongs to the SDL that is going away.
void sdlDropHeldEvent();
