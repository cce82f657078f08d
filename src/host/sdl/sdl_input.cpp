// The keyboard: the game's 256-byte state read from SDL's keyboard state,
// lost with the window's focus until acquired again.
#include <SDL.h>

#include "host/host.h"
#include "host/sdl/sdl_host.h"
#include "host/sdl/sdl_keys.h"

struct HostInput {
    bool inUse;
};

struct HostKeyboard {
    bool inUse;
    bool acquired;
    unsigned focusLossesAtAcquire;  // a later focus loss makes this keyboard lost
};

namespace {

// Handles live in fixed tables, so a second release of one is harmless.
HostInput gInputs[2];
HostKeyboard gKeyboards[4];

unsigned gFocusLosses = 0;

// Keys pressed since the last read, by game code.
bool gPressedSinceRead[256];

bool keyboardIsLive(const HostKeyboard* keyboard)
{
    return keyboard != nullptr && keyboard->inUse;
}

}  // namespace

void sdlKeyPressed(SDL_Scancode scancode)
{
    int code = sdlKeyCodeForScancode(scancode);
    if (code >= 0 && code < 256) gPressedSinceRead[code] = true;
}

void sdlKeyboardFocusLost()
{
    ++gFocusLosses;
    for (bool& pressed : gPressedSinceRead) pressed = false;
    // Keys held while focus goes would never see their release.
    SDL_ResetKeyboard();
}

HostInput* hostCreateInput()
{
    if (!sdlHostStarted()) return nullptr;
    for (HostInput& input : gInputs) {
        if (!input.inUse) {
            input.inUse = true;
            return &input;
        }
    }
    return nullptr;
}

HostKeyboard* hostCreateKeyboard(HostInput* input)
{
    if (input == nullptr || !input->inUse || !sdlHostStarted()) return nullptr;
    for (HostKeyboard& keyboard : gKeyboards) {
        if (!keyboard.inUse) {
            keyboard = HostKeyboard{true, false, 0};
            return &keyboard;
        }
    }
    return nullptr;
}

bool hostSetKeyboardFormat(HostKeyboard* keyboard)
{
    return keyboardIsLive(keyboard) && sdlHostStarted();
}

bool hostSetKeyboardCooperation(HostKeyboard* keyboard)
{
    return keyboardIsLive(keyboard) && sdlHostStarted();
}

bool hostAcquireKeyboard(HostKeyboard* keyboard)
{
    if (!keyboardIsLive(keyboard)) return false;
    if (gSdlWindow.window == nullptr || !gSdlWindow.focused) return false;
    keyboard->acquired = true;
    keyboard->focusLossesAtAcquire = gFocusLosses;
    return true;
}

void hostUnacquireKeyboard(HostKeyboard* keyboard)
{
    if (keyboardIsLive(keyboard)) keyboard->acquired = false;
}

HostReadResult hostReadKeyboard(HostKeyboard* keyboard, uint8_t state[256])
{
    if (!keyboardIsLive(keyboard) || state == nullptr || !keyboard->acquired)
        return HOST_READ_FAILED;
    if (keyboard->focusLossesAtAcquire != gFocusLosses) return HOST_READ_LOST;
    int count = 0;
    const uint8_t* sdlState = SDL_GetKeyboardState(&count);
    sdlFillKeyState(sdlState, count, state);
    for (int code = 0; code < 256; ++code) {
        if (gPressedSinceRead[code]) state[code] = 0x80;
        gPressedSinceRead[code] = false;
    }
    return HOST_READ_OK;
}

void hostReleaseKeyboard(HostKeyboard* keyboard)
{
    if (keyboard != nullptr) *keyboard = HostKeyboard{false, false, 0};
}

void hostReleaseInput(HostInput* input)
{
    if (input != nullptr) input->inUse = false;
}
