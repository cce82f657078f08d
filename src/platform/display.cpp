/*
 * Sets up the display in steps that each need the one before: device, exclusive access, screen
 * mode, flip chain, back buffer, and then the canvas and color key. The first failure stores its
 * message in gErrorText and returns false, leaving what was already created in the globals. The
 * release routine skips null pictures and a null device, so those globals can be released after a
 * partial setup too.
 */
#include "platform/display.h"

#include "assets/asset_sets.h"
#include "assets/pictures.h"
#include "battle/fighter.h"
#include "platform/messages.h"
#include "platform/shell.h"

HostDisplay* gDirectDraw = nullptr;
HostPicture* gPrimarySurface = nullptr;
HostPicture* gBackBuffer = nullptr;
HostPicture* gCanvasSurface = nullptr;
HostPixelFormat gPixelFormat;
uint32_t gKeyColorValue = 0;
ColorKey gColorKey;

bool initDirectDraw()
{
    gDirectDraw = hostCreateDisplay();
    if (gDirectDraw == nullptr) {
        gErrorText = gMsgDisplayDevice;
        return false;
    }
    if (!hostSetExclusiveMode(gDirectDraw)) {
        gErrorText = gMsgCooperativeLevel;
        return false;
    }
    if (!hostSetDisplayMode(gDirectDraw, SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_BITS)) {
        gErrorText = gMsgDisplayMode;
        return false;
    }
    gPrimarySurface = hostCreateFlipChain(gDirectDraw);
    if (gPrimarySurface == nullptr) {
        gErrorText = gMsgCreateSurface;
        return false;
    }
    gBackBuffer = hostGetBackBuffer(gPrimarySurface);
    if (gBackBuffer == nullptr) {
        gErrorText = gMsgCreateSurface;
        return false;
    }
    gCanvasSurface = hostCreatePicture(SCREEN_WIDTH, SCREEN_HEIGHT);
    if (gCanvasSurface == nullptr) {
        gErrorText = gMsgCreateSurface;
        return false;
    }
    initColorKey();
    resetBattle(Pyer, Cpu);
    // The asset set and the title picture set still hold 0: the logo loads first.
    gStage = 0;
    gReloadAssets = 1;
    return true;
}

bool initColorKey()
{
    gPixelFormat = HostPixelFormat{};
    // Needs the primary surface, so initDirectDraw calls this only after the flip chain exists.
    hostGetPixelFormat(gPrimarySurface, &gPixelFormat);
    // The green mask has all green bits set and no others, which makes full green the key in
    // whatever pixel format the screen has; in a 5-6-5 format it is 0x07E0. Equal low and high
    // limits make the key a single color.
    gKeyColorValue = gPixelFormat.greenMask;
    gColorKey.low = gKeyColorValue;
    gColorKey.high = gKeyColorValue;
    gCpuCharacter = 0;
    return true;
}

namespace {

void releasePicture(HostPicture*& picture)
{
    if (picture == nullptr) return;
    hostReleasePicture(picture);
    // Clearing the caller's pointer makes a second release do nothing.
    picture = nullptr;
}

void releaseSlots(int first, int last)
{
    for (int n = first; n <= last; ++n) releaseSlot(n);
}

}  // namespace

void releaseDisplayObjects()
{
    // The back buffer came from the primary surface and goes before it; the device that made the
    // chain goes last.
    releasePicture(gBackBuffer);
    releasePicture(gPrimarySurface);
    releaseSlots(18, 36);
    releaseSlots(14, 17);
    releaseSlots(8, 10);
    releasePicture(gCanvasSurface);
    releaseSlots(0, 7);
    if (gDirectDraw != nullptr) {
        hostReleaseDisplay(gDirectDraw);
        gDirectDraw = nullptr;
    }
}
