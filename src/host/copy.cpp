// The copies between pictures. Every decision (same width or stretched,
// mirrored, keyed) is taken once per copy; the rows then run through one
// tight loop each: a memcpy for plain rows, a branch-free select for keyed
// ones (SSE2 where the compiler targets it), a backward walk for mirrored
// ones, and a table of source columns, worked out once, for stretched ones
// (eight pixels to a byte shuffle where the processor has SSSE3), and keyed
// rows sixteen pixels at a time where it has AVX2.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "host/host.h"
#include "host/picture_internal.h"
#include "host/simd.h"

namespace {

// The source column of each destination column of the current stretched copy.
uint16_t gSourceColumns[HOST_MAX_PICTURE_SIDE];

#if defined(HOST_SHUFFLE)
// A stretched row in blocks of eight destination columns: a block whose
// columns all come from eight neighbouring source columns (every widening
// does, and narrowing by a little) is one load and one shuffle of bytes.
const int kBlockPixels = 8;
const int kMaxBlocks = HOST_MAX_PICTURE_SIDE / kBlockPixels;
uint16_t gBlockFirst[kMaxBlocks];        // the block's lowest source column
bool gBlockShuffled[kMaxBlocks];         // false: gathered pixel by pixel
alignas(16) uint8_t gBlockLanes[kMaxBlocks][16];  // byte k of the block from byte lanes[k]
#endif

// Overlapping copies within one picture read from this copy of their source
// rectangle; it only grows, so a copy the size of an earlier one allocates nothing.
std::vector<uint16_t> gOverlapSnapshot;

enum RowKind {
    ROW_PLAIN,
    ROW_KEYED,
    ROW_MIRRORED,
    ROW_KEYED_MIRRORED,
    ROW_STRETCHED,
    ROW_KEYED_STRETCHED,
    ROW_SHUFFLED,
    ROW_KEYED_SHUFFLED,
    ROW_KEYED_WIDE,
    ROW_KEYED_MIRRORED_WIDE,
};

// Non-empty and wholly inside the picture; the copies never clip.
bool rectInside(const HostPicture* picture, const HostRect& rect)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top) return false;
    if (rect.left < 0 || rect.top < 0) return false;
    return rect.right <= picture->width && rect.bottom <= picture->height;
}

bool rectsOverlap(const HostRect& a, const HostRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

#if defined(__SSE2__)
// The eight pixels in reverse order.
inline __m128i reverse8(__m128i v)
{
    v = _mm_shufflelo_epi16(v, _MM_SHUFFLE(0, 1, 2, 3));
    v = _mm_shufflehi_epi16(v, _MM_SHUFFLE(0, 1, 2, 3));
    return _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2));
}

// Keeps `under` where `over` is the key, takes `over` everywhere else.
inline __m128i selectKeyed(__m128i over, __m128i under, __m128i keys)
{
    const __m128i skip = _mm_cmpeq_epi16(over, keys);
    return _mm_or_si128(_mm_and_si128(skip, under), _mm_andnot_si128(skip, over));
}
#endif

void copyRowKeyed(uint16_t* to, const uint16_t* from, int count, uint16_t key)
{
    int k = 0;
#if defined(__SSE2__)
    const __m128i keys = _mm_set1_epi16((short)key);
    for (; k + 8 <= count; k += 8) {
        const __m128i over = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k));
        const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + k));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + k), selectKeyed(over, under, keys));
    }
#endif
    for (; k < count; ++k) {
        const uint16_t pixel = from[k];
        to[k] = pixel == key ? to[k] : pixel;
    }
}

#if defined(HOST_WIDE)
// Keyed rows are most of a frame's drawing: sixteen pixels at a time where
// the processor has AVX2, the rest as above.
HOST_WIDE_TARGET void copyRowKeyedWide(uint16_t* to, const uint16_t* from, int count, uint16_t key)
{
    const __m256i keys = _mm256_set1_epi16((short)key);
    int k = 0;
    for (; k + 16 <= count; k += 16) {
        const __m256i over = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + k));
        const __m256i under = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to + k));
        const __m256i skip = _mm256_cmpeq_epi16(over, keys);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + k), _mm256_blendv_epi8(over, under, skip));
    }
    // The rest in SSE2, which runs slowly after AVX until the upper halves are cleared.
    _mm256_zeroupper();
    copyRowKeyed(to + k, from + k, count - k, key);
}
#endif

// `end` is one past the source row's last pixel: column k takes end[-1 - k].
void copyRowMirrored(uint16_t* to, const uint16_t* end, int count)
{
    int k = 0;
#if defined(__SSE2__)
    for (; k + 8 <= count; k += 8) {
        const __m128i over = _mm_loadu_si128(reinterpret_cast<const __m128i*>(end - k - 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + k), reverse8(over));
    }
#endif
    for (; k < count; ++k) to[k] = end[-1 - k];
}

void copyRowKeyedMirrored(uint16_t* to, const uint16_t* end, int count, uint16_t key)
{
    int k = 0;
#if defined(__SSE2__)
    const __m128i keys = _mm_set1_epi16((short)key);
    for (; k + 8 <= count; k += 8) {
        const __m128i over = reverse8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(end - k - 8)));
        const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + k));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + k), selectKeyed(over, under, keys));
    }
