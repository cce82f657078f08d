// What the SDL host's files share: the window's SDL objects, its focus, and
// the clean-up that shut-down runs.
#pragma once

#include <SDL.h>

#include <string>

struct SdlWindowState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    // Our own view of input focus, kept from the focus events the game's
    // message loop sees; a new window counts as focused, as it comes up in front.
    bool focused = false;
};

extern SdlWindowState gSdlWindow;

// Shift-JIS (CP932) to UTF-8 for SDL's titles and message boxes; bytes that
// do not decode become U+FFFD.
std::string sdlDecodeCp932(const char* text);

// The window lost input focus: the keyboard lets go of every key and each
// keyboard reads as lost until acquired again.
void sdlKeyboardFocusLost();

// A key went down: the next keyboard read shows it down even when it was
// let go again within the same frame, so a quick tap is never lost.
void sdlKeyPressed(SDL_Scancode scancode);

// Shut-down helpers: back to a host that has never started.
void sdlShutdownWindow();
void sdlCloseJoystick();
void sdlShutdownMusic();
