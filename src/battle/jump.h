// Jumps and the vertical camera.
#pragma once

#include <cstdint>

struct Fighter;

constexpr int GROUND_LINE = 435;  // Grand_Line at rest

extern int Grand_Line;  // the ground line: 435 at rest, up to 555
extern int gScrollY;    // the vertical camera, Grand_Line - 435
extern double gPlayerJumpVy, gCpuJumpVy;  // up positive
extern double gPlayerJumpVx, gCpuJumpVx;  // drift speed
extern int gPlayerJumpLine, gCpuJumpLine;
extern int gPlayerJumpScroll, gCpuJumpScroll;
extern uint8_t gPlayerAirMoveUsed, gCpuAirMoveUsed;
extern uint8_t gPlayerPassedAbove;

void updatePlayerJump(Fighter& player, Fighter& cpu);
void updateCpuJump(Fighter& cpu, Fighter& player);
