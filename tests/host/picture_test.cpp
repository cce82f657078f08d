// Pictures, locks and copies of the shared host layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/picture_internal.h"
#include "host/simd.h"

namespace {

// Lets a unique_ptr own a host picture. Tests that use a raw pointer instead, such as the flip
// chain ones, must release it themselves. unique_ptr does not call the deleter when it holds null.
struct PictureDeleter {
    void operator()(HostPicture* picture) const { hostReleasePicture(picture); }
};
using PicturePtr = std::unique_ptr<HostPicture, PictureDeleter>;

// Returns an empty pointer when the picture could not be created, so a caller can test the result.
// A plain number as third argument selects this overload; a list of pixels needs the vector one
// below.
PicturePtr makePicture(int width, int height, uint16_t fill)
{
    PicturePtr picture(hostCreatePicture(width, height));
    if (picture)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) hostSetPixel(picture.get(), x, y, fill);
    return picture;
}

// Row-major pixels given as a list, one row after the other.
PicturePtr makePicture(int width, int height, const std::vector<uint16_t>& pixels)
{
    // The list must hold at least width * height values, because pixel (x, y) is read from index y
    // * width + x without a check. In a 3 wide picture, (2, 1) is index 5.
    PicturePtr picture(hostCreatePicture(width, height));
    if (picture)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                hostSetPixel(picture.get(), x, y, pixels[(size_t)(y * width + x)]);
    return picture;
}

// Reads the pixels back row by row, in the same order the vector overload of makePicture takes
// them, so results compare directly with lists written out in a test. It goes through hostGetPixel
// and needs no lock.
std::vector<uint16_t> pixelsOf(const HostPicture* picture)
{
    std::vector<uint16_t> pixels;
    for (int y = 0; y < hostPictureHeight(picture); ++y)
        for (int x = 0; x < hostPictureWidth(picture); ++x)
            pixels.push_back(hostGetPixel(picture, x, y));
    return pixels;
}

// Every pixel different, none zero, so a misplaced pixel always shows.
PicturePtr makeNumbered(int width, int height, uint16_t first)
{
    // Pixel (x, y) holds first + y * width + x. The values are 16 bits wide, so they stay
    // different and non-zero only while first is at least 1 and the last number does not pass
    // 65535.
    PicturePtr picture(hostCreatePicture(width, height));
    if (picture)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                hostSetPixel(picture.get(), x, y, (uint16_t)(first + y * width + x));
    return picture;
}

// Gives googletest the std::string it wants as the last part of a test's name. The names in the
// tables must be unique within their suite and hold only letters, digits and underscores.
std::string caseName(const char* name)
{
    return name;
}

// ---------------------------------------------------------------------------
// Pictures

TEST(HostPicture, NewPictureIsZeroFilledAtItsSize)
{
    // Fill a same-sized picture first so that reused heap memory would show.
    {
        // The inner scope matters: it releases the dirty picture before the next one of the same
        // size is created, which gives the heap a chance to hand the same block out again.
        PicturePtr dirty = makePicture(7, 5, 0xBEEF);
        ASSERT_TRUE(dirty);
    }
    PicturePtr picture(hostCreatePicture(7, 5));
    ASSERT_TRUE(picture);
    EXPECT_EQ(hostPictureWidth(picture.get()), 7);
    EXPECT_EQ(hostPictureHeight(picture.get()), 5);
    // 35 is 7 * 5, so this compares the number of pixels as well as their values.
    EXPECT_EQ(pixelsOf(picture.get()), std::vector<uint16_t>(35, 0));
    EXPECT_FALSE(hostHasColorKey(picture.get()));
}

struct BadSize {
    const char* name;
    int width, height;
};

// googletest finds this by argument-dependent lookup and prints the case's name in its messages.
// Without it a failing parameter is shown as raw bytes. The other case types below have one for
// the same reason.
void PrintTo(const BadSize& c, std::ostream* os)
{
    *os << c.name;
}

class HostPictureBadSize : public testing::TestWithParam<BadSize> {};

// Both ways to make a picture have to refuse the size, the one the test hook can stop and the
// internal one it cannot.
TEST_P(HostPictureBadSize, GivesNoPicture)
{
    const BadSize& size = GetParam();
    EXPECT_EQ(hostCreatePicture(size.width, size.height), nullptr);
    EXPECT_EQ(hostNewPicture(size.width, size.height), nullptr);
}

// 16385 is one past the largest side: WideMirroredStretchAtTheSpanEnds creates a picture 16384
// wide. The INT_MIN and INT_MAX pairs are sizes whose product does not fit an int.
INSTANTIATE_TEST_SUITE_P(Sizes, HostPictureBadSize,
                         testing::Values(BadSize{"ZeroWidth", 0, 4}, BadSize{"ZeroHeight", 4, 0},
                                         BadSize{"NegativeWidth", -1, 4},
                                         BadSize{"NegativeHeight", 4, -1},
                                         BadSize{"MinInt", INT_MIN, INT_MIN},
                                         BadSize{"TooWide", 16385, 1},
                                         BadSize{"TooTall", 1, 16385},
                                         BadSize{"MaxInt", INT_MAX, INT_MAX}),
                         [](const testing::TestParamInfo<BadSize>& info) {
                             return caseName(info.param.name);
                         });

TEST(HostPicture, FailNewPicturesHookStopsOnlyCreatePicture)
{
    // The hook is a global, so it is switched off again before any check runs. If it stayed on,
    // every later test that calls hostCreatePicture would fail.
    gHostFailNewPictures = true;
    HostPicture* refused = hostCreatePicture(4, 4);
    HostPicture* internal = hostNewPicture(4, 4);
    gHostFailNewPictures = false;
    EXPECT_EQ(refused, nullptr);
    EXPECT_NE(internal, nullptr);
    // hostNewPicture returned a raw pointer, so no PicturePtr will release this one.
    hostReleasePicture(internal);
    PicturePtr again(hostCreatePicture(4, 4));
    EXPECT_TRUE(again);
}

TEST(HostPicture, PixelFormatIsRgb565)
{
    PicturePtr picture(hostCreatePicture(2, 2));
    HostPixelFormat format = {};
    hostGetPixelFormat(picture.get(), &format);
    EXPECT_EQ(format.bitsPerPixel, 16);
    // Red takes the top five bits, green the middle six and blue the low five; the masks do not
    // overlap and together fill all 16 bits.
    EXPECT_EQ(format.redMask, 0xF800u);
    EXPECT_EQ(format.greenMask, 0x07E0u);
    EXPECT_EQ(format.blueMask, 0x001Fu);
}

