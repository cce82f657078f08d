// Start-up and shut-down of SDL, the clock and the cursor.
#include <SDL.h>

#include <cstdio>

#include "host/host.h"
#include "host/sdl/sdl_host.h"
#include "host/sdl/sdl_wait.h"

namespace {

bool gStarted = false;

}  // namespace

bool hostStartup()
{
    if (gStarted) return true;
    // Events are all the host cannot do without: a machine without a display
    // fails later at the window, one without joysticks just reads none.
    if (SDL_Init(SDL_INIT_EVENTS) != 0) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
        std::fprintf(stderr, "SDL joystick: %s\n", SDL_GetError());
    gStarted = true;
    return true;
}

void hostShutdown()
{
    if (!gStarted) return;
    sdlShutdownSound();
    sdlShutdownMusic();
    sdlCloseJoystick();
    sdlShutdownWindow();
    sdlDropHeldEvent();
    SDL_Quit();
    gStarted = false;
}

uint32_t hostClock()
{
    return SDL_GetTicks();
}

void hostShowCursor(bool show)
{
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}
