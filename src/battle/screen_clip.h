// The plain screen clip of the stage props and the items: each edge of the
// destination that leaves the 640x480 screen is cut, and the source moves
// by the same number of pixels (never mirrored).
#pragma once

#include "host/host.h"

// Signed tests in order, each on what the one before left; a rectangle
// wholly off the screen stays inverted, so its copy fails.
void clipRectToScreen(HostRect& dst, HostRect& src);