TEST(HostPicture, PixelAccessOutsideThePictureReadsZeroAndWritesNothing)
{
    PicturePtr picture = makeNumbered(3, 2, 1);
    const std::vector<uint16_t> before = pixelsOf(picture.get());
    // The picture is 3x2, so column 3 and row 2 are the first ones outside. The INT_MIN and
    // INT_MAX entries would overflow an int if an index were worked out before the range check.
    const int outside[][2] = {{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {3, 2}, {-1, -1},
                              {INT_MIN, 0}, {0, INT_MIN}, {INT_MAX, 0}, {0, INT_MAX}};
    for (const auto& at : outside) {
        SCOPED_TRACE(testing::Message() << at[0] << "," << at[1]);
        EXPECT_EQ(hostGetPixel(picture.get(), at[0], at[1]), 0);
        hostSetPixel(picture.get(), at[0], at[1], 0xFFFF);
    }
    EXPECT_EQ(pixelsOf(picture.get()), before);
    // The last pixel inside still reads normally: 1 + 1 * 3 + 2 = 6.
    EXPECT_EQ(hostGetPixel(picture.get(), 2, 1), 6);
}

// Goes through the picture calls with null and expects zero, false or a failed lock in return. The
// calls without a result only have to come back without crashing.
TEST(HostPicture, NullPicturesAreHarmless)
{
    hostReleasePicture(nullptr);
    EXPECT_EQ(hostPictureWidth(nullptr), 0);
    EXPECT_EQ(hostPictureHeight(nullptr), 0);
    EXPECT_EQ(hostGetPixel(nullptr, 0, 0), 0);
    hostSetPixel(nullptr, 0, 0, 1);
    hostSetColorKey(nullptr, 1);
    EXPECT_FALSE(hostHasColorKey(nullptr));
    HostLock lock = {};
    EXPECT_NE(hostLockPicture(nullptr, &lock), HOST_LOCK_OK);
    hostUnlockPicture(nullptr);
    EXPECT_FALSE(hostRestorePicture(nullptr));
    hostFailNextLocks(nullptr, 1, true);
    PicturePtr picture(hostCreatePicture(2, 2));
    EXPECT_NE(hostLockPicture(picture.get(), nullptr), HOST_LOCK_OK);
    // A refused lock with no record must not leave the picture locked.
    EXPECT_EQ(hostLockPicture(picture.get(), &lock), HOST_LOCK_OK);
}

TEST(HostPicture, ColorKeyIsKeptPerPicture)
{
    PicturePtr keyed(hostCreatePicture(1, 1));
    PicturePtr plain(hostCreatePicture(1, 1));
    hostSetColorKey(keyed.get(), 0x07E0);
    EXPECT_TRUE(hostHasColorKey(keyed.get()));
    EXPECT_EQ(hostColorKey(keyed.get()), 0x07E0);
    EXPECT_FALSE(hostHasColorKey(plain.get()));
    // Zero is a key like any other.
    hostSetColorKey(plain.get(), 0);
    EXPECT_TRUE(hostHasColorKey(plain.get()));
    EXPECT_EQ(hostColorKey(plain.get()), 0);
}

class HostPictureFlipChain : public testing::TestWithParam<bool> {};

// The two pictures of a flip chain refer to each other. Once the back buffer has been taken, the
// caller releases both, in either order, and the one released first must clear the other's link to
// it.
TEST_P(HostPictureFlipChain, ReleasingOneMemberDetachesTheOther)
{
    const bool primaryFirst = GetParam();
    HostPicture* primary = hostNewFlipChain(4, 4);
    ASSERT_NE(primary, nullptr);
    // Taking the back buffer makes the caller its owner, which is why the test releases it
    // separately from the primary.
    HostPicture* back = hostTakeBackBuffer(primary);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->chainPartner, primary);
    HostPicture* first = primaryFirst ? primary : back;
    HostPicture* second = primaryFirst ? back : primary;
    hostReleasePicture(first);
    // A link left in place here would point at freed memory when the second picture is used or
    // released.
    EXPECT_EQ(second->chainPartner, nullptr);
    // The survivor still works; AddressSanitizer reports any touch of the freed one.
    hostSetPixel(second, 1, 1, 0x1234);
    EXPECT_EQ(hostGetPixel(second, 1, 1), 0x1234);
    hostReleasePicture(second);
}

// A back buffer that was never handed out goes with its primary (the leak
// checker of the sanitizer build sees it otherwise).
TEST(HostPictureFlipChainAlone, BackBufferNeverTakenGoesWithThePrimary)
{
    // Only the primary is released here, so it has to free the back buffer that nobody asked for.
    HostPicture* primary = hostNewFlipChain(4, 4);
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(hostTakeBackBuffer(nullptr), nullptr);
    hostReleasePicture(primary);
}

// Bool() runs the test for false and true, which covers both release orders.
INSTANTIATE_TEST_SUITE_P(Order, HostPictureFlipChain, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "PrimaryFirst" : "BackFirst");
                         });

// ---------------------------------------------------------------------------
// Colour conversion

struct PackCase {
    const char* name;
    int red, green, blue;
    uint16_t expected;
};

void PrintTo(const PackCase& c, std::ostream* os)
{
    *os << c.name;
}

class HostPackRgb : public testing::TestWithParam<PackCase> {};

// The low bits are dropped, never rounded: red and blue lose three bits and green two. For Mixed,
// 255 >> 3 = 31 gives 0xF800, 128 >> 2 = 32 gives 0x0400 and 64 >> 3 = 8, together 0xFC08.
TEST_P(HostPackRgb, TruncatesToRgb565)
{
    const PackCase& c = GetParam();
    EXPECT_EQ(hostPackRgb(c.red, c.green, c.blue), c.expected);
}

// The green rows mark the edges of the key colour 0x07E0. Red 7 still shifts down to 0 while red 8
// becomes 1 and gives 0x0FE0; green 252 keeps all six bits, while 251 becomes 62 and gives 0x07C0.
const PackCase kPackCases[] = {
    {"PureGreenIsTheKey", 0, 255, 0, 0x07E0},
    {"NearGreenTruncatesToTheKey", 7, 252, 7, 0x07E0},
    {"RedNeighbourOfGreen", 8, 255, 0, 0x0FE0},
    {"DarkerGreen", 0, 251, 0, 0x07C0},
    {"BlueNeighbourOfGreen", 0, 255, 8, 0x07E1},
    {"Black", 0, 0, 0, 0x0000},
    {"White", 255, 255, 255, 0xFFFF},
    {"Red", 255, 0, 0, 0xF800},
    {"Blue", 0, 0, 255, 0x001F},
    {"Mixed", 255, 128, 64, 0xFC08},
};

INSTANTIATE_TEST_SUITE_P(Colours, HostPackRgb, testing::ValuesIn(kPackCases),
                         [](const testing::TestParamInfo<PackCase>& info) {
                             return caseName(info.param.name);
                         });

// ---------------------------------------------------------------------------
// Locks

TEST(HostLock, LockGivesThePixelsAndFormat)
{
    PicturePtr picture(hostCreatePicture(5, 3));
    HostLock lock = {};
    ASSERT_EQ(hostLockPicture(picture.get(), &lock), HOST_LOCK_OK);
    // The pitch counts bytes, not pixels: 5 pixels of 2 bytes each.
    EXPECT_EQ(lock.pitch, 10);
    EXPECT_EQ(lock.width, 5);
    EXPECT_EQ(lock.height, 3);
    EXPECT_EQ(lock.format.bitsPerPixel, 16);
    EXPECT_EQ(lock.format.redMask, 0xF800u);
    EXPECT_EQ(lock.format.greenMask, 0x07E0u);
    EXPECT_EQ(lock.format.blueMask, 0x001Fu);
    // Write the last pixel through the lock, as the game does, and read it back.
    uint16_t value = 0xABCD;
    // The offset is in bytes: 2 rows of 10 plus 4 pixels of 2 is 28, the last two of the picture's
    // 30 bytes. memcpy stores the 16-bit value without needing a cast of the pointer.
    std::memcpy(lock.pixels + 2 * lock.pitch + 4 * 2, &value, sizeof value);
    hostUnlockPicture(picture.get());
    EXPECT_EQ(hostGetPixel(picture.get(), 4, 2), 0xABCD);
    // The pixel to the left is still zero, so the write went to one pixel and not across two.
    EXPECT_EQ(hostGetPixel(picture.get(), 3, 2), 0);
}

