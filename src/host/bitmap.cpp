// BMP files in and out: our own reader and writer, so that every picture the
// game loads goes through one conversion to RGB565 on every host.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <new>
#include <vector>

#include <sys/stat.h>

#include "host/host.h"
#include "host/picture_internal.h"
#include "host/simd.h"

namespace {

// No picture of ours comes near this; a larger file is not one of ours.
const size_t kMaxFileBytes = (size_t)256 << 20;
const size_t kReadChunkBytes = 65536;  // past what a file's size promised
const int64_t kMaxSide = 16384;

const uint32_t BI_RGB = 0;
const uint32_t BI_BITFIELDS = 3;
const uint32_t BI_ALPHABITFIELDS = 6;

const size_t kFileHeaderBytes = 14;
const size_t kInfoHeaderBytes = 40;

// The bytes of the file being loaded, read whole into one buffer that is
// kept from load to load, so its pages are not faulted in again for every
// file. (A mapped file would save the copy, but a file cut short while
// mapped kills the process instead of failing the load.)
std::vector<uint8_t> gReadBytes;

// Grows the buffer to hold at least `size` bytes; false when it cannot.
bool reserveReadBytes(size_t size)
{
    if (gReadBytes.size() >= size) return true;
    try {
        gReadBytes.resize(size);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// Reads the whole file into gReadBytes: first the bytes its size promises
// and one more, then chunks until the end (it may have grown; a pipe
// promises nothing). Its length goes to *size.
bool readWholeFile(const char* fileName, size_t* size)
{
    FILE* file = std::fopen(fileName, "rb");
    if (file == nullptr) return false;
    size_t want = kReadChunkBytes;
    struct stat info;
    if (fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        want = (size_t)info.st_size + 1;
    size_t used = 0;
    bool ok = true;
    for (;;) {
        // Too long a file is refused before any memory is taken for it.
        if (used + want > kMaxFileBytes + 1 || !reserveReadBytes(used + want)) {
            ok = false;
            break;
        }
        const size_t got = std::fread(gReadBytes.data() + used, 1, want, file);
        used += got;
        if (used > kMaxFileBytes) {
            ok = false;
            break;
        }
        if (got < want) {
            ok = !std::ferror(file);
            break;
        }
        want = kReadChunkBytes;
    }
    std::fclose(file);
    *size = used;
    return ok;
}

// Little-endian reads; the caller has checked that the bytes are there.
uint32_t readU16(const uint8_t* at)
{
    return (uint32_t)at[0] | (uint32_t)at[1] << 8;
}

uint32_t readU32(const uint8_t* at)
{
    // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or
    // more would be shifted into the sign bit.
    return (uint32_t)at[0] | (uint32_t)at[1] << 8 | (uint32_t)at[2] << 16 | (uint32_t)at[3] << 24;
}

int32_t readI32(const uint8_t* at)
{
    return (int32_t)readU32(at);
}

void writeU16(uint8_t* at, uint32_t value)
{
    at[0] = (uint8_t)value;
    at[1] = (uint8_t)(value >> 8);
}

void writeU32(uint8_t* at, uint32_t value)
{
    at[0] = (uint8_t)value;
    at[1] = (uint8_t)(value >> 8);
    at[2] = (uint8_t)(value >> 16);
    at[3] = (uint8_t)(value >> 24);
}

// One colour field of a 16- or 32-bit pixel: where it sits, how wide it is,
// and, for fields narrower than 8 bits, each value already widened.
struct Channel {
    uint32_t mask;
    int shift;
    int bits;
    uint32_t low;           // the field's own bits once shifted down
    uint8_t widened[256];   // bits < 8: the 8-bit value of each field value
};

// Widens a field to 8 bits by repeating its bits, so a full field stays full.
int widenField(uint32_t value, int bits)
{
    if (bits >= 8) return (int)(value >> (bits - 8));
    uint32_t wide = 0;
    int filled = 0;
    while (filled < 8) {
        wide = wide << bits | value;
        filled += bits;
    }
    return (int)(wide >> (filled - 8));
}

void makeChannel(uint32_t mask, Channel* channel)
{
    channel->mask = mask;
    channel->shift = 0;
    channel->bits = 0;
    channel->low = 0;
    if (mask == 0) return;
    while (((mask >> channel->shift) & 1u) == 0) ++channel->shift;
    while (channel->shift + channel->bits < 32 && ((mask >> (channel->shift + channel->bits)) & 1u) != 0)
        ++channel->bits;
    channel->low = channel->bits < 32 ? (1u << channel->bits) - 1u : 0xFFFFFFFFu;
    if (channel->bits < 8)
        for (uint32_t value = 0; value <= channel->low; ++value)
            channel->widened[value] = (uint8_t)widenField(value, channel->bits);
}

inline unsigned channelValue(const Channel& channel, uint32_t pixel)
{
    if (channel.bits == 0) return 0;
    const uint32_t value = (pixel & channel.mask) >> channel.shift & channel.low;
    return channel.bits >= 8 ? value >> (channel.bits - 8) : channel.widened[value];
}

// 8-bit red, green and blue in the picture format, as hostPackRgb packs them.
inline uint16_t pack565(unsigned red, unsigned green, unsigned blue)
{
    return (uint16_t)((red >> 3) << 11 | (green >> 2) << 5 | blue >> 3);
}

// Each row kind decoded in one loop of its own.
void decodeRow1(uint16_t* out, const uint8_t* row, int64_t width, const uint16_t* palette)
{
    for (int64_t x = 0; x < width; ++x) out[x] = palette[(row[x >> 3] >> (7 - (x & 7))) & 1];
}

void decodeRow4(uint16_t* out, const uint8_t* row, int64_t width, const uint16_t* palette)
{
    for (int64_t x = 0; x < width; ++x) out[x] = palette[(row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15];
}

void decodeRow8(uint16_t* out, const uint8_t* row, int64_t width, const uint16_t* palette)
{
    for (int64_t x = 0; x < width; ++x) out[x] = palette[row[x]];
}

void decodeRow16(uint16_t* out, const uint8_t* row, int64_t width, const Channel* rgb)
{
    for (int64_t x = 0; x < width; ++x) {
        const uint32_t value = (uint32_t)row[2 * x] | (uint32_t)row[2 * x + 1] << 8;
        out[x] = pack565(channelValue(rgb[0], value), channelValue(rgb[1], value), channelValue(rgb[2], value));
    }
}

void decodeRow24(uint16_t* out, const uint8_t* row, int64_t width)
{
    for (int64_t x = 0; x < width; ++x, row += 3) out[x] = pack565(row[2], row[1], row[0]);
}

#if defined(HOST_SHUFFLE)
// Eight pixels (24 bytes) at a time: the first five come from the bytes at
// `row`, the last three from those 8 bytes on; shuffles put green and red
// together in each 16-bit lane, and blue alone, ready to be cut to 5-6-5.
HOST_SHUFFLE_TARGET void decodeRow24Shuffled(uint16_t* out, const uint8_t* row, int64_t width)
{
    const __m128i greenRedFirst = _mm_setr_epi8(1, 2, 4, 5, 7, 8, 10, 11, 13, 14, -1, -1, -1, -1, -1, -1);
    const __m128i greenRedLast = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 8, 9, 11, 12, 14, 15);
    const __m128i blueFirst = _mm_setr_epi8(0, -1, 3, -1, 6, -1, 9, -1, 12, -1, -1, -1, -1, -1, -1, -1);
    const __m128i blueLast = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 7, -1, 10, -1, 13, -1);
    const __m128i redMask = _mm_set1_epi16((short)0xF800);
    const __m128i greenMask = _mm_set1_epi16(0x00FC);
    int64_t x = 0;
    for (; x + 8 <= width; x += 8, row += 24) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row));
        const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 8));
        const __m128i greenRed =
            _mm_or_si128(_mm_shuffle_epi8(first, greenRedFirst), _mm_shuffle_epi8(last, greenRedLast));
        const __m128i blue = _mm_or_si128(_mm_shuffle_epi8(first, blueFirst), _mm_shuffle_epi8(last, blueLast));
        const __m128i pixels = _mm_or_si128(
            _mm_or_si128(_mm_and_si128(greenRed, redMask), _mm_slli_epi16(_mm_and_si128(greenRed, greenMask), 3)),
            _mm_srli_epi16(blue, 3));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), pixels);
    }
    decodeRow24(out + x, row, width - x);
}
#endif

