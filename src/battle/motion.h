// Facing, stage bounds, push-apart, spacing and the CPU's ground motion.
#pragma once

struct Fighter;

constexpr int PLAYER_HALF_WIDTH = 150;      // the player's centre ahead of cy_X
constexpr int PLAYER_SPACING_OFFSET = 175;  // the player's front ahead of cy_X

constexpr double STAGE_LEFT_MARGIN = -100.0;  // how far a body may leave the screen
constexpr double STAGE_RIGHT_EDGE = 740.0;    // 640 plus the same margin
constexpr double CPU_WALL_SPAN = 1060.0;      // the stage's right wall in world x plus the margin

// The CPU's knock-back speed and its decrease a frame, written by a hit.
extern double gCpuKnockBack, gCpuKnockDecay;

// Reference points ahead of cy_X toward the facing.
double playerCentre(const Fighter& player);
double playerFront(const Fighter& player);
double cpuCentre(const Fighter& cpu);
double cpuFront(const Fighter& cpu);

void faceFighters(Fighter& player, Fighter& cpu);
// The gap between the two fronts.
double getSpacingX(const Fighter& player, const Fighter& cpu);
// The step that the player (Pyer) may take toward its facing against Cpu:
// the dash takes off the whole overlap, the walk half of it with the CPU
// advanced by the same step. Either sets gPlayerPushed when it cuts the step.
double limitDashStep(double speed);
double limitWalkStep(double speed);
void stepCpuWalk(Fighter& cpu, Fighter& player);
void moveCpuDash(Fighter& cpu);
void knockBackCpu(Fighter& cpu);
void moveCpuKnockBack(int move, Fighter& cpu);
void clampFightersToStage(Fighter& player, Fighter& cpu);
void pushCpuOut(Fighter& player, Fighter& cpu);
void pushPlayerOut(Fighter& player, Fighter& cpu);
void pushCpuOutAfterMove(Fighter& player, Fighter& cpu);
void pushPlayerOutAtLanding(Fighter& player, Fighter& cpu);
void stopMovesOnContact(Fighter& player, Fighter& cpu);
// Lifts CPU character 0's drawn position in gView during its B.
void bounceCpu0Sprite();
// The landings at the end of a jump, against the other global fighter.
void landPlayer(Fighter& player);
void landCpu(Fighter& cpu);
