// Off-screen pictures and the copies between them: plain memory, no platform.
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "host/host.h"
#include "host/picture_internal.h"

// Checked in hostCreatePicture, not in hostNewPicture, so a flip chain can still be made while it
// is set.
bool gHostFailNewPictures = false;

namespace {

// Sixteen thousand pixels a side is far beyond anything the game cuts from.
const int kMaxPictureSide = 16384;

// Five bits of red, six of green, five of blue, from the top down. hostPackRgb shifts to the same
// layout, so the two must change together.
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

// Non-empty and wholly inside the picture; the copies never clip.
bool rectInside(const HostPicture* picture, const HostRect& rect)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top) return false;
    if (rect.left < 0 || rect.top < 0) return false;
    return rect.right <= picture->width && rect.bottom <= picture->height;
}

}  // namespace

// The size is stored only once the pixels exist, so a returned picture's vector holds exactly
// width * height entries, as the index sums below require.
HostPicture* hostNewPicture(int width, int height)
{
    if (width <= 0 || height <= 0) return nullptr;
    if (width > kMaxPictureSide || height > kMaxPictureSide) return nullptr;
    HostPicture* picture = new (std::nothrow) HostPicture;
    if (picture == nullptr) return nullptr;
    // The nothrow new above covers only the struct; the vector reports a failed allocation by
    // throwing, which is turned into the same nullptr here.
    try {
        picture->pixels.assign((size_t)width * (size_t)height, 0);
    } catch (const std::bad_alloc&) {
        delete picture;
        return nullptr;
    }
    picture->width = width;
    picture->height = height;
    return picture;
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
    // Either buffer may have failed alone. They are not linked yet, so each is released by itself,
    // and hostReleasePicture ignores the null one.
    if (primary == nullptr || back == nullptr) {
        hostReleasePicture(primary);
        hostReleasePicture(back);
        return nullptr;
    }
    primary->chainPartner = back;
    back->chainPartner = primary;
    primary->isPrimary = true;
    return primary;
}

// Marks the back buffer as handed out, so releasing the primary no longer frees it. A second call
// returns the same picture, not a new one.
HostPicture* hostTakeBackBuffer(HostPicture* primary)
{
    if (primary == nullptr || !primary->isPrimary || primary->chainPartner == nullptr) return nullptr;
    primary->chainPartner->handedOut = true;
    return primary->chainPartner;
}

