#include "opponent/opponent.h"

uint8_t gCpuAiOn = 0;
uint8_t gCpuAiNoInitiative = 0;
int gAiBusy = 0, gAiChoice = 0, gAiSeenPlayerMove = 0, gAiTimer = 0, gAiPlan = 0, gAiDeclined = 0;

// The decisions come with the opponent.
void runCpuAi(int) {}
