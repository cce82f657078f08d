// Start-up and shut-down of SDL, the clock, the cursor and the message box.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "host/host.h"
#include "host/sdl/sdl_host.h"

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
    sdlShutdownMusic();
    sdlCloseJoystick();
    sdlShutdownWindow();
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

void hostMessageBox(const char* text, const char* caption)
{
    std::string utf8Text = hostTextToUtf8(text);
    std::string utf8Caption = hostTextToUtf8(caption);
    // Kept above our full-screen window when there is one.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, utf8Caption.c_str(), utf8Text.c_str(),
                                 gSdlWindow.window) != 0)
        std::fprintf(stderr, "%s: %s\n", utf8Caption.c_str(), utf8Text.c_str());
}
