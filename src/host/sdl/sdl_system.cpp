// Start-up and shut-down of SDL, the clock and the cursor.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "host/host.h"
#include "host/sdl/sdl_host.h"
#include "host/sdl/sdl_wait.h"

namespace {

bool gStarted = false;

// Video kept up from a shut-down to the message box that may follow it.
// Quitting video closes the display connection, and a bare X server left
// without clients resets itself and refuses new connections meanwhile (for
// long on a busy machine): a box that connected anew would often not open.
bool gVideoKept = false;
bool gReleaseAtExit = false;  // whether the process's end releases it

}  // namespace

bool sdlHostStarted()
{
    return gStarted;
}

bool sdlTakeKeptVideo()
{
    bool kept = gVideoKept;
    gVideoKept = false;
    return kept;
}

void sdlReleaseKeptVideo()
{
    if (sdlTakeKeptVideo()) SDL_Quit();
}

bool hostStartup()
{
    if (gStarted) return true;
    // A new start opens the display afresh, as the environment now says.
    sdlReleaseKeptVideo();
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
    // Nothing the game's window left waiting may reach a box or a new start
    // (a last Enter would close the box unread).
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    gStarted = false;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        SDL_Quit();
        return;
    }
    // Everything but video goes now; video goes with the box, the next
    // start-up or the process.
    SDL_QuitSubSystem(SDL_WasInit(SDL_INIT_EVERYTHING) & ~Uint32(SDL_INIT_VIDEO | SDL_INIT_EVENTS));
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    if (!gReleaseAtExit) gReleaseAtExit = std::atexit(sdlReleaseKeptVideo) == 0;
    gVideoKept = true;
}

uint32_t hostClock()
{
    return SDL_GetTicks();
}

void hostShowCursor(bool show)
{
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}
