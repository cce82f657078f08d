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

// The scaled picture and its texture at the size the screen takes now.
bool sizeScaledScreen(int width, int height)
{
    HostPicture* scaled = gSdlWindow.scaled;
    if (scaled != nullptr && scaled->width == width && scaled->height == height && gSdlWindow.texture != nullptr)
        return true;
    hostReleasePicture(scaled);
    gSdlWindow.scaled = nullptr;
    if (gSdlWindow.texture != nullptr) SDL_DestroyTexture(gSdlWindow.texture);
    gSdlWindow.texture = nullptr;
    gSdlWindow.scaled = hostCreatePicture(width, height);
    if (gSdlWindow.scaled == nullptr) return false;
    gSdlWindow.texture = SDL_CreateTexture(gSdlWindow.renderer, SDL_PIXELFORMAT_RGB565,
                                           SDL_TEXTUREACCESS_STREAMING, width, height);
    return gSdlWindow.texture != nullptr;
}

// The frame scaled by the game's own stretch, then shown 1:1.
bool presentScaledByUs(const HostPicture* frame)
{
    SDL_Renderer* renderer = gSdlWindow.renderer;
    int outputWidth = 0, outputHeight = 0;
    if (SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight) != 0) return false;
    const SDL_Rect place = sdlFitScreen(outputWidth, outputHeight);
    if (place.w <= 0 || place.h <= 0 || !sizeScaledScreen(place.w, place.h)) return false;
    HostPicture* scaled = gSdlWindow.scaled;
    hostCopy(scaled, HostRect{0, 0, place.w, place.h}, frame, HostRect{0, 0, kScreenWidth, kScreenHeight}, 0);
    if (SDL_UpdateTexture(gSdlWindow.texture, nullptr, scaled->pixels.data(),
                          place.w * static_cast<int>(sizeof(uint16_t))) != 0)
        return false;
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, gSdlWindow.texture, nullptr, &place);
    SDL_RenderPresent(renderer);
    return true;
}

}  // namespace

SDL_Rect sdlFitScreen(int outputWidth, int outputHeight)
{
    if (outputWidth <= 0 || outputHeight <= 0) return SDL_Rect{0, 0, 0, 0};
    // The smaller of the two scales, kept as a fraction so no rounding creeps in.
    int width = outputWidth, height = outputHeight;
    if (int64_t(outputWidth) * kScreenHeight <= int64_t(outputHeight) * kScreenWidth)
        height = int(int64_t(kScreenHeight) * outputWidth / kScreenWidth);
    else
        width = int(int64_t(kScreenWidth) * outputHeight / kScreenHeight);
    return SDL_Rect{(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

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

    if (gSdlWindow.scalesItself) return presentScaledByUs(flipChain);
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
