// CP932 text drawing on any bytes and at any pen position, the int limits
// included: nothing may be drawn outside the picture.
//
// Input: x and y (4 bytes each, little-endian), a style byte (bit 0 opaque),
// then the text.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "host/host.h"

namespace {

HostPicture* gPicture = nullptr;

int32_t readI32(const uint8_t* at)
{
    uint32_t value = uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
    int32_t result;
    std::memcpy(&result, &value, sizeof result);
    return result;
}

// Pens at and near the limits, on and off the picture.
const int kPens[][2] = {
    {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, 0},  {0, INT_MAX},
    {INT_MAX - 1, 3},   {INT_MIN + 1, 3},   {-17, -9},     {70, 20},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gPicture = hostCreatePicture(80, 36);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const size_t header = 9;
    if (gPicture == nullptr || size < header || size - header > INT_MAX) return 0;
    const char* text = reinterpret_cast<const char*>(data + header);
    int length = int(size - header);
    HostTextStyle style{0xFFFFFF, (data[8] & 1) != 0, 0x204060};
    hostDrawText(gPicture, readI32(data), readI32(data + 4), text, length, style);
    for (const auto& pen : kPens) hostDrawText(gPicture, pen[0], pen[1], text, length, style);
    return 0;
}
