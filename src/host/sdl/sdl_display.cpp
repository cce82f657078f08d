// The 640x480 display: a flip chain of two host pictures, shown through the
// window's streaming RGB565 texture.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <utility>

#include "host/host.h"
#include "host/picture_internal.h"
#include "host/sdl/sdl_host.h"

struct HostDisplay {
    bool inUse;
};

namespace {

const int kScreenWidth = 640;
const int kScreenHeight = 480;

// Handles live in a fixed table, so a second release of one is harmless.
HostDisplay gDisplays[2];

bool displayIsLive(const HostDisplay* display)
{
    return display != nullptr && display->inUse;
}

bool isScreenPicture(const HostPicture* picture)
{
    return picture->width == kScreenWidth && picture->height == kScreenHeight &&
           picture->pixels.size() == static_cast<size_t>(kScreenWidth) * kScreenHeight;
}

}  // namespace

HostDisplay* hostCreateDisplay()
{
    if (gSdlWindow.window == nullptr) return nullptr;
    for (HostDisplay& display : gDisplays) {
        if (!display.inUse) {
            display.inUse = true;
            return &display;
        }
    }
    return nullptr;
}

bool hostSetExclusiveMode(HostDisplay* display)
{
    return displayIsLive(display) && gSdlWindow.window != nullptr;
}

bool hostSetDisplayMode(HostDisplay* display, int width, int height, int bitsPerPixel)
{
    // The renderer scales the one screen size the game draws.
    return displayIsLive(display) && width == kScreenWidth && height == kScreenHeight &&
           bitsPerPixel == 16;
}

HostPicture* hostCreateFlipChain(HostDisplay* display)
{
    if (!displayIsLive(display) || gSdlWindow.window == nullptr) return nullptr;
    return hostNewFlipChain(kScreenWidth, kScreenHeight);
}

HostPicture* hostGetBackBuffer(HostPicture* flipChain)
{
    return hostTakeBackBuffer(flipChain);
}

bool hostFlip(HostPicture* flipChain)
{
    if (flipChain == nullptr || !flipChain->isPrimary) return false;
    HostPicture* back = flipChain->chainPartner;
    if (back == nullptr || gSdlWindow.window == nullptr) return false;
    if (!isScreenPicture(flipChain) || !isScreenPicture(back)) return false;

    // The drawn frame becomes the shown one; the back buffer keeps the old frame.
    std::swap(flipChain->pixels, back->pixels);

    SDL_Renderer* renderer = gSdlWindow.renderer;
    if (SDL_UpdateTexture(gSdlWindow.texture, nullptr, flipChain->pixels.data(),
                          kScreenWidth * static_cast<int>(sizeof(uint16_t))) != 0)
        return false;
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, gSdlWindow.texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    return true;
}

void hostReleaseDisplay(HostDisplay* display)
{
    if (display != nullptr) display->inUse = false;
}
