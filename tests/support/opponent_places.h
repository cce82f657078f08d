// What the opponent tests of CPU characters 0 and 1 share: where they put the
// two fighters (the player at the left, the CPU a given spacing in front of
// it, or one of the special places) and the row of a decider case.
#pragma once

#include <gtest/gtest.h>

#include "assets/asset_sets.h"
#include "battle/fighter.h"
#include "battle/motion.h"
#include "battle/scroll.h"

// Where the fighters stand; the spacing between their fronts is set apart.
enum Where {
    OPEN,           // the player at 70 facing +X, the CPU facing it
    CROSSED_OVER,   // both facing +X, the CPU ahead
    CORNER_WIDE,    // the player's back at the left end, the camera at 0
    CORNER_NARROW,  // the same 40 pixels further in: narrow only
    CPU_WALL,       // the CPU's back at the right wall
};

inline void place(int where, double x)
{
    gScrollX = SCROLL_X_START;
    Pyer.lr_Nu = 0;
    Pyer.cy_X = 70.0;
    Cpu.lr_Nu = 1;
    switch (where) {
    case CROSSED_OVER: Cpu.lr_Nu = 0; break;
    case CORNER_WIDE:
        gScrollX = 0;
        Pyer.cy_X = -100.0;
        break;
    case CORNER_NARROW:
        gScrollX = 0;
        Pyer.cy_X = -60.0;
        break;
    default: break;
    }
    double playerFrontX = Pyer.cy_X + PLAYER_SPACING_OFFSET;
    double cpuFrontX = playerFrontX + x;
    if (where == CPU_WALL) {
        Cpu.cy_X = 900.0;
        cpuFrontX = Cpu.cy_X - gCpuSpacingOffset;
        Pyer.cy_X = cpuFrontX - x - PLAYER_SPACING_OFFSET;
    } else {
        Cpu.cy_X = Cpu.lr_Nu == 0 ? cpuFrontX - gCpuSpacingOffset : cpuFrontX + gCpuSpacingOffset;
    }
    ASSERT_EQ(getSpacingX(Pyer, Cpu), x);
}

// One case of a decider table: the situation, the candidate, the answer.
struct DeciderCase {
    const char* name;
    int playerMove, candidate;
    double x;
    int where = OPEN;
    int playerAir = AIR_GROUND;
    int row = 0, count = 5;
    int c17 = 1;
    int dashLatch = 0, backLatch = 0;
    int cpuLocked = 0;
    bool accepted = true;
    int declined = 0;
    int airState = AIR_GROUND;  // what Cpu.airState holds afterwards
};
