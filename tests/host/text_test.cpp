// Shift-JIS text drawing: CP932 decoding a character at a time, bytes that
// must draw nothing, clipping, the exact length, and the colours used; the
// size a text takes, and the same decoding into UTF-8.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "host/host.h"

namespace {

const uint16_t kGround = 0x1234;  // what a picture holds before the text

struct PictureDeleter {
    void operator()(HostPicture* picture) const { hostReleasePicture(picture); }
};
using Picture = std::unique_ptr<HostPicture, PictureDeleter>;

Picture makePicture(int width, int height, uint16_t fill = kGround)
{
    Picture picture(hostCreatePicture(width, height));
    if (picture) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) hostSetPixel(picture.get(), x, y, fill);
    }
    return picture;
}

HostTextStyle transparentStyle(uint32_t color = 0xFFFFFF)
{
    return HostTextStyle{color, false, 0};
}

HostTextStyle opaqueStyle(uint32_t color = 0xFFFFFF, uint32_t background = 0x0000FF)
{
    return HostTextStyle{color, true, background};
}

// The bytes sit at the very end of a heap block of exactly their size, so a
// read past the given length is caught by AddressSanitizer.
bool drawBytes(HostPicture* picture, int x, int y, const std::string& bytes,
               const HostTextStyle& style)
{
    std::unique_ptr<char[]> block(new char[bytes.size()]);
    if (!bytes.empty()) std::memcpy(block.get(), bytes.data(), bytes.size());
    return hostDrawText(picture, x, y, block.get(), static_cast<int>(bytes.size()), style);
}

std::vector<uint16_t> pixelsOf(const HostPicture* picture)
{
    std::vector<uint16_t> pixels;
    int width = hostPictureWidth(picture);
    int height = hostPictureHeight(picture);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(hostGetPixel(picture, x, y));
    return pixels;
}

int countPixels(const HostPicture* picture, uint16_t value)
{
    int count = 0;
    for (uint16_t pixel : pixelsOf(picture)) count += pixel == value ? 1 : 0;
    return count;
}

// The rectangle that holds every pixel no longer equal to the ground;
// all zero when nothing changed.
HostRect changedBounds(const HostPicture* picture)
{
    HostRect bounds = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = 0; y < hostPictureHeight(picture); ++y) {
        for (int x = 0; x < hostPictureWidth(picture); ++x) {
            if (hostGetPixel(picture, x, y) == kGround) continue;
            bounds.left = std::min(bounds.left, x);
            bounds.top = std::min(bounds.top, y);
            bounds.right = std::max(bounds.right, x + 1);
            bounds.bottom = std::max(bounds.bottom, y + 1);
        }
    }
    if (bounds.right == INT_MIN) return HostRect{0, 0, 0, 0};
    return bounds;
}

// ---------------------------------------------------------------------------

struct DrawnCase {
    const char* name;
    std::string bytes;
};

// Cases print by name, so test names stay readable and stable.
void PrintTo(const DrawnCase& c, std::ostream* out)
{
    *out << c.name;
}

class TextDrawsSomething : public testing::TestWithParam<DrawnCase> {};

// Bytes where CP932 and plain Shift-JIS part ways: plain Shift-JIS would
// give a yen sign, an overline, a wave dash, a minus sign and nothing at all
// for the NEC row; CP932 gives characters the font has.
TEST_P(TextDrawsSomething, InsideItsCell)
{
    Picture picture = makePicture(40, 30);
    ASSERT_TRUE(picture);
    ASSERT_TRUE(drawBytes(picture.get(), 4, 5, GetParam().bytes, transparentStyle(0xFFFFFF)));
    EXPECT_GT(countPixels(picture.get(), 0xFFFF), 0);
    HostRect bounds = changedBounds(picture.get());
    EXPECT_GE(bounds.left, 4);
    EXPECT_GE(bounds.top, 5);
    EXPECT_LE(bounds.right, 4 + 16);
    EXPECT_LE(bounds.bottom, 5 + 17);
}

