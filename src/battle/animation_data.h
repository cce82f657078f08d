// The frame tables of the four fighters, by move number. Each entry points at
// a writable run of rows: every hit writes its stun into the hold of the
// victim's reaction row.
#pragma once

#include <cstdint>

#include "battle/animation.h"

struct FrameTable {
    FrameRow* rows;  // nullptr: the fighter has no table of its own for the move
    int32_t count;
};

constexpr int PLAYER_TABLE_MOVES = 21;  // the player's moves 0-20
constexpr int CPU_TABLE_MOVES = 34;     // the CPU characters' moves 0-33
constexpr int CPU_CHARACTERS = 3;
constexpr int SPECIAL_VARIANTS = 3;

// MOVE_SPECIAL's entry is empty here: its three tables follow by variant.
extern const FrameTable gPlayerFrameTables[PLAYER_TABLE_MOVES];
extern const FrameTable gPlayerSpecialTables[SPECIAL_VARIANTS];
extern const FrameTable gCpuFrameTables[CPU_CHARACTERS][CPU_TABLE_MOVES];