void hostReleasePicture(HostPicture* picture)
{
    if (picture == nullptr) return;
    // A back buffer the game never received has no other owner.
    if (picture->isPrimary && picture->chainPartner != nullptr && !picture->chainPartner->handedOut) {
        // Detaching before the delete matters: with the partner pointer cleared, the check further
        // down does not look into the freed back buffer.
        HostPicture* back = picture->chainPartner;
        back->chainPartner = nullptr;
        delete back;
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

// Values outside 0 to 255 are clamped first, so they cannot spill into a neighbouring colour's
// bits. The low bits are dropped: (255, 128, 0) gives 31, 32 and 0, packed as 0xF800 | 0x0400 =
// 0xFC00.
uint16_t hostPackRgb(int red, int green, int blue)
{
    unsigned r = (unsigned)clampByte(red);
    unsigned g = (unsigned)clampByte(green);
    unsigned b = (unsigned)clampByte(blue);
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

// Zero is also a possible key, so only hostHasColorKey tells a key of 0 from a picture that has
// none.
uint16_t hostColorKey(const HostPicture* picture)
{
    return picture != nullptr ? picture->key : 0;
}

// Locks do not nest: a second lock before hostUnlockPicture reports busy. The caller's record is
// filled in only on success.
HostLockResult hostLockPicture(HostPicture* picture, HostLock* lock)
{
    if (picture == nullptr || lock == nullptr) return HOST_LOCK_BUSY;
    // A test-made failure counts even when the picture is lost anyway.
    if (picture->failLocks > 0) {
        --picture->failLocks;
        // The loss outlasts the count: after two failures ordered with lost set, a third lock
        // still reports lost until hostRestorePicture is called.
        if (picture->failLocksLost) picture->lost = true;
        return picture->lost ? HOST_LOCK_LOST : HOST_LOCK_BUSY;
    }
    if (picture->lost) return HOST_LOCK_LOST;
    if (picture->locked) return HOST_LOCK_BUSY;
    lock->pixels = reinterpret_cast<uint8_t*>(picture->pixels.data());
    // In bytes, at two per pixel without padding: a 640-pixel row has a pitch of 1280.
    lock->pitch = picture->width * 2;
    lock->width = picture->width;
    lock->height = picture->height;
    fillFormat(&lock->format);
    picture->locked = true;
    return HOST_LOCK_OK;
}

void hostUnlockPicture(HostPicture* picture)
{
    if (picture != nullptr) picture->locked = false;
}

// Clears only the lost mark. The pixels stay as they were, and failures still ordered by
// hostFailNextLocks stay due.
bool hostRestorePicture(HostPicture* picture)
{
    if (picture == nullptr) return false;
    picture->lost = false;
    return true;
}

void hostFailNextLocks(HostPicture* picture, int count, bool lost)
{
    if (picture == nullptr) return;
    picture->failLocks = count > 0 ? count : 0;
    picture->failLocksLost = lost;
}

uint16_t hostGetPixel(const HostPicture* picture, int x, int y)
{
    if (picture == nullptr) return 0;
    if (x < 0 || y < 0 || x >= picture->width || y >= picture->height) return 0;
    return picture->pixels[(size_t)y * (size_t)picture->width + (size_t)x];
}

void hostSetPixel(HostPicture* picture, int x, int y, uint16_t value)
{
    if (picture == nullptr) return;
    if (x < 0 || y < 0 || x >= picture->width || y >= picture->height) return;
    picture->pixels[(size_t)y * (size_t)picture->width + (size_t)x] = value;
}

// Copies at the source's own size: the target rectangle is built from the source's width and
// height. A copy that would stick out of the target is refused whole, not trimmed.
bool hostCopyAt(HostPicture* dst, int x, int y, const HostPicture* src, const HostRect& srcRect,
                unsigned flags)
{
    if (dst == nullptr || src == nullptr) return false;
    if (!rectInside(src, srcRect)) return false;
    // In 64 bits so that a far-off x or y cannot wrap back inside.
    int64_t right = (int64_t)x + (srcRect.right - srcRect.left);
    int64_t bottom = (int64_t)y + (srcRect.bottom - srcRect.top);
    if (x < 0 || y < 0 || right > dst->width || bottom > dst->height) return false;
    HostRect dstRect = {x, y, (int)right, (int)bottom};
    return hostCopy(dst, dstRect, src, srcRect, flags);
}

// Picks one source pixel for each target pixel by integer scaling, without blending. False means
// nothing was written, since the checks and the snapshot come before the first write.
bool hostCopy(HostPicture* dst, const HostRect& dstRect, const HostPicture* src,
              const HostRect& srcRect, unsigned flags)
{
    if (dst == nullptr || src == nullptr) return false;
    if (!rectInside(src, srcRect) || !rectInside(dst, dstRect)) return false;

    const int64_t srcW = srcRect.right - srcRect.left;
    const int64_t srcH = srcRect.bottom - srcRect.top;
    const int64_t dstW = dstRect.right - dstRect.left;
    const int64_t dstH = dstRect.bottom - dstRect.top;
    const bool sameWidth = srcW == dstW;
    const bool mirror = (flags & HOST_COPY_MIRROR) != 0;
    const bool keyed = (flags & HOST_COPY_KEYED) != 0 && src->keyed;
    const uint16_t key = src->key;

    // A copy within one picture reads from a snapshot of its source rectangle,
    // so overlapping rectangles give the same picture as two separate ones.
    const uint16_t* from = src->pixels.data();
    size_t fromPitch = (size_t)src->width;
    int64_t fromLeft = srcRect.left;
    int64_t fromTop = srcRect.top;
    std::vector<uint16_t> snapshot;
    if (src == dst) {
        try {
            snapshot.resize((size_t)(srcW * srcH));
        } catch (const std::bad_alloc&) {
            return false;
        }
        for (int64_t row = 0; row < srcH; ++row)
            for (int64_t col = 0; col < srcW; ++col)
                snapshot[(size_t)(row * srcW + col)] =
                    from[(size_t)(srcRect.top + row) * fromPitch + (size_t)(srcRect.left + col)];
        from = snapshot.data();
        fromPitch = (size_t)srcW;
        fromLeft = 0;
        fromTop = 0;
    }

    uint16_t* to = dst->pixels.data();
    const size_t toPitch = (size_t)dst->width;
    for (int64_t j = 0; j < dstH; ++j) {
        // Rounds down, and j stays below dstH, so the offset never reaches srcH. Two source rows
        // over four target rows are read as 0, 0, 1, 1; four over two as 0, 2.
        const int64_t sy = fromTop + (j * srcH) / dstH;
        const uint16_t* srcRow = from + (size_t)sy * fromPitch;
        uint16_t* dstRow = to + (size_t)(dstRect.top + j) * toPitch + (size_t)dstRect.left;
        for (int64_t k = 0; k < dstW; ++k) {
            int64_t offset = sameWidth ? k : (k * srcW) / dstW;
            // Mirroring comes after scaling, within the source rectangle: with srcW 4, offsets 0,
            // 1, 2, 3 become 3, 2, 1, 0.
            if (mirror) offset = srcW - 1 - offset;
            const uint16_t pixel = srcRow[(size_t)(fromLeft + offset)];
            if (keyed && pixel == key) continue;
            dstRow[k] = pixel;
        }
    }
    return true;
}
