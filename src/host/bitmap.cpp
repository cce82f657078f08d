// BMP files in and out: our own reader and writer, so that every picture the
// game loads goes through one conversion to RGB565 on every host.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <new>
#include <vector>

#include "host/host.h"
#include "host/picture_internal.h"

namespace {

// No picture of ours comes near this; a larger file is not one of ours.
const size_t kMaxFileBytes = (size_t)256 << 20;
// Both sides are held to this limit before any size arithmetic, so even a full 32-bit picture
// needs no more than 16384 * 16384 * 4 = 2^30 bytes.
const int64_t kMaxSide = 16384;

const uint32_t BI_RGB = 0;
const uint32_t BI_BITFIELDS = 3;
const uint32_t BI_ALPHABITFIELDS = 6;

const size_t kFileHeaderBytes = 14;
const size_t kInfoHeaderBytes = 40;

// Appends the file in 64 KB chunks, testing the limit before each append. On false, *bytes may
// hold part of the file. An empty file counts as success, so the caller must check the size
// itself.
bool readWholeFile(const char* fileName, std::vector<uint8_t>* bytes)
{
    FILE* file = std::fopen(fileName, "rb");
    if (file == nullptr) return false;
    bool ok = true;
    uint8_t chunk[65536];
    try {
        for (;;) {
            size_t got = std::fread(chunk, 1, sizeof chunk, file);
            if (got > 0) {
                if (bytes->size() + got > kMaxFileBytes) {
                    ok = false;
                    break;
                }
                bytes->insert(bytes->end(), chunk, chunk + got);
            }
            // A short read means either the end of the file or an error; ferror tells the two
            // apart.
            if (got < sizeof chunk) {
                if (std::ferror(file)) ok = false;
                break;
            }
        }
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    std::fclose(file);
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

// One colour field of a 16- or 32-bit pixel: where it sits and how wide it is.
struct Channel {
    uint32_t mask;
    int shift;
    int bits;
};

// Finds the lowest set bit, then counts the unbroken run of ones above it: 0x03E0 gives shift 5
// and bits 5. A zero mask has to return early, because the search for a set bit would never end
// properly.
Channel makeChannel(uint32_t mask)
{
    Channel channel = {mask, 0, 0};
    if (mask == 0) return channel;
    while (((mask >> channel.shift) & 1u) == 0) ++channel.shift;
    // The test against 32 comes first because shifting a 32-bit value by 32 is undefined; a mask
    // reaching bit 31 gets that far.
    while (channel.shift + channel.bits < 32 && ((mask >> (channel.shift + channel.bits)) & 1u) != 0)
        ++channel.bits;
    return channel;
}

// Widens a field to 8 bits by repeating its bits, so a full field stays full.
int channelValue(const Channel& channel, uint32_t pixel)
{
    if (channel.bits == 0) return 0;
    uint32_t value = (pixel & channel.mask) >> channel.shift;
    // With a gap in the mask, bits above the counted run are still present and are dropped here.
    // The guard avoids an undefined shift by 32.
    if (channel.bits < 32) value &= (1u << channel.bits) - 1u;
    // Wide fields keep only their top 8 bits, so 1023 in a 10-bit field becomes 255.
    if (channel.bits >= 8) return (int)(value >> (channel.bits - 8));
    uint32_t wide = 0;
    int filled = 0;
    // For a 5-bit value of 16, two rounds give 528 with 10 bits filled, and the final shift by 2
    // leaves 132.
    while (filled < 8) {
        wide = wide << channel.bits | value;
        filled += channel.bits;
    }
    return (int)(wide >> (filled - 8));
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

}  // namespace

// Checks the headers, palette and pixel range against the bytes really read, and only then creates
// the picture and converts it row by row. The caller owns the result and releases it with
// hostReleasePicture.
HostPicture* hostLoadBitmap(const char* fileName)
{
    if (fileName == nullptr) return nullptr;
    std::vector<uint8_t> bytes;
    if (!readWholeFile(fileName, &bytes)) return nullptr;
    const size_t size = bytes.size();
    const uint8_t* data = bytes.data();

    // The extra 4 bytes cover the header size field at offset 14, which is read before anything
    // else is known about the header.
    if (size < kFileHeaderBytes + 4) return nullptr;
    if (data[0] != 'B' || data[1] != 'M') return nullptr;
    const size_t dataOffset = readU32(data + 10);
    const size_t headerSize = readU32(data + 14);
    // Subtracting on the right keeps a huge header size from wrapping the sum. Once this holds,
    // the fixed offsets read below lie inside the data for each accepted header size.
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
        // A negative height marks rows stored from the top down. In 64 bits even the smallest
        // 32-bit value can be negated, and the side limit then refuses it.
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
    // Without masks in the file, 16-bit pixels are 5-5-5 with the top bit unused, not the 5-6-5 of
    // the pictures in memory.
    if (bits == 16) {
        redMask = 0x7C00;
        greenMask = 0x03E0;
        blueMask = 0x001F;
    }
    size_t tablesEnd = headerEnd;
    if (compression == BI_BITFIELDS || compression == BI_ALPHABITFIELDS) {
        // Offset 54 serves both layouts: it is just past a 40-byte header, and inside the longer
        // headers, which hold the masks as fields of their own.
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
    const Channel red = makeChannel(redMask);
    const Channel green = makeChannel(greenMask);
    const Channel blue = makeChannel(blueMask);

    // The palette, packed once; indices past its end draw black.
    uint16_t palette[256] = {};
    if (bits <= 8) {
        size_t count = (size_t)1 << bits;
        // Zero means a full palette of 2^bits entries. A larger count is ignored, so the loop
        // cannot run past the 256 entries of the array.
        if (colorsUsed != 0 && colorsUsed < count) count = colorsUsed;
        if (count * paletteEntryBytes > size - tablesEnd) return nullptr;
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* entry = data + tablesEnd + i * paletteEntryBytes;
            palette[i] = hostPackRgb(entry[2], entry[1], entry[0]);
        }
    }

    // A gap between the tables and the pixels is accepted, but an overlap is not.
    if (dataOffset < tablesEnd || dataOffset > size) return nullptr;
    const int64_t rowBits = width * (int64_t)bits;
    // Rows are padded to 4 bytes: 3 pixels of 24 bits are 72 bits, which round up to 3 words, or
    // 12 bytes.
    const int64_t stride = (rowBits + 31) / 32 * 4;
    // The last row need not carry its padding; every pixel must be there.
    const int64_t lastRowBytes = (rowBits + 7) / 8;
    const int64_t needed = stride * (height - 1) + lastRowBytes;
    if (needed > (int64_t)(size - dataOffset)) return nullptr;

    // Nothing after this point can fail, so there is no path that would have to release the
    // picture.
    HostPicture* picture = hostCreatePicture((int)width, (int)height);
    if (picture == nullptr) return nullptr;
    uint16_t* out = picture->pixels.data();
    for (int64_t y = 0; y < height; ++y) {
        // In a bottom-up file the first stored row is the lowest one, so with height 480 output
        // row 0 comes from file row 479.
        const int64_t fileRow = topDown ? y : height - 1 - y;
        const uint8_t* row = data + dataOffset + (size_t)(fileRow * stride);
        uint16_t* outRow = out + (size_t)(y * width);
        for (int64_t x = 0; x < width; ++x) {
            uint16_t pixel = 0;
            switch (bits) {
            case 1:
                // The leftmost pixel is the highest bit: x = 9 takes byte 1, shifted right by 6.
                pixel = palette[(row[x >> 3] >> (7 - (x & 7))) & 1];
                break;
            case 4:
                // The even pixel of each pair sits in the high half of the byte.
                pixel = palette[(row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15];
                break;
            case 8:
                pixel = palette[row[x]];
                break;
            case 16: {
                uint32_t value = readU16(row + x * 2);
                pixel = hostPackRgb(channelValue(red, value), channelValue(green, value),
                                    channelValue(blue, value));
                break;
            }
            case 24: {
                const uint8_t* at = row + x * 3;
                pixel = hostPackRgb(at[2], at[1], at[0]);
                break;
            }
            case 32: {
                uint32_t value = readU32(row + x * 4);
                pixel = hostPackRgb(channelValue(red, value), channelValue(green, value),
                                    channelValue(blue, value));
                break;
            }
            }
            outRow[x] = pixel;
        }
    }
    return picture;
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
