#include "battle/hud.h"

uint8_t gTimerRunning = 1;
int gTimerFrames = 0;
int gRoundTimer = ROUND_TIME;
int gBestScore = 0;
double gPlayerGauge = 60.0, gCpuGauge = 60.0;
uint8_t gCpuGaugeFull = 1;

// The HUD and the round's end come with the HUD pictures.
void drawBattleHud() {}
void updateCpuGauge() {}
void drawScore() {}
