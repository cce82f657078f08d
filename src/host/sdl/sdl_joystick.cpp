// Joystick 1: the first SDL joystick, opened when a read first finds one and
// looked for again after it is unplugged.
#include "host/sdl/sdl_joystick.h"

#include <SDL.h>

#include "host/host.h"
#include "host/sdl/sdl_host.h"

namespace {

// Shared by every read; null means none is open, so the next read tries to open one.
SDL_Joystick* gJoystick = nullptr;

}  // namespace

// Clamping first keeps the sum within 0..65535: -32768 gives 0, a centred 0 gives 32768 and 32767
// gives 65535.
uint32_t sdlJoystickAxis(int value)
{
    if (value < -32768) value = -32768;
    if (value > 32767) value = 32767;
    return static_cast<uint32_t>(value + 32768);
}

// Buttons 0 and 2 pressed give binary 101, which is 5.
uint32_t sdlJoystickButtons(const uint8_t* pressed, int count)
{
    if (pressed == nullptr) return 0;
    // Shifting a 32-bit one by 32 or more places is undefined.
    if (count > 32) count = 32;
    uint32_t word = 0;
    for (int button = 0; button < count; ++button) {
        if (pressed[button] != 0) word |= 1u << button;
    }
    return word;
}

void sdlCloseJoystick()
{
    if (gJoystick != nullptr) SDL_JoystickClose(gJoystick);
    // Makes a second close do nothing.
    gJoystick = nullptr;
}

bool hostReadJoystick(HostJoystick* joystick)
{
    if (joystick == nullptr || SDL_WasInit(SDL_INIT_JOYSTICK) == 0) return false;
    // Also picks up joysticks plugged in since the last read.
    SDL_JoystickUpdate();
    // Closing a detached joystick before the open below lets this same read pick up a replacement.
    if (gJoystick != nullptr && !SDL_JoystickGetAttached(gJoystick)) sdlCloseJoystick();
    if (gJoystick == nullptr) {
        if (SDL_NumJoysticks() <= 0) return false;
        gJoystick = SDL_JoystickOpen(0);
        if (gJoystick == nullptr) return false;
    }

    uint8_t pressed[32] = {};
    int buttons = SDL_JoystickNumButtons(gJoystick);
    // Keeps the loop inside the array.
    if (buttons > 32) buttons = 32;
    for (int button = 0; button < buttons; ++button)
        pressed[button] = SDL_JoystickGetButton(gJoystick, button);
    // Written only after the last failure return, so a failed read leaves the caller's record
    // untouched.
    joystick->x = sdlJoystickAxis(SDL_JoystickGetAxis(gJoystick, 0));
    joystick->y = sdlJoystickAxis(SDL_JoystickGetAxis(gJoystick, 1));
    joystick->buttons = sdlJoystickButtons(pressed, buttons);
    return true;
}
