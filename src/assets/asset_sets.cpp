/*
 * Turns an asset-set or stage number into loaded pictures, message texts and CPU motion
 * parameters. loadAssetSet and loadStageImages choose the loaders, and each picture loader hands
 * one list id to runPictureList, which works on the shared gSurface slots. Sets with texts read
 * them before their pictures, so a picture failure leaves the new texts in place. A false result
 * means that a picture could not be loaded; numbers without a case succeed and change nothing.
 */
#include "assets/asset_sets.h"

#include "assets/picture_lists.h"
#include "assets/pictures.h"
#include "assets/text_pages.h"
#include "platform/display.h"
#include "platform/messages.h"
#include "platform/shell.h"

int gTitleImageSet = 0;
int gCpuCharacter = 0;
int gNoLogoPicture = 0;

// These starting values equal row 0 of gCpuParameters, so the globals describe character 0 until a
// set is loaded.
double gCpuWalkFwdSpeed = 3.0;
double gCpuWalkBackSpeed = 2.8;
double gCpuDashSpeed = 12.575;
double gCpuDashBackSpeed = 14.07;
int gCpuTopLimit = 220;
int gCpuWidth = 400;
int gCpuHalfWidth = 200;
int gCpuSpacingOffset = 235;
int gCpuJumpWallOffset = 295;
int gCpuWallMargin = 35;

void applyCpuParameters(int cpuCharacter)
{
    // The table has three rows; any other index leaves the previous character's values standing.
    if (cpuCharacter < 0 || cpuCharacter > 2) return;
    const CpuParameters& p = gCpuParameters[cpuCharacter];
    gCpuWalkFwdSpeed = p.walkFwdSpeed;
    gCpuWalkBackSpeed = p.walkBackSpeed;
    gCpuDashSpeed = p.dashSpeed;
    gCpuDashBackSpeed = p.dashBackSpeed;
    gCpuTopLimit = p.topLimit;
    gCpuWidth = p.width;
    gCpuHalfWidth = p.halfWidth;
    gCpuSpacingOffset = p.spacingOffset;
    gCpuJumpWallOffset = p.jumpWallOffset;
    gCpuWallMargin = p.wallMargin;
}

bool runPictureList(int list)
{
    if (list < 0 || list >= PICTURE_LIST_COUNT) return true;
    const PictureList& pictures = gPictureLists[list];
    // The whole mask is emptied before anything loads, so slots the list does not refill end up
    // empty: LIST_CPU2_SHEETS releases 8-17 but has no file for 10, which drops another
    // character's third sheet. The shift needs a 64-bit one because slots run up to 36.
    for (int n = 0; n < SURFACE_SLOT_COUNT; ++n)
        if (pictures.releaseSlots & (uint64_t{1} << n)) releaseSlot(n);
    for (int i = 0; i < pictures.fileCount; ++i) {
        const PictureFile& file = pictures.files[i];
        // A picture already in the slot (the same slot named twice) goes first.
        releaseSlot(file.slot);
        gSurface[file.slot] = loadBitmapSurface(file.file);
        if (gSurface[file.slot] == nullptr) {
            // What loaded so far stays, without its key.
            gErrorText = gMsgImageLoad;
            // Files after the failed one are not tried, and slots already released stay empty.
            return false;
        }
    }
    // Keys are set by slot, not by file, once every load has succeeded. The stage lists key 4-7,
    // 18 and 19, leaving 0-3 opaque.
    for (int n = 0; n < SURFACE_SLOT_COUNT; ++n)
        if ((pictures.keyedSlots & (uint64_t{1} << n)) && gSurface[n] != nullptr)
            hostSetColorKey(gSurface[n], uint16_t(gColorKey.low));
    return true;
}

