// The picture lists of every asset set and stage.
#include "assets/picture_lists.h"

namespace {

// Slots first..last, inclusive.
constexpr uint64_t slots(int first, int last)
{
    uint64_t mask = 0;
    for (int n = first; n <= last; ++n) mask |= uint64_t{1} << n;
    return mask;
}

constexpr PictureFile kLogoFiles[] = {
    {"An01.bmp", 18},  // the logo
    {"An01.bmp", 19},  // a second copy, never drawn
};
constexpr PictureFile kMenuFiles[] = {
    {"oPC0p1.bmp", 18},     // title panorama, left half
    {"oPC0p2.bmp", 19},     // title panorama, right half
    {"oPC0p3.bmp", 21},     // title logo and the runner's cels
    {"iOpMe.bmp", 20},      // menu picture
    {"newInd_01.bmp", 22},  // menu cursor
    {"mEA0p1.bmp", 23},     // picture page
    {"mEA3p1.bmp", 24},     // second-story picture
    {"mEA2p1.bmp", 25},     // text-page backdrop
};
#define PLAYER_SHEETS \
    {"testCr01.bmp", 14}, {"testCr02.bmp", 15}, {"testCr03.bmp", 16}, {"testCr04.bmp", 17}
constexpr PictureFile kCpu0Files[] = {
    {"tCr2_01.bmp", 8}, {"tCr2_02.bmp", 9}, {"tCr2_03.bmp", 10},  // CPU character 0
    PLAYER_SHEETS,
};
constexpr PictureFile kCpu1Files[] = {
    {"tCr3_01.bmp", 8}, {"tCr3_02.bmp", 9}, {"tCr3_03.bmp", 10},  // CPU character 1
    PLAYER_SHEETS,
};
constexpr PictureFile kCpu2Files[] = {
    {"tCr5_01.bmp", 8}, {"tCr5_02.bmp", 9},  // CPU character 2: no third sheet
    PLAYER_SHEETS,
};
constexpr PictureFile kSet10Files[] = {
    {"gS1p1.bmp", 18},  // tutorial background
    {"gS1p2.bmp", 19},  // portraits and message-window strip
    PLAYER_SHEETS,      // the demonstration draws the player
};
constexpr PictureFile kSet11Files[] = {
    {"gS2p1.bmp", 18}, {"gS1p2.bmp", 19}, {"gSV1.bmp", 20},  // background, portraits, card
};
constexpr PictureFile kSet16Files[] = {
    {"gS3p1.bmp", 18}, {"gS1p2.bmp", 19}, {"gSV2.bmp", 20},
};
constexpr PictureFile kSet19Files[] = {
    {"gS5p1.bmp", 18}, {"gS1p2.bmp", 19}, {"gSV3.bmp", 20},
};
constexpr PictureFile kSet22Files[] = {
    {"gS5p1.bmp", 18}, {"gS1p2.bmp", 19}, {"gSVF.bmp", 20},
};
constexpr PictureFile kSecondStoryFiles[] = {
    {"gS2p1.bmp", 18}, {"gS1p2.bmp", 19}, {"gSV1.bmp", 20},
};
#undef PLAYER_SHEETS
#define STAGE_FILES(prefix)                                                      \
    {"newInd_01.bmp", 18}, /* HUD, items, coins and sparks */                   \
    {"oPC17p1.bmp", 19},   /* not drawn by the fight */                         \
    {prefix "BG0.bmp", 0}, {prefix "BG1.bmp", 1}, {prefix "BG2.bmp", 2},       \
    {prefix "BG3.bmp", 3}, /* far layers, opaque */                             \
    {prefix "BG4.bmp", 4}, {prefix "BG5.bmp", 5}, {prefix "BG6.bmp", 6},       \
    {prefix "BG7.bmp", 7}  /* ground, hanging objects, clouds */
constexpr PictureFile kStage1Files[] = {STAGE_FILES("test")};
constexpr PictureFile kStage2Files[] = {STAGE_FILES("new1")};
constexpr PictureFile kStage3Files[] = {STAGE_FILES("new2")};
#undef STAGE_FILES
constexpr PictureFile kStagePropsFiles[] = {
    {"gS1p2.bmp", 19},  // the props of stages 4 and 5
};
constexpr PictureFile kOldTitleFiles[] = {
    {"iOpTt.bmp", 18}, {"oPC0p1.bmp", 19},
};
constexpr PictureFile kSet28Files[] = {
    {"gSFp1.bmp", 18}, {"gSFp2.bmp", 19}, {"gSFp3.bmp", 20}, {"gSFp5.bmp", 21}, {"gSFp6.bmp", 23},
};

#define FILES(array) array, int(sizeof(array) / sizeof(array[0]))

// Scenes release the stage and sheet slots but keep 11-13 (never filled).
constexpr uint64_t kSceneRelease = slots(0, 10) | slots(14, 36);
// The title and the second story keep slots 10 and 17.
constexpr uint64_t kTitleRelease = slots(0, 9) | slots(14, 16) | slots(18, 36);

}  // namespace

