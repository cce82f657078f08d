// The item boxes' keys, places and parts, the items and the coins on the
// HUD sheet (slot 18).
#include "battle/items.h"

// Rising and sinking hold cel 0; the key comes again every 10 frames.
//                                                   {cel, hold, last}
const BoxKey gItemABoxRiseKeys[BOX_RISE_KEY_COUNT] = {{0, 10, 1}};  // box A rising
const BoxKey gItemBBoxRiseKeys[BOX_RISE_KEY_COUNT] = {{0, 10, 1}};  // box B rising
const BoxKey gItemABoxSinkKeys[BOX_SINK_KEY_COUNT] = {{0, 10, 1}};  // box A sinking
const BoxKey gItemBBoxSinkKeys[BOX_SINK_KEY_COUNT] = {{0, 10, 1}};  // box B sinking

// The wobble while the box stands up: cels 0, 1, 2, 1 three times, 141 frames.
const BoxKey gItemABoxShowKeys[BOX_SHOW_KEY_COUNT] = {
    {0, 15, 0},  // box A show 0: first round
    {1, 8, 0},   // box A show 1
    {2, 15, 0},  // box A show 2
    {1, 9, 0},   // box A show 3
    {0, 15, 0},  // box A show 4: second round
    {1, 8, 0},   // box A show 5
    {2, 15, 0},  // box A show 6
    {1, 9, 0},   // box A show 7
    {0, 15, 0},  // box A show 8: third round
    {1, 8, 0},   // box A show 9
    {2, 15, 0},  // box A show 10
    {1, 9, 1},   // box A show 11: the last, then the box sinks
};

const BoxKey gItemBBoxShowKeys[BOX_SHOW_KEY_COUNT] = {
    {0, 15, 0},  // box B show 0: first round
    {1, 8, 0},   // box B show 1
    {2, 15, 0},  // box B show 2
    {1, 9, 0},   // box B show 3
    {0, 15, 0},  // box B show 4: second round
    {1, 8, 0},   // box B show 5
    {2, 15, 0},  // box B show 6
    {1, 9, 0},   // box B show 7
    {0, 15, 0},  // box B show 8: third round
    {1, 8, 0},   // box B show 9
    {2, 15, 0},  // box B show 10
    {1, 9, 1},   // box B show 11: the last, then the box sinks
};

// Picked by the spawn's roll: gCycle17 for box A, gCycle1000 for box B.
//                                               {x, y, rise}
const ItemBoxPlace gItemABoxPlacesStage1[3] = {
    {390, 510, -95},   // box A, stage 1, roll 0
    {800, 510, -95},   // box A, stage 1, roll 1
    {550, 510, -95},   // box A, stage 1, roll 2
};
const ItemBoxPlace gItemABoxPlacesStage2[3] = {
    {97, 510, -127},   // box A, stage 2, roll 0
    {622, 510, -127},  // box A, stage 2, roll 1
    {280, 510, -127},  // box A, stage 2, roll 2
};
const ItemBoxPlace gItemABoxPlacesStage3[3] = {
    {140, 510, -94},   // box A, stage 3, roll 0
    {839, 510, -97},   // box A, stage 3, roll 1: past the screen with the camera at 0
    {520, 510, -97},   // box A, stage 3, roll 2
};
const ItemBoxPlace gItemBBoxPlacesStage1[3] = {
    {70, 507, -92},    // box B, stage 1, roll 0
    {650, 507, -92},   // box B, stage 1, roll 1
    {315, 507, -92},   // box B, stage 1, roll 2
};
const ItemBoxPlace gItemBBoxPlacesStage2[2] = {
    {790, 510, -124},  // box B, stage 2, roll 0
    {440, 510, -124},  // box B, stage 2, roll 1
};
const ItemBoxPlace gItemBBoxPlacesStage3[3] = {
    {30, 510, -91},    // box B, stage 3, roll 0
    {687, 510, -90},   // box B, stage 3, roll 1
    {620, 510, -89},   // box B, stage 3, roll 2
};

// Box A's overlay stands right of the base's left edge, box B's left of it.
//                                                   {dx, dy, width, height, source}
const ItemBoxPart gItemABoxParts[BOX_PART_COUNT] = {
    {38, -149, 31, 91, {66, 278, 97, 369}},   // box A overlay cel 0
    {49, -141, 43, 83, {0, 381, 43, 464}},    // box A overlay cel 1
    {49, -134, 53, 76, {44, 381, 97, 457}},   // box A overlay cel 2
    {0, -102, 65, 102, {0, 278, 65, 380}},    // box A base
};
const ItemBoxPart gItemBBoxParts[BOX_PART_COUNT] = {
    {-5, -149, 31, 91, {164, 278, 195, 369}},  // box B overlay cel 0
    {-27, -141, 43, 83, {98, 381, 141, 464}},  // box B overlay cel 1
    {-37, -134, 53, 76, {142, 381, 195, 457}}, // box B overlay cel 2
    {0, -99, 65, 99, {98, 278, 163, 377}},     // box B base
};

const HostRect gItemASources[2] = {
    {99, 13, 146, 61},    // item A type 0
    {245, 62, 295, 112},  // item A type 1: drawn a little smaller than on the sheet
};
const HostRect gItemBSources[2] = {
    {192, 3, 239, 51},   // item B type 0: heals
    {296, 41, 346, 91},  // item B type 1: held
};

//                                                   {left, right, top, bottom}
const CoinSource gCoinSourceRects[COIN_TYPE_COUNT] = {
    {240, 285, 2, 21},    // coin type 0: 100
    {240, 285, 22, 41},   // coin type 1: 300
    {240, 285, 42, 61},   // coin type 2: 500
    {199, 244, 62, 81},   // coin type 3: 700
    {151, 196, 60, 79},   // coin type 4: 1000
    {199, 244, 82, 101},  // coin type 5: 3000
    {286, 331, 0, 19},    // coin type 6: 5000
    {286, 331, 20, 39},   // coin type 7: 7000
};

const int32_t gCoinValues[COIN_TYPE_COUNT] = {
    100,   // coin type 0
    300,   // coin type 1
    500,   // coin type 2
    700,   // coin type 3
    1000,  // coin type 4
    3000,  // coin type 5
    5000,  // coin type 6
    7000,  // coin type 7
};