void decodeRow32(uint16_t* out, const uint8_t* row, int64_t width, const Channel* rgb)
{
    for (int64_t x = 0; x < width; ++x, row += 4) {
        const uint32_t value =
            (uint32_t)row[0] | (uint32_t)row[1] << 8 | (uint32_t)row[2] << 16 | (uint32_t)row[3] << 24;
        out[x] = pack565(channelValue(rgb[0], value), channelValue(rgb[1], value), channelValue(rgb[2], value));
    }
}

// Copies the top bits into the empty low ones, so 31 becomes 248 | 7 = 255. Packing the result
// again with >> 3 returns the same 5 bits, so saving and reloading does not change a colour.
int expand5(unsigned value)
{
    return (int)(value << 3 | value >> 2);
}

// The same for the 6-bit green field: 63 becomes 252 | 3 = 255, and >> 2 gets the field back.
int expand6(unsigned value)
{
    return (int)(value << 2 | value >> 4);
}

// The picture in a bitmap file's bytes, or nullptr; every size and offset
// from the file is checked against `size` before it is used.
HostPicture* decodeBitmap(const uint8_t* data, size_t size)
{
    if (size < kFileHeaderBytes + 4) return nullptr;
    if (data[0] != 'B' || data[1] != 'M') return nullptr;
    const size_t dataOffset = readU32(data + 10);
    const size_t headerSize = readU32(data + 14);
    if (headerSize > size - kFileHeaderBytes) return nullptr;
    const size_t headerEnd = kFileHeaderBytes + headerSize;

    int64_t width = 0;
    int64_t height = 0;
    unsigned bits = 0;
    uint32_t compression = BI_RGB;
    uint32_t colorsUsed = 0;
    size_t paletteEntryBytes = 4;
    if (headerSize == 12) {
        // The old core header: 16-bit unsigned sizes, always bottom-up.
        width = readU16(data + 18);
        height = readU16(data + 20);
        bits = readU16(data + 24);
        paletteEntryBytes = 3;
    } else if (headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108 ||
               headerSize == 124) {
        width = readI32(data + 18);
        height = readI32(data + 22);
        bits = readU16(data + 28);
        compression = readU32(data + 30);
        colorsUsed = readU32(data + 46);
    } else {
        return nullptr;
    }

    bool topDown = false;
    if (height < 0) {
        topDown = true;
        height = -height;
    }
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;

    switch (bits) {
    case 1:
    case 4:
    case 8:
    case 24:
        if (compression != BI_RGB) return nullptr;
        break;
    case 16:
    case 32:
        if (compression != BI_RGB && compression != BI_BITFIELDS &&
            compression != BI_ALPHABITFIELDS)
            return nullptr;
        break;
    default:
        return nullptr;
    }

    // The colour fields, then the end of the headers and masks.
    uint32_t redMask = 0x00FF0000, greenMask = 0x0000FF00, blueMask = 0x000000FF;
    if (bits == 16) {
        redMask = 0x7C00;
        greenMask = 0x03E0;
        blueMask = 0x001F;
    }
    size_t tablesEnd = headerEnd;
    if (compression == BI_BITFIELDS || compression == BI_ALPHABITFIELDS) {
        size_t masksAt = kFileHeaderBytes + kInfoHeaderBytes;
        if (headerSize == kInfoHeaderBytes) {
            // The plain info header keeps its masks just after itself.
            size_t maskBytes = compression == BI_ALPHABITFIELDS ? 16 : 12;
            if (maskBytes > size - headerEnd) return nullptr;
            tablesEnd = headerEnd + maskBytes;
        }
        redMask = readU32(data + masksAt);
        greenMask = readU32(data + masksAt + 4);
        blueMask = readU32(data + masksAt + 8);
    }
    Channel rgb[3];
    makeChannel(redMask, &rgb[0]);
    makeChannel(greenMask, &rgb[1]);
    makeChannel(blueMask, &rgb[2]);

    // The palette, packed once; indices past its end draw black.
    uint16_t palette[256] = {};
    if (bits <= 8) {
        size_t count = (size_t)1 << bits;
        if (colorsUsed != 0 && colorsUsed < count) count = colorsUsed;
        if (count * paletteEntryBytes > size - tablesEnd) return nullptr;
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* entry = data + tablesEnd + i * paletteEntryBytes;
            palette[i] = hostPackRgb(entry[2], entry[1], entry[0]);
        }
    }

    if (dataOffset < tablesEnd || dataOffset > size) return nullptr;
    const int64_t rowBits = width * (int64_t)bits;
    const int64_t stride = (rowBits + 31) / 32 * 4;
    // The last row need not carry its padding; every pixel must be there.
    const int64_t lastRowBytes = (rowBits + 7) / 8;
    const int64_t needed = stride * (height - 1) + lastRowBytes;
    if (needed > (int64_t)(size - dataOffset)) return nullptr;

    // Every pixel is decoded below, so the picture need not be zeroed first.
    HostPicture* picture = hostNewPictureToFill((int)width, (int)height);
    if (picture == nullptr) return nullptr;
    uint16_t* out = picture->pixels.data();
    [[maybe_unused]] const bool shuffles = hostProcessorShuffles();
    // Rows in the order of the file, so its bytes are read front to back.
    for (int64_t fileRow = 0; fileRow < height; ++fileRow) {
        const int64_t y = topDown ? fileRow : height - 1 - fileRow;
        const uint8_t* row = data + dataOffset + (size_t)(fileRow * stride);
        uint16_t* outRow = out + (size_t)(y * width);
        switch (bits) {
        case 1: decodeRow1(outRow, row, width, palette); break;
        case 4: decodeRow4(outRow, row, width, palette); break;
        case 8: decodeRow8(outRow, row, width, palette); break;
        case 16: decodeRow16(outRow, row, width, rgb); break;
        case 24:
#if defined(HOST_SHUFFLE)
            if (shuffles) {
                decodeRow24Shuffled(outRow, row, width);
                break;
            }
#endif
            decodeRow24(outRow, row, width);
            break;
        case 32: decodeRow32(outRow, row, width, rgb); break;
        }
    }
    return picture;
}

}  // namespace

