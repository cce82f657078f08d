// Off-screen pictures, their keys and locks: plain memory, no platform.
// The copies between them are in copy.cpp.
#include <cstddef>
#include <cstdint>
#include <new>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "host/host.h"
#include "host/picture_internal.h"
#include "host/simd.h"

// Off-screen pictures are heap objects whose creation ends in newPicture and whose owner frees
// them through hostReleasePicture. A flip chain is two such pictures pointing at each other, so
// releasing either one has to mend the link. Locking hands out a raw pointer into the picture's
// own pixels, guarded by flags kept in the picture. This switch stops hostCreatePicture and
// hostNewPictureToFill but not hostNewPicture, so a flip chain can still be built while it is set.
bool gHostFailNewPictures = false;
bool gHostSse2Only = false;

namespace {

const uint32_t kRedMask = 0xF800;
const uint32_t kGreenMask = 0x07E0;
const uint32_t kBlueMask = 0x001F;

int clampByte(int value)
{
    if (value < 0) return 0;
    if (value > 255) return 255;
    return value;
}

void fillFormat(HostPixelFormat* format)
{
    format->bitsPerPixel = 16;
    format->redMask = kRedMask;
    format->greenMask = kGreenMask;
    format->blueMask = kBlueMask;
}

// Every load frees and makes a few dozen pictures of up to a screen each.
// The C library would hand the freed memory back to the system and take it
// again page by page, faulting in every page anew: it keeps it instead.
bool keepFreedPictureMemory()
{
#if defined(__GLIBC__)
    // Blocks under 16 MiB come from the heap instead of their own mapping, which free would unmap
    // at once; a 640x480 picture takes 614400 bytes. Both settings affect the whole process.
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
    return true;
}

HostPicture* newPicture(int width, int height, bool zeroed)
{
    // A static initialiser runs once, so the allocator is tuned before the first pixel block is
    // requested.
    static const bool memoryKept = keepFreedPictureMemory();
    (void)memoryKept;
    if (width <= 0 || height <= 0) return nullptr;
    if (width > HOST_MAX_PICTURE_SIDE || height > HOST_MAX_PICTURE_SIDE) return nullptr;
    HostPicture* picture = new (std::nothrow) HostPicture;
    if (picture == nullptr) return nullptr;
    const size_t count = (size_t)width * (size_t)height;
    try {
        // assign writes zeros, while resize uses the allocator's empty construct and leaves the
        // pixels indeterminate, so that caller must write each one before reading it.
        if (zeroed)
            picture->pixels.assign(count, 0);
        else
            picture->pixels.resize(count);
    } catch (const std::bad_alloc&) {
        // The size fields are still zero here; the half-made picture is freed and the failure
        // becomes nullptr, not an exception.
        delete picture;
        return nullptr;
    }
    picture->width = width;
    picture->height = height;
    return picture;
}

}  // namespace

HostPicture* hostNewPicture(int width, int height)
{
    return newPicture(width, height, true);
}

HostPicture* hostNewPictureToFill(int width, int height)
{
    if (gHostFailNewPictures) return nullptr;
    return newPicture(width, height, false);
}

HostPicture* hostCreatePicture(int width, int height)
{
    if (gHostFailNewPictures) return nullptr;
    return hostNewPicture(width, height);
}

HostPicture* hostNewFlipChain(int width, int height)
{
    HostPicture* primary = hostNewPicture(width, height);
    HostPicture* back = hostNewPicture(width, height);
    if (primary == nullptr || back == nullptr) {
        // One of the two may exist. They are not linked yet, so each release is a plain delete or
        // a no-op on nullptr.
        hostReleasePicture(primary);
        hostReleasePicture(back);
        return nullptr;
    }
    primary->chainPartner = back;
    back->chainPartner = primary;
    primary->isPrimary = true;
    return primary;
}

HostPicture* hostTakeBackBuffer(HostPicture* primary)
{
    if (primary == nullptr || !primary->isPrimary || primary->chainPartner == nullptr) return nullptr;
    // From here the caller owns the back buffer, and releasing the primary no longer frees it.
    // Asking again returns the same picture.
    primary->chainPartner->handedOut = true;
    return primary->chainPartner;
}

