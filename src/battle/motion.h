// Facing, stage bounds, push-apart, spacing and the CPU's ground motion.
#pragma once

struct Fighter;

constexpr int PLAYER_HALF_WIDTH = 150;      // the player's centre ahead of cy_X
constexpr int PLAYER_SPACING_OFFSET = 175;  // the player's front ahead of cy_X

void faceFighters(Fighter& player, Fighter& cpu);
double getSpacingX(const Fighter& player, const Fighter& cpu);
double limitWalkStep(double speed);
void stepCpuWalk(Fighter& cpu, Fighter& player);
void moveCpuDash(Fighter& cpu);
void knockBackCpu(Fighter& cpu);
void clampFightersToStage(Fighter& player, Fighter& cpu);
void stopMovesOnContact(Fighter& player, Fighter& cpu);
void bounceCpu0Sprite();
void landPlayer(Fighter& player);
void landCpu(Fighter& cpu);
