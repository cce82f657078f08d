// Jumps and the vertical camera.
#pragma once

#include <cstdint>

struct Fighter;

constexpr int GROUND_LINE = 435;      // Grand_Line at rest
constexpr int GROUND_LINE_MAX = 555;  // the lowest the ground line is taken
constexpr int SCROLL_Y_MAX = 120;     // GROUND_LINE_MAX - GROUND_LINE
constexpr double JUMP_VY = 18.0;      // vertical speed at a jump's start
constexpr double JUMP_VX = 5.01;      // drift speed at a jump's start
constexpr double JUMP_GRAVITY = 0.8111235;  // vy lost a motion frame
constexpr double JUMP_DRIFT_DRAG = 0.1018;  // vx lost a drift frame

extern int Grand_Line;  // the ground line: 435 at rest, up to 555
extern int gScrollY;    // the vertical camera, Grand_Line - 435
extern double gPlayerJumpVy, gCpuJumpVy;  // up positive
extern double gPlayerJumpVx, gCpuJumpVx;  // drift speed
extern int gPlayerJumpLine, gCpuJumpLine;
extern int gPlayerJumpScroll, gCpuJumpScroll;
extern uint8_t gPlayerAirMoveUsed, gCpuAirMoveUsed;
extern uint8_t gPlayerPassedAbove;

// A jump's start: locked and airborne in row 0 of the fighter's MOVE_JUMP
// table, the jump sequence back at its step 0 with row 0's hold, and
// `airState` the jump's kind (AIR_JUMP_UP, AIR_JUMP_FORWARD, AIR_JUMP_BACK).
// The CPU's loads the table of gCpuCharacter; a start that must stay
// unlocked clears moveLocked after it.
void startPlayerJump(Fighter& player, int airState);
void startCpuJump(Fighter& cpu, int airState);

// One frame of the jump motion by the sequence's step; the jumper first.
void updatePlayerJump(Fighter& player, Fighter& cpu);
void updateCpuJump(Fighter& cpu, Fighter& player);
