// BMP loading and saving of the shared host layer. Every file is written here
// byte by byte, so each pixel's expected colour is known.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "host/host.h"
#include "host/picture_internal.h"
#include "host/simd.h"

namespace {

// The unique_ptr calls this only for a non-null pointer, so a refused load, which comes back as
// null, never reaches hostReleasePicture. It lets an ASSERT leave a test early without leaking the
// picture.
struct PictureDeleter {
    void operator()(HostPicture* picture) const { hostReleasePicture(picture); }
};
using PicturePtr = std::unique_ptr<HostPicture, PictureDeleter>;

// Flattens the picture row by row from the top, so pixel (x, y) lands at index y * width + x.
// BmpLayout::raw and LoadCase::expected use the same order, which is what makes a plain vector
// comparison valid.
std::vector<uint16_t> pixelsOf(const HostPicture* picture)
{
    std::vector<uint16_t> pixels;
    for (int y = 0; y < hostPictureHeight(picture); ++y)
        for (int x = 0; x < hostPictureWidth(picture); ++x)
            pixels.push_back(hostGetPixel(picture, x, y));
    return pixels;
}

// A file name of this test's own, so cases may run side by side.
std::string tempPath(const char* tag)
{
    // GoogleTest returns null here when no test is running, so tempPath must be called from inside
    // a test body. Two calls with one tag in one test give the same path; a test that needs two
    // files at once needs two tags.
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name() + "_" + tag;
    // Parameterised tests have slashes in both names, as in Formats/HostBitmapLoad and
    // GivesTheKnownPixels/OneBitPaddedRows. Left in, they would point into folders that do not
    // exist.
    for (char& c : name)
        if (c == '/') c = '_';
    // The process id keeps two simultaneous runs of the same test from sharing a file.
    return testing::TempDir() + "halvorick_" + name + "_" + std::to_string(getpid()) + ".bmp";
}

// Returns true only if every byte was written and the close succeeded. An empty vector is valid
// and leaves an empty file, which the truncation test needs for length 0.
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    // An empty vector skips fwrite, since its data() may be null.
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so that the file is closed even after a short write. Its result counts
    // because buffered bytes may only reach the disk here.
    return std::fclose(file) == 0 && ok;
}

// Gives an empty vector when the file cannot be opened, so callers check the size before they
// index into the result.
std::vector<uint8_t> readFile(const std::string& path)
{
    std::vector<uint8_t> bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return bytes;
    // An int rather than a byte, so that a stored 0xFF stays distinct from EOF.
    int c;
    while ((c = std::fgetc(file)) != EOF) bytes.push_back((uint8_t)c);
    std::fclose(file);
    return bytes;
}

// Writes the bytes to a file of this test and loads it.
PicturePtr loadBytes(const std::vector<uint8_t>& bytes, const char* tag = "file")
{
    const std::string path = tempPath(tag);
    if (!writeFile(path, bytes)) {
        // Callers that expect a refusal also see null here. Recording a failure stops an
        // unwritable folder from passing as a refused file.
        ADD_FAILURE() << "cannot write " << path;
        return nullptr;
    }
    PicturePtr picture(hostLoadBitmap(path.c_str()));
    // Removed whether or not the load worked, so loops that call this thousands of times under one
    // tag start each pass without an old file.
    std::remove(path.c_str());
    return picture;
}

// Overwrites two bytes in place, low byte first as BMP stores its numbers: 300 (0x012C) becomes 2C
// 01. The vector must already reach at + 1; nothing is grown or checked, and bits above 16 are
// dropped.
void putU16(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    bytes[at] = (uint8_t)value;
    bytes[at + 1] = (uint8_t)(value >> 8);
}

// Four-byte counterpart of putU16, with the same need for existing bytes up to at + 3. encodeBmp
// uses it to fill in values known only later, and the spoilt cases use it to damage a finished
// header.
void putU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes[at + (size_t)i] = (uint8_t)(value >> (8 * i));
}

void appendU16(std::vector<uint8_t>& bytes, uint32_t value)
{
    bytes.push_back((uint8_t)value);
    bytes.push_back((uint8_t)(value >> 8));
}

// Signed values are passed in cast to uint32_t, so a height of -2 is stored as FE FF FF FF, its
// two's complement form.
void appendU32(std::vector<uint8_t>& bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes.push_back((uint8_t)(value >> (8 * i)));
}

// What a test file holds. Pixels are raw values (palette indices, or the
// 16/24/32-bit pixel as stored), top row first whatever the file's order.
struct BmpLayout {
    // 12 selects the short core header with 16-bit sides. Any other value gets the 40-byte field
    // layout, padded with zeros up to this size when it is larger, so it must not be below 40.
    uint32_t headerSize;
    int32_t width, height;  // a negative height stores the rows top-down
    uint16_t bits;
    // Written only for headers other than the 12-byte one, which has no such field; the same goes
    // for masks and colorsUsed.
    uint32_t compression;
    std::vector<uint32_t> masks;    // after a 40-byte header, else inside it
    std::vector<uint32_t> palette;  // 0x00RRGGBB
    // Stored as given and not derived from palette.size(). The indexed cases with a complete
    // palette leave it 0, which in a BMP means all 2^bits entries; the short palette case says 3.
    uint32_t colorsUsed;
    // Must hold width * |height| entries, because encodeBmp indexes it without a check.
    std::vector<uint32_t> raw;
};

// Plain pixels in the default channel layout for their depth.
const uint32_t BI_RGB = 0;
// The file carries masks that tell which bits of a pixel belong to each channel.
const uint32_t BI_BITFIELDS = 3;

