#include "battle/jump.h"

#include "battle/fighter.h"

int Grand_Line = GROUND_LINE;
int gScrollY = 0;
double gPlayerJumpVy = 18.0, gCpuJumpVy = 18.0;
double gPlayerJumpVx = 5.01, gCpuJumpVx = 5.01;
int gPlayerJumpLine = 0, gCpuJumpLine = 0;
int gPlayerJumpScroll = 0, gCpuJumpScroll = 0;
uint8_t gPlayerAirMoveUsed = 0, gCpuAirMoveUsed = 0;
uint8_t gPlayerPassedAbove = 0;

// The jump motion comes with the jumps.
void updatePlayerJump(Fighter&, Fighter&) {}
void updateCpuJump(Fighter&, Fighter&) {}
