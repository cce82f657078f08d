// The logo splash, the title animation and the way into the main menu.
#pragma once

#include <cstdint>

#include "host/host.h"

enum TitleState : int {
    TITLE_LOGO = 0,
    TITLE_MENU = 3,  // the title animation, then the menu
};

enum LogoState : int {
    LOGO_SHOW = 0,
    LOGO_FADE = 1,
    LOGO_PAUSE = 2,
    LOGO_DONE = 3,
};

constexpr int LOGO_TIMER_START = 100;    // a state lasts this many frames plus one
constexpr uint32_t LOGO_FADE_FACTOR = 255;
constexpr int FADE_LOCK_RETRIES = 100;   // after one try and this many retries the fade gives up
constexpr int FADE_WIDTH = 640;
constexpr int FADE_HEIGHT = 480;

constexpr double TITLE_LAST_FRAME = 525.0;  // the animation's length in frames
constexpr double TITLE_LAST_SCROLL = 420.0;  // the panorama's offset at its end
constexpr double TITLE_SCROLL_STEP = 0.8;
constexpr int RUNNER_CEL_COUNT = 4;
constexpr int RUNNER_TICKS_PER_CEL = 10;  // the cel changes when the tick passes this

// Picture slots of the logo and title pictures.
constexpr int SLOT_LOGO = 18;
constexpr int SLOT_PANORAMA_LEFT = 18;
constexpr int SLOT_PANORAMA_RIGHT = 19;
constexpr int SLOT_TITLE_SHEET = 21;  // the title logo and the runner's cels

extern int gTitleState;
extern int gLogoDone;
extern int gLogoState;
extern int gLogoTimer;  // frames left in the splash state; only the splash writes it
extern int gTitleDone;  // 1 once the animation has finished
extern double gTitleFrame, gTitleScroll;
extern int gRunnerTick;  // the runner's cel clock, 0-10; never reset
extern int gRunnerCel;   // 0-3

// The fade's working state: the locked picture's description, and the lock
// attempts that have failed since the fade last gave up.
extern HostLock gFadeDesc;
extern int gFadePitch;
extern int gFadeBytesPerPixel;
extern uint8_t gFadeLocked;
extern int gFadeLockTries;

// The runner's cels in the title sheet, by cel number.
extern const HostRect gRunnerCels[RUNNER_CEL_COUNT];

void runTitleFrame();
// A keyed copy of a slot's whole picture to the top-left of the back buffer.
void drawWholePicture(int slot);
void showLogoSplash();
// Darkens the 640x480 picture in a slot once; false when it cannot be locked.
bool darkenSurface(int slot, uint32_t factor);
uint8_t* getPixelAddress(int x, int y);
void runTitleAnimation();
void drawTitleRunner(int srcLeft, int srcTop, int srcRight, int srcBottom, int x, int y);
