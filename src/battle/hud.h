// The battle HUD, the round timer, KO and the round end.
#pragma once

#include <cstdint>

#include "host/host.h"

constexpr int ROUND_TIME = 90;
constexpr int TIMER_TICK_FRAMES = 60;  // a tick comes once the frame count passes this
constexpr int KO_DAMAGE = 203;         // a health bar is this wide when undamaged
constexpr double GAUGE_MAX = 60.0;
constexpr double PLAYER_GAUGE_STEP = 0.33;
constexpr double CPU_GAUGE_STEP = 0.165;  // run twice a frame
constexpr int BEST_SCORE_TRACKED = 50000; // a game starts its best score here; below it none is kept
constexpr int HUD_SLOT = 18;              // the HUD, item, coin and spark sheet
constexpr int HUD_SLIDE_FREE = 5;         // camera rise the HUD takes before it gives way

extern uint8_t gTimerRunning;  // the round timer counts only while set
extern int gTimerFrames;       // frames since the last tick
extern int gRoundTimer;        // ticks of 61 frames left
extern int gBestScore;
extern double gPlayerGauge, gCpuGauge;  // special gauges, 0-60
extern uint8_t gCpuGaugeFull;

// A fixed piece of the HUD: where it comes from on the sheet and where it goes.
struct HudPiece {
    HostRect source;
    HostRect dest;
};

enum HudPieceId : int {
    HUD_TIMER_TENS = 0,  // destination only: the digit is chosen
    HUD_TIMER_ONES,
    HUD_PLAYER_PLATE,
    HUD_CPU0_PLATE,
    HUD_CPU1_PLATE,
    HUD_CPU2_PLATE,
    HUD_PLAYER_BAR,  // undamaged; damage moves its left edges
    HUD_CPU_BAR,     // undamaged, mirrored; damage moves the source's left, the destination's right
    HUD_PLAYER_CAP,
    HUD_CPU_CAP,
    HUD_ITEM_A_VARIANT1,
    HUD_ITEM_A,
    HUD_ITEM_B_TYPE1,
    HUD_ITEM_B,
    HUD_PLAYER_GAUGE,  // full; the gauge's value is the destination's width
    HUD_PLAYER_GAUGE_END,
    HUD_CPU_GAUGE,
    HUD_CPU_GAUGE_END,
    HUD_SCORE_BLANK,  // the first score cell while its digit is 0
    HUD_PIECE_COUNT,
};

extern const HudPiece gHudPieces[HUD_PIECE_COUNT];

constexpr int SCORE_CELL_COUNT = 6;

// Where a round's end leads, by opponent and in-game phase.
struct RoundEndRow {
    int opponent;  // Cpu.cy_Nu
    int phase;     // gInGamePhase
    int winStep, winAssetSet;
    int lossStep, lossAssetSet;
};

constexpr int ROUND_END_ROW_COUNT = 6;
extern const RoundEndRow gRoundEndRows[ROUND_END_ROW_COUNT];

// Timer, name plates, health bars (KO), held item, both gauges.
void drawBattleHud();
void updateRoundTimer();
void drawNamePlates(int opponent);
void drawHealthBars(int playerDamage, int cpuDamage);
void drawHeldItemIcon();
void updatePlayerGauge();
void updateCpuGauge();
void drawScore();

// The game's best score takes a higher score, except in practice.
void updateBestScore();
// Practice starts the round afresh; a story fight moves on to the scene that
// follows a win or a loss.
void endRound(int won);
