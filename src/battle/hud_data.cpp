// The HUD's pieces on the HUD sheet and on the screen, and where a round's
// end leads.
#include "battle/hud.h"

const HudPiece gHudPieces[HUD_PIECE_COUNT] = {
    {{0, 0, 0, 0}, {275, 11, 317, 83}},           // HUD_TIMER_TENS
    {{0, 0, 0, 0}, {321, 11, 363, 83}},           // HUD_TIMER_ONES
    {{0, 142, 122, 152}, {26, 63, 269, 83}},      // HUD_PLAYER_PLATE
    {{0, 153, 122, 163}, {369, 63, 613, 83}},     // HUD_CPU0_PLATE
    {{0, 164, 122, 174}, {369, 63, 613, 83}},     // HUD_CPU1_PLATE
    {{123, 142, 245, 152}, {369, 63, 613, 83}},   // HUD_CPU2_PLATE
    {{62, 0, 265, 1}, {31, 43, 234, 53}},         // HUD_PLAYER_BAR
    {{62, 0, 265, 1}, {404, 43, 607, 53}},        // HUD_CPU_BAR
    {{62, 2, 91, 12}, {234, 43, 263, 53}},        // HUD_PLAYER_CAP
    {{62, 2, 91, 12}, {375, 43, 404, 53}},        // HUD_CPU_CAP
    {{220, 105, 243, 129}, {150, 447, 173, 471}}, // HUD_ITEM_A_VARIANT1
    {{151, 80, 174, 104}, {150, 447, 173, 471}},  // HUD_ITEM_A
    {{244, 113, 267, 137}, {150, 447, 173, 471}}, // HUD_ITEM_B_TYPE1
    {{175, 80, 198, 104}, {150, 447, 173, 471}},  // HUD_ITEM_B
    {{373, 0, 433, 1}, {51, 450, 111, 460}},      // HUD_PLAYER_GAUGE
    {{434, 0, 435, 1}, {111, 450, 112, 460}},     // HUD_PLAYER_GAUGE_END
    {{373, 0, 433, 1}, {538, 450, 598, 460}},     // HUD_CPU_GAUGE
    {{434, 0, 435, 1}, {538, 450, 539, 460}},     // HUD_CPU_GAUGE_END
    {{147, 2, 189, 22}, {183, 450, 225, 470}},    // HUD_SCORE_BLANK
};

const RoundEndRow gRoundEndRows[ROUND_END_ROW_COUNT] = {
    {0, 1, 2, 12, 3, 15},   // story fight with opponent 0
    {0, 2, 2, 31, 3, 31},   // second-story fight with opponent 0: one closing scene
    {1, 1, 6, 17, 7, 18},   // story fight with opponent 1
    {1, 2, 6, 17, 7, 18},   // second-story phase with opponent 1
    {2, 1, 9, 20, 10, 21},  // story fight with opponent 2
    {2, 2, 9, 20, 10, 21},  // second-story phase with opponent 2
};