// Builds the file front to back: 14 bytes of file header, the info header, masks, palette, then
// padded rows. The two fields that depend on later parts, the pixel offset at byte 10 and the file
// size at byte 2, start as 0 and are patched once known. It does not validate the layout, so a
// test can also encode pictures the loader has to refuse.
std::vector<uint8_t> encodeBmp(const BmpLayout& layout)
{
    std::vector<uint8_t> bytes = {'B', 'M'};
    appendU32(bytes, 0);  // file size, filled in at the end
    appendU32(bytes, 0);
    appendU32(bytes, 0);  // pixel data offset, filled in below
    // Always 14 here. With a header of 40 bytes or more this puts width at byte 18, height at 22,
    // bit depth at 28 and compression at 30, the offsets the spoilt cases write to.
    const size_t headerStart = bytes.size();
    if (layout.headerSize == 12) {
        appendU32(bytes, 12);
        appendU16(bytes, (uint32_t)layout.width);
        appendU16(bytes, (uint32_t)layout.height);
        appendU16(bytes, 1);
        appendU16(bytes, layout.bits);
    } else {
        appendU32(bytes, layout.headerSize);
        appendU32(bytes, (uint32_t)layout.width);
        appendU32(bytes, (uint32_t)layout.height);
        appendU16(bytes, 1);
        appendU16(bytes, layout.bits);
        appendU32(bytes, layout.compression);
        appendU32(bytes, 0);
        appendU32(bytes, 2835);
        appendU32(bytes, 2835);
        appendU32(bytes, layout.colorsUsed);
        appendU32(bytes, 0);
        if (layout.headerSize == 40) {
            for (uint32_t mask : layout.masks) appendU32(bytes, mask);
        } else {
            // The resize comes first because putU32 only overwrites. The masks then land at file
            // offset 54, the same place as behind a 40-byte header, but here they are part of the
            // header and the palette or pixels start after its full size.
            bytes.resize(headerStart + layout.headerSize, 0);
            for (size_t i = 0; i < layout.masks.size(); ++i)
                putU32(bytes, headerStart + 40 + 4 * i, layout.masks[i]);
        }
    }
    for (uint32_t colour : layout.palette) {
        bytes.push_back((uint8_t)colour);
        bytes.push_back((uint8_t)(colour >> 8));
        bytes.push_back((uint8_t)(colour >> 16));
        // Palette entries take four bytes, except behind the core header, where they take three. A
        // 256-colour palette is therefore 1024 bytes in one case and 768 in the other.
        if (layout.headerSize != 12) bytes.push_back(0);
    }
    // Everything before the pixels is now in place, so the current size is their offset: 54 for a
    // plain 24-bit file, 54 + 1024 = 1078 for an 8-bit one with a full palette.
    putU32(bytes, 10, (uint32_t)bytes.size());

    const int width = layout.width;
    const int height = layout.height < 0 ? -layout.height : layout.height;
    // Rows are rounded up to whole 32-bit units. Three 24-bit pixels are 72 bits, (72 + 31) / 32 =
    // 3 units, so 12 bytes; eleven 1-bit pixels give 42 / 32 = 1 unit, so 4 bytes.
    const size_t stride = ((size_t)width * layout.bits + 31) / 32 * 4;
    for (int fileRow = 0; fileRow < height; ++fileRow) {
        // Turns the file's row number into a row of raw. With a positive height of 2, file row 0
        // takes y = 1, the bottom row; with a negative height the two numbers agree.
        const int y = layout.height < 0 ? fileRow : height - 1 - fileRow;
        // Starting from zeros gives the padding its value and lets the 1-bit and 4-bit cases OR
        // their pixels into shared bytes.
        std::vector<uint8_t> row(stride, 0);
        for (int x = 0; x < width; ++x) {
            const uint32_t value = layout.raw[(size_t)(y * width + x)];
            switch (layout.bits) {
            // The leftmost pixel sits in the highest bit: x = 0 goes to bit 7 of byte 0, x = 10 to
            // bit 5 of byte 1.
            case 1: row[(size_t)x / 8] |= (uint8_t)((value & 1) << (7 - x % 8)); break;
            // Two pixels share a byte, the even x in the high half. With an odd width the low half
            // of the last byte stays 0.
            case 4: row[(size_t)x / 2] |= (uint8_t)((value & 15) << (x % 2 ? 0 : 4)); break;
            case 8: row[(size_t)x] = (uint8_t)value; break;
            case 16:
                for (int i = 0; i < 2; ++i) row[(size_t)x * 2 + i] = (uint8_t)(value >> (8 * i));
                break;
            case 24:
                // Low byte first, so a raw value of 0xRRGGBB is stored as blue, green, red.
                for (int i = 0; i < 3; ++i) row[(size_t)x * 3 + i] = (uint8_t)(value >> (8 * i));
                break;
            case 32:
                for (int i = 0; i < 4; ++i) row[(size_t)x * 4 + i] = (uint8_t)(value >> (8 * i));
                break;
            }
        }
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
    putU32(bytes, 2, (uint32_t)bytes.size());
    return bytes;
}

// A palette whose entry i converts to a colour that names i.
uint32_t paletteColour(uint32_t i)
{
    // Each channel is a 5- or 6-bit field shifted to the top of its byte, so cutting it back to
    // 565 loses nothing. For i = 37 that is red 5 << 3 = 40, green 9 << 2 = 36, blue 26 << 3 =
    // 208. Red keeps bits 0 to 4 of i and green bits 2 to 7, so all 256 entries differ and a wrong
    // index shows up as a wrong colour.
    const uint32_t red = (i & 31) << 3, green = ((i >> 2) & 63) << 2, blue = (31 - (i & 31)) << 3;
    return red << 16 | green << 8 | blue;
}

// Packs the same three fields straight into 565 without calling the host's conversion, so the
// expectation does not depend on the code under test. For i = 37: 5 << 11 | 9 << 5 | 26 = 0x293A.
uint16_t paletteExpected(uint32_t i)
{
    return (uint16_t)((i & 31) << 11 | ((i >> 2) & 63) << 5 | (31 - (i & 31)));
}

// One entry for each index the depth can express: 16 for 4 bits, 256 for 8 bits.
std::vector<uint32_t> fullPalette(int bits)
{
    std::vector<uint32_t> palette;
    for (uint32_t i = 0; i < (1u << bits); ++i) palette.push_back(paletteColour(i));
    return palette;
}

std::vector<uint16_t> expectedFromPalette(const std::vector<uint32_t>& indices)
{
    std::vector<uint16_t> expected;
    for (uint32_t i : indices) expected.push_back(paletteExpected(i));
    return expected;
}

// ---------------------------------------------------------------------------
// Files the loader accepts

struct LoadCase {
    const char* name;
    BmpLayout layout;
    std::vector<uint16_t> expected;  // top row first
};

void PrintTo(const LoadCase& c, std::ostream* os)
{
    *os << c.name;
}

const uint16_t G = 0x07E0;  // pure green, the sheets' key

// Two rows of five, so each row ends in a half-used byte; the lowest and highest index are both
// present.
const std::vector<uint32_t> kFourBitIndices = {0, 15, 3, 12, 7, 9, 1, 14, 2, 8};
const std::vector<uint32_t> kEightBitIndices = {0, 255, 128, 37, 200, 1};
// Identical to the expected list below, since 565 pixels must come through unchanged. 0x0821 has
// only the lowest bit of each channel set, which would expose a lost bit.
const std::vector<uint32_t> kRgb565Raw = {0x07E0, 0xF800, 0x001F, 0x1234, 0xFFFF, 0x0821};
const std::vector<uint16_t> kRgb565Expected = {0x07E0, 0xF800, 0x001F, 0x1234, 0xFFFF, 0x0821};
// (0,255,0), (7,252,7), (8,255,0) / (0,251,0), (0,255,8), (255,128,64)
const std::vector<uint32_t> kRgb24Raw = {0x00FF00, 0x07FC07, 0x08FF00, 0x00FB00, 0x00FF08, 0xFF8040};
// Channels are cut, not rounded: 7 >> 3 gives 0 while 8 >> 3 gives 1, so (7,252,7) still becomes
// pure green and (8,255,0) becomes 0x0FE0. The last one, (255,128,64), gives 31, 32 and 8, which
// pack to 0xFC08.
const std::vector<uint16_t> kRgb24Expected = {G, G, 0x0FE0, 0x07C0, 0x07E1, 0xFC08};

// The inner braces follow BmpLayout's field order, and everything used here must be defined above,
// as these objects are initialised in order. Expected values can be worked out by hand: palette
// colour 0x102030 cuts to 2, 8, 6 and packs to 0x1106. In the 444 case 0x0842 holds 8, 4, 2, which
// widen to 136, 68, 34 and pack to 0x8A24.
const LoadCase kLoadCases[] = {
    {"OneBitPaddedRows",
     {40, 11, 2, 1, BI_RGB, {}, {0x102030, 0x00FF00}, 0,
      {1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
     {G, 0x1106, G, G, 0x1106, 0x1106, 0x1106, 0x1106, G, 0x1106, G,
      0x1106, G, 0x1106, 0x1106, 0x1106, 0x1106, 0x1106, 0x1106, 0x1106, G, G}},
    {"FourBitOddWidth", {40, 5, 2, 4, BI_RGB, {}, fullPalette(4), 0, kFourBitIndices},
     expectedFromPalette(kFourBitIndices)},
    {"EightBitFullPalette", {40, 3, 2, 8, BI_RGB, {}, fullPalette(8), 0, kEightBitIndices},
     expectedFromPalette(kEightBitIndices)},
    {"EightBitShortPaletteDrawsBlackPastIt",
     {40, 3, 2, 8, BI_RGB, {}, {0xFF0000, 0x00FF00, 0x0000FF}, 3, {0, 1, 2, 2, 3, 255}},
     {0xF800, G, 0x001F, 0x001F, 0, 0}},
    {"EightBitTopDown", {40, 3, -2, 8, BI_RGB, {}, fullPalette(8), 0, kEightBitIndices},
     expectedFromPalette(kEightBitIndices)},
    // 555 fields widen by bit replication: 16 becomes 132, not 128.
    {"Sixteen555Default",
     {40, 3, 2, 16, BI_RGB, {}, {}, 0, {0x7C00, 0x03E0, 0x001F, 0x7FFF, 0x4210, 0x0000}},
     {0xF800, G, 0x001F, 0xFFFF, 0x8430, 0x0000}},
    {"Sixteen565Bitfields", {40, 3, 2, 16, BI_BITFIELDS, {0xF800, 0x07E0, 0x001F}, {}, 0, kRgb565Raw},
     kRgb565Expected},
    {"Sixteen444Bitfields",
     {40, 3, 2, 16, BI_BITFIELDS, {0x0F00, 0x00F0, 0x000F}, {}, 0,
      {0x0F00, 0x0080, 0x0001, 0x0FFF, 0x0000, 0x0842}},
     {0xF800, 0x0440, 0x0002, 0xFFFF, 0x0000, 0x8A24}},
    {"TwentyFourPaddedRows", {40, 3, 2, 24, BI_RGB, {}, {}, 0, kRgb24Raw}, kRgb24Expected},
    {"TwentyFourTopDown", {40, 3, -2, 24, BI_RGB, {}, {}, 0, kRgb24Raw}, kRgb24Expected},
    {"ThirtyTwoIgnoresAlpha",
     {40, 3, 2, 32, BI_RGB, {}, {}, 0,
      {0xFF00FF00, 0x12FF0000, 0x000000FF, 0xAB808080, 0x00000000, 0xFFFFFFFF}},
     {G, 0xF800, 0x001F, 0x8410, 0x0000, 0xFFFF}},
    {"ThirtyTwoBitfieldsInRgbaOrder",
     {40, 3, 2, 32, BI_BITFIELDS, {0x000000FF, 0x0000FF00, 0x00FF0000}, {}, 0,
      {0x0000FF00, 0x000000FF, 0x00FF0000, 0xFF000000, 0x00408010, 0x00FFFFFF}},
     {G, 0xF800, 0x001F, 0x0000, 0x1408, 0xFFFF}},
    {"ThirtyTwoAlphaBitfields",
     {40, 3, 1, 32, 6, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}, {}, 0,
      {0x8000FF00, 0x00FF0000, 0xFF0000FF}},
     {G, 0xF800, 0x001F}},
    {"V4HeaderBitfieldsInTheHeader",
     {108, 3, 1, 32, BI_BITFIELDS, {0x0000FF00, 0x00FF0000, 0xFF000000}, {}, 0,
      {0x00FF0000, 0x0000FF00, 0xFF000000}},
     {G, 0xF800, 0x001F}},
    {"V5Header565TopDown", {124, 3, -2, 16, BI_BITFIELDS, {0xF800, 0x07E0, 0x001F}, {}, 0, kRgb565Raw},
     kRgb565Expected},
    // Without bit fields the masks a larger header carries mean nothing.
    {"V5HeaderPlainIgnoresHeaderMasks",
     {124, 3, 1, 32, BI_RGB, {1, 2, 3}, {}, 0, {0x00FF00, 0xFF0000, 0x0000FF}},
     {G, 0xF800, 0x001F}},
    {"V5HeaderTwentyFour", {124, 3, 2, 24, BI_RGB, {}, {}, 0, kRgb24Raw}, kRgb24Expected},
    {"CoreHeaderOneBit",
     {12, 3, 2, 1, BI_RGB, {}, {0x000000, 0x00FF00}, 0, {1, 0, 1, 0, 1, 0}},
     {G, 0, G, 0, G, 0}},
    {"CoreHeaderEightBit", {12, 3, 2, 8, BI_RGB, {}, fullPalette(8), 0, kEightBitIndices},
     expectedFromPalette(kEightBitIndices)},
    {"CoreHeaderTwentyFour", {12, 3, 2, 24, BI_RGB, {}, {}, 0, kRgb24Raw}, kRgb24Expected},
    {"OnePixelTwentyFour", {40, 1, 1, 24, BI_RGB, {}, {}, 0, {0x00FF00}}, {G}},
    {"OnePixelOneBit", {40, 1, 1, 1, BI_RGB, {}, {0x000000, 0xFFFFFF}, 0, {1}}, {0xFFFF}},
};

// An empty fixture that only binds the suite to LoadCase; the rows of kLoadCases are the tests.
class HostBitmapLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(HostBitmapLoad, GivesTheKnownPixels)
{
    const LoadCase& c = GetParam();
    PicturePtr picture = loadBytes(encodeBmp(c.layout));
    ASSERT_TRUE(picture);
    EXPECT_EQ(hostPictureWidth(picture.get()), c.layout.width);
    // The sign of a stored height only tells the row order, so the picture must report the
    // absolute value.
    EXPECT_EQ(hostPictureHeight(picture.get()), c.layout.height < 0 ? -c.layout.height : c.layout.height);
    EXPECT_EQ(pixelsOf(picture.get()), c.expected);
    // Many of the cases contain the key green, yet loading alone must not switch a colour key on.
    EXPECT_FALSE(hostHasColorKey(picture.get()));
}

// The name function puts the case name into the test name, so one format can be run by filter.
// GoogleTest requires these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Formats, HostBitmapLoad, testing::ValuesIn(kLoadCases),
                         [](const testing::TestParamInfo<LoadCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(HostBitmapLoadEdge, LastRowWithoutItsPaddingStillLoads)
{
    // Some writers stop after the last pixel; nothing past the file is read.
    std::vector<uint8_t> bytes = encodeBmp({40, 3, 2, 24, BI_RGB, {}, {}, 0, kRgb24Raw});
    // Three 24-bit pixels take 9 of the row's 12 bytes, so dropping 3 bytes removes padding only.
    // Rows are stored bottom-up here, so the shortened one is the picture's top row.
    bytes.resize(bytes.size() - 3);
    PicturePtr picture = loadBytes(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(pixelsOf(picture.get()), kRgb24Expected);
}

TEST(HostBitmapLoadEdge, LargestSideLoads)
{
    // 16384 is the longest side accepted; the kTooWide and kTooTall layouts show 16385 being
    // refused. The one white pixel at the end proves that the far end of the row or column is
    // really reached.
    std::vector<uint32_t> raw(16384, 0x00FF00);
    raw[16383] = 0xFFFFFF;
    PicturePtr wide = loadBytes(encodeBmp({40, 16384, 1, 24, BI_RGB, {}, {}, 0, raw}), "wide");
    ASSERT_TRUE(wide);
    EXPECT_EQ(hostGetPixel(wide.get(), 0, 0), G);
    EXPECT_EQ(hostGetPixel(wide.get(), 16383, 0), 0xFFFF);
    // The negative height keeps raw's order in the file, and each one-pixel row is 3 bytes plus 1
    // of padding.
    PicturePtr tall = loadBytes(encodeBmp({40, 1, -16384, 24, BI_RGB, {}, {}, 0, raw}), "tall");
    ASSERT_TRUE(tall);
    EXPECT_EQ(hostGetPixel(tall.get(), 0, 16383), 0xFFFF);
}

TEST(HostBitmapLoadEdge, RefusedWhenNewPicturesFail)
{
    // A loaded picture is an off-screen picture like any other.
    const std::vector<uint8_t> bytes = encodeBmp({40, 1, 1, 24, BI_RGB, {}, {}, 0, {0}});
    // The flag is global, so it is cleared again straight after the load, before the result is
    // checked, to keep it from reaching later tests. The bytes themselves form a valid one-pixel
    // file.
    gHostFailNewPictures = true;
    PicturePtr picture = loadBytes(bytes);
    gHostFailNewPictures = false;
    EXPECT_FALSE(picture);
}

// 24-bit rows of every width up to ten blocks of eight, both row orders,
// decoded with the processor's byte shuffle where it has one and without:
// each pixel is the truncating conversion of its own three bytes.
class HostBitmapRows : public testing::TestWithParam<bool> {
protected:
    // The parameter says whether the extra processor instructions may be used, hence the
    // inversion.
    void SetUp() override { gHostSse2Only = !GetParam(); }
    // Runs even when an ASSERT ends the test early, so the restriction cannot leak into other
    // suites.
    void TearDown() override { gHostSse2Only = false; }
};

TEST_P(HostBitmapRows, TwentyFourBitRowsOfEveryWidthConvertPixelByPixel)
{
    // A fixed seed, and mt19937 yields the same sequence on every platform, so both decoder
    // variants see the same pixels and a failure repeats.
    std::mt19937 random(7u);
    for (int width = 1; width <= 80; ++width) {
        // A height of 3 stores the rows bottom-up, -2 stores them top-down.
        for (int32_t height : {3, -2}) {
            SCOPED_TRACE(testing::Message() << width << "x" << height);
            const int rows = height < 0 ? -height : height;
            std::vector<uint32_t> raw;
            std::vector<uint16_t> expected;
            for (int i = 0; i < width * rows; ++i) {
                const uint32_t colour = random() & 0xFFFFFF;
                raw.push_back(colour);
                // Expected values come from converting one pixel at a time with hostPackRgb,
                // against which the row decoder is compared.
                expected.push_back(hostPackRgb((int)(colour >> 16), (int)(colour >> 8 & 0xFF), (int)(colour & 0xFF)));
            }
            PicturePtr picture = loadBytes(encodeBmp({40, width, height, 24, BI_RGB, {}, {}, 0, raw}));
            ASSERT_TRUE(picture);
            // ASSERT rather than EXPECT, so the first wrong width ends the test and its trace
            // names the size, without a flood of later failures.
            ASSERT_EQ(pixelsOf(picture.get()), expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Decoders, HostBitmapRows, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "ProcessorExtras" : "Sse2Only");
                         });

TEST(HostBitmapLoadEdge, AFileThatCannotBeMappedIsReadInstead)
{
    // A pipe has no size to map: its bytes are read as they come, more than
    // one read's worth.
    std::vector<uint32_t> raw(300 * 100);
    // The multiplication scatters the colours so that misplaced bytes are noticed. raw[0] comes
    // out as 0, which is why the first pixel is checked against black. A row is 900 bytes, so the
    // file is 54 + 90000 bytes with no padding.
    for (size_t i = 0; i < raw.size(); ++i) raw[i] = (uint32_t)(i * 2654435761u) & 0xFFFFFF;
    const std::vector<uint8_t> bytes = encodeBmp({40, 300, 100, 24, BI_RGB, {}, {}, 0, raw});
    const std::string path = tempPath("pipe");
    // The pipe must exist before the writer starts; otherwise fopen in writeFile would create an
    // ordinary file under that name.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // Opening a pipe blocks until the other end is open too, so writing and loading from one
    // thread would hang. The thread refers to path and bytes by reference, and both outlive it.
    std::thread writer([&] { EXPECT_TRUE(writeFile(path, bytes)); });
    PicturePtr picture(hostLoadBitmap(path.c_str()));
    // Joined before the first ASSERT that follows: returning from the test with a joinable thread
    // would terminate the whole program.
    writer.join();
    std::remove(path.c_str());
    ASSERT_TRUE(picture);
    EXPECT_EQ(hostGetPixel(picture.get(), 0, 0), hostPackRgb(0, 0, 0));
    // The bottom right pixel, which ends the first row stored in this bottom-up file, while (0, 0)
    // begins the last stored row. Together they check the row order across the whole stream.
    const uint32_t last = raw.back();
    EXPECT_EQ(hostGetPixel(picture.get(), 299, 99), hostPackRgb((int)(last >> 16), (int)(last >> 8 & 0xFF), (int)(last & 0xFF)));
}

// ---------------------------------------------------------------------------
// Files the loader refuses

TEST(HostBitmapBad, MissingFileAndOtherNames)
{
    // Every argument here must give null rather than a crash: no name, an empty name, a file that
    // was never created and a folder.
    EXPECT_EQ(hostLoadBitmap(nullptr), nullptr);
    EXPECT_EQ(hostLoadBitmap(""), nullptr);
    EXPECT_EQ(hostLoadBitmap(tempPath("never-written").c_str()), nullptr);
    EXPECT_EQ(hostLoadBitmap(testing::TempDir().c_str()), nullptr);  // a folder
}

// Files to cut short at every length: each holds its pixels without padding,
// so every shorter file lacks something the picture needs.
struct TruncateCase {
    const char* name;
    BmpLayout layout;
};

void PrintTo(const TruncateCase& c, std::ostream* os)
{
    *os << c.name;
}

class HostBitmapTruncated : public testing::TestWithParam<TruncateCase> {};

TEST_P(HostBitmapTruncated, EveryShorterFileIsRefused)
{
    const std::vector<uint8_t> whole = encodeBmp(GetParam().layout);
    {
        // Loading the whole file first shows that the refusals below come from the cut and not
        // from a bad layout.
        PicturePtr picture = loadBytes(whole);
        ASSERT_TRUE(picture) << "the whole file must load";
    }
    // Starts with an empty file and ends one byte short. For the 24-bit case that is every length
    // from 0 to 77 of a 78-byte file.
    for (size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        std::vector<uint8_t> cut(whole.begin(), whole.begin() + (long)length);
        EXPECT_FALSE(loadBytes(cut));
    }
}

// Each layout puts something different in the way of the cut: pixels, a four-byte palette, masks
// behind the header, a three-byte palette and a long header. A new case needs rows that fill whole
// 32-bit units, or a cut in the padding would still load.
const TruncateCase kTruncateCases[] = {
    {"TwentyFour", {40, 4, 2, 24, BI_RGB, {}, {}, 0, {1, 2, 3, 4, 5, 6, 7, 8}}},
    {"EightBitPalette", {40, 4, 2, 8, BI_RGB, {}, fullPalette(8), 0, {1, 2, 3, 4, 5, 6, 7, 8}}},
    {"SixteenBitfieldsMasks",
     {40, 2, 2, 16, BI_BITFIELDS, {0xF800, 0x07E0, 0x001F}, {}, 0, {1, 2, 3, 4}}},
    {"CoreHeaderPalette", {12, 4, 2, 8, BI_RGB, {}, fullPalette(8), 0, {1, 2, 3, 4, 5, 6, 7, 8}}},
    {"V5HeaderTopDown", {124, 1, -2, 32, BI_RGB, {}, {}, 0, {1, 2}}},
};

INSTANTIATE_TEST_SUITE_P(Files, HostBitmapTruncated, testing::ValuesIn(kTruncateCases),
                         [](const testing::TestParamInfo<TruncateCase>& info) {
                             return std::string(info.param.name);
                         });

// A valid file with one thing spoilt.
struct SpoiltCase {
    const char* name;
    BmpLayout layout;
    // Gets the finished file and may change or resize it. The offset and size that encodeBmp
    // filled in still describe the file as it was before.
    std::function<void(std::vector<uint8_t>&)> spoil;
};

void PrintTo(const SpoiltCase& c, std::ostream* os)
{
    *os << c.name;
}

class HostBitmapSpoilt : public testing::TestWithParam<SpoiltCase> {};

TEST_P(HostBitmapSpoilt, IsRefused)
{
    const SpoiltCase& c = GetParam();
    // Each case works on a fresh copy, so one case's damage cannot reach another.
    std::vector<uint8_t> bytes = encodeBmp(c.layout);
    c.spoil(bytes);
    EXPECT_FALSE(loadBytes(bytes));
}

// Four pixels make exactly 12 bytes a row, so there is no slack: a claimed third row or fifth
// column already asks for more than the 24 bytes present.
const BmpLayout kPlain24 = {40, 4, 2, 24, BI_RGB, {}, {}, 0, {1, 2, 3, 4, 5, 6, 7, 8}};
const BmpLayout kPlain8 = {40, 4, 2, 8, BI_RGB, {}, fullPalette(8), 0, {1, 2, 3, 4, 5, 6, 7, 8}};
const BmpLayout kPlain4 = {40, 8, 1, 4, BI_RGB, {}, fullPalette(4), 0, {1, 2, 3, 4, 5, 6, 7, 8}};
const BmpLayout kPlain32 = {40, 2, 1, 32, BI_RGB, {}, {}, 0, {1, 2}};

// The largest side plus one, with all its pixels present: only the size is wrong.
const BmpLayout kTooWide = {40, 16385, 1, 24, BI_RGB, {}, {}, 0, std::vector<uint32_t>(16385, 0)};
// One-pixel rows, each padded to 4 bytes, 16385 of them.
const BmpLayout kTooTall = {40, 1, 16385, 24, BI_RGB, {}, {}, 0, std::vector<uint32_t>(16385, 0)};
const BmpLayout kTooTallTopDown = {40, 1, -16385, 24, BI_RGB, {}, {}, 0,
                                 std::vector<uint32_t>(16385, 0)};

// The numbers passed to putU32 and putU16 are file offsets: 10 pixel data, 14 header size, 18
// width, 22 height, 28 bit depth, 30 compression. An offset of 55 leaves 23 of 24 pixel bytes.
// 0x80000000 as a height has no positive counterpart in 32 bits. The last case leaves 62 bytes
// with the 8 pixel bytes at offset 54, so the pixels fit and only the 256-entry palette is
// missing. Layouts used here must be defined above.
const SpoiltCase kSpoiltCases[] = {
    {"WrongMagic", kPlain24, [](std::vector<uint8_t>& b) { b[0] = 'M'; b[1] = 'B'; }},
    {"ZeroWidth", kPlain24, [](std::vector<uint8_t>& b) { putU32(b, 18, 0); }},
    {"ZeroHeight", kPlain24, [](std::vector<uint8_t>& b) { putU32(b, 22, 0); }},
    {"NegativeWidth", kPlain24, [](std::vector<uint8_t>& b) { putU32(b, 18, (uint32_t)-4); }},
    {"MinIntHeight", kPlain24, [](std::vector<uint8_t>& b) { putU32(b, 22, 0x80000000u); }},
    {"MaxIntWidth", kPlain24, [](std::vector<uint8_t>& b) { putU32(b, 18, 0x7FFFFFFFu); }},
    {"HugeBoth", kPlain24,
     [](std::vector<uint8_t>& b) { putU32(b, 18, 100000); putU32(b, 22, 100000); }},
    {"TooWideWithAllItsPixels", kTooWide, [](std::vector<uint8_t>&) {}},
    {"TooTallWithAllItsPixels", kTooTall, [](std::vector<uint8_t>&) {}},
    {"TooTallTopDownWithAllItsPixels", kTooTallTopDown, [](std::vector<uint8_t>&) {}},
    {"SizeClaimsMoreRowsThanStored", kPlain24, [](std::vector<uint8_t>& b) { putU32(b, 22, 3); }},
    {"SizeClaimsWiderRowsThanStored", kPlain24, [](std::vector<uint8_t>& b) { putU32(b, 18, 5); }},
    {"CoreHeaderZeroWidth",
     {12, 2, 1, 24, BI_RGB, {}, {}, 0, {1, 2}}, [](std::vector<uint8_t>& b) { putU16(b, 18, 0); }},
    {"DataOffsetPastTheEnd", kPlain24,
     [](std::vector<uint8_t>& b) { putU32(b, 10, (uint32_t)b.size() + 1); }},
    {"DataOffsetAtTheEnd", kPlain24,
     [](std::vector<uint8_t>& b) { putU32(b, 10, (uint32_t)b.size()); }},
    {"DataOffsetHuge", kPlain24, [](std::vector<uint8_t>& b) { putU32(b, 10, 0xFFFFFFF0u); }},
    {"DataOffsetInsideTheHeader", kPlain24, [](std::vector<uint8_t>& b) { putU32(b, 10, 10); }},
    {"DataOffsetLeavesTooFewBytes", kPlain24, [](std::vector<uint8_t>& b) { putU32(b, 10, 55); }},
    {"BitDepthZero", kPlain24, [](std::vector<uint8_t>& b) { putU16(b, 28, 0); }},
    {"BitDepthTwo", kPlain24, [](std::vector<uint8_t>& b) { putU16(b, 28, 2); }},
    {"BitDepthSeven", kPlain24, [](std::vector<uint8_t>& b) { putU16(b, 28, 7); }},
    {"BitDepthSixtyFour", kPlain24, [](std::vector<uint8_t>& b) { putU16(b, 28, 64); }},
    {"RunLengthEight", kPlain8, [](std::vector<uint8_t>& b) { putU32(b, 30, 1); }},
    {"RunLengthFour", kPlain4, [](std::vector<uint8_t>& b) { putU32(b, 30, 2); }},
    {"EmbeddedJpeg", kPlain24, [](std::vector<uint8_t>& b) { putU32(b, 30, 4); }},
    {"EmbeddedPng", kPlain32, [](std::vector<uint8_t>& b) { putU32(b, 30, 5); }},
    {"BitfieldsOnTwentyFour", kPlain24, [](std::vector<uint8_t>& b) { putU32(b, 30, 3); }},
    {"BitfieldsOnEight", kPlain8, [](std::vector<uint8_t>& b) { putU32(b, 30, 3); }},
    {"UnknownCompression", kPlain32, [](std::vector<uint8_t>& b) { putU32(b, 30, 99); }},
    {"HeaderSizeZero", kPlain24, [](std::vector<uint8_t>& b) { putU32(b, 14, 0); }},
    {"HeaderSizeTwenty", kPlain24, [](std::vector<uint8_t>& b) { putU32(b, 14, 20); }},
    {"HeaderSizeFortyOne", kPlain24, [](std::vector<uint8_t>& b) { putU32(b, 14, 41); }},
    {"HeaderSizeHuge", kPlain24, [](std::vector<uint8_t>& b) { putU32(b, 14, 0xFFFFFFFFu); }},
    {"HeaderSizeV5PastTheEnd", kPlain24, [](std::vector<uint8_t>& b) { putU32(b, 14, 124); }},
    {"PaletteCountPastTheEnd", kPlain8,
     [](std::vector<uint8_t>& b) { putU32(b, 10, 54); b.resize(54 + 8); }},
};

INSTANTIATE_TEST_SUITE_P(Files, HostBitmapSpoilt, testing::ValuesIn(kSpoiltCases),
                         [](const testing::TestParamInfo<SpoiltCase>& info) {
                             return std::string(info.param.name);
                         });

// Deterministic noise, so a failure can be replayed.
std::vector<uint8_t> noise(size_t length, uint32_t seed)
{
    std::vector<uint8_t> bytes(length);
    // Unsigned arithmetic wraps modulo 2^32, which is well defined. The added 1 keeps seed 0 from
    // starting at state 0; it starts at 1.
    uint32_t state = seed * 2654435761u + 1;
    for (uint8_t& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        // Takes the top byte because the low bits of such a generator repeat after short periods.
        // Seed 0 begins with state 0x3C88596C, so its first byte is 0x3C.
        byte = (uint8_t)(state >> 24);
    }
    return bytes;
}

TEST(HostBitmapBad, GarbageIsRefused)
{
    // 13 and 14 lie on either side of a complete 14-byte file header, and 54 is just enough for
    // that plus a 40-byte header. The noise is fixed, so the outcome is the same on every run.
    for (size_t length : {1u, 2u, 13u, 14u, 54u, 100u, 4096u}) {
        for (uint32_t seed = 0; seed < 8; ++seed) {
            SCOPED_TRACE(testing::Message() << "length " << length << " seed " << seed);
            std::vector<uint8_t> bytes = noise(length, seed);
            EXPECT_FALSE(loadBytes(bytes, "noise"));
            // The same noise behind the right magic still fails to make sense.
            if (length >= 2) {
                bytes[0] = 'B';
                bytes[1] = 'M';
                EXPECT_FALSE(loadBytes(bytes, "magic"));
            }
        }
    }
    // The two extremes, with every field at its largest or at zero.
    EXPECT_FALSE(loadBytes(std::vector<uint8_t>(64, 0xFF)));
    EXPECT_FALSE(loadBytes(std::vector<uint8_t>(64, 0x00)));
}

TEST(HostBitmapBad, AnySpoiltHeaderByteFailsCleanlyOrLoadsWithinBounds)
{
    // Whatever a header byte says, the loader stays inside the file; run
    // under AddressSanitizer this catches any read past it.
    const std::vector<BmpLayout> layouts = {
        kPlain8,
        {40, 3, 2, 16, BI_BITFIELDS, {0xF800, 0x07E0, 0x001F}, {}, 0, {1, 2, 3, 4, 5, 6}},
        {124, 3, -2, 32, BI_BITFIELDS, {0xFF0000, 0xFF00, 0xFF}, {}, 0, {1, 2, 3, 4, 5, 6}},
        {12, 5, 2, 4, BI_RGB, {}, fullPalette(4), 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (size_t s = 0; s < layouts.size(); ++s) {
        const std::vector<uint8_t> whole = encodeBmp(layouts[s]);
        // Reads the header size back from the file, low 16 bits only, which is enough for 12, 40
        // and 124. The ends are then 26, 54 and 138.
        const size_t headerEnd = 14 + (size_t)(whole[14] | whole[15] << 8);
        // The 12 extra bytes reach what follows the header: the three masks of the 16-bit file,
        // the first palette entries of the indexed ones, or the first pixel row of the 124-byte
        // one.
        for (size_t at = 0; at < headerEnd + 12 && at < whole.size(); ++at) {
            // In the top byte of a field these values make it huge or negative, in the low byte
            // slightly wrong; 0x7F and 0x80 sit on either side of the sign bit.
            for (uint8_t value : {(uint8_t)0x00, (uint8_t)0x01, (uint8_t)0x7F, (uint8_t)0x80,
                                  (uint8_t)0xFF}) {
                SCOPED_TRACE(testing::Message() << "file " << s << " byte " << at << " = "
                                                << (int)value);
                std::vector<uint8_t> bytes = whole;
                bytes[at] = value;
                PicturePtr picture = loadBytes(bytes);
                // Refusing and loading are both accepted, since some bytes, such as palette
                // colours, may change without harm. If a picture does come back, its sides must
                // still respect the 16384 limit.
                if (picture) {
                    EXPECT_LE(hostPictureWidth(picture.get()), 16384);
                    EXPECT_LE(hostPictureHeight(picture.get()), 16384);
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Saving

TEST(HostBitmapSave, EveryColourSurvivesARoundTrip)
{
    // All 65536 values once each: a 256x256 picture where (x, y) holds y*256+x.
    PicturePtr picture(hostCreatePicture(256, 256));
    // The largest value is 255 * 256 + 255 = 65535, so the cast to uint16_t drops nothing.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) hostSetPixel(picture.get(), x, y, (uint16_t)(y * 256 + x));
    const std::string path = tempPath("saved");
    ASSERT_TRUE(hostSaveBitmap(picture.get(), path.c_str()));
    PicturePtr loaded(hostLoadBitmap(path.c_str()));
    std::remove(path.c_str());
    ASSERT_TRUE(loaded);
    // Equality is possible although the file holds 24-bit colours: the widened channel keeps the
    // original bits on top, so 16 becomes 132 and 132 >> 3 is 16 again.
    EXPECT_EQ(pixelsOf(loaded.get()), pixelsOf(picture.get()));
}

TEST(HostBitmapSave, OnePixelRoundTrip)
{
    // The smallest picture: a single 3-byte pixel with one byte of padding.
    PicturePtr picture(hostCreatePicture(1, 1));
    hostSetPixel(picture.get(), 0, 0, G);
    const std::string path = tempPath("saved");
    ASSERT_TRUE(hostSaveBitmap(picture.get(), path.c_str()));
    PicturePtr loaded(hostLoadBitmap(path.c_str()));
    std::remove(path.c_str());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(hostPictureWidth(loaded.get()), 1);
    EXPECT_EQ(hostPictureHeight(loaded.get()), 1);
    EXPECT_EQ(hostGetPixel(loaded.get(), 0, 0), G);
}

TEST(HostBitmapSave, WritesBottomUpTwentyFourBitWithReplicatedBits)
{
    // 3x2: rows of 9 bytes padded to 12; the bottom row is stored first.
    PicturePtr picture(hostCreatePicture(3, 2));
    // The top row gets red, blue and a grey whose green has one more bit than its other channels;
    // the bottom row gets green, white and black. All six differ, so swapped rows or channels are
    // visible in the bytes.
    hostSetPixel(picture.get(), 0, 0, 0xF800);
    hostSetPixel(picture.get(), 1, 0, 0x001F);
    hostSetPixel(picture.get(), 2, 0, 0x8430);
    hostSetPixel(picture.get(), 0, 1, G);
    hostSetPixel(picture.get(), 1, 1, 0xFFFF);
    hostSetPixel(picture.get(), 2, 1, 0x0000);
    const std::string path = tempPath("saved");
    ASSERT_TRUE(hostSaveBitmap(picture.get(), path.c_str()));
    const std::vector<uint8_t> bytes = readFile(path);
    std::remove(path.c_str());
    // An ASSERT, because the reads below index into the vector without checking and an unreadable
    // file gives an empty one.
    ASSERT_EQ(bytes.size(), 54u + 2 * 12);
    // Reassembles little-endian numbers. The casts to uint32_t matter for u32, which shifts the
    // upper half by 16 and could otherwise overflow a signed int.
    auto u16 = [&](size_t at) { return (uint32_t)bytes[at] | (uint32_t)bytes[at + 1] << 8; };
    auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    // 54 header bytes plus two rows of 12.
    EXPECT_EQ(u32(2), 78u);
    EXPECT_EQ(u32(10), 54u);
    EXPECT_EQ(u32(14), 40u);
    EXPECT_EQ(u32(18), 3u);
    EXPECT_EQ(u32(22), 2u);  // positive: bottom-up
    EXPECT_EQ(u16(26), 1u);
    EXPECT_EQ(u16(28), 24u);
    EXPECT_EQ(u32(30), 0u);
    // Blue, green, red per pixel; 0x8430 widens to (132, 134, 132).
    const std::vector<uint8_t> rows(bytes.begin() + 54, bytes.end());
    // Green, white, black and then red, blue, grey, each row closed by three zero bytes. In 0x8430
    // red and blue are 16, widened to 16 << 3 | 16 >> 2 = 132; green is 33, widened to 33 << 2 |
    // 33 >> 4 = 134.
    const std::vector<uint8_t> expected = {
        0x00, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0, 0, 0,
        0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 132,  134,  132,  0, 0, 0,
    };
    EXPECT_EQ(rows, expected);
}

TEST(HostBitmapSave, FailuresReportFalse)
{
    // A valid picture, so that in the calls which pass it only the path can be the reason for
    // failing.
    PicturePtr picture(hostCreatePicture(4, 4));
    EXPECT_FALSE(hostSaveBitmap(nullptr, tempPath("null").c_str()));
    EXPECT_FALSE(hostSaveBitmap(picture.get(), nullptr));
    EXPECT_FALSE(hostSaveBitmap(picture.get(), ""));
    EXPECT_FALSE(hostSaveBitmap(picture.get(),
                                (testing::TempDir() + "halvorick-no-such-folder/x.bmp").c_str()));
    EXPECT_FALSE(hostSaveBitmap(picture.get(), testing::TempDir().c_str()));  // a folder
}

TEST(HostBitmapSave, FullDiskReportsFalse)
{
    // On Linux this device opens normally and fails each write with "no space left". The probe
    // only opens and closes it, and where it is absent the test is skipped instead of failed.
    FILE* probe = std::fopen("/dev/full", "wb");
    if (probe == nullptr) GTEST_SKIP() << "no /dev/full here";
    std::fclose(probe);
    // Small enough to sit in the stdio buffer: the failure shows only on close.
    PicturePtr small(hostCreatePicture(2, 2));
    EXPECT_FALSE(hostSaveBitmap(small.get(), "/dev/full"));
    // 512 * 512 * 3 bytes is 768 KiB, far more than a usual stdio buffer, so here the error
    // already appears while the pixels are being written.
    PicturePtr large(hostCreatePicture(512, 512));
    EXPECT_FALSE(hostSaveBitmap(large.get(), "/dev/full"));
}

}  // namespace