#endif
    for (; k < count; ++k) {
        const uint16_t pixel = end[-1 - k];
        to[k] = pixel == key ? to[k] : pixel;
    }
}

#if defined(HOST_WIDE)
HOST_WIDE_TARGET void copyRowKeyedMirroredWide(uint16_t* to, const uint16_t* end, int count, uint16_t key)
{
    // Reverses the eight pixels of each half; swapping the halves finishes the sixteen.
    const __m256i reverse = _mm256_setr_epi8(14, 15, 12, 13, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1,
                                             14, 15, 12, 13, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1);
    const __m256i keys = _mm256_set1_epi16((short)key);
    int k = 0;
    for (; k + 16 <= count; k += 16) {
        const __m256i halves = _mm256_shuffle_epi8(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(end - k - 16)), reverse);
        const __m256i over = _mm256_permute2x128_si256(halves, halves, 1);
        const __m256i under = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to + k));
        const __m256i skip = _mm256_cmpeq_epi16(over, keys);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + k), _mm256_blendv_epi8(over, under, skip));
    }
    _mm256_zeroupper();
    copyRowKeyedMirrored(to + k, end - k, count - k, key);
}
#endif

// Four pixels of a stretched row, gathered through their source columns
// into one 64-bit word (first pixel lowest, as they lie in memory).
inline uint64_t gather4(const uint16_t* from, const uint16_t* columns)
{
    uint64_t at;
    std::memcpy(&at, columns, sizeof at);
    return (uint64_t)from[at & 0xFFFF] | (uint64_t)from[(at >> 16) & 0xFFFF] << 16 |
           (uint64_t)from[(at >> 32) & 0xFFFF] << 32 | (uint64_t)from[at >> 48] << 48;
}

void copyRowStretched(uint16_t* to, const uint16_t* from, int count)
{
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        const uint64_t pixels = gather4(from, gSourceColumns + k);
        std::memcpy(to + k, &pixels, sizeof pixels);
    }
    for (; k < count; ++k) to[k] = from[gSourceColumns[k]];
}

void copyRowKeyedStretched(uint16_t* to, const uint16_t* from, int count, uint16_t key)
{
    int k = 0;
#if defined(__SSE2__)
    const __m128i keys = _mm_set1_epi16((short)key);
    for (; k + 8 <= count; k += 8) {
        const uint64_t low = gather4(from, gSourceColumns + k);
        const uint64_t high = gather4(from, gSourceColumns + k + 4);
        const __m128i over = _mm_set_epi64x((long long)high, (long long)low);
        const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + k));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + k), selectKeyed(over, under, keys));
    }
#endif
    for (; k < count; ++k) {
        const uint16_t pixel = from[gSourceColumns[k]];
        to[k] = pixel == key ? to[k] : pixel;
    }
}

#if defined(HOST_SHUFFLE)
// The blocks of a stretch whose source columns are in gSourceColumns.
void planShuffledBlocks(int dstW, int srcW)
{
    for (int b = 0; (b + 1) * kBlockPixels <= dstW; ++b) {
        const uint16_t* columns = gSourceColumns + b * kBlockPixels;
        int low = columns[0], high = columns[0];
        for (int i = 1; i < kBlockPixels; ++i) {
            low = columns[i] < low ? columns[i] : low;
            high = columns[i] > high ? columns[i] : high;
        }
        // The load reads eight pixels from `low`: all must lie in the source rectangle.
        gBlockShuffled[b] = high - low < kBlockPixels && low + kBlockPixels <= srcW;
        gBlockFirst[b] = (uint16_t)low;
        for (int i = 0; i < kBlockPixels; ++i) {
            const int lane = (columns[i] - low) & (kBlockPixels - 1);
            gBlockLanes[b][2 * i] = (uint8_t)(2 * lane);
            gBlockLanes[b][2 * i + 1] = (uint8_t)(2 * lane + 1);
        }
    }
}

template <bool Keyed>
HOST_SHUFFLE_TARGET void copyRowShuffled(uint16_t* to, const uint16_t* from, int count, uint16_t key)
{
    const __m128i keys = _mm_set1_epi16((short)key);
    int k = 0;
    for (int b = 0; k + kBlockPixels <= count; ++b, k += kBlockPixels) {
        __m128i over;
        if (gBlockShuffled[b]) {
            const __m128i near = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + gBlockFirst[b]));
            over = _mm_shuffle_epi8(near, _mm_load_si128(reinterpret_cast<const __m128i*>(gBlockLanes[b])));
        } else {
            over = _mm_set_epi64x((long long)gather4(from, gSourceColumns + k + 4),
                                  (long long)gather4(from, gSourceColumns + k));
        }
        if (Keyed) over = selectKeyed(over, _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + k)), keys);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + k), over);
    }
    for (; k < count; ++k) {
        const uint16_t pixel = from[gSourceColumns[k]];
        to[k] = Keyed && pixel == key ? to[k] : pixel;
    }
}
#endif

}  // namespace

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

