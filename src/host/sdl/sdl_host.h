// What the SDL host's files share: the window's SDL objects, its focus, and
// the clean-up that shut-down runs.
#pragma once

#include <SDL.h>

struct HostPicture;

struct SdlWindowState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    // With SDL's software renderer the screen is scaled by our own copy into
    // `scaled`, and `texture` is of its size: SDL's software stretch rounds
    // its own way, and the window must show what the game's stretch draws.
    // Otherwise the renderer scales a 640x480 texture itself.
    bool scalesItself = false;
    HostPicture* scaled = nullptr;
    // Our own view of input focus, kept from the focus events the game's
    // message loop sees; a new window counts as focused, as it comes up in front.
    bool focused = false;
};

extern SdlWindowState gSdlWindow;

// Where the 640x480 screen stands in an output of the given size: as large
// as fits with its aspect kept, centred, black bars around it.
SDL_Rect sdlFitScreen(int outputWidth, int outputHeight);

// The window lost input focus: the keyboard lets go of every key and each
// keyboard reads as lost until acquired again.
void sdlKeyboardFocusLost();

// A key went down: the next keyboard read shows it down even when it was
// let go again within the same frame, so a quick tap is never lost.
void sdlKeyPressed(SDL_Scancode scancode);

// The mixer, shared by the tune and the sound effects: opened by its first
// user, closed when the last lets go. False when there is no audio device.
bool sdlAcquireAudio();
void sdlReleaseAudio();
bool sdlAudioOpen();

// Between hostStartup and hostShutdown.
bool sdlHostStarted();

// After a shut-down the video subsystem stays up, so the message box that
// follows opens on the display connection the game had. The box takes it
// over (true when there was one to take) and quits it when done; the next
// start-up, or the process's end, releases one that nobody took.
bool sdlTakeKeptVideo();
void sdlReleaseKeptVideo();

// Shut-down helpers: back to a host that has never started.
void sdlShutdownWindow();
void sdlCloseJoystick();
void sdlShutdownSound();  // before sdlShutdownMusic, which closes the mixer
void sdlShutdownMusic();