TEST(HostLock, LockedPictureIsBusyUntilUnlocked)
{
    PicturePtr picture(hostCreatePicture(2, 2));
    HostLock lock = {};
    ASSERT_EQ(hostLockPicture(picture.get(), &lock), HOST_LOCK_OK);
    HostLock second = {};
    // A marker that a real lock would replace, since the pitch of this picture is 4. It shows
    // whether a refused lock wrote to the record.
    second.pitch = -7;
    EXPECT_EQ(hostLockPicture(picture.get(), &second), HOST_LOCK_BUSY);
    EXPECT_EQ(second.pitch, -7) << "a failed lock must leave the record untouched";
    hostUnlockPicture(picture.get());
    EXPECT_EQ(hostLockPicture(picture.get(), &second), HOST_LOCK_OK);
}

// With false as the last argument the failures are only temporary: the count runs down by one with
// each refused lock, and the third attempt works without any restore.
TEST(HostLock, FailCountMakesThatManyLocksBusy)
{
    PicturePtr picture(hostCreatePicture(2, 2));
    hostFailNextLocks(picture.get(), 2, false);
    HostLock lock = {};
    lock.pitch = -7;
    EXPECT_EQ(hostLockPicture(picture.get(), &lock), HOST_LOCK_BUSY);
    EXPECT_EQ(hostLockPicture(picture.get(), &lock), HOST_LOCK_BUSY);
    EXPECT_EQ(lock.pitch, -7);
    EXPECT_EQ(hostLockPicture(picture.get(), &lock), HOST_LOCK_OK);
    EXPECT_EQ(lock.pitch, 4);
}

// With true as the last argument a failure also puts the picture into a lost state. That state
// outlives the count and ends only with hostRestorePicture, which must keep the pixels unchanged.
TEST(HostLock, LostPictureFailsUntilRestoredAndKeepsItsPixels)
{
    PicturePtr picture = makeNumbered(3, 3, 10);
    const std::vector<uint16_t> before = pixelsOf(picture.get());
    hostFailNextLocks(picture.get(), 1, true);
    HostLock lock = {};
    EXPECT_EQ(hostLockPicture(picture.get(), &lock), HOST_LOCK_LOST);
    // The count is used up, but the picture stays lost.
    EXPECT_EQ(hostLockPicture(picture.get(), &lock), HOST_LOCK_LOST);
    EXPECT_EQ(hostLockPicture(picture.get(), &lock), HOST_LOCK_LOST);
    EXPECT_TRUE(hostRestorePicture(picture.get()));
    EXPECT_EQ(pixelsOf(picture.get()), before);
    EXPECT_EQ(hostLockPicture(picture.get(), &lock), HOST_LOCK_OK);
}

// A restore clears the lost state but not the failures still to come. With a count of 2 the
// sequence is lost, restore, lost, restore, and then a lock that works.
TEST(HostLock, EachLostFailureNeedsItsOwnRestore)
{
    PicturePtr picture(hostCreatePicture(2, 2));
    hostFailNextLocks(picture.get(), 2, true);
    HostLock lock = {};
    EXPECT_EQ(hostLockPicture(picture.get(), &lock), HOST_LOCK_LOST);
    EXPECT_TRUE(hostRestorePicture(picture.get()));
    EXPECT_EQ(hostLockPicture(picture.get(), &lock), HOST_LOCK_LOST);
    EXPECT_TRUE(hostRestorePicture(picture.get()));
    EXPECT_EQ(hostLockPicture(picture.get(), &lock), HOST_LOCK_OK);
}

TEST(HostLock, RestoringAPictureThatIsNotLostIsHarmless)
{
    PicturePtr picture = makeNumbered(2, 2, 1);
    EXPECT_TRUE(hostRestorePicture(picture.get()));
    // The extra parentheses around the vector are needed because the preprocessor would otherwise
    // split the macro's arguments at the commas inside the braces. The same form appears in many
    // checks below.
    EXPECT_EQ(pixelsOf(picture.get()), (std::vector<uint16_t>{1, 2, 3, 4}));
    HostLock lock = {};
    EXPECT_EQ(hostLockPicture(picture.get(), &lock), HOST_LOCK_OK);
}

// ---------------------------------------------------------------------------
// Opaque and keyed copies at the same size

TEST(HostCopy, CopyAtPlacesTheRectangleAndLeavesTheRest)
{
    // Source 3x2: 1 2 3 / 4 5 6; its right two columns go to (1, 2) of a 5x4.
    PicturePtr src = makeNumbered(3, 2, 1);
    PicturePtr dst = makePicture(5, 4, 0xAAAA);
    // A rectangle is left, top, right, bottom, with right and bottom not included. {1, 0, 3, 2} is
    // therefore columns 1 and 2 of rows 0 and 1, which hold 2 3 and 5 6.
    ASSERT_TRUE(hostCopyAt(dst.get(), 1, 2, src.get(), HostRect{1, 0, 3, 2}, 0));
    const uint16_t Z = 0xAAAA;
    const std::vector<uint16_t> expected = {
        Z, Z, Z, Z, Z,
        Z, Z, Z, Z, Z,
        Z, 2, 3, Z, Z,
        Z, 5, 6, Z, Z,
    };
    EXPECT_EQ(pixelsOf(dst.get()), expected);
}

// A right or bottom edge equal to the picture's size is still inside. hostCopyAt and hostCopy with
// equal rectangles must give the same result.
TEST(HostCopy, CopyMayFillTheWholeDestination)
{
    PicturePtr src = makeNumbered(4, 3, 1);
    PicturePtr dst = makePicture(4, 3, 0);
    ASSERT_TRUE(hostCopyAt(dst.get(), 0, 0, src.get(), HostRect{0, 0, 4, 3}, 0));
    EXPECT_EQ(pixelsOf(dst.get()), pixelsOf(src.get()));
    PicturePtr dst2 = makePicture(4, 3, 0);
    ASSERT_TRUE(hostCopy(dst2.get(), HostRect{0, 0, 4, 3}, src.get(), HostRect{0, 0, 4, 3}, 0));
    EXPECT_EQ(pixelsOf(dst2.get()), pixelsOf(src.get()));
}

TEST(HostCopy, MirroredCopyTakesColumnsFromTheRight)
{
    // Destination column left+k takes source column right-1-k; rows stay.
    PicturePtr src = makeNumbered(4, 2, 1);  // 1 2 3 4 / 5 6 7 8
    PicturePtr dst = makePicture(5, 2, 0xAAAA);
    // The source columns are 1 to 3, so the first one read is 4 - 1 = 3, which holds 4. Column 0
    // is outside the rectangle and its values 1 and 5 must not appear.
    ASSERT_TRUE(hostCopyAt(dst.get(), 1, 0, src.get(), HostRect{1, 0, 4, 2}, HOST_COPY_MIRROR));
    const uint16_t Z = 0xAAAA;
    EXPECT_EQ(pixelsOf(dst.get()), (std::vector<uint16_t>{Z, 4, 3, 2, Z, Z, 8, 7, 6, Z}));
}

