// The picture slots and the bitmap loader that fills them.
#pragma once

#include "host/host.h"

constexpr int SURFACE_SLOT_COUNT = 37;

// Slot n holds one picture or nothing; which one depends on the screen.
extern HostPicture* gSurface[SURFACE_SLOT_COUNT];

// A new picture from a bitmap file in the working directory, or nullptr.
HostPicture* loadBitmapSurface(const char* fileName);
// Empties slot n if it holds a picture.
void releaseSlot(int slot);