HostPicture* hostLoadBitmap(const char* fileName)
{
    if (fileName == nullptr) return nullptr;
    size_t size = 0;
    if (!readWholeFile(fileName, &size)) return nullptr;
    return decodeBitmap(gReadBytes.data(), size);
}

// Writes the header, then the rows from the bottom up, widening each pixel to 24 bits. A write
// that fails midway returns false and leaves the partial file behind.
bool hostSaveBitmap(const HostPicture* picture, const char* fileName)
{
    if (picture == nullptr || fileName == nullptr) return false;
    const int width = picture->width;
    const int height = picture->height;
    if (width <= 0 || height <= 0 || picture->pixels.size() < (size_t)width * (size_t)height)
        return false;
    const size_t stride = ((size_t)width * 3 + 3) / 4 * 4;
    const size_t headerBytes = kFileHeaderBytes + kInfoHeaderBytes;
    const uint64_t fileBytes = headerBytes + (uint64_t)stride * (uint64_t)height;
    // The size field in the header has only 32 bits, so a larger file could not be described.
    if (fileBytes > 0xFFFFFFFFu) return false;

    uint8_t header[kFileHeaderBytes + kInfoHeaderBytes] = {};
    header[0] = 'B';
    header[1] = 'M';
    writeU32(header + 2, (uint32_t)fileBytes);
    writeU32(header + 10, (uint32_t)headerBytes);
    writeU32(header + 14, (uint32_t)kInfoHeaderBytes);
    writeU32(header + 18, (uint32_t)width);
    writeU32(header + 22, (uint32_t)height);  // positive: bottom-up
    writeU16(header + 26, 1);
    writeU16(header + 28, 24);
    writeU32(header + 30, BI_RGB);
    writeU32(header + 34, (uint32_t)(stride * (size_t)height));
    writeU32(header + 38, 2835);  // 72 dots per inch
    writeU32(header + 42, 2835);

    std::vector<uint8_t> row;
    try {
        // The zero fill also supplies the padding, since the pixel loop never touches the bytes
        // past width * 3. Allocating before fopen means that running out of memory does not
        // truncate an existing file.
        row.assign(stride, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    FILE* file = std::fopen(fileName, "wb");
    if (file == nullptr) return false;
    bool ok = std::fwrite(header, 1, sizeof header, file) == sizeof header;
    for (int y = height - 1; ok && y >= 0; --y) {
        const uint16_t* in = picture->pixels.data() + (size_t)y * (size_t)width;
        for (int x = 0; x < width; ++x) {
            const unsigned value = in[x];
            // The file stores blue first, and blue is the low 5 bits of the pixel.
            row[(size_t)x * 3 + 0] = (uint8_t)expand5(value & 0x1F);
            row[(size_t)x * 3 + 1] = (uint8_t)expand6((value >> 5) & 0x3F);
            row[(size_t)x * 3 + 2] = (uint8_t)expand5(value >> 11);
        }
        ok = std::fwrite(row.data(), 1, stride, file) == stride;
    }
    // Buffered bytes may only fail to reach the disk here.
    if (std::fclose(file) != 0) ok = false;
    return ok;
}