// One combination of keys and flags. The last field says whether pixels in the key colour should
// be left out; the test works out the expected row from it.
struct KeyCase {
    const char* name;
    bool sourceKeyed;
    bool destinationKeyed;
    unsigned flags;
    bool skipsKey;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class HostCopyKey : public testing::TestWithParam<KeyCase> {};

// Key pixels are skipped only if the keyed flag is set and the source itself has a key. A key on
// the destination plays no part.
TEST_P(HostCopyKey, SkipsOnlyTheSourceKeyWhenAsked)
{
    const KeyCase& c = GetParam();
    const uint16_t K = 0x07E0, Z = 0xAAAA;
    // Black is there too: a picture without a key must not act as keyed on 0.
    PicturePtr src = makePicture(4, 1, std::vector<uint16_t>{0, K, 2, K});
    PicturePtr dst = makePicture(4, 1, Z);
    if (c.sourceKeyed) hostSetColorKey(src.get(), K);
    if (c.destinationKeyed) hostSetColorKey(dst.get(), K);
    ASSERT_TRUE(hostCopyAt(dst.get(), 0, 0, src.get(), HostRect{0, 0, 4, 1}, c.flags));
    // The expected row starts as an opaque copy, is reversed for a mirrored one, and last has its
    // key pixels turned back into the background where the case skips them.
    std::vector<uint16_t> expected = {0, K, 2, K};
    if (c.flags & HOST_COPY_MIRROR) expected = {K, 2, K, 0};
    if (c.skipsKey)
        for (uint16_t& pixel : expected)
            if (pixel == K) pixel = Z;
    EXPECT_EQ(pixelsOf(dst.get()), expected);
}

const KeyCase kKeyCases[] = {
    {"KeyedWithSourceKey", true, false, HOST_COPY_KEYED, true},
    {"KeyedMirroredWithSourceKey", true, false, HOST_COPY_KEYED | HOST_COPY_MIRROR, true},
    {"OpaqueIgnoresSourceKey", true, false, 0, false},
    {"KeyedWithoutSourceKeyIsOpaque", false, false, HOST_COPY_KEYED, false},
    {"DestinationKeyDoesNotCount", false, true, HOST_COPY_KEYED, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, HostCopyKey, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) {
                             return caseName(info.param.name);
                         });

TEST(HostCopyKeyColour, KeyMatchesExactlyTheColoursThatConvertToIt)
{
    // The sheets are painted in 24-bit colour: what truncates to the key is
    // transparent, its nearest neighbours that do not are drawn.
    const uint16_t Z = 0x1234;
    PicturePtr src = makePicture(5, 1,
                                 std::vector<uint16_t>{hostPackRgb(0, 255, 0), hostPackRgb(7, 252, 7),
                                                       hostPackRgb(8, 255, 0), hostPackRgb(0, 251, 0),
                                                       hostPackRgb(0, 255, 8)});
    // The first two of the five source colours convert to 0x07E0, so they stay background in the
    // result. The other three differ from it by one step of red, green or blue and are drawn.
    hostSetColorKey(src.get(), hostPackRgb(0, 255, 0));
    PicturePtr dst = makePicture(5, 1, Z);
    ASSERT_TRUE(hostCopyAt(dst.get(), 0, 0, src.get(), HostRect{0, 0, 5, 1}, HOST_COPY_KEYED));
    EXPECT_EQ(pixelsOf(dst.get()), (std::vector<uint16_t>{Z, Z, 0x0FE0, 0x07C0, 0x07E1}));
}

// ---------------------------------------------------------------------------
// Stretched copies: destination offset k of n takes source offset k*m/n.

struct StretchCase {
    // The division rounds down. From 3 to 5 the offsets are 0, 3/5, 6/5, 9/5 and 12/5, that is 0 0
    // 1 1 2, so the pixels are 1 1 2 2 3.
    const char* name;
    int sourceSpan, destinationSpan;
    std::vector<uint16_t> plain;     // source pixels numbered 1..m
    std::vector<uint16_t> mirrored;  // the same, mirrored left-right
};

void PrintTo(const StretchCase& c, std::ostream* os)
{
    *os << c.name;
}

// A mirrored result is not always the plain one reversed. From 6 to 4 the plain offsets are 0 1 3
// 4, giving 1 2 4 5; mirrored they become 5 4 2 1, giving 6 5 3 2. Mirroring acts on the source
// offset after scaling.
const StretchCase kStretchCases[] = {
    {"SameSize", 4, 4, {1, 2, 3, 4}, {4, 3, 2, 1}},
    {"DoubleUp", 4, 8, {1, 1, 2, 2, 3, 3, 4, 4}, {4, 4, 3, 3, 2, 2, 1, 1}},
    {"UpByFiveThirds", 3, 5, {1, 1, 2, 2, 3}, {3, 3, 2, 2, 1}},
    {"OneToThree", 1, 3, {1, 1, 1}, {1, 1, 1}},
    {"DownBySixQuarters", 6, 4, {1, 2, 4, 5}, {6, 5, 3, 2}},
    {"DownByFiveHalves", 5, 2, {1, 3}, {5, 3}},
    {"SevenToOne", 7, 1, {1}, {7}},
};

class HostCopyStretch : public testing::TestWithParam<StretchCase> {};

TEST_P(HostCopyStretch, StretchesAlongX)
{
    const StretchCase& c = GetParam();
    const uint16_t Z = 0xAAAA;
    PicturePtr src = makeNumbered(c.sourceSpan, 1, 1);
    for (bool mirror : {false, true}) {
        SCOPED_TRACE(mirror ? "mirrored" : "plain");
        // One spare column on each side shows a write past the rectangle.
        PicturePtr dst = makePicture(c.destinationSpan + 2, 1, Z);
        // The destination rectangle starts at column 1 and ends before the last one, so the two
        // outer columns must keep the background.
        ASSERT_TRUE(hostCopy(dst.get(), HostRect{1, 0, 1 + c.destinationSpan, 1}, src.get(),
                             HostRect{0, 0, c.sourceSpan, 1}, mirror ? HOST_COPY_MIRROR : 0u));
        std::vector<uint16_t> expected = mirror ? c.mirrored : c.plain;
        expected.insert(expected.begin(), Z);
        expected.push_back(Z);
        EXPECT_EQ(pixelsOf(dst.get()), expected);
    }
}

// The same table is used along the other axis. The expected column is the plain one even with the
// mirror flag, because mirroring swaps columns only and this source has just one.
TEST_P(HostCopyStretch, StretchesAlongYAndNeverMirrorsRows)
{
    const StretchCase& c = GetParam();
    const uint16_t Z = 0xAAAA;
    PicturePtr src = makeNumbered(1, c.sourceSpan, 1);
    for (bool mirror : {false, true}) {
        SCOPED_TRACE(mirror ? "mirrored" : "plain");
        PicturePtr dst = makePicture(1, c.destinationSpan + 2, Z);
        ASSERT_TRUE(hostCopy(dst.get(), HostRect{0, 1, 1, 1 + c.destinationSpan}, src.get(),
                             HostRect{0, 0, 1, c.sourceSpan}, mirror ? HOST_COPY_MIRROR : 0u));
        std::vector<uint16_t> expected = c.plain;
        expected.insert(expected.begin(), Z);
        expected.push_back(Z);
        EXPECT_EQ(pixelsOf(dst.get()), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Spans, HostCopyStretch, testing::ValuesIn(kStretchCases),
                         [](const testing::TestParamInfo<StretchCase>& info) {
                             return caseName(info.param.name);
                         });

TEST(HostCopy, StretchInXLeavesRowsOneToOne)
{
    // 2x3 source (1 2 / 3 4 / 5 6) widened to 4x3: rows unchanged in number.
    PicturePtr src = makeNumbered(2, 3, 1);
    PicturePtr dst = makePicture(4, 3, 0);
    // Across, the offsets k * 2 / 4 are 0 0 1 1, so each pixel appears twice. Down, both spans are
    // 3 and row j takes row j.
    ASSERT_TRUE(hostCopy(dst.get(), HostRect{0, 0, 4, 3}, src.get(), HostRect{0, 0, 2, 3}, 0));
    EXPECT_EQ(pixelsOf(dst.get()),
              (std::vector<uint16_t>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}));
}

TEST(HostCopy, StretchFromAnInnerSourceRectangle)
{
    // Offsets count from the rectangles' corners, not from the pictures'.
    PicturePtr src = makeNumbered(5, 3, 1);  // rows 1..5, 6..10, 11..15
    PicturePtr dst = makePicture(3, 2, 0);
    // The source rectangle starts at (1, 1), which holds 1 + 1 * 5 + 1 = 7. Both sizes are 3x2, so
    // nothing is scaled here.
    ASSERT_TRUE(hostCopy(dst.get(), HostRect{0, 0, 3, 2}, src.get(), HostRect{1, 1, 4, 3}, 0));
    EXPECT_EQ(pixelsOf(dst.get()), (std::vector<uint16_t>{7, 8, 9, 12, 13, 14}));
    // This source rectangle is the single pixel (2, 1), value 8, which has to fill all six
    // destination pixels and replace what the first copy left.
    ASSERT_TRUE(hostCopy(dst.get(), HostRect{0, 0, 3, 2}, src.get(), HostRect{2, 1, 3, 2}, 0));
    EXPECT_EQ(pixelsOf(dst.get()), (std::vector<uint16_t>(6, 8)));
}

TEST(HostCopy, KeyedStretchedAndMirroredAtOnce)
{
    // Source 3x2 with two key pixels, doubled both ways and mirrored into
    // the middle of an 8x6 picture.
    const uint16_t K = 0x07E0, Z = 0xAAAA;
    const uint16_t A = 1, B = 2, C = 3, D = 4;
    PicturePtr src = makePicture(3, 2, std::vector<uint16_t>{A, K, B, C, D, K});
    hostSetColorKey(src.get(), K);
    PicturePtr dst = makePicture(8, 6, Z);
    // The first source row A K B is read from the right as B K A, then doubled: B B, two skipped
    // pixels, A A. The second, C D K, becomes two skipped pixels, D D, C C. Each row is drawn
    // twice.
    ASSERT_TRUE(hostCopy(dst.get(), HostRect{1, 1, 7, 5}, src.get(), HostRect{0, 0, 3, 2},
                         HOST_COPY_KEYED | HOST_COPY_MIRROR));
    const std::vector<uint16_t> expected = {
        Z, Z, Z, Z, Z, Z, Z, Z,
        Z, B, B, Z, Z, A, A, Z,
        Z, B, B, Z, Z, A, A, Z,
        Z, Z, Z, D, D, C, C, Z,
        Z, Z, Z, D, D, C, C, Z,
        Z, Z, Z, Z, Z, Z, Z, Z,
    };
    EXPECT_EQ(pixelsOf(dst.get()), expected);
}

TEST(HostCopy, KeyedMirroredShrink)
{
    // 6x1 (1 K 3 4 K 6) to 3x1 takes offsets 0 2 4, mirrored 5 3 1.
    const uint16_t K = 0x07E0, Z = 0xAAAA;
    PicturePtr src = makePicture(6, 1, std::vector<uint16_t>{1, K, 3, 4, K, 6});
    hostSetColorKey(src.get(), K);
    PicturePtr dst = makePicture(3, 1, Z);
    ASSERT_TRUE(hostCopy(dst.get(), HostRect{0, 0, 3, 1}, src.get(), HostRect{0, 0, 6, 1},
                         HOST_COPY_KEYED));
    // Offset 4 holds the key, so the third pixel stays background. The keys at offsets 1 and 4 are
    // met only where the shrink happens to sample them.
    EXPECT_EQ(pixelsOf(dst.get()), (std::vector<uint16_t>{1, 3, Z}));
    PicturePtr dst2 = makePicture(3, 1, Z);
    ASSERT_TRUE(hostCopy(dst2.get(), HostRect{0, 0, 3, 1}, src.get(), HostRect{0, 0, 6, 1},
                         HOST_COPY_KEYED | HOST_COPY_MIRROR));
    // The offsets 5 and 3 hold 6 and 4, and offset 1 holds the key.
    EXPECT_EQ(pixelsOf(dst2.get()), (std::vector<uint16_t>{6, 4, Z}));
}

TEST(HostCopy, WideMirroredStretchAtTheSpanEnds)
{
    // 640 to 16384 columns: offsets 639 - k*640/16384, worked out by hand.
    PicturePtr src = makeNumbered(640, 1, 1);
    PicturePtr dst = makePicture(16384, 1, 0);
    ASSERT_TRUE(hostCopy(dst.get(), HostRect{0, 0, 16384, 1}, src.get(), HostRect{0, 0, 640, 1},
                         HOST_COPY_MIRROR));
    // One source column covers 16384 / 640 = 25.6 destination columns. Column 25 still has offset
    // 0 and reads pixel 639, value 640; at column 26, 26 * 640 / 16384 rounds down to 1, value
    // 639. The last column must reach offset 639 and so value 1, without reading past the left
    // end.
    const int expected[][2] = {{0, 640}, {25, 640}, {26, 639}, {8191, 321}, {8192, 320},
                               {16383, 1}};
    for (const auto& at : expected) {
        SCOPED_TRACE(at[0]);
        EXPECT_EQ(hostGetPixel(dst.get(), at[0], 0), at[1]);
    }
}

// ---------------------------------------------------------------------------
// Copies within one picture

struct SelfCase {
    const char* name;
    HostRect source, destination;
    unsigned flags;
};

void PrintTo(const SelfCase& c, std::ostream* os)
{
    *os << c.name;
}

class HostCopySelf : public testing::TestWithParam<SelfCase> {};

// The expected picture is made by a copy between two separate pictures, and the copy within one
// picture must match it. This compares hostCopy with itself, so it checks the overlap handling and
// not the scaling rule.
TEST_P(HostCopySelf, OverlappingCopyActsAsIfFromACopyOfThePicture)
{
    const SelfCase& c = GetParam();
    PicturePtr picture = makeNumbered(8, 6, 1);
    // 10 is the pixel at (1, 1), the top left corner of the source in StretchOverItselfKeyed, so
    // that case really has a pixel to skip. The original gets the same key, since the source's key
    // is the one that counts.
    hostSetColorKey(picture.get(), 10);
    PicturePtr original = makeNumbered(8, 6, 1);
    hostSetColorKey(original.get(), 10);
    PicturePtr expected = makeNumbered(8, 6, 1);
    ASSERT_TRUE(hostCopy(expected.get(), c.destination, original.get(), c.source, c.flags));
    ASSERT_TRUE(hostCopy(picture.get(), c.destination, picture.get(), c.source, c.flags));
    EXPECT_EQ(pixelsOf(picture.get()), pixelsOf(expected.get()));
}

// Each direction breaks a different simple loop. In ShiftRight, column 4 takes column 2, which a
// left to right loop has already overwritten with column 0. ShiftDown does the same to rows.
// SamePlaceMirrored needs columns 0 and 7 from each other, so no single direction works.
const SelfCase kSelfCases[] = {
    {"ShiftRight", {0, 0, 6, 6}, {2, 0, 8, 6}, 0},
    {"ShiftLeft", {2, 0, 8, 6}, {0, 0, 6, 6}, 0},
    {"ShiftDown", {0, 0, 8, 4}, {0, 2, 8, 6}, 0},
    {"SamePlaceMirrored", {0, 0, 8, 6}, {0, 0, 8, 6}, HOST_COPY_MIRROR},
    {"StretchOverItselfKeyed", {1, 1, 5, 4}, {0, 0, 8, 6}, HOST_COPY_KEYED | HOST_COPY_MIRROR},
    {"ShrinkOverItself", {0, 0, 8, 6}, {2, 1, 6, 4}, HOST_COPY_MIRROR},
};

INSTANTIATE_TEST_SUITE_P(Cases, HostCopySelf, testing::ValuesIn(kSelfCases),
                         [](const testing::TestParamInfo<SelfCase>& info) {
                             return caseName(info.param.name);
                         });

// ---------------------------------------------------------------------------
// Rectangles that must not draw. Source is 4x3, destination 5x4; every case
// is tried with every flag combination, and neither picture may change.

const unsigned kAllFlags[] = {0u, HOST_COPY_KEYED, HOST_COPY_MIRROR,
                              HOST_COPY_KEYED | HOST_COPY_MIRROR};

// A source and destination pair of which at least one is unacceptable. The refusal must be
// complete: nothing is clipped to the part that would fit.
struct BadCopy {
    const char* name;
    HostRect source, destination;
};

void PrintTo(const BadCopy& c, std::ostream* os)
{
    *os << c.name;
}

class HostCopyBadRect : public testing::TestWithParam<BadCopy> {};

TEST_P(HostCopyBadRect, DrawsNothingAndFails)
{
    const BadCopy& c = GetParam();
    PicturePtr src = makeNumbered(4, 3, 1);
    // With a key set, the keyed flag makes a real difference, so the refusals cover keyed copies
    // too.
    hostSetColorKey(src.get(), 5);
    PicturePtr dst = makeNumbered(5, 4, 100);
    const std::vector<uint16_t> srcBefore = pixelsOf(src.get());
    const std::vector<uint16_t> dstBefore = pixelsOf(dst.get());
    // The destination is not rebuilt between flag values. It may stay the same throughout, as
    // every copy has to leave it untouched.
    for (unsigned flags : kAllFlags) {
        SCOPED_TRACE(flags);
        EXPECT_FALSE(hostCopy(dst.get(), c.destination, src.get(), c.source, flags));
        EXPECT_EQ(pixelsOf(dst.get()), dstBefore);
    }
    EXPECT_EQ(pixelsOf(src.get()), srcBefore);
}

// A plain 2x2 pair used as the good half of the table's cases, so that only the other rectangle
// can cause the refusal.
const HostRect kGoodSource = {0, 0, 2, 2};
const HostRect kGoodDestination = {1, 1, 3, 3};

// In SourceAllOfInt the width INT_MAX - INT_MIN does not fit an int, so a check that subtracts
// first could be misled. BothPastRight sticks out by one column on each side, and clipping both
// would leave a copy that looks valid; it must be refused all the same.
const BadCopy kBadCopies[] = {
    {"SourceEmptyWidth", {1, 1, 1, 2}, kGoodDestination},
    {"SourceEmptyHeight", {1, 1, 2, 1}, kGoodDestination},
    {"SourceInvertedX", {2, 0, 1, 2}, kGoodDestination},
    {"SourceInvertedY", {0, 2, 2, 1}, kGoodDestination},
    {"SourcePastLeft", {-1, 0, 1, 2}, kGoodDestination},
    {"SourcePastTop", {0, -1, 2, 1}, kGoodDestination},
    {"SourcePastRight", {3, 0, 5, 2}, kGoodDestination},
    {"SourcePastBottom", {0, 2, 2, 4}, kGoodDestination},
    {"SourceWhollyOutside", {10, 10, 12, 12}, kGoodDestination},
    {"SourceAllOfInt", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, kGoodDestination},
    {"SourceToMaxInt", {0, 0, INT_MAX, 2}, kGoodDestination},
    {"DestinationEmptyWidth", kGoodSource, {1, 1, 1, 3}},
    {"DestinationEmptyHeight", kGoodSource, {1, 1, 3, 1}},
    {"DestinationInvertedX", kGoodSource, {3, 1, 1, 3}},
    {"DestinationInvertedY", kGoodSource, {1, 3, 3, 1}},
    {"DestinationPastLeft", kGoodSource, {-1, 1, 1, 3}},
    {"DestinationPastTop", kGoodSource, {1, -1, 3, 1}},
    {"DestinationPastRight", kGoodSource, {4, 1, 6, 3}},
    {"DestinationPastBottom", kGoodSource, {1, 3, 3, 5}},
    {"DestinationStretchedPastRight", kGoodSource, {0, 0, 6, 4}},
    {"DestinationStretchedPastBottom", kGoodSource, {0, 0, 5, 5}},
    {"DestinationWhollyOutside", kGoodSource, {-9, -9, -7, -7}},
    {"DestinationAllOfInt", kGoodSource, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
    {"BothPastRight", {3, 0, 5, 2}, {4, 1, 6, 3}},
};

INSTANTIATE_TEST_SUITE_P(Cases, HostCopyBadRect, testing::ValuesIn(kBadCopies),
                         [](const testing::TestParamInfo<BadCopy>& info) {
                             return caseName(info.param.name);
                         });

TEST(HostCopyBadRectEdge, GoodCounterpartDraws)
{
    // The rectangles the table spoils are themselves fine.
    PicturePtr src = makeNumbered(4, 3, 1);
    PicturePtr dst = makeNumbered(5, 4, 100);
    EXPECT_TRUE(hostCopy(dst.get(), kGoodDestination, src.get(), kGoodSource, 0));
    // The destination starts at (1, 1), so (2, 2) takes source pixel (1, 1), which is 1 + 1 * 4 +
    // 1 = 6.
    EXPECT_EQ(hostGetPixel(dst.get(), 2, 2), 6);
}

// Here only a corner is given, and the destination takes its size from the source rectangle. There
// is thus no empty or inverted destination to try, only a place that does not fit.
struct BadCopyAt {
    const char* name;
    int x, y;
    HostRect source;
};

void PrintTo(const BadCopyAt& c, std::ostream* os)
{
    *os << c.name;
}

class HostCopyAtBadRect : public testing::TestWithParam<BadCopyAt> {};

TEST_P(HostCopyAtBadRect, DrawsNothingAndFails)
{
    const BadCopyAt& c = GetParam();
    PicturePtr src = makeNumbered(4, 3, 1);
    hostSetColorKey(src.get(), 5);
    PicturePtr dst = makeNumbered(5, 4, 100);
    const std::vector<uint16_t> dstBefore = pixelsOf(dst.get());
    for (unsigned flags : kAllFlags) {
        SCOPED_TRACE(flags);
        EXPECT_FALSE(hostCopyAt(dst.get(), c.x, c.y, src.get(), c.source, flags));
        EXPECT_EQ(pixelsOf(dst.get()), dstBefore);
    }
}

// PastRight ends at 4 + 2 = 6 in a picture 5 wide. For FarRight, INT_MAX + 2 does not fit an int,
// so a check that adds in 32 bits could wrap to a negative edge and accept it.
const BadCopyAt kBadCopiesAt[] = {
    {"PastLeft", -1, 1, {0, 0, 2, 2}},
    {"PastTop", 1, -1, {0, 0, 2, 2}},
    {"PastRight", 4, 1, {0, 0, 2, 2}},
    {"PastBottom", 1, 3, {0, 0, 2, 2}},
    {"WholeSourceTooWide", 2, 0, {0, 0, 4, 3}},
    {"FarRight", INT_MAX, 0, {0, 0, 2, 2}},
    {"FarDown", 0, INT_MAX, {0, 0, 2, 2}},
    {"FarLeft", INT_MIN, 0, {0, 0, 2, 2}},
    {"FarUp", 0, INT_MIN, {0, 0, 2, 2}},
    {"SourceEmpty", 0, 0, {2, 0, 2, 2}},
    {"SourceInverted", 0, 0, {2, 2, 0, 0}},
    {"SourcePastRight", 0, 0, {2, 0, 5, 2}},
    {"SourcePastBottom", 0, 0, {0, 1, 2, 4}},
    {"SourcePastLeft", 0, 0, {-1, 0, 1, 2}},
    {"SourcePastTop", 0, 0, {0, -1, 2, 1}},
};

INSTANTIATE_TEST_SUITE_P(Cases, HostCopyAtBadRect, testing::ValuesIn(kBadCopiesAt),
                         [](const testing::TestParamInfo<BadCopyAt>& info) {
                             return caseName(info.param.name);
                         });

// Null is tried on each side of both copy calls, and the picture on the other side must stay
// unchanged.
TEST(HostCopyBadRectEdge, NullPicturesFail)
{
    PicturePtr picture = makeNumbered(4, 4, 1);
    const std::vector<uint16_t> before = pixelsOf(picture.get());
    const HostRect rect = {0, 0, 2, 2};
    EXPECT_FALSE(hostCopy(nullptr, rect, picture.get(), rect, 0));
    EXPECT_FALSE(hostCopy(picture.get(), rect, nullptr, rect, 0));
    EXPECT_FALSE(hostCopyAt(nullptr, 0, 0, picture.get(), rect, 0));
    EXPECT_FALSE(hostCopyAt(picture.get(), 0, 0, nullptr, rect, 0));
    EXPECT_EQ(pixelsOf(picture.get()), before);
}

// ---------------------------------------------------------------------------
// The fast copies against the copy rule said pixel by pixel: a fixed-seed
// sweep of sizes, rectangles (refused ones too), flags, keys, stretches in
// both directions and copies within one picture.

struct PlainPicture {
    // A model of a host picture with no rows to pad and no locks: pixel (x, y) is at y * width +
    // x. The key counts only while keyed is true.
    int width = 0, height = 0;
    std::vector<uint16_t> pixels;
    bool keyed = false;
    uint16_t key = 0;
};

// Uses comparisons only, with no subtraction, so rectangles with INT_MIN or INT_MAX edges cannot
// overflow here. A rectangle that passes has sides of at least 1 and no larger than the picture.
bool plainInside(const PlainPicture& picture, const HostRect& rect)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top) return false;
    if (rect.left < 0 || rect.top < 0) return false;
    return rect.right <= picture.width && rect.bottom <= picture.height;
}

// Every destination pixel on its own: column k of n takes source column
// k*m/n (from the right when mirrored), row j takes row j*m/n, and a keyed
// copy skips the source's key. Reads come from the picture as it was, so a
// copy within one picture acts as a copy from a second one.
bool referenceCopy(PlainPicture& dst, const HostRect& d, const PlainPicture& src, const HostRect& s,
                   unsigned flags)
{
    // This comes before the sizes are worked out: a rectangle that passes cannot overflow the
    // subtractions below, and its sides are never zero, so the divisions are defined.
    if (!plainInside(src, s) || !plainInside(dst, d)) return false;
    // The full copy is what makes overlap harmless even if both arguments are the same picture.
    const std::vector<uint16_t> from = src.pixels;
    const int64_t sw = s.right - s.left, sh = s.bottom - s.top;
    const int64_t dw = d.right - d.left, dh = d.bottom - d.top;
    const bool skipKey = (flags & HOST_COPY_KEYED) != 0 && src.keyed;
    for (int64_t j = 0; j < dh; ++j) {
        for (int64_t k = 0; k < dw; ++k) {
            // Multiplying before dividing keeps the fraction until the end. For sw = 5, dw = 2 and
            // k = 1 it gives 5 / 2 = 2, while 1 * (5 / 2) would also be 2 but 5 / 3 steps would
            // drift.
            int64_t sx = k * sw / dw;
            // Applied after scaling, so k = 0 always reads the last source column, whatever the
            // stretch.
            if (flags & HOST_COPY_MIRROR) sx = sw - 1 - sx;
            const int64_t sy = j * sh / dh;
            const uint16_t pixel = from[(size_t)((s.top + sy) * src.width + s.left + sx)];
            if (skipKey && pixel == src.key) continue;
            dst.pixels[(size_t)((d.top + j) * dst.width + d.left + k)] = pixel;
        }
    }
    return true;
}

bool referenceCopyAt(PlainPicture& dst, int x, int y, const PlainPicture& src, const HostRect& s,
                     unsigned flags)
{
    // The source is checked first so that the differences below are small and cannot overflow.
    if (!plainInside(src, s)) return false;
    // x and y may be INT_MAX, so the far edges are added up in 64 bits. The check that follows
    // holds them within the picture, which makes the casts back to int exact.
    const int64_t right = (int64_t)x + (s.right - s.left), bottom = (int64_t)y + (s.bottom - s.top);
    if (x < 0 || y < 0 || right > dst.width || bottom > dst.height) return false;
    return referenceCopy(dst, HostRect{x, y, (int)right, (int)bottom}, src, s, flags);
}

// Makes the random cases for both sweeps. All draws come from one generator, so adding, removing
// or moving a draw changes every case after it. The case numbers in a failure message hold only
// for the same code and standard library.
struct Sweep {
    std::mt19937 random{20240611u};