INSTANTIATE_TEST_SUITE_P(
    Cp932, TextDrawsSomething,
    testing::Values(DrawnCase{"Backslash5C", "\x5C"}, DrawnCase{"Tilde7E", "\x7E"},
                    DrawnCase{"FullwidthTilde8160", "\x81\x60"},
                    DrawnCase{"FullwidthMinus817C", "\x81\x7C"},
                    DrawnCase{"CircledOne8740", "\x87\x40"}, DrawnCase{"Hiragana82A0", "\x82\xA0"},
                    DrawnCase{"HalfwidthKatakanaB1", "\xB1"}, DrawnCase{"LetterA", "A"}),
    [](const testing::TestParamInfo<DrawnCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------

class TextDrawsNothing : public testing::TestWithParam<DrawnCase> {};

// Nothing decodes, so nothing is drawn, not even an opaque background.
TEST_P(TextDrawsNothing, AndReportsIt)
{
    Picture picture = makePicture(40, 30);
    ASSERT_TRUE(picture);
    std::vector<uint16_t> before = pixelsOf(picture.get());
    EXPECT_FALSE(drawBytes(picture.get(), 2, 2, GetParam().bytes, opaqueStyle()));
    EXPECT_EQ(pixelsOf(picture.get()), before);
}

INSTANTIATE_TEST_SUITE_P(
    BadBytes, TextDrawsNothing,
    testing::Values(DrawnCase{"LoneLeadByte", "\x82"}, DrawnCase{"LoneLeadByteE0", "\xE0"},
                    DrawnCase{"UnassignedRow85", "\x85\x40"},
                    DrawnCase{"UnassignedRowEB", "\xEB\x40"},
                    DrawnCase{"TrailByte7F", "\x81\x7F"}, DrawnCase{"TrailByteFD", "\x81\xFD"},
                    DrawnCase{"Single80", "\x80"}, DrawnCase{"SingleA0", "\xA0"},
                    DrawnCase{"SingleFD", "\xFD"}, DrawnCase{"SingleFF", "\xFF"},
                    DrawnCase{"NulInsideCell", std::string("\x82\x00", 2)},
                    DrawnCase{"CrInsideCell", "\x82\r"}, DrawnCase{"LfInsideCell", "\x82\n"},
                    DrawnCase{"Nul", std::string(1, '\0')}, DrawnCase{"CrLf", "\r\n"},
                    DrawnCase{"TabAndEscape", "\t\x1B"},
                    DrawnCase{"EveryControlByte", std::string("\x00\x01\x02\x03\x04\x05\x06\x07"
                                                              "\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F"
                                                              "\x10\x11\x12\x13\x14\x15\x16\x17"
                                                              "\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F",
                                                              32)}),
    [](const testing::TestParamInfo<DrawnCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------

struct AroundCase {
    const char* name;
    std::string bytes;  // draws exactly what "A" alone draws
};

void PrintTo(const AroundCase& c, std::ostream* out)
{
    *out << c.name;
}

class BadCharacterKeepsTheRest : public testing::TestWithParam<AroundCase> {};

// A bad character draws nothing and takes no room; the good one after it
// (or before it) is drawn where it would be alone.
TEST_P(BadCharacterKeepsTheRest, DrawnLikeTheGoodCharacterAlone)
{
    Picture alone = makePicture(40, 30);
    Picture mixed = makePicture(40, 30);
    ASSERT_TRUE(alone && mixed);
    ASSERT_TRUE(drawBytes(alone.get(), 3, 2, "A", opaqueStyle()));
    EXPECT_TRUE(drawBytes(mixed.get(), 3, 2, GetParam().bytes, opaqueStyle()));
    EXPECT_EQ(pixelsOf(mixed.get()), pixelsOf(alone.get()));
}

INSTANTIATE_TEST_SUITE_P(
    BadBytes, BadCharacterKeepsTheRest,
    testing::Values(AroundCase{"NulInsideCell", std::string("\x82\x00" "A", 3)},
                    AroundCase{"CrInsideCell", "\x82\rA"}, AroundCase{"LfInsideCell", "\x82\nA"},
                    AroundCase{"UnassignedPair", "\x85\x40" "A"},
                    AroundCase{"BadTrailByte", "\x81\x7F" "A"},
                    AroundCase{"BadSingleByte", "\x80" "A"},
                    AroundCase{"CrLfBefore", "\r\nA"},
                    AroundCase{"NulBefore", std::string("\0A", 2)},
                    AroundCase{"LoneLeadByteAtTheEnd", "A\x82"},
                    AroundCase{"CrLfAfter", "A\r\n"}),
    [](const testing::TestParamInfo<AroundCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------

TEST(TextLength, ZeroAndNegativeDrawNothing)
{
    Picture picture = makePicture(40, 30);
    ASSERT_TRUE(picture);
    std::vector<uint16_t> before = pixelsOf(picture.get());
    EXPECT_FALSE(drawBytes(picture.get(), 0, 0, "", opaqueStyle()));
    EXPECT_FALSE(hostDrawText(picture.get(), 0, 0, "AB", -1, opaqueStyle()));
    EXPECT_FALSE(hostDrawText(picture.get(), 0, 0, nullptr, 4, opaqueStyle()));
    EXPECT_FALSE(hostDrawText(nullptr, 0, 0, "AB", 2, opaqueStyle()));
    EXPECT_EQ(pixelsOf(picture.get()), before);
}

// The length rules, not a NUL: text after a NUL is still drawn, and bytes
// past the length are never looked at.
TEST(TextLength, StopsExactlyAtTheLength)
{
    Picture expected = makePicture(60, 30);
    Picture cut = makePicture(60, 30);
    Picture pastNul = makePicture(60, 30);
    ASSERT_TRUE(expected && cut && pastNul);
    ASSERT_TRUE(drawBytes(expected.get(), 0, 0, "A", opaqueStyle()));
    // "A" and the first byte of a two-byte character.
    EXPECT_TRUE(drawBytes(cut.get(), 0, 0, std::string("A\x82\xA0", 2), opaqueStyle()));
    EXPECT_EQ(pixelsOf(cut.get()), pixelsOf(expected.get()));

    Picture twoLetters = makePicture(60, 30);
    ASSERT_TRUE(twoLetters);
    ASSERT_TRUE(drawBytes(twoLetters.get(), 0, 0, "AB", opaqueStyle()));
    EXPECT_TRUE(drawBytes(pastNul.get(), 0, 0, std::string("A\0B", 3), opaqueStyle()));
    EXPECT_EQ(pixelsOf(pastNul.get()), pixelsOf(twoLetters.get()));
}

// ---------------------------------------------------------------------------

// The opaque box is the character's advance wide and the font's height
// tall: half-width characters take 8 pixels, full-width ones 16.
TEST(TextBackground, OpaqueFillsEachCharacterBox)
{
    struct Case {
        std::string bytes;
        int width;
    };
    const Case cases[] = {{"A", 8}, {" ", 8}, {"\xB1", 8}, {"\x82\xA0", 16}, {"A\x82\xA0", 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        Picture picture = makePicture(60, 40);
        ASSERT_TRUE(picture);
        ASSERT_TRUE(drawBytes(picture.get(), 5, 7, c.bytes, opaqueStyle(0xFFFFFF, 0x0000FF)));
        HostRect bounds = changedBounds(picture.get());
        EXPECT_EQ(bounds.left, 5);
        EXPECT_EQ(bounds.top, 7);
        EXPECT_EQ(bounds.right - bounds.left, c.width);
        EXPECT_EQ(bounds.bottom - bounds.top, 16);
        // Every pixel of the box is ink or background.
        for (int y = bounds.top; y < bounds.bottom; ++y) {
            for (int x = bounds.left; x < bounds.right; ++x) {
                uint16_t pixel = hostGetPixel(picture.get(), x, y);
                EXPECT_TRUE(pixel == 0xFFFF || pixel == 0x001F) << x << "," << y;
            }
        }
    }
}

TEST(TextBackground, TransparentKeepsWhatWasThere)
{
    Picture transparent = makePicture(40, 30);
    Picture opaque = makePicture(40, 30);
    ASSERT_TRUE(transparent && opaque);
    ASSERT_TRUE(drawBytes(transparent.get(), 2, 3, "\x82\xA0", transparentStyle(0xFFFFFF)));
    ASSERT_TRUE(drawBytes(opaque.get(), 2, 3, "\x82\xA0", opaqueStyle(0xFFFFFF, 0x0000FF)));
    std::vector<uint16_t> seeThrough = pixelsOf(transparent.get());
    std::vector<uint16_t> filled = pixelsOf(opaque.get());
    int ink = 0;
    for (size_t i = 0; i < seeThrough.size(); ++i) {
        // Same ink both ways; where the opaque text has background the
        // transparent text left the ground alone.
        EXPECT_TRUE(seeThrough[i] == 0xFFFF || seeThrough[i] == kGround);
        if (filled[i] == 0xFFFF) {
            EXPECT_EQ(seeThrough[i], 0xFFFF);
            ++ink;
        } else {
            EXPECT_EQ(seeThrough[i], kGround);
        }
    }
    EXPECT_GT(ink, 10);
}

// Characters follow one another by their advance: two letters are the one
// letter drawn twice, the second one advance further right.
TEST(TextPlacement, CharactersFollowByTheirAdvance)
{
    struct Case {
        std::string first, second;
        int advance;
    };
    const Case cases[] = {{"A", "B", 8}, {"\x82\xA0", "A", 16}, {"A", "\x82\xA0", 8}};
    for (const Case& c : cases) {
        Picture together = makePicture(60, 30);
        Picture apart = makePicture(60, 30);
        ASSERT_TRUE(together && apart);
        ASSERT_TRUE(drawBytes(together.get(), 3, 4, c.first + c.second, transparentStyle()));
        ASSERT_TRUE(drawBytes(apart.get(), 3, 4, c.first, transparentStyle()));
        ASSERT_TRUE(drawBytes(apart.get(), 3 + c.advance, 4, c.second, transparentStyle()));
        EXPECT_EQ(pixelsOf(together.get()), pixelsOf(apart.get())) << c.first << c.second;
    }
}

// ---------------------------------------------------------------------------

struct ColorCase {
    uint32_t color, background;
    uint16_t ink, ground;  // the two as RGB565, by truncation
};

void PrintTo(const ColorCase& c, std::ostream* out)
{
    *out << std::hex << c.color << " on " << c.background;
}

class TextColor : public testing::TestWithParam<ColorCase> {};

TEST_P(TextColor, InkAndBackgroundAreTruncatedToRgb565)
{
    const ColorCase& c = GetParam();
    Picture picture = makePicture(30, 30);
    ASSERT_TRUE(picture);
    ASSERT_TRUE(drawBytes(picture.get(), 1, 1, "\x82\xA0", opaqueStyle(c.color, c.background)));
    int ink = 0, ground = 0;
    for (uint16_t pixel : pixelsOf(picture.get())) {
        if (pixel == kGround) continue;
        if (pixel == c.ink)
            ++ink;
        else if (pixel == c.ground)
            ++ground;
        else
            ADD_FAILURE() << "pixel " << std::hex << pixel;
    }
    EXPECT_GT(ink, 10);
    EXPECT_GT(ground, 10);
}

INSTANTIATE_TEST_SUITE_P(Colors, TextColor,
                         testing::Values(ColorCase{0xFF0000, 0x0000FF, 0xF800, 0x001F},
                                         ColorCase{0x00FF00, 0x000000, 0x07E0, 0x0000},
                                         ColorCase{0x12FF34, 0xFFFFFF, 0x17E6, 0xFFFF},
                                         ColorCase{0x070707, 0x08FC08, 0x0020, 0x0FE1}));

// ---------------------------------------------------------------------------

struct EdgeCase {
    const char* name;
    int x, y;
};

void PrintTo(const EdgeCase& c, std::ostream* out)
{
    *out << c.name;
}

class TextClipping : public testing::TestWithParam<EdgeCase> {};

// Text partly or wholly outside a small picture shows exactly the part of
// it that falls inside: the same pixels as the whole text drawn on a large
// picture, seen through the small one. Nothing wraps to another row.
TEST_P(TextClipping, ShowsOnlyThePartInside)
{
    const int kOrigin = 40;  // where the reference text starts on the large picture
    const std::string text = "\x82\xA0" "A\x87\x40";
    Picture reference = makePicture(120, 100);
    ASSERT_TRUE(reference);
    ASSERT_TRUE(drawBytes(reference.get(), kOrigin, kOrigin, text, opaqueStyle(0xFFFFFF, 0x0000FF)));

    const EdgeCase& c = GetParam();
    Picture small = makePicture(20, 12);
    ASSERT_TRUE(small);
    EXPECT_TRUE(drawBytes(small.get(), c.x, c.y, text, opaqueStyle(0xFFFFFF, 0x0000FF)));
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 20; ++x) {
            int64_t rx = int64_t{x} - c.x + kOrigin;
            int64_t ry = int64_t{y} - c.y + kOrigin;
            uint16_t expected = kGround;
            if (rx >= 0 && rx < 120 && ry >= 0 && ry < 100)
                expected = hostGetPixel(reference.get(), static_cast<int>(rx), static_cast<int>(ry));
            ASSERT_EQ(hostGetPixel(small.get(), x, y), expected) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, TextClipping,
    testing::Values(EdgeCase{"Inside", 1, 1}, EdgeCase{"OverTheLeftAndTop", -5, -3},
                    EdgeCase{"OverTheRight", 14, 0}, EdgeCase{"OverTheBottom", 0, 6},
                    EdgeCase{"OverTheRightAndBottom", 15, 9},
                    EdgeCase{"FirstCharacterLeftOfThePicture", -16, 0},
                    EdgeCase{"WhollyLeft", -40, 0}, EdgeCase{"WhollyAbove", 0, -16},
                    EdgeCase{"WhollyRight", 20, 0}, EdgeCase{"WhollyBelow", 0, 12},
                    EdgeCase{"FarAway", -100000, 100000}, EdgeCase{"NearIntMax", INT_MAX - 3, INT_MAX},
                    EdgeCase{"AtIntMin", INT_MIN, INT_MIN}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------

// The measured size is the box an opaque drawing fills: every advance along,
// the font's line down.
TEST(TextMeasure, IsTheBoxAnOpaqueDrawingFills)
{
    const std::string texts[] = {"A", "OK", "\x82\xA0\x82\xA2",
                                 // "イメージのロードエラー", half-width "ｱ", a bad pair inside
                                 "\x83\x43\x83\x81\x81\x5B\x83\x57\x82\xCC\x83\x8D\x81\x5B"
                                 "\x83\x68\x83\x47\x83\x89\x81\x5B",
                                 "\xB1", "A\x85\x40" "B"};
    for (const std::string& text : texts) {
        int width = -1, height = -1;
        ASSERT_TRUE(hostMeasureText(text.data(), static_cast<int>(text.size()), &width, &height))
            << text;
        Picture picture = makePicture(400, 40);
        ASSERT_TRUE(picture);
        ASSERT_TRUE(drawBytes(picture.get(), 5, 7, text, opaqueStyle(0x000000, 0xFFFFFF)));
        HostRect bounds = changedBounds(picture.get());
        EXPECT_EQ(bounds.left, 5) << text;
        EXPECT_EQ(bounds.top, 7) << text;
        EXPECT_EQ(bounds.right - bounds.left, width) << text;
        EXPECT_EQ(bounds.bottom - bounds.top, height) << text;
    }
}

TEST(TextMeasure, NothingToDrawMeasuresNothing)
{
    int width = -1, height = -1;
    EXPECT_FALSE(hostMeasureText("\x85\x40\x80", 3, &width, &height));
    EXPECT_FALSE(hostMeasureText("A", 0, &width, &height));
    EXPECT_FALSE(hostMeasureText(nullptr, 1, &width, &height));
    EXPECT_FALSE(hostMeasureText("A", 1, nullptr, &height));
    EXPECT_EQ(width, -1);
    EXPECT_EQ(height, -1);
}

// ---------------------------------------------------------------------------

// Each character on its own: one that does not decode becomes U+FFFD and
// the rest survives.
TEST(TextToUtf8, DecodesEachCharacterOnItsOwn)
{
    struct Case {
        const char* sjis;
        const char* utf8;
    };
    const Case cases[] = {
        {"", ""},
        {"OK 1-9", "OK 1-9"},
        // "イメージのロードエラー"
        {"\x83\x43\x83\x81\x81\x5B\x83\x57\x82\xCC\x83\x8D\x81\x5B\x83\x68\x83\x47\x83\x89\x81\x5B",
         "\xE3\x82\xA4\xE3\x83\xA1\xE3\x83\xBC\xE3\x82\xB8\xE3\x81\xAE\xE3\x83\xAD\xE3\x83\xBC"
         "\xE3\x83\x89\xE3\x82\xA8\xE3\x83\xA9\xE3\x83\xBC"},
        // half-width katakana "ｱ" is one byte
        {"\xB1!", "\xEF\xBD\xB1!"},
        // CP932's own wave dash, where plain Shift-JIS differs
        {"\x81\x60", "\xEF\xBD\x9E"},
        // an unassigned pair is one bad character
        {"A\x85\x40" "B", "A\xEF\xBF\xBD" "B"},
        // bytes that are no character at all
        {"\x80\xA0\xFD", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        // a lead byte that ends the text
        {"A\x83", "A\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) EXPECT_EQ(hostTextToUtf8(c.sjis), c.utf8) << c.sjis;
    EXPECT_EQ(hostTextToUtf8(nullptr), "");
}

}  // namespace
