// Asset sets, stages and the text pages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/asset_sets.h"
#include "assets/picture_lists.h"
#include "assets/pictures.h"
#include "assets/text_pages.h"
#include "host/scripted/scripted.h"
#include "platform/display.h"
#include "platform/shell.h"
#include "support/harness.h"

namespace {

// Collects the slots in ascending order, so the result can be compared directly with a sorted
// list; one missing or extra slot makes the two differ.
std::vector<int> filledSlots()
{
    std::vector<int> slots;
    for (int n = 0; n < SURFACE_SLOT_COUNT; ++n)
        if (gSurface[n] != nullptr) slots.push_back(n);
    return slots;
}

std::vector<int> range(int first, int last)
{
    std::vector<int> out;
    for (int n = first; n <= last; ++n) out.push_back(n);
    return out;
}

// Takes a by value, so the caller's list stays as it was. Sorting gives the order filledSlots
// uses. Duplicates are kept, so the two lists must not overlap.
std::vector<int> join(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    return a;
}

// Loads the file afresh and compares the sizes, then sample points on each seventh row and fifth
// column. A null picture or a failed load leaves same false, which also keeps the loops from
// touching either picture.
bool samePixels(const HostPicture* picture, const char* file)
{
    HostPicture* expected = hostLoadBitmap(file);
    bool same = expected != nullptr && picture != nullptr &&
                hostPictureWidth(expected) == hostPictureWidth(picture) &&
                hostPictureHeight(expected) == hostPictureHeight(picture);
    for (int y = 0; same && y < hostPictureHeight(expected); y += 7)
        for (int x = 0; same && x < hostPictureWidth(expected); x += 5)
            same = hostGetPixel(expected, x, y) == hostGetPixel(picture, x, y);
    hostReleasePicture(expected);
    return same;
}

// Writes the parameters before raising the flag, then serves the request at once without running a
// frame. Each call also overwrites gTitleImageSet, with 1 unless the caller passes another value.
bool request(int assetSet, int stage, int titleImageSet = 1)
{
    gAssetSet = assetSet;
    gStage = stage;
    gTitleImageSet = titleImageSet;
    gReloadAssets = 1;
    return serveReloadRequest();
}

TEST(AssetSets, StartUpLoadsTwoSeparateLogoPicturesAndNoStage)
{
    ASSERT_TRUE(harnessBoot());
    EXPECT_EQ(filledSlots(), (std::vector<int>{18, 19}));
    EXPECT_NE(gSurface[18], gSurface[19]);
    EXPECT_TRUE(samePixels(gSurface[18], "An01.bmp"));
    EXPECT_TRUE(samePixels(gSurface[19], "An01.bmp"));
    EXPECT_TRUE(hostHasColorKey(gSurface[18]));
    EXPECT_EQ(hostColorKey(gSurface[18]), 0x07E0);
    EXPECT_EQ(gReloadAssets, 0);
}

struct SlotCase {
    const char* name;
    int assetSet, stage;
    std::vector<int> filled;  // after a fight on stage 1 against character 0
    std::vector<int> unkeyed;
};

class AssetRequest : public ::testing::TestWithParam<SlotCase> {};

TEST_P(AssetRequest, FillsReleasesAndKeysItsSlots)
{
    ASSERT_TRUE(harnessBoot());
    ASSERT_TRUE(request(1, 1));  // a fight first, so every list has something to release
    const SlotCase& c = GetParam();
    ASSERT_TRUE(request(c.assetSet, c.stage));
    // The comparison is exact, so an old slot that was not released fails just like a new one that
    // was not loaded.
    EXPECT_EQ(filledSlots(), c.filled);
    for (int n : c.filled) {
        bool unkeyed = std::find(c.unkeyed.begin(), c.unkeyed.end(), n) != c.unkeyed.end();
        EXPECT_EQ(hostHasColorKey(gSurface[n]), !unkeyed) << "slot " << n;
    }
}

// Each list names the slots in use after the request, including what is left of the fight before
// it. The fight fills 0 to 10 and 14 to 19; the menu case then loses 0 to 9 and 14 to 16, keeps 10
// and 17, and ends with 18 to 25 filled. The case name becomes the test's suffix, so it must be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Lists, AssetRequest,
    ::testing::Values(
        SlotCase{"fight_stage1", 1, 1, join(range(0, 10), range(14, 19)), range(0, 3)},
        SlotCase{"cpu2_no_slot10", 3, 2, join(range(0, 9), range(14, 19)), range(0, 3)},
        SlotCase{"stage4_props", 2, 4, join(range(0, 10), range(14, 19)), range(0, 3)},
        SlotCase{"menu_keeps_10_and_17", 23, 0, join({10, 17}, range(18, 25)), {}},
        SlotCase{"second_story", 29, 0, join({10, 17}, range(18, 20)), {}},
        SlotCase{"tutorial_scene", 10, 10, join(range(14, 17), range(18, 19)), {}},
        SlotCase{"scene_cpu0", 11, 10, range(18, 20), {}},
        SlotCase{"ending", 22, 10, range(18, 20), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AssetSets, Stage4HasThePropsInSlot19AndStage1ItsOwnPicture)
{
    ASSERT_TRUE(harnessBoot());
    ASSERT_TRUE(request(1, 4));
    EXPECT_TRUE(samePixels(gSurface[19], "gS1p2.bmp"));
    ASSERT_TRUE(request(1, 1));
    EXPECT_TRUE(samePixels(gSurface[19], "oPC17p1.bmp"));
}

TEST(AssetSets, MenuAfterItsTextSetReloadsEveryPicture)
{
    ASSERT_TRUE(harnessBoot());
    ASSERT_TRUE(request(32, 0));
    // Mark every picture; a reload brings each back from its file.
    for (int n = 18; n <= 25; ++n) hostSetPixel(gSurface[n], 0, 0, 0x1234);
    // Slots 18 to 25 are already full from set 32. If set 23 skipped filled slots, the marks would
    // survive.
    ASSERT_TRUE(request(23, 0));
    for (int n = 18; n <= 25; ++n) EXPECT_NE(hostGetPixel(gSurface[n], 0, 0), 0x1234) << "slot " << n;
}

TEST(AssetSets, SetsAndStagesWithoutContentChangeNothing)
{
    ASSERT_TRUE(harnessBoot());
    ASSERT_TRUE(request(2, 3));
    HostPicture* before[SURFACE_SLOT_COUNT];
    // Copies the pointers, not the pictures. The memcmp at the end covers both loops and detects a
    // slot that was emptied or given another picture.
    std::memcpy(before, gSurface, sizeof before);
    for (int set : {4, 5, 6, 7, 8, 9, 13, 14, 24, 40, -3}) {
        EXPECT_TRUE(request(set, 10)) << "set " << set;
        EXPECT_EQ(gCpuCharacter, 1);
    }
    // Set 5 is one of the empty sets above, so the stage alone varies here. Having nothing to load
    // counts as success.
    for (int stage : {10, -1, 6}) EXPECT_TRUE(request(5, stage));
    EXPECT_EQ(std::memcmp(before, gSurface, sizeof before), 0);
}

TEST(AssetSets, CpuSetsWriteTheirCharacterAndParameters)
{
    ASSERT_TRUE(harnessBoot());
    struct Row {
        int set, character;
        double walkFwd, walkBack, dash, dashBack;
        int width, half, spacing, jumpWall, margin;
    } rows[] = {
        {1, 0, 3.0, 2.8, 12.575, 14.07, 400, 200, 235, 295, 35},
        {2, 1, 2.1, 1.8, 14.5, 14.0, 350, 175, 205, 285, 10},
        {3, 2, 2.5, 2.38, 13.1, 11.1, 330, 165, 215, 285, 10},
        {30, 0, 3.0, 2.8, 12.575, 14.07, 400, 200, 235, 295, 35},
    };
    // Set 30 comes after set 3, so it has to write character 0's values back over those of
    // character 2. Speeds are compared exactly, without a tolerance.
    for (const Row& r : rows) {
        ASSERT_TRUE(request(r.set, 1));
        EXPECT_EQ(gCpuCharacter, r.character);
        EXPECT_EQ(gCpuWalkFwdSpeed, r.walkFwd);
        EXPECT_EQ(gCpuWalkBackSpeed, r.walkBack);
        EXPECT_EQ(gCpuDashSpeed, r.dash);
        EXPECT_EQ(gCpuDashBackSpeed, r.dashBack);
        EXPECT_EQ(gCpuTopLimit, 220);
        EXPECT_EQ(gCpuWidth, r.width);
        EXPECT_EQ(gCpuHalfWidth, r.half);
        EXPECT_EQ(gCpuSpacingOffset, r.spacing);
        EXPECT_EQ(gCpuJumpWallOffset, r.jumpWall);
        EXPECT_EQ(gCpuWallMargin, r.margin);
    }
}

TEST(AssetSets, SeveralRequestsInOneFrameLoadOnceWithTheLastValues)
{
    ASSERT_TRUE(harnessBoot());
    gAssetSet = 2;
    gStage = 1;
    gReloadAssets = 1;
    gAssetSet = 3;
    gStage = 2;
    gReloadAssets = 1;
    // The flag does not count requests, so set 2 is overwritten before it is read. Character 2 and
    // the empty slot 10 belong to set 3 on stage 2.
    ASSERT_TRUE(serveReloadRequest());
    EXPECT_EQ(gCpuCharacter, 2);
    EXPECT_EQ(gSurface[10], nullptr);
}

// A copy of the content set without one file.
void useContentWithout(const char* missing)
{
    harnessUseContent();
    namespace fs = std::filesystem;
    // The process id keeps test processes that run side by side out of each other's directories.
    fs::path dir = fs::temp_directory_path() / ("halvorick-without-" + std::to_string(getpid()));
    fs::create_directories(dir);
    for (const auto& entry : fs::directory_iterator(harnessContentDir()))
        if (entry.path().filename() != missing)
            fs::copy_file(entry.path(), dir / entry.path().filename(), fs::copy_options::overwrite_existing);
    ASSERT_EQ(chdir(dir.c_str()), 0);
}

TEST(AssetSets, AMissingPictureStopsTheListUnkeyedWithTheImageError)
{
    // The reduced content must be in place before startGame. The first serveReloadRequest then
    // succeeds, because start-up does not need the missing file.
    useContentWithout("testBG3.bmp");
    scriptedReset();
    ASSERT_TRUE(startGame());
    ASSERT_TRUE(serveReloadRequest());
    gAssetSet = 1;
    gStage = 1;
    gReloadAssets = 1;
    EXPECT_FALSE(serveReloadRequest());
    EXPECT_EQ(gReloadAssets, 1);
    // These slots were loaded before the list stopped, and the keys are set after the loading.
    // Slots 0 to 2 have no key after a full load either, so 18 and 19 are the telling ones.
    for (int n : {18, 19, 0, 1, 2}) {
        ASSERT_NE(gSurface[n], nullptr) << "slot " << n;
        EXPECT_FALSE(hostHasColorKey(gSurface[n])) << "slot " << n;
    }
    for (int n : {3, 4, 5, 6, 7}) EXPECT_EQ(gSurface[n], nullptr) << "slot " << n;
    // The literal is split after its first byte because C is a hexadecimal digit and would
    // otherwise join the escape.
    EXPECT_STREQ(gErrorText, "\x83" "C\x83\x81\x81[\x83W\x82\xcc\x83\x8d\x81[\x83h\x83G\x83\x89\x81[");
    EXPECT_EQ(gCpuCharacter, 0);  // written before the sheets, kept
}

// ---- Text pages --------------------------------------------------------------

struct TextFolder : ::testing::Test {
    void SetUp() override
    {
        namespace fs = std::filesystem;
        dir = fs::temp_directory_path() / ("halvorick-texts-" + std::to_string(getpid()));
        fs::create_directories(dir);
        ASSERT_EQ(chdir(dir.c_str()), 0);
    }
    // Binary mode writes line breaks unchanged, and the length comes from the string, so the tests
    // control the file's exact bytes.
    void write(const char* name, const std::string& bytes)
    {
        FILE* f = std::fopen(name, "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    std::filesystem::path dir;
};

TEST_F(TextFolder, ALaterSetOverwritesOnlyItsOwnMessages)
{
    write("gS1P5.txt", "\x82\xa0\x82\xa2" "0");  // set 15: messages 1 and 2
    write("gS1P6.txt", "\x82\xa4" "0");
    write("gS1P3.txt", "\x82\xa6" "0");  // set 12: message 1 only
    loadAssetSet15Texts();
    loadAssetSet12Texts();
    EXPECT_EQ(std::string((char*)gTextPage[0], 3), "\x82\xa6" "0");
    EXPECT_EQ(std::string((char*)gTextPage[1], 3), "\x82\xa4" "0");
}

TEST_F(TextFolder, AShortFileLeavesTheRestOfItsBuffer)
{
    std::memset(gTextPage[0], 'x', TEXT_PAGE_SIZE);
    gTextPage[0][1002] = gTextPage[0][1003] = 0;
    write("gS3P1.txt", std::string(300, 'a'));
    loadAssetSet19Texts();
    // The file fills indexes 0 to 299. The load does not clear what follows, so index 300 keeps
    // its x.
    EXPECT_EQ(gTextPage[0][299], 'a');
    EXPECT_EQ(gTextPage[0][300], 'x');
    EXPECT_EQ(gTextPage[0][1001], 'x');
    EXPECT_EQ(gTextPage[0][1002], 0);
}

TEST_F(TextFolder, ReadLengthsCutLongFiles)
{
    write("gS3P1.txt", std::string(2000, 'a'));   // message 1: 1002 bytes
    write("gSP6.txt", std::string(500, 'b'));     // message 5: 252 bytes
    write("gSNa1.txt", std::string(40, 'c'));     // speaker 1: 12 bytes
    loadAssetSet19Texts();
    loadAssetSet10Texts();
    loadNameTexts();
    // A read of 1002 bytes ends at index 1001, so the zero bytes at 1002 and 1003 stay as the end
    // of the text.
    EXPECT_EQ(gTextPage[0][1001], 'a');
    EXPECT_EQ(gTextPage[0][1002], 0);
    EXPECT_EQ(gTextPage[0][1003], 0);
    EXPECT_EQ(gSmallTextPage[0][251], 'b');
    EXPECT_EQ(std::string((char*)gSpeakerName[0], 12), std::string(12, 'c'));
    EXPECT_EQ(gSpeakerName[1][0], 0);  // a missing name stays all zero
}

TEST_F(TextFolder, FiveCharacterNameWithItsEndMarkAndLineBreak)
{
    // Five two-byte characters, the 0 and the two line-break bytes make 13. The 12-byte read keeps
    // the carriage return and drops the line feed.
    std::string name = "\x82\xa0\x82\xa2\x82\xa4\x82\xa6\x82\xa8" "0\r\n";
    write("gSNa6.txt", name);
    loadNameTexts();
    // gSNa6.txt lands at index 4, while gSNa1.txt lands at index 0, so the index is not simply the
    // file number minus one.
    EXPECT_EQ(std::string((char*)gSpeakerName[4], 12), name.substr(0, 12));
}

TEST_F(TextFolder, EndingSetLeavesMessage10AsTheTutorialLeftIt)
{
    write("gSP11.txt", "tutorial10");
    write("gS5P10.txt", "ending9");
    // Set 10 has to come first: it fills message 10, and set 22 then writes message 9 and must
    // leave its neighbour alone.
    loadAssetSet10Texts();
    loadAssetSet22Texts();
    EXPECT_EQ(std::string((char*)gSmallTextPage[5], 10), "tutorial10");
    EXPECT_EQ(std::string((char*)gSmallTextPage[4], 7), "ending9");
}

// Messages 1 to 4 use gTextPage[n - 1] and 5 to 10 use gSmallTextPage[n - 5], so message 10 is
// index 5. Numbers just outside that range give null.
TEST(TextPages, MessageNumbersMapOntoTheirBuffers)
{
    int length = 0;
    EXPECT_EQ(messageBuffer(1, &length), gTextPage[0]);
    EXPECT_EQ(length, 1002);
    EXPECT_EQ(messageBuffer(4, &length), gTextPage[3]);
    EXPECT_EQ(messageBuffer(5, &length), gSmallTextPage[0]);
    EXPECT_EQ(length, 252);
    EXPECT_EQ(messageBuffer(10, &length), gSmallTextPage[5]);
    EXPECT_EQ(messageBuffer(0, &length), nullptr);
    EXPECT_EQ(messageBuffer(11, &length), nullptr);
}

}  // namespace
