// Rectangles that the game cuts from our pictures but keeps inside its own
// code rather than in a table it exports: we keep them here, one row each,
// so the painters put every picture exactly where the game looks for it.
#pragma once

#include "host/host.h"

// ---- The HUD, item, coin and spark sheet (newInd_01.bmp) --------------------

constexpr int HUD_DIGIT_COUNT = 10;
extern const HostRect gSheetDigitCells[HUD_DIGIT_COUNT];  // digit n at (22n, 105, 22n + 21, 141)

enum SparkKindId : int { SPARK_KIND_A = 0, SPARK_KIND_B = 1, SPARK_KIND_COUNT = 2 };
extern const HostRect gSheetSparks[SPARK_KIND_COUNT];

// The menu's cursor, cut from the same sheet while the menu runs.
extern const HostRect gSheetMenuCursor;

// ---- The menu picture (iOpMe.bmp) -----------------------------------------

// The menu draws its cursor at (440, 40 + 40 row): each row's label stands
// right of it.
constexpr int MENU_CURSOR_LEFT = 440;
constexpr int MENU_CURSOR_WIDTH = 40;
constexpr int MENU_FIRST_ROW_TOP = 40;
constexpr int MENU_ROW_HEIGHT = 40;

// ---- The title sheet (oPC0p3.bmp) -------------------------------------------

extern const HostRect gSheetTitleLogo;  // slid in over the panorama
constexpr int TITLE_RUNNER_STANDS_AT = 176;  // the runner's screen x once the animation ends

// ---- Projectile pieces of CPU character 1 -----------------------------------

// The ten pictures of its wave: front F0-F4 on sheet 0, back B0-B4 on sheet 2.
constexpr int PROJECTILE_PICTURE_COUNT = 5;
extern const HostRect gSheetProjectileFront[PROJECTILE_PICTURE_COUNT];  // tCr3_01.bmp
extern const HostRect gSheetProjectileBack[PROJECTILE_PICTURE_COUNT];   // tCr3_03.bmp