const PictureList gPictureLists[PICTURE_LIST_COUNT] = {
    {"loadLogoImages", kSceneRelease, FILES(kLogoFiles), slots(18, 19)},                   // LIST_LOGO
    {"loadMenuImages", kTitleRelease, FILES(kMenuFiles), slots(18, 25)},                   // LIST_MENU
    {"loadCpu0Sheets", slots(8, 10) | slots(14, 17), FILES(kCpu0Files),
     slots(8, 10) | slots(14, 17)},                                                        // LIST_CPU0_SHEETS
    {"loadCpu1Sheets", slots(8, 17), FILES(kCpu1Files), slots(8, 10) | slots(14, 17)},     // LIST_CPU1_SHEETS
    {"loadCpu2Sheets", slots(8, 17), FILES(kCpu2Files), slots(8, 9) | slots(14, 17)},      // LIST_CPU2_SHEETS
    {"loadAssetSet10Images", kSceneRelease, FILES(kSet10Files), slots(14, 19)},            // LIST_SET10
    {"loadAssetSet11Images", kSceneRelease, FILES(kSet11Files), slots(18, 20)},            // LIST_SET11
    {"loadAssetSet16Images", kSceneRelease, FILES(kSet16Files), slots(18, 20)},            // LIST_SET16
    {"loadAssetSet19Images", kSceneRelease, FILES(kSet19Files), slots(18, 20)},            // LIST_SET19
    {"loadAssetSet22Images", kSceneRelease, FILES(kSet22Files), slots(18, 20)},            // LIST_SET22
    {"loadSecondStoryImages", kTitleRelease, FILES(kSecondStoryFiles), slots(18, 20)},     // LIST_SECOND_STORY
    {"loadStage1Images", slots(0, 7) | slots(18, 26), FILES(kStage1Files),
     slots(4, 7) | slots(18, 19)},                                                         // LIST_STAGE1
    {"loadStage2Images", slots(0, 7) | slots(18, 26), FILES(kStage2Files),
     slots(4, 7) | slots(18, 19)},                                                         // LIST_STAGE2
    {"loadStage3Images", slots(0, 7) | slots(18, 26), FILES(kStage3Files),
     slots(4, 7) | slots(18, 19)},                                                         // LIST_STAGE3
    {"loadStageProps", slots(19, 19), FILES(kStagePropsFiles), slots(19, 19)},             // LIST_STAGE_PROPS
    {"releaseSceneImages", kTitleRelease, nullptr, 0, 0},                                  // LIST_RELEASE_SCENE
    {"loadOldTitleImages", kTitleRelease, FILES(kOldTitleFiles), slots(18, 19)},           // LIST_OLD_TITLE
    {"loadAssetSet28Images", kSceneRelease, FILES(kSet28Files),
     slots(18, 21) | slots(23, 23)},                                                       // LIST_SET28
};