void hostReleasePicture(HostPicture* picture)
{
    if (picture == nullptr) return;
    // A back buffer the game never received has no other owner.
    if (picture->isPrimary && picture->chainPartner != nullptr && !picture->chainPartner->handedOut) {
        HostPicture* back = picture->chainPartner;
        back->chainPartner = nullptr;
        delete back;
        // Cleared so that the partner check below does not read the picture just deleted.
        picture->chainPartner = nullptr;
    }
    // The partner must not keep pointing at freed memory.
    if (picture->chainPartner != nullptr && picture->chainPartner->chainPartner == picture)
        picture->chainPartner->chainPartner = nullptr;
    picture->chainPartner = nullptr;
    delete picture;
}

int hostPictureWidth(const HostPicture* picture)
{
    return picture != nullptr ? picture->width : 0;
}

int hostPictureHeight(const HostPicture* picture)
{
    return picture != nullptr ? picture->height : 0;
}

void hostGetPixelFormat(const HostPicture* /*picture*/, HostPixelFormat* format)
{
    // Every picture has the one format, so the picture itself is not needed.
    if (format != nullptr) fillFormat(format);
}

uint16_t hostPackRgb(int red, int green, int blue)
{
    unsigned r = (unsigned)clampByte(red);
    unsigned g = (unsigned)clampByte(green);
    unsigned b = (unsigned)clampByte(blue);
    // Clamping first keeps each channel in its own bits: (300, 128, -5) becomes (255, 128, 0),
    // then 31<<11 | 32<<5 | 0 = 0xFC00.
    return (uint16_t)((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

void hostSetColorKey(HostPicture* picture, uint16_t key)
{
    if (picture == nullptr) return;
    picture->keyed = true;
    picture->key = key;
}

bool hostHasColorKey(const HostPicture* picture)
{
    return picture != nullptr && picture->keyed;
}

uint16_t hostColorKey(const HostPicture* picture)
{
    // 0 is also a valid key, so only hostHasColorKey tells whether one was set.
    return picture != nullptr ? picture->key : 0;
}

HostLockResult hostLockPicture(HostPicture* picture, HostLock* lock)
{
    if (picture == nullptr || lock == nullptr) return HOST_LOCK_BUSY;
    // A test-made failure counts even when the picture is lost anyway.
    if (picture->failLocks > 0) {
        // Each failed attempt uses up one count, even between restores: after a count of 2 with
        // lost set, two locks fail, each needing a restore, and the third succeeds.
        --picture->failLocks;
        if (picture->failLocksLost) picture->lost = true;
        return picture->lost ? HOST_LOCK_LOST : HOST_LOCK_BUSY;
    }
    if (picture->lost) return HOST_LOCK_LOST;
    if (picture->locked) return HOST_LOCK_BUSY;
    // This points at the live pixels, not a copy, so it dies with the picture.
    lock->pixels = reinterpret_cast<uint8_t*>(picture->pixels.data());
    // Rows have no padding: 640 pixels give 1280 bytes.
    lock->pitch = picture->width * 2;
    lock->width = picture->width;
    lock->height = picture->height;
    fillFormat(&lock->format);
    picture->locked = true;
    return HOST_LOCK_OK;
}

void hostUnlockPicture(HostPicture* picture)
{
    // Locks do not nest; one unlock is enough to let the next lock through.
    if (picture != nullptr) picture->locked = false;
}

bool hostRestorePicture(HostPicture* picture)
{
    if (picture == nullptr) return false;
    // Only the flag changes: pending test failures and a held lock stay as they were.
    picture->lost = false;
    return true;
}

void hostFailNextLocks(HostPicture* picture, int count, bool lost)
{
    if (picture == nullptr) return;
    // Replaces any earlier count; zero or less cancels the failures still pending.
    picture->failLocks = count > 0 ? count : 0;
    picture->failLocksLost = lost;
}

uint16_t hostGetPixel(const HostPicture* picture, int x, int y)
{
    if (picture == nullptr) return 0;
    if (x < 0 || y < 0 || x >= picture->width || y >= picture->height) return 0;
    // Works without a lock, even on a lost picture. In a 640-wide picture (3, 2) is index 1283.
    return picture->pixels[(size_t)y * (size_t)picture->width + (size_t)x];
}

void hostSetPixel(HostPicture* picture, int x, int y, uint16_t value)
{
    if (picture == nullptr) return;
    if (x < 0 || y < 0 || x >= picture->width || y >= picture->height) return;
    picture->pixels[(size_t)y * (size_t)picture->width + (size_t)x] = value;
}
