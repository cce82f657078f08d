// The rectangles the game cuts from our pictures without a table of its own
// that we could read: (left, top, right, bottom), right and bottom exclusive.
#include "sheet_rects.h"

// The timer and the score take digit n from one row of cells 22 pixels apart.
const HostRect gSheetDigitCells[HUD_DIGIT_COUNT] = {
    {0, 105, 21, 141},     // 0
    {22, 105, 43, 141},    // 1
    {44, 105, 65, 141},    // 2
    {66, 105, 87, 141},    // 3
    {88, 105, 109, 141},   // 4
    {110, 105, 131, 141},  // 5
    {132, 105, 153, 141},  // 6
    {154, 105, 175, 141},  // 7
    {176, 105, 197, 141},  // 8
    {198, 105, 219, 141},  // 9
};

const HostRect gSheetSparks[SPARK_KIND_COUNT] = {
    {62, 175, 122, 273},  // spark A: light hits and projectile hits
    {0, 176, 61, 276},    // spark B: landings and air hits
};

const HostRect gSheetMenuCursor = {332, 0, 372, 40};  // one 40-pixel menu row

const HostRect gSheetTitleLogo = {0, 0, 252, 232};  // drawn whole once it has slid in

const HostRect gSheetProjectileFront[PROJECTILE_PICTURE_COUNT] = {
    {396, 128, 628, 186},  // F0
    {396, 187, 628, 245},  // F1
    {396, 246, 628, 304},  // F2
    {396, 305, 628, 363},  // F3
    {396, 364, 628, 422},  // F4
};

const HostRect gSheetProjectileBack[PROJECTILE_PICTURE_COUNT] = {
    {0, 0, 232, 58},     // B0
    {0, 59, 232, 117},   // B1
    {0, 118, 232, 176},  // B2
    {0, 177, 232, 235},  // B3
    {0, 236, 232, 294},  // B4
};