bool hostCopy(HostPicture* dst, const HostRect& dstRect, const HostPicture* src,
              const HostRect& srcRect, unsigned flags)
{
    if (dst == nullptr || src == nullptr) return false;
    if (!rectInside(src, srcRect) || !rectInside(dst, dstRect)) return false;

    // Both rectangles lie inside pictures of at most 16384 a side, so every
    // size and product below fits comfortably.
    const int srcW = srcRect.right - srcRect.left;
    const int srcH = srcRect.bottom - srcRect.top;
    const int dstW = dstRect.right - dstRect.left;
    const int dstH = dstRect.bottom - dstRect.top;
    const bool mirror = (flags & HOST_COPY_MIRROR) != 0;
    const bool keyed = (flags & HOST_COPY_KEYED) != 0 && src->keyed;
    const uint16_t key = src->key;

    // An overlapping copy within one picture reads from a snapshot of its
    // source rectangle, so it gives the same picture as a copy between two.
    const uint16_t* from = src->pixels.data() + (size_t)srcRect.top * (size_t)src->width + (size_t)srcRect.left;
    size_t fromPitch = (size_t)src->width;
    if (src == dst && rectsOverlap(srcRect, dstRect)) {
        const size_t size = (size_t)srcW * (size_t)srcH;
        if (gOverlapSnapshot.size() < size) {
            try {
                gOverlapSnapshot.resize(size);
            } catch (const std::bad_alloc&) {
                return false;
            }
        }
        for (int row = 0; row < srcH; ++row)
            std::memcpy(gOverlapSnapshot.data() + (size_t)row * (size_t)srcW, from + (size_t)row * fromPitch,
                        (size_t)srcW * sizeof(uint16_t));
        from = gOverlapSnapshot.data();
        fromPitch = (size_t)srcW;
    }

    RowKind kind;
    if (srcW == dstW) {
        if (mirror)
            kind = keyed ? ROW_KEYED_MIRRORED : ROW_MIRRORED;
        else
            kind = keyed ? ROW_KEYED : ROW_PLAIN;
        if (keyed && hostProcessorIsWide()) kind = mirror ? ROW_KEYED_MIRRORED_WIDE : ROW_KEYED_WIDE;
    } else {
        // Destination column k takes source column k*m/n, counted from the right when mirrored.
        for (int k = 0; k < dstW; ++k) {
            const int offset = (int)((int64_t)k * srcW / dstW);
            gSourceColumns[k] = (uint16_t)(mirror ? srcW - 1 - offset : offset);
        }
        kind = keyed ? ROW_KEYED_STRETCHED : ROW_STRETCHED;
#if defined(HOST_SHUFFLE)
        if (hostProcessorShuffles()) {
            planShuffledBlocks(dstW, srcW);
            kind = keyed ? ROW_KEYED_SHUFFLED : ROW_SHUFFLED;
        }
#endif
    }

    uint16_t* to = dst->pixels.data() + (size_t)dstRect.top * (size_t)dst->width + (size_t)dstRect.left;
    const size_t toPitch = (size_t)dst->width;
    int lastRow = -1;
    for (int j = 0; j < dstH; ++j, to += toPitch) {
        const int sy = (int)((int64_t)j * srcH / dstH);
        const uint16_t* row = from + (size_t)sy * fromPitch;
        // An opaque row from the same source row as the one above is that row again.
        if (sy == lastRow && !keyed) {
            std::memcpy(to, to - toPitch, (size_t)dstW * sizeof(uint16_t));
            continue;
        }
        lastRow = sy;
        switch (kind) {
        case ROW_PLAIN:
            std::memcpy(to, row, (size_t)dstW * sizeof(uint16_t));
            break;
        case ROW_KEYED:
            copyRowKeyed(to, row, dstW, key);
            break;
        case ROW_MIRRORED:
            copyRowMirrored(to, row + srcW, dstW);
            break;
        case ROW_KEYED_MIRRORED:
            copyRowKeyedMirrored(to, row + srcW, dstW, key);
            break;
        case ROW_STRETCHED:
            copyRowStretched(to, row, dstW);
            break;
        case ROW_KEYED_STRETCHED:
            copyRowKeyedStretched(to, row, dstW, key);
            break;
#if defined(HOST_SHUFFLE)
        case ROW_SHUFFLED:
            copyRowShuffled<false>(to, row, dstW, key);
            break;
        case ROW_KEYED_SHUFFLED:
            copyRowShuffled<true>(to, row, dstW, key);
            break;
#else
        case ROW_SHUFFLED:
        case ROW_KEYED_SHUFFLED:
            break;
#endif
#if defined(HOST_WIDE)
        case ROW_KEYED_WIDE:
            copyRowKeyedWide(to, row, dstW, key);
            break;
        case ROW_KEYED_MIRRORED_WIDE:
            copyRowKeyedMirroredWide(to, row + srcW, dstW, key);
            break;
#else
        case ROW_KEYED_WIDE:
        case ROW_KEYED_MIRRORED_WIDE:
            break;
#endif
        }
    }
    return true;
}
