// The display objects: the screen device, the flip chain with its back
// buffer, the 640x480 canvas, and the one colour key of transparent pictures.
#pragma once

#include <cstdint>

#include "host/host.h"

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;
constexpr int SCREEN_BITS = 16;

extern HostDisplay* gDirectDraw;      // the display device
extern HostPicture* gPrimarySurface;  // the visible screen with one back buffer
extern HostPicture* gBackBuffer;      // what the next flip shows
extern HostPicture* gCanvasSurface;   // fights and scenes are composed here

struct ColorKey {
    uint32_t low, high;
};

extern HostPixelFormat gPixelFormat;
extern uint32_t gKeyColorValue;  // pure green in the screen's format
extern ColorKey gColorKey;

// The display set-up; on failure gErrorText holds the failing step's message
// and whatever was created stays for the release routine.
bool initDirectDraw();
bool initColorKey();
// Releases the display objects and the picture slots in the release order.
void releaseDisplayObjects();
