#include "assets/pictures.h"

HostPicture* gSurface[SURFACE_SLOT_COUNT];

HostPicture* loadBitmapSurface(const char* fileName)
{
    HostPicture* bitmap = hostLoadBitmap(fileName);
    if (bitmap == nullptr) return nullptr;
    int width = hostPictureWidth(bitmap);
    int height = hostPictureHeight(bitmap);
    // A picture of exactly the bitmap's size in the screen's format; the
    // conversion happens once, here, never per frame.
    HostPicture* surface = hostCreatePicture(width, height);
    if (surface != nullptr) hostCopyAt(surface, 0, 0, bitmap, HostRect{0, 0, width, height}, 0);
    hostReleasePicture(bitmap);
    return surface;
}

void releaseSlot(int slot)
{
    if (slot < 0 || slot >= SURFACE_SLOT_COUNT || gSurface[slot] == nullptr) return;
    hostReleasePicture(gSurface[slot]);
    gSurface[slot] = nullptr;
}