    // Both ends are included, and low must not be greater than high.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool chance(int percent) { return between(1, 100) <= percent; }

    // Pixels drawn from a few values, the key among them, so keys come in runs and alone.
    PlainPicture picture(uint16_t key)
    {
        PlainPicture p;
        // One picture in ten is 60 to 90 wide, so long rows are met as well as short ones.
        p.width = chance(10) ? between(60, 90) : between(1, 40);
        p.height = between(1, 30);
        p.keyed = chance(60);
        // The key colour is stored and scattered over the pixels even when the picture is not
        // keyed. Keyed copies without a source key therefore meet that colour too and must draw
        // it.
        p.key = key;
        for (int i = 0; i < p.width * p.height; ++i)
            p.pixels.push_back(chance(40) ? key : (uint16_t)between(0, 0xFFFF));
        return p;
    }

    // A span inside [0, size) mostly; else empty, inverted, past an edge or far off.
    void span(int size, int length, int& low, int& high)
    {
        switch (chance(85) ? 0 : between(1, 5)) {
        case 0:
            // The length is raised to at least 1 and then cut to the size, which leaves size -
            // length at 0 or more for the draw below. A wish for 50 in a size of 20 gives the
            // whole span, 0 to 20.
            length = std::min(std::max(length, 1), size);
            low = between(0, size - length);
            high = low + length;
            return;
        case 1: low = high = between(0, size); return;
        // Low starts at 1 so that there is always a smaller value for high to take.
        case 2: low = between(1, size); high = between(0, low - 1); return;
        // High is at least 0 and low at most -1, so the span is not empty and only its position is
        // wrong.
        case 3: low = between(-3, -1); high = between(0, size); return;
        case 4: low = between(0, size - 1); high = size + between(1, 3); return;
        // INT_MAX - 2 leaves room for the + 2, so building the span does not itself overflow. Half
        // of these reach up to INT_MAX, and from INT_MIN that is a length no int can hold.
        default: low = chance(50) ? INT_MIN : INT_MAX - 2; high = chance(50) ? INT_MAX : low + 2; return;
        }
    }

