// The logo splash: the logo stands, then fades to black in place, darkening
// its own picture a little more every frame.
#include <cstddef>
#include <cstring>

#include "assets/pictures.h"
#include "frontend/title.h"

HostLock gFadeDesc;
int gFadePitch = 0;
int gFadeBytesPerPixel = 0;
uint8_t gFadeLocked = 0;
int gFadeLockTries = 0;

void showLogoSplash()
{
    switch (gLogoState) {
    case LOGO_SHOW:
        drawWholePicture(SLOT_LOGO);
        if (--gLogoTimer < 0) {
            gLogoTimer = LOGO_TIMER_START;
            gLogoState = LOGO_FADE;
        }
        break;
    case LOGO_FADE:
        // A picture that cannot be locked ends the fade, but this frame still shows it.
        if (!darkenSurface(SLOT_LOGO, LOGO_FADE_FACTOR)) gLogoState = LOGO_PAUSE;
        drawWholePicture(SLOT_LOGO);
        if (--gLogoTimer < 0) {
            gLogoState = LOGO_PAUSE;
            hostRestorePicture(gSurface[SLOT_LOGO]);
        }
        break;
    case LOGO_PAUSE:
        gLogoTimer = LOGO_TIMER_START;
        gLogoState = LOGO_DONE;
        break;
    case LOGO_DONE:
        gLogoDone = 1;
        gLogoState = LOGO_SHOW;
        break;
    default:
        break;
    }
}

uint8_t* getPixelAddress(int x, int y)
{
    return gFadeDesc.pixels + std::ptrdiff_t(y) * gFadePitch + std::ptrdiff_t(x) * gFadeBytesPerPixel;
}

bool darkenSurface(int slot, uint32_t factor)
{
    if (slot < 0 || slot >= SURFACE_SLOT_COUNT) return false;
    HostPicture* picture = gSurface[slot];

    gFadeDesc = HostLock{};
    hostGetPixelFormat(picture, &gFadeDesc.format);

    // One try and 100 retries in every call: a bad frame leaves the next its full count.
    gFadeLockTries = 0;
    gFadeLocked = 0;
    while (gFadeLocked == 0) {
        HostLockResult result = hostLockPicture(picture, &gFadeDesc);
        if (result == HOST_LOCK_OK) {
            gFadeLocked = 1;
            break;
        }
        if (result == HOST_LOCK_LOST) hostRestorePicture(picture);
        if (++gFadeLockTries > FADE_LOCK_RETRIES) {
            gFadeLockTries = 0;
            return false;
        }
    }
    gFadeBytesPerPixel = (gFadeDesc.format.bitsPerPixel + 7) / 8;
    gFadePitch = gFadeDesc.pitch;

    // The fade works on 16-bit pixels only, and never past the picture's edges.
    if (gFadeBytesPerPixel == 2 && gFadeDesc.pixels != nullptr) {
        const uint32_t red = gFadeDesc.format.redMask;
        const uint32_t green = gFadeDesc.format.greenMask;
        const uint32_t blue = gFadeDesc.format.blueMask;
        const uint32_t greenFactor = factor - 10u;  // green fades a little faster
        const int width = gFadeDesc.width < FADE_WIDTH ? gFadeDesc.width : FADE_WIDTH;
        const int height = gFadeDesc.height < FADE_HEIGHT ? gFadeDesc.height : FADE_HEIGHT;
        for (int y = 0; y < height; ++y) {
            uint8_t* at = getPixelAddress(0, y);
            for (int x = 0; x < width; ++x, at += 2) {
                uint16_t pixel;
                std::memcpy(&pixel, at, sizeof pixel);
                uint32_t p = pixel;
                uint32_t r = ((p & red) * factor) >> 8;
                uint32_t g = ((p & green) * greenFactor) >> 8;
                uint32_t b = ((p & blue) * factor) >> 8;
                pixel = uint16_t((r & red) | (g & green) | (b & blue));
                std::memcpy(at, &pixel, sizeof pixel);
            }
        }
    }

    hostUnlockPicture(picture);
    gFadeLocked = 0;
    return true;
}
