// Writing the set's files: each renamed into place whole, and the pictures
// as 24-bit BMPs straight from 8-bit channels, so pure green stays exact.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "content.h"

namespace {

void putU16(std::vector<uint8_t>& out, uint32_t value)
{
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

void putU32(std::vector<uint8_t>& out, uint32_t value)
{
    putU16(out, value & 0xFFFF);
    putU16(out, value >> 16);
}

}  // namespace

bool writeFileBytes(const std::string& path, const uint8_t* bytes, size_t length,
                    std::string* error)
{
    // Written aside and renamed into place: a game or another run reading
    // the folder meanwhile sees the old file or the new one, never half.
    const std::string part = path + ".part" + std::to_string(long(getpid()));
    FILE* file = std::fopen(part.c_str(), "wb");
    if (file == nullptr) {
        *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    bool ok = length == 0 || std::fwrite(bytes, 1, length, file) == length;
    int savedErrno = errno;
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && std::rename(part.c_str(), path.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        std::remove(part.c_str());
        *error = "cannot write " + path + ": " + std::strerror(savedErrno);
    }
    return ok;
}

bool writeBitmap24(const RgbImage& image, const std::string& path, std::string* error)
{
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != size_t(image.width) * size_t(image.height)) {
        *error = "no picture to write for " + path;
        return false;
    }
    const uint32_t rowBytes = (uint32_t(image.width) * 3 + 3) & ~3u;  // rows pad to 4 bytes
    const uint32_t pixelBytes = rowBytes * uint32_t(image.height);
    const uint32_t headerBytes = 14 + 40;

    std::vector<uint8_t> out;
    out.reserve(headerBytes + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    putU32(out, headerBytes + pixelBytes);
    putU32(out, 0);
    putU32(out, headerBytes);
    putU32(out, 40);
    putU32(out, uint32_t(image.width));
    putU32(out, uint32_t(image.height));  // positive: rows bottom-up
    putU16(out, 1);
    putU16(out, 24);
    putU32(out, 0);  // no compression
    putU32(out, pixelBytes);
    putU32(out, 2835);  // 72 dots per inch
    putU32(out, 2835);
    putU32(out, 0);
    putU32(out, 0);

    for (int y = image.height - 1; y >= 0; --y) {
        const Rgb* row = &image.pixels[size_t(y) * size_t(image.width)];
        for (int x = 0; x < image.width; ++x) {
            out.push_back(row[x].b);
            out.push_back(row[x].g);
            out.push_back(row[x].r);
        }
        for (uint32_t pad = uint32_t(image.width) * 3; pad < rowBytes; ++pad) out.push_back(0);
    }
    return writeFileBytes(path, out.data(), out.size(), error);
}