bool loadLogoImages() { return runPictureList(LIST_LOGO); }
bool loadMenuImages() { return runPictureList(LIST_MENU); }
bool loadCpu0Sheets() { return runPictureList(LIST_CPU0_SHEETS); }
bool loadCpu1Sheets() { return runPictureList(LIST_CPU1_SHEETS); }
bool loadCpu2Sheets() { return runPictureList(LIST_CPU2_SHEETS); }
bool loadAssetSet10Images() { return runPictureList(LIST_SET10); }
bool loadAssetSet11Images() { return runPictureList(LIST_SET11); }
bool loadAssetSet16Images() { return runPictureList(LIST_SET16); }
bool loadAssetSet19Images() { return runPictureList(LIST_SET19); }
bool loadAssetSet22Images() { return runPictureList(LIST_SET22); }
bool loadSecondStoryImages() { return runPictureList(LIST_SECOND_STORY); }
bool loadStage1Images() { return runPictureList(LIST_STAGE1); }
bool loadStage2Images() { return runPictureList(LIST_STAGE2); }
bool loadStage3Images() { return runPictureList(LIST_STAGE3); }
bool loadStageProps() { return runPictureList(LIST_STAGE_PROPS); }
// This list has no files, so it cannot fail; it empties its slots and keeps 10-13 and 17.
bool releaseSceneImages() { return runPictureList(LIST_RELEASE_SCENE); }
bool loadOldTitleImages() { return runPictureList(LIST_OLD_TITLE); }
bool loadAssetSet28Images() { return runPictureList(LIST_SET28); }

namespace {

bool loadTitleImages()
{
    switch (gTitleImageSet) {
    case 0:
        // A value of 1 in gNoLogoPicture empties the title slots instead of filling 18 and 19.
        return gNoLogoPicture == 1 ? releaseSceneImages() : loadLogoImages();
    case 1:
        return loadMenuImages();
    case 2:
        return loadOldTitleImages();
    default:
        return true;
    }
}

// Shared by the fight sets, which differ only in the character number and the sheet loader passed
// in. The number is stored unchecked, so callers must keep it within 0-2.
bool loadCpuSet(int cpuCharacter, bool (*sheets)())
{
    // The parameters stand even when a sheet then fails to load.
    gCpuCharacter = cpuCharacter;
    applyCpuParameters(cpuCharacter);
    return sheets();
}

}  // namespace

bool loadAssetSet(int assetSet)
{
    switch (assetSet) {
    case 0: return loadTitleImages();
    case 1: return loadCpuSet(0, loadCpu0Sheets);
    case 2: return loadCpuSet(1, loadCpu1Sheets);
    case 3: return loadCpuSet(2, loadCpu2Sheets);
    case 10: loadAssetSet10Texts(); return loadAssetSet10Images();
    case 11: loadAssetSet11Texts(); return loadAssetSet11Images();
    // Sets 11, 12 and 15 share one picture list and differ in their texts. Set 12 fills message 1
    // alone, so messages 2 and 4 keep whatever was read before.
    case 12: loadAssetSet12Texts(); return loadAssetSet11Images();
    case 15: loadAssetSet15Texts(); return loadAssetSet11Images();
    case 16: loadAssetSet16Texts(); return loadAssetSet16Images();
    case 17: loadAssetSet17Texts(); return loadAssetSet16Images();
    case 18: loadAssetSet18Texts(); return loadAssetSet16Images();
    case 19: loadAssetSet19Texts(); return loadAssetSet19Images();
    case 20: loadAssetSet20Texts(); return loadAssetSet19Images();
    case 21: loadAssetSet21Texts(); return loadAssetSet19Images();
    case 22: loadAssetSet22Texts(); return loadAssetSet22Images();
    case 23: loadAssetSet23Texts(); return loadMenuImages();
    case 25: loadAssetSet25Texts(); return loadMenuImages();
    case 26: loadAssetSet26Texts(); return loadMenuImages();
    case 27: loadAssetSet27Texts(); return loadMenuImages();
    case 28: return loadAssetSet28Images();
    case 29: loadAssetSet29Texts(); return loadSecondStoryImages();
    case 30: return loadCpuSet(0, loadCpu0Sheets);
    case 31: loadAssetSet31Texts(); return loadSecondStoryImages();
    case 32: loadAssetSet32Texts(); return loadMenuImages();
    default: return true;  // 4-9, 13, 14, 24 and anything else load nothing
    }
}

bool loadStageImages(int stage)
{
    switch (stage) {
    case 0:
        // Only the background layers go; slots 18 and 19, which the stage lists also fill, keep
        // their pictures.
        for (int n = 0; n <= 7; ++n) releaseSlot(n);
        return true;
    case 1: return loadStage1Images();
    case 2: return loadStage2Images();
    case 3: return loadStage3Images();
    // The props must come second: the stage list puts its own picture in slot 19, and the props
    // list then replaces just that slot. In the reverse order the stage list would release the
    // props. A failed stage load skips them.
    case 4: return loadStage1Images() && loadStageProps();
    case 5: return loadStage3Images() && loadStageProps();
    default: return true;  // 10 for the scenes: the stage slots stay as they are
    }
}
