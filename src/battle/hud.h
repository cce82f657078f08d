// The battle HUD, the round timer, KO and the round end.
#pragma once

#include <cstdint>

constexpr int ROUND_TIME = 90;

extern uint8_t gTimerRunning;  // the round timer counts only while set
extern int gTimerFrames;       // frames since the last tick
extern int gRoundTimer;        // ticks of 61 frames left
extern int gBestScore;
extern double gPlayerGauge, gCpuGauge;  // special gauges, 0-60
extern uint8_t gCpuGaugeFull;

void drawBattleHud();
void updateCpuGauge();
void drawScore();
