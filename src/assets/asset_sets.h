// Asset sets and stages: what each screen's request loads between frames,
// and the CPU character's motion parameters that a fight's set selects.
#pragma once

#include <cstdint>

extern int gTitleImageSet;  // asset set 0: 0 logo, 1 title and menu, 2 old title
extern int gCpuCharacter;   // the loaded CPU character, 0-2
extern int gNoLogoPicture;  // only ever 0

// The CPU character's parameters (written by its asset set, and with
// character 0's values by the bout reset).
extern double gCpuWalkFwdSpeed;
extern double gCpuWalkBackSpeed;
extern double gCpuDashSpeed;
extern double gCpuDashBackSpeed;
extern int gCpuTopLimit;
extern int gCpuWidth;           // shift of cy_X when the CPU turns around
extern int gCpuHalfWidth;       // centre ahead of cy_X
extern int gCpuSpacingOffset;   // body front ahead of cy_X
extern int gCpuJumpWallOffset;  // wall offset while the CPU jumps
extern int gCpuWallMargin;

struct CpuParameters {
    double walkFwdSpeed, walkBackSpeed, dashSpeed, dashBackSpeed;
    int topLimit, width, halfWidth, spacingOffset, jumpWallOffset, wallMargin;
};

extern const CpuParameters gCpuParameters[3];

// Writes character n's parameters into the globals.
void applyCpuParameters(int cpuCharacter);

bool loadAssetSet(int assetSet);
bool loadStageImages(int stage);
// Runs one picture list: release, load in order, key.
bool runPictureList(int list);

bool loadLogoImages();
bool loadMenuImages();
bool loadCpu0Sheets();
bool loadCpu1Sheets();
bool loadCpu2Sheets();
bool loadAssetSet10Images();
bool loadAssetSet11Images();
bool loadAssetSet16Images();
bool loadAssetSet19Images();
bool loadAssetSet22Images();
bool loadSecondStoryImages();
bool loadStage1Images();
bool loadStage2Images();
bool loadStage3Images();
bool loadStageProps();
bool releaseSceneImages();
bool loadOldTitleImages();
bool loadAssetSet28Images();