    HostRect rect(const PlainPicture& p, int width, int height)
    {
        HostRect r;
        span(p.width, width, r.left, r.right);
        span(p.height, height, r.top, r.bottom);
        return r;
    }

    // Draws the four combinations of two flags that use the lowest two bits.
    // EveryCopyMatchesThePerPixelRule would notice if keyed or mirrored copies never came up.
    unsigned flags() { return (unsigned)between(0, 3); }
};

PicturePtr toHost(const PlainPicture& p)
{
    PicturePtr picture = makePicture(p.width, p.height, p.pixels);
    // The key is set only for a keyed picture, because setting one, even 0, makes the picture
    // keyed.
    if (picture && p.keyed) hostSetColorKey(picture.get(), p.key);
    return picture;
}

// Which row loop a copy that drew went through, so the sweep can show it met every one.
int pathOf(const HostRect& s, const HostRect& d, unsigned flags, bool sourceKeyed, bool samePicture)
{
    // Called only for copies that were drawn, whose rectangles lie inside their pictures, so these
    // subtractions cannot overflow.
    const bool sameWidth = s.right - s.left == d.right - d.left;
    const bool sameHeight = s.bottom - s.top == d.bottom - d.top;
    // A keyed flag without a source key counts as opaque, just as it does in referenceCopy.
    const bool keyed = (flags & HOST_COPY_KEYED) != 0 && sourceKeyed;
    const bool mirror = (flags & HOST_COPY_MIRROR) != 0;
    // Each property has its own bit, giving numbers from 0 to 31. An opaque mirrored copy at the
    // same size within one picture is 1 + 2 + 8 + 16 = 27.
    return (sameWidth ? 1 : 0) | (sameHeight ? 2 : 0) | (keyed ? 4 : 0) | (mirror ? 8 : 0) |
           (samePicture ? 16 : 0);
}

// Run with every vector loop the processor has, and with SSE2's alone.
class HostCopySweep : public testing::TestWithParam<bool> {
protected:
    // The parameter true means that all vector loops may be used, hence the negation.
    void SetUp() override { gHostSse2Only = !GetParam(); }
    // The switch is a global and must be put back, or the tests that run afterwards would be
    // limited to SSE2 as well.
    void TearDown() override { gHostSse2Only = false; }
};

TEST_P(HostCopySweep, EveryCopyMatchesThePerPixelRule)
{
    // The generator starts from the same seed for both parameters, so both sets of loops are given
    // the same cases.
    Sweep sweep;
    int drawn = 0, refused = 0;
    bool pathSeen[32] = {};
    for (int n = 0; n < 6000; ++n) {
        // One case in five uses black as the key, the value most easily mixed up with having no
        // key.
        const uint16_t key = sweep.chance(20) ? 0 : (uint16_t)sweep.between(0, 0xFFFF);
        PlainPicture src = sweep.picture(key);
        const bool samePicture = sweep.chance(20);
        // For a copy within one picture this duplicate only supplies the size for the destination
        // rectangle; the expected pixels are then written to src.
        PlainPicture dst = samePicture ? src : sweep.picture(key);
        // Half the copies keep a side's size, the rest stretch it either way.
        const int width = sweep.between(1, src.width), height = sweep.between(1, src.height);
        const HostRect s = sweep.rect(src, width, height);
        // The upper limit is twice the picture's size, and span cuts what is too long, so
        // stretches to the full width or height come up often.
        const HostRect d = sweep.rect(dst, sweep.chance(50) ? width : sweep.between(1, 2 * dst.width),
                                      sweep.chance(50) ? height : sweep.between(1, 2 * dst.height));
        const unsigned flags = sweep.flags();
        SCOPED_TRACE(testing::Message() << "case " << n << ": " << src.width << "x" << src.height
                                        << " [" << s.left << "," << s.top << "," << s.right << ","
                                        << s.bottom << ") to " << dst.width << "x" << dst.height
                                        << " [" << d.left << "," << d.top << "," << d.right << ","
                                        << d.bottom << ") flags " << flags
                                        << (samePicture ? " within one picture" : ""));
        // The host pictures are built before the reference runs, because referenceCopy writes its
        // result into the same plain pictures.
        PicturePtr hostSrc = toHost(src);
        PicturePtr hostDst = samePicture ? nullptr : toHost(dst);
        HostPicture* target = samePicture ? hostSrc.get() : hostDst.get();
        PlainPicture& expected = samePicture ? src : dst;
        // Keeps the pixels from before the copy as the source for the reference, since src itself
        // is the target when there is only one picture.
        const PlainPicture srcBefore = src;
        const bool want = samePicture ? referenceCopy(src, d, srcBefore, s, flags)
                                      : referenceCopy(dst, d, src, s, flags);
        ASSERT_EQ(hostCopy(target, d, hostSrc.get(), s, flags), want);
        // Checked for refused copies as well: the reference leaves its pixels alone then, so the
        // host picture must be unchanged too.
        ASSERT_EQ(pixelsOf(target), expected.pixels);
        if (!samePicture) {
            ASSERT_EQ(pixelsOf(hostSrc.get()), src.pixels);
        }
        if (want) {
            ++drawn;
            pathSeen[pathOf(s, d, flags, src.keyed, samePicture)] = true;
        } else {
            ++refused;
        }
    }
    // A copy is drawn only if all four spans are good, each with a chance of 85 in 100. That is
    // about 0.52 of 6000, or some 3130, so both limits guard against a sweep that hardly tests one
    // of the two outcomes.
    EXPECT_GT(refused, 300);
    EXPECT_GT(drawn, 3000);
    // A path that never came up would mean its loop was not compared at all, so a change to the
    // draws that loses one fails here.
    for (int path = 0; path < 32; ++path) EXPECT_TRUE(pathSeen[path]) << "path " << path;
}

// The same comparison for the call that takes a corner. The expected result comes from
// referenceCopyAt, which works out the destination rectangle itself.
TEST(HostCopyAtSweep, EveryCopyAtMatchesThePerPixelRule)
{
    Sweep sweep;
    int drawn = 0, refused = 0;
    for (int n = 0; n < 4000; ++n) {
        const uint16_t key = (uint16_t)sweep.between(0, 0xFFFF);
        PlainPicture src = sweep.picture(key);
        PlainPicture dst = sweep.picture(key);
        const HostRect s = sweep.rect(src, sweep.between(1, src.width), sweep.between(1, src.height));
        // The place is drawn for the rectangle's size (any size, for a refused one).
        const int w = (int)std::clamp<int64_t>((int64_t)s.right - s.left, 1, 100);
        // The subtraction is done in 64 bits because a refused rectangle may run from INT_MIN to
        // INT_MAX. The clamp then turns sizes that are negative or huge into something span can
        // use.
        const int h = (int)std::clamp<int64_t>((int64_t)s.bottom - s.top, 1, 100);
        int x = 0, y = 0, ignored = 0;
        // Only the low end is used as the place. If the source is wider than the destination, span
        // shortens the length to fit, but the copy keeps the full width and is refused.
        sweep.span(dst.width, w, x, ignored);
        sweep.span(dst.height, h, y, ignored);
        const unsigned flags = sweep.flags();
        SCOPED_TRACE(testing::Message() << "case " << n << ": [" << s.left << "," << s.top << ","
                                        << s.right << "," << s.bottom << ") to (" << x << "," << y
                                        << ") of " << dst.width << "x" << dst.height << " flags " << flags);
        PicturePtr hostSrc = toHost(src);
        PicturePtr hostDst = toHost(dst);
        // hostDst was filled from dst above, so the reference may now change dst into the expected
        // picture.
        const bool want = referenceCopyAt(dst, x, y, src, s, flags);
        ASSERT_EQ(hostCopyAt(hostDst.get(), x, y, hostSrc.get(), s, flags), want);
        ASSERT_EQ(pixelsOf(hostDst.get()), dst.pixels);
        ++(want ? drawn : refused);
    }
    EXPECT_GT(refused, 300);
    EXPECT_GT(drawn, 1000);
}

// Runs the sweep twice, with SSE2 alone and with whatever else the processor offers. On a
// processor without extras both runs may take the same loops.
INSTANTIATE_TEST_SUITE_P(VectorLoops, HostCopySweep, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "ProcessorExtras" : "Sse2Only");
                         });

}  // namespace
