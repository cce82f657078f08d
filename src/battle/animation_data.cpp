// The frame tables of the four fighters: per move, the rows in order, each
// row {layer, hold, spareA, attackKind, cel, endCode, spareB}. The rows stay
// writable because every hit writes its stun into the victim's reaction row.
#include "battle/animation_data.h"

namespace {

template <int N>
constexpr FrameTable tableOf(FrameRow (&rows)[N])
{
    return FrameTable{rows, N};
}

constexpr FrameTable kNoTable = {nullptr, 0};

// ---- The player --------------------------------------------------------------

FrameRow gPlayerStandRows[] = {
    {21, 11, 0, ATTACK_NORMAL, 0, END_NEXT, 0},   // MOVE_STAND row 0, cel 0
    {21, 5, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // MOVE_STAND row 1, cel 2
    {21, 8, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_STAND row 2, cel 1
    {21, 9, 0, ATTACK_NORMAL, 2, END_LOOP, 0},    // MOVE_STAND row 3, cel 2
};

FrameRow gPlayerCrouchRows[] = {
    {23, 10, 0, ATTACK_NORMAL, 0, END_LOOP, 0},   // MOVE_CROUCH row 0, cel 0
};

FrameRow gPlayerWalkForwardRows[] = {
    {23, 6, 0, ATTACK_NORMAL, 3, END_NEXT, 0},    // MOVE_WALK_FORWARD row 0, cel 3
    {23, 7, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_WALK_FORWARD row 1, cel 0
    {23, 8, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_WALK_FORWARD row 2, cel 1
    {23, 6, 0, ATTACK_NORMAL, 2, END_LOOP, 0},    // MOVE_WALK_FORWARD row 3, cel 2
};

FrameRow gPlayerWalkBackRows[] = {
    {23, 6, 0, ATTACK_NORMAL, 3, END_NEXT, 0},    // MOVE_WALK_BACK row 0, cel 3
    {23, 6, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // MOVE_WALK_BACK row 1, cel 2
    {23, 8, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_WALK_BACK row 2, cel 1
    {23, 7, 0, ATTACK_NORMAL, 0, END_LOOP, 0},    // MOVE_WALK_BACK row 3, cel 0
};

FrameRow gPlayerDashForwardRows[] = {
    {23, 5, 0, ATTACK_NORMAL, 0, END_MOVE, 0},    // MOVE_DASH_FORWARD row 0, cel 0
};

FrameRow gPlayerDashBackRows[] = {
    {23, 5, 0, ATTACK_NORMAL, 0, END_MOVE, 0},    // MOVE_DASH_BACK row 0, cel 0
};

FrameRow gPlayerJumpRows[] = {
    {23, 3, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_JUMP row 0, cel 0
    {23, 9, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_JUMP row 1, cel 1
    {23, 12, 0, ATTACK_NORMAL, 2, END_NEXT, 0},   // MOVE_JUMP row 2, cel 2
    {23, 12, 0, ATTACK_NORMAL, 3, END_NEXT, 0},   // MOVE_JUMP row 3, cel 3
    {23, 13, 0, ATTACK_NORMAL, 4, END_NEXT, 0},   // MOVE_JUMP row 4, cel 4
    {23, 6, 0, ATTACK_NORMAL, 0, END_MOVE, 0},    // MOVE_JUMP row 5, cel 0
};

FrameRow gPlayerHitBusyRows[] = {
    {19, 20, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_HIT_BUSY row 0, cel 0
};

FrameRow gPlayerHitAirRows[] = {
    {19, 10, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_HIT_AIR row 0, cel 0
};

FrameRow gPlayerARows[] = {
    {25, 5, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_A row 0, cel 0
    {25, 3, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_A row 1, cel 1
    {25, 15, 0, ATTACK_NORMAL, 1, END_NEXT, 0},   // MOVE_A row 2, cel 1
    {25, 5, 0, ATTACK_NORMAL, 0, END_MOVE, 0},    // MOVE_A row 3, cel 0
};

FrameRow gPlayerBRows[] = {
    {25, 3, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_B row 0, cel 0
    {25, 3, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_B row 1, cel 1
    {25, 2, 0, ATTACK_NORMAL, 5, END_NEXT, 0},    // MOVE_B row 2, cel 5
    {25, 4, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // MOVE_B row 3, cel 2
    {29, 11, 0, ATTACK_NORMAL, 2, END_NEXT, 0},   // MOVE_B row 4, cel 2
    {29, 7, 0, ATTACK_NORMAL, 3, END_NEXT, 0},    // MOVE_B row 5, cel 3
    {25, 5, 0, ATTACK_NORMAL, 4, END_MOVE, 0},    // MOVE_B row 6, cel 4
};

FrameRow gPlayerForwardARows[] = {
    {35, 8, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_FORWARD_A row 0, cel 0
    {35, 5, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_FORWARD_A row 1, cel 1
    {35, 10, 0, ATTACK_NORMAL, 1, END_NEXT, 0},   // MOVE_FORWARD_A row 2, cel 1
    {35, 9, 0, ATTACK_NORMAL, 2, END_MOVE, 0},    // MOVE_FORWARD_A row 3, cel 2
};

FrameRow gPlayerCrouchBRows[] = {
    {23, 7, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_CROUCH_B row 0, cel 0
    {21, 11, 0, ATTACK_NORMAL, 1, END_NEXT, 0},   // MOVE_CROUCH_B row 1, cel 1
    {21, 11, 0, ATTACK_NORMAL, 2, END_NEXT, 0},   // MOVE_CROUCH_B row 2, cel 2
    {19, 7, 0, ATTACK_LOW, 3, END_NEXT, 0},       // MOVE_CROUCH_B row 3, cel 3
    {21, 5, 0, ATTACK_LOW, 4, END_NEXT, 0},       // MOVE_CROUCH_B row 4, cel 4
    {23, 10, 0, ATTACK_NORMAL, 5, END_NEXT, 0},   // MOVE_CROUCH_B row 5, cel 5
    {27, 3, 0, ATTACK_NORMAL, 0, END_MOVE, 0},    // MOVE_CROUCH_B row 6, cel 0
};

FrameRow gPlayerJumpARows[] = {
    {25, 10, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_JUMP_A row 0, cel 0
};

FrameRow gPlayerJumpBRows[] = {
    {25, 14, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_JUMP_B row 0, cel 0
};

FrameRow gPlayerHitRows[] = {
    {27, 10, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_HIT row 0, cel 0
};

FrameRow gPlayerHitLowRows[] = {
    {19, 13, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_HIT_LOW row 0, cel 0
};

FrameRow gPlayerSpecial0Rows[] = {
    {23, 3, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_SPECIAL variant 0 row 0, cel 0
    {27, 5, 0, ATTACK_RUSH, 1, END_NEXT, 0},      // MOVE_SPECIAL variant 0 row 1, cel 1
    {27, 5, 0, ATTACK_RUSH, 2, END_NEXT, 0},      // MOVE_SPECIAL variant 0 row 2, cel 2
    {27, 5, 0, ATTACK_RUSH, 3, END_NEXT, 0},      // MOVE_SPECIAL variant 0 row 3, cel 3
    {27, 7, 0, ATTACK_RUSH, 4, END_NEXT, 0},      // MOVE_SPECIAL variant 0 row 4, cel 4
    {27, 13, 0, ATTACK_NORMAL, 5, END_MOVE, 0},   // MOVE_SPECIAL variant 0 row 5, cel 5
};

FrameRow gPlayerSpecial1Rows[] = {
    {27, 2, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_SPECIAL variant 1 row 0, cel 0
    {27, 3, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_SPECIAL variant 1 row 1, cel 1
    {27, 3, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // MOVE_SPECIAL variant 1 row 2, cel 2
    {27, 3, 0, ATTACK_NORMAL, 3, END_NEXT, 0},    // MOVE_SPECIAL variant 1 row 3, cel 3
    {27, 4, 0, ATTACK_NORMAL, 4, END_NEXT, 0},    // MOVE_SPECIAL variant 1 row 4, cel 4
    {27, 4, 0, ATTACK_NORMAL, 5, END_NEXT, 0},    // MOVE_SPECIAL variant 1 row 5, cel 5
    {27, 4, 0, ATTACK_NORMAL, 6, END_NEXT, 0},    // MOVE_SPECIAL variant 1 row 6, cel 6
    {27, 4, 0, ATTACK_NORMAL, 7, END_NEXT, 0},    // MOVE_SPECIAL variant 1 row 7, cel 7
    {27, 5, 0, ATTACK_NORMAL, 5, END_NEXT, 0},    // MOVE_SPECIAL variant 1 row 8, cel 5
    {27, 5, 0, ATTACK_NORMAL, 6, END_NEXT, 0},    // MOVE_SPECIAL variant 1 row 9, cel 6
    {27, 5, 0, ATTACK_NORMAL, 7, END_NEXT, 0},    // MOVE_SPECIAL variant 1 row 10, cel 7
    {27, 5, 0, ATTACK_NORMAL, 5, END_NEXT, 0},    // MOVE_SPECIAL variant 1 row 11, cel 5
    {27, 5, 0, ATTACK_NORMAL, 6, END_NEXT, 0},    // MOVE_SPECIAL variant 1 row 12, cel 6
    {27, 5, 0, ATTACK_NORMAL, 7, END_NEXT, 0},    // MOVE_SPECIAL variant 1 row 13, cel 7
    {27, 6, 0, ATTACK_NORMAL, 5, END_NEXT, 0},    // MOVE_SPECIAL variant 1 row 14, cel 5
    {27, 6, 0, ATTACK_NORMAL, 6, END_NEXT, 0},    // MOVE_SPECIAL variant 1 row 15, cel 6
    {27, 6, 0, ATTACK_NORMAL, 7, END_NEXT, 0},    // MOVE_SPECIAL variant 1 row 16, cel 7
    {27, 11, 0, ATTACK_NORMAL, 8, END_NEXT, 0},   // MOVE_SPECIAL variant 1 row 17, cel 8
    {27, 3, 0, ATTACK_NORMAL, 8, END_MOVE, 0},    // MOVE_SPECIAL variant 1 row 18, cel 8
};

FrameRow gPlayerSpecial2Rows[] = {
    {25, 5, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_SPECIAL variant 2 row 0, cel 0
    {25, 10, 0, ATTACK_NORMAL, 4, END_NEXT, 0},   // MOVE_SPECIAL variant 2 row 1, cel 4
    {25, 8, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_SPECIAL variant 2 row 2, cel 1
    {25, 6, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // MOVE_SPECIAL variant 2 row 3, cel 2
    {25, 4, 0, ATTACK_NORMAL, 3, END_NEXT, 0},    // MOVE_SPECIAL variant 2 row 4, cel 3
    {25, 6, 0, ATTACK_NORMAL, 5, END_NEXT, 0},    // MOVE_SPECIAL variant 2 row 5, cel 5
    {25, 7, 0, ATTACK_NORMAL, 5, END_MOVE, 0},    // MOVE_SPECIAL variant 2 row 6, cel 5
};

FrameRow gPlayerKnockdownRows[] = {
    {35, 29, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_KNOCKDOWN row 0, cel 0
};

FrameRow gPlayerKnockdownAltRows[] = {
    {35, 29, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_KNOCKDOWN_ALT row 0, cel 0
};

FrameRow gPlayerHitProjectileRows[] = {
    {27, 10, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_HIT_PROJECTILE row 0, cel 0
};

// ---- CPU character 0 ---------------------------------------------------------

FrameRow gCpu0StandRows[] = {
    {20, 12, 0, ATTACK_NORMAL, 0, END_NEXT, 0},   // MOVE_STAND row 0, cel 0
    {20, 8, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_STAND row 1, cel 1
    {20, 6, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // MOVE_STAND row 2, cel 2
    {20, 11, 0, ATTACK_NORMAL, 1, END_LOOP, 0},   // MOVE_STAND row 3, cel 1
};

FrameRow gCpu0CrouchRows[] = {
    {22, 10, 0, ATTACK_NORMAL, 0, END_LOOP, 0},   // MOVE_CROUCH row 0, cel 0
};

FrameRow gCpu0WalkForwardRows[] = {
    {22, 12, 0, ATTACK_NORMAL, 0, END_NEXT, 0},   // MOVE_WALK_FORWARD row 0, cel 0
    {22, 8, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_WALK_FORWARD row 1, cel 1
    {22, 8, 0, ATTACK_NORMAL, 2, END_LOOP, 0},    // MOVE_WALK_FORWARD row 2, cel 2
};

FrameRow gCpu0WalkBackRows[] = {
    {22, 8, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_WALK_BACK row 0, cel 1
    {22, 12, 0, ATTACK_NORMAL, 0, END_NEXT, 0},   // MOVE_WALK_BACK row 1, cel 0
    {22, 8, 0, ATTACK_NORMAL, 2, END_LOOP, 0},    // MOVE_WALK_BACK row 2, cel 2
};

FrameRow gCpu0DashForwardRows[] = {
    {22, 11, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_DASH_FORWARD row 0, cel 0
};

FrameRow gCpu0DashBackRows[] = {
    {22, 6, 0, ATTACK_NORMAL, 0, END_MOVE, 0},    // MOVE_DASH_BACK row 0, cel 0
};

FrameRow gCpu0JumpRows[] = {
    {22, 3, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_JUMP row 0, cel 0
    {22, 9, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_JUMP row 1, cel 1
    {22, 12, 0, ATTACK_NORMAL, 2, END_NEXT, 0},   // MOVE_JUMP row 2, cel 2
    {22, 12, 0, ATTACK_NORMAL, 3, END_NEXT, 0},   // MOVE_JUMP row 3, cel 3
    {22, 13, 0, ATTACK_NORMAL, 4, END_NEXT, 0},   // MOVE_JUMP row 4, cel 4
    {22, 6, 0, ATTACK_NORMAL, 0, END_MOVE, 0},    // MOVE_JUMP row 5, cel 0
};

FrameRow gCpu0HitBusyRows[] = {
    {18, 20, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_HIT_BUSY (also MOVE_HIT_SPECIAL) row 0, cel 0
};

FrameRow gCpu0HitAirRows[] = {
    {18, 20, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_HIT_AIR row 0, cel 0
};

FrameRow gCpu0ARows[] = {
    {24, 3, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_A row 0, cel 0
    {24, 6, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_A row 1, cel 1
    {24, 5, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_A row 2, cel 1
    {24, 1, 0, ATTACK_NORMAL, 0, END_MOVE, 0},    // MOVE_A row 3, cel 0
};

FrameRow gCpu0BRows[] = {
    {20, 2, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_B row 0, cel 0
    {20, 9, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_B row 1, cel 1
    {20, 9, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // MOVE_B row 2, cel 2
    {20, 9, 0, ATTACK_NORMAL, 3, END_NEXT, 0},    // MOVE_B row 3, cel 3
    {24, 3, 0, ATTACK_NORMAL, 4, END_NEXT, 0},    // MOVE_B row 4, cel 4
    {24, 8, 0, ATTACK_NORMAL, 4, END_NEXT, 0},    // MOVE_B row 5, cel 4
    {24, 7, 0, ATTACK_NORMAL, 5, END_NEXT, 0},    // MOVE_B row 6, cel 5
    {24, 8, 0, ATTACK_NORMAL, 6, END_MOVE, 0},    // MOVE_B row 7, cel 6
};

FrameRow gCpu0CrouchBRows[] = {
    {24, 15, 0, ATTACK_NORMAL, 0, END_NEXT, 0},   // MOVE_CROUCH_B row 0, cel 0
    {24, 14, 0, ATTACK_NORMAL, 1, END_NEXT, 0},   // MOVE_CROUCH_B row 1, cel 1
    {24, 12, 0, ATTACK_LOW, 2, END_NEXT, 0},      // MOVE_CROUCH_B row 2, cel 2
    {24, 9, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_CROUCH_B row 3, cel 1
    {24, 7, 0, ATTACK_NORMAL, 0, END_MOVE, 0},    // MOVE_CROUCH_B row 4, cel 0
};

FrameRow gCpu0JumpBRows[] = {
    {18, 6, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_JUMP_B row 0, cel 0
    {18, 10, 0, ATTACK_NORMAL, 1, END_NEXT, 0},   // MOVE_JUMP_B row 1, cel 1
    {18, 10, 0, ATTACK_NORMAL, 2, END_MOVE, 0},   // MOVE_JUMP_B row 2, cel 2
};

FrameRow gCpu0HitRows[] = {
    {20, 20, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_HIT row 0, cel 0
};

FrameRow gCpu0HitLowRows[] = {
    {18, 18, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_HIT_LOW row 0, cel 0
};

FrameRow gCpu0KnockdownAltRows[] = {
    {20, 26, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_KNOCKDOWN_ALT row 0, cel 0
};

FrameRow gCpu0HitAShortRows[] = {
    {18, 17, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_CPU0_HIT_A_SHORT row 0, cel 0
};

FrameRow gCpu0HitALongRows[] = {
    {18, 24, 0, ATTACK_NORMAL, 0, END_NEXT, 0},   // MOVE_CPU0_HIT_A_LONG row 0, cel 0
    {24, 8, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_CPU0_HIT_A_LONG row 1, cel 1
    {24, 12, 0, ATTACK_NORMAL, 2, END_MOVE, 0},   // MOVE_CPU0_HIT_A_LONG row 2, cel 2
};

FrameRow gCpu0SpareARows[] = {
    {24, 13, 0, ATTACK_NORMAL, 0, END_NEXT, 0},   // MOVE_CPU0_SPARE_A row 0, cel 0
    {24, 6, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_CPU0_SPARE_A row 1, cel 1
    {24, 7, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // MOVE_CPU0_SPARE_A row 2, cel 2
    {28, 7, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // MOVE_CPU0_SPARE_A row 3, cel 2
    {24, 3, 0, ATTACK_NORMAL, 0, END_MOVE, 0},    // MOVE_CPU0_SPARE_A row 4, cel 0
};

FrameRow gCpu0SpareBRows[] = {
    {24, 3, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_CPU0_SPARE_B row 0, cel 0
    {28, 12, 0, ATTACK_NORMAL, 1, END_NEXT, 0},   // MOVE_CPU0_SPARE_B row 1, cel 1
    {28, 7, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // MOVE_CPU0_SPARE_B row 2, cel 2
    {28, 12, 0, ATTACK_NORMAL, 2, END_NEXT, 0},   // MOVE_CPU0_SPARE_B row 3, cel 2
    {28, 5, 0, ATTACK_NORMAL, 0, END_MOVE, 0},    // MOVE_CPU0_SPARE_B row 4, cel 0
};

// ---- CPU character 1 ---------------------------------------------------------

FrameRow gCpu1StandRows[] = {
    {22, 11, 0, ATTACK_NORMAL, 0, END_NEXT, 0},   // MOVE_STAND row 0, cel 0
    {22, 7, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_STAND row 1, cel 1
    {22, 10, 0, ATTACK_NORMAL, 2, END_NEXT, 0},   // MOVE_STAND row 2, cel 2
    {22, 7, 0, ATTACK_NORMAL, 1, END_LOOP, 0},    // MOVE_STAND row 3, cel 1
};

FrameRow gCpu1CrouchRows[] = {
    {22, 10, 0, ATTACK_NORMAL, 0, END_LOOP, 0},   // MOVE_CROUCH row 0, cel 0
};

FrameRow gCpu1WalkForwardRows[] = {
    {22, 7, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_WALK_FORWARD row 0, cel 0
    {22, 10, 0, ATTACK_NORMAL, 2, END_NEXT, 0},   // MOVE_WALK_FORWARD row 1, cel 2
    {22, 5, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_WALK_FORWARD row 2, cel 0
    {22, 10, 0, ATTACK_NORMAL, 1, END_LOOP, 0},   // MOVE_WALK_FORWARD row 3, cel 1
};

FrameRow gCpu1WalkBackRows[] = {
    {22, 7, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_WALK_BACK row 0, cel 0
    {22, 10, 0, ATTACK_NORMAL, 2, END_NEXT, 0},   // MOVE_WALK_BACK row 1, cel 2
    {22, 5, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_WALK_BACK row 2, cel 0
    {22, 10, 0, ATTACK_NORMAL, 1, END_LOOP, 0},   // MOVE_WALK_BACK row 3, cel 1
};

FrameRow gCpu1DashForwardRows[] = {
    {22, 7, 0, ATTACK_NORMAL, 0, END_MOVE, 0},    // MOVE_DASH_FORWARD row 0, cel 0
};

FrameRow gCpu1DashBackRows[] = {
    {22, 7, 0, ATTACK_NORMAL, 0, END_MOVE, 0},    // MOVE_DASH_BACK row 0, cel 0
};

FrameRow gCpu1JumpRows[] = {
    {22, 3, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_JUMP row 0, cel 0
    {22, 9, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_JUMP row 1, cel 1
    {22, 12, 0, ATTACK_NORMAL, 2, END_NEXT, 0},   // MOVE_JUMP row 2, cel 2
    {22, 12, 0, ATTACK_NORMAL, 3, END_NEXT, 0},   // MOVE_JUMP row 3, cel 3
    {22, 13, 0, ATTACK_NORMAL, 4, END_NEXT, 0},   // MOVE_JUMP row 4, cel 4
    {22, 6, 0, ATTACK_NORMAL, 0, END_MOVE, 0},    // MOVE_JUMP row 5, cel 0
};

FrameRow gCpu1HitBusyRows[] = {
    {18, 20, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_HIT_BUSY (also MOVE_HIT_SPECIAL) row 0, cel 0
};

FrameRow gCpu1HitAirRows[] = {
    {18, 20, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_HIT_AIR row 0, cel 0
};

FrameRow gCpu1ARows[] = {
    {24, 7, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_A row 0, cel 0
    {24, 4, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_A row 1, cel 1
    {24, 7, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_A row 2, cel 1
    {24, 8, 0, ATTACK_NORMAL, 0, END_MOVE, 0},    // MOVE_A row 3, cel 0
};

FrameRow gCpu1BRows[] = {
    {22, 2, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_B row 0, cel 0
    {22, 2, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_B row 1, cel 1
    {22, 2, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // MOVE_B row 2, cel 2
    {26, 2, 0, ATTACK_NORMAL, 3, END_NEXT, 0},    // MOVE_B row 3, cel 3
    {26, 2, 0, ATTACK_NORMAL, 4, END_NEXT, 0},    // MOVE_B row 4, cel 4
    {26, 3, 0, ATTACK_NORMAL, 5, END_NEXT, 0},    // MOVE_B row 5, cel 5
    {26, 5, 0, ATTACK_NORMAL, 6, END_NEXT, 0},    // MOVE_B row 6, cel 6
    {26, 3, 0, ATTACK_NORMAL, 6, END_NEXT, 0},    // MOVE_B row 7, cel 6
    {26, 6, 0, ATTACK_NORMAL, 7, END_NEXT, 0},    // MOVE_B row 8, cel 7
    {22, 17, 0, ATTACK_NORMAL, 1, END_MOVE, 0},   // MOVE_B row 9, cel 1
};

FrameRow gCpu1CrouchBRows[] = {
    {22, 10, 0, ATTACK_NORMAL, 0, END_NEXT, 0},   // MOVE_CROUCH_B row 0, cel 0
    {22, 9, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_CROUCH_B row 1, cel 1
    {18, 7, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // MOVE_CROUCH_B row 2, cel 2
    {22, 5, 0, ATTACK_NORMAL, 3, END_NEXT, 0},    // MOVE_CROUCH_B row 3, cel 3
    {22, 6, 0, ATTACK_NORMAL, 3, END_NEXT, 0},    // MOVE_CROUCH_B row 4, cel 3
    {28, 11, 0, ATTACK_NORMAL, 4, END_MOVE, 0},   // MOVE_CROUCH_B row 5, cel 4
};

FrameRow gCpu1JumpBRows[] = {
    {24, 7, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_JUMP_B row 0, cel 0
    {24, 16, 0, ATTACK_NORMAL, 1, END_NEXT, 0},   // MOVE_JUMP_B row 1, cel 1
    {24, 5, 0, ATTACK_NORMAL, 0, END_MOVE, 0},    // MOVE_JUMP_B row 2, cel 0
};

FrameRow gCpu1HitRows[] = {
    {26, 20, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_HIT row 0, cel 0
};

FrameRow gCpu1HitLowRows[] = {
    {18, 18, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_HIT_LOW row 0, cel 0
};

FrameRow gCpu1KnockdownRows[] = {
    {26, 29, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_KNOCKDOWN row 0, cel 0
};

FrameRow gCpu1SpecialRows[] = {
    {24, 10, 0, ATTACK_NORMAL, 0, END_NEXT, 0},   // MOVE_CPU1_SPECIAL row 0, cel 0
    {24, 5, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_CPU1_SPECIAL row 1, cel 0
    {24, 1, 0, ATTACK_NORMAL, 0, END_MOVE, 0},    // MOVE_CPU1_SPECIAL row 2, cel 0
};

FrameRow gCpu1AntiAirRows[] = {
    {24, 6, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_CPU1_ANTI_AIR row 0, cel 0
    {24, 10, 0, ATTACK_NORMAL, 1, END_NEXT, 0},   // MOVE_CPU1_ANTI_AIR row 1, cel 1
    {28, 13, 0, ATTACK_NORMAL, 2, END_NEXT, 0},   // MOVE_CPU1_ANTI_AIR row 2, cel 2
    {28, 5, 0, ATTACK_NORMAL, 3, END_NEXT, 0},    // MOVE_CPU1_ANTI_AIR row 3, cel 3
    {28, 7, 0, ATTACK_NORMAL, 3, END_NEXT, 0},    // MOVE_CPU1_ANTI_AIR row 4, cel 3
    {28, 7, 0, ATTACK_NORMAL, 3, END_NEXT, 0},    // MOVE_CPU1_ANTI_AIR row 5, cel 3
    {28, 6, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // MOVE_CPU1_ANTI_AIR row 6, cel 2
    {24, 5, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_CPU1_ANTI_AIR row 7, cel 1
    {24, 3, 0, ATTACK_NORMAL, 0, END_MOVE, 0},    // MOVE_CPU1_ANTI_AIR row 8, cel 0
};

FrameRow gCpu1ProjectileRows[] = {
    {24, 15, 0, ATTACK_NORMAL, 0, END_NEXT, 0},   // MOVE_PROJECTILE row 0, cel 0
    {24, 3, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_PROJECTILE row 1, cel 1
    {24, 9, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_PROJECTILE row 2, cel 1
    {24, 5, 0, ATTACK_NORMAL, 0, END_MOVE, 0},    // MOVE_PROJECTILE row 3, cel 0
};

// ---- CPU character 2 ---------------------------------------------------------

FrameRow gCpu2StandRows[] = {
    {22, 8, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_STAND row 0, cel 0
    {22, 6, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_STAND row 1, cel 1
    {22, 8, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // MOVE_STAND row 2, cel 2
    {22, 7, 0, ATTACK_NORMAL, 1, END_LOOP, 0},    // MOVE_STAND row 3, cel 1
};

FrameRow gCpu2CrouchRows[] = {
    {22, 10, 0, ATTACK_NORMAL, 0, END_LOOP, 0},   // MOVE_CROUCH row 0, cel 0
};

FrameRow gCpu2WalkForwardRows[] = {
    {22, 6, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_WALK_FORWARD row 0, cel 0
    {22, 7, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_WALK_FORWARD row 1, cel 1
    {22, 4, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_WALK_FORWARD row 2, cel 0
    {22, 2, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // MOVE_WALK_FORWARD row 3, cel 2
    {22, 2, 0, ATTACK_NORMAL, 3, END_NEXT, 0},    // MOVE_WALK_FORWARD row 4, cel 3
    {22, 2, 0, ATTACK_NORMAL, 4, END_NEXT, 0},    // MOVE_WALK_FORWARD row 5, cel 4
    {22, 3, 0, ATTACK_NORMAL, 3, END_NEXT, 0},    // MOVE_WALK_FORWARD row 6, cel 3
    {22, 4, 0, ATTACK_NORMAL, 2, END_LOOP, 0},    // MOVE_WALK_FORWARD row 7, cel 2
};

FrameRow gCpu2WalkBackRows[] = {
    {22, 6, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_WALK_BACK row 0, cel 0
    {22, 6, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_WALK_BACK row 1, cel 1
    {22, 3, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_WALK_BACK row 2, cel 0
    {22, 2, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // MOVE_WALK_BACK row 3, cel 2
    {22, 2, 0, ATTACK_NORMAL, 3, END_NEXT, 0},    // MOVE_WALK_BACK row 4, cel 3
    {22, 2, 0, ATTACK_NORMAL, 4, END_NEXT, 0},    // MOVE_WALK_BACK row 5, cel 4
    {22, 3, 0, ATTACK_NORMAL, 3, END_NEXT, 0},    // MOVE_WALK_BACK row 6, cel 3
    {22, 5, 0, ATTACK_NORMAL, 2, END_LOOP, 0},    // MOVE_WALK_BACK row 7, cel 2
};

FrameRow gCpu2DashForwardRows[] = {
    {22, 10, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_DASH_FORWARD row 0, cel 0
};

FrameRow gCpu2DashBackRows[] = {
    {22, 6, 0, ATTACK_NORMAL, 0, END_MOVE, 0},    // MOVE_DASH_BACK row 0, cel 0
};

FrameRow gCpu2JumpRows[] = {
    {22, 3, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_JUMP row 0, cel 0
    {22, 9, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_JUMP row 1, cel 1
    {22, 12, 0, ATTACK_NORMAL, 2, END_NEXT, 0},   // MOVE_JUMP row 2, cel 2
    {22, 12, 0, ATTACK_NORMAL, 3, END_NEXT, 0},   // MOVE_JUMP row 3, cel 3
    {22, 13, 0, ATTACK_NORMAL, 4, END_NEXT, 0},   // MOVE_JUMP row 4, cel 4
    {22, 6, 0, ATTACK_NORMAL, 0, END_MOVE, 0},    // MOVE_JUMP row 5, cel 0
};

FrameRow gCpu2HitBusyRows[] = {
    {18, 20, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_HIT_BUSY (also MOVE_HIT_SPECIAL) row 0, cel 0
};

FrameRow gCpu2HitAirRows[] = {
    {18, 20, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_HIT_AIR row 0, cel 0
};

FrameRow gCpu2ARows[] = {
    {24, 4, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_A row 0, cel 0
    {24, 3, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_A row 1, cel 1
    {24, 3, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // MOVE_A row 2, cel 2
    {24, 6, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // MOVE_A row 3, cel 2
    {24, 2, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_A row 4, cel 1
    {24, 2, 0, ATTACK_NORMAL, 0, END_MOVE, 0},    // MOVE_A row 5, cel 0
};

FrameRow gCpu2BRows[] = {
    {26, 14, 0, ATTACK_NORMAL, 0, END_NEXT, 0},   // MOVE_B row 0, cel 0
    {26, 10, 0, ATTACK_NORMAL, 1, END_NEXT, 0},   // MOVE_B row 1, cel 1
    {26, 5, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // MOVE_B row 2, cel 2
    {26, 9, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // MOVE_B row 3, cel 2
    {26, 5, 0, ATTACK_NORMAL, 3, END_NEXT, 0},    // MOVE_B row 4, cel 3
    {22, 11, 0, ATTACK_NORMAL, 4, END_MOVE, 0},   // MOVE_B row 5, cel 4
};

FrameRow gCpu2CrouchBRows[] = {
    {22, 8, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_CROUCH_B row 0, cel 0
    {24, 8, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_CROUCH_B row 1, cel 1
    {24, 7, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // MOVE_CROUCH_B row 2, cel 2
    {26, 6, 0, ATTACK_NORMAL, 3, END_NEXT, 0},    // MOVE_CROUCH_B row 3, cel 3
    {26, 7, 0, ATTACK_LOW, 4, END_NEXT, 0},       // MOVE_CROUCH_B row 4, cel 4
    {22, 9, 0, ATTACK_NORMAL, 5, END_NEXT, 0},    // MOVE_CROUCH_B row 5, cel 5
    {22, 9, 0, ATTACK_NORMAL, 6, END_MOVE, 0},    // MOVE_CROUCH_B row 6, cel 6
};

FrameRow gCpu2JumpBRows[] = {
    {24, 7, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_JUMP_B row 0, cel 0
    {24, 18, 0, ATTACK_NORMAL, 1, END_NEXT, 0},   // MOVE_JUMP_B row 1, cel 1
    {24, 5, 0, ATTACK_NORMAL, 0, END_MOVE, 0},    // MOVE_JUMP_B row 2, cel 0
};

FrameRow gCpu2HitRows[] = {
    {26, 20, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_HIT row 0, cel 0
};

FrameRow gCpu2HitLowRows[] = {
    {18, 18, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_HIT_LOW row 0, cel 0
};

FrameRow gCpu2KnockdownRows[] = {
    {26, 27, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_KNOCKDOWN row 0, cel 0
};

FrameRow gCpu2SpecialRows[] = {
    {26, 2, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // MOVE_CPU2_SPECIAL row 0, cel 0
    {26, 2, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_CPU2_SPECIAL row 1, cel 1
    {28, 5, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // MOVE_CPU2_SPECIAL row 2, cel 2
    {28, 6, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // MOVE_CPU2_SPECIAL row 3, cel 2
    {26, 14, 0, ATTACK_NORMAL, 1, END_NEXT, 0},   // MOVE_CPU2_SPECIAL row 4, cel 1
    {22, 12, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_CPU2_SPECIAL row 5, cel 0
};

FrameRow gCpu2PauseRows[] = {
    {22, 30, 0, ATTACK_NORMAL, 0, END_MOVE, 0},   // MOVE_CPU2_PAUSE row 0, cel 0
};

FrameRow gCpu2SpecialSlowRows[] = {
    {26, 10, 0, ATTACK_NORMAL, 0, END_NEXT, 0},   // MOVE_CPU2_SPECIAL_SLOW row 0, cel 0
    {26, 10, 0, ATTACK_NORMAL, 1, END_NEXT, 0},   // MOVE_CPU2_SPECIAL_SLOW row 1, cel 1
    {28, 5, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // MOVE_CPU2_SPECIAL_SLOW row 2, cel 2
    {28, 15, 0, ATTACK_NORMAL, 2, END_NEXT, 0},   // MOVE_CPU2_SPECIAL_SLOW row 3, cel 2
    {26, 8, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // MOVE_CPU2_SPECIAL_SLOW row 4, cel 1
    {22, 3, 0, ATTACK_NORMAL, 0, END_MOVE, 0},    // MOVE_CPU2_SPECIAL_SLOW row 5, cel 0
};

}  // namespace

const FrameTable gPlayerFrameTables[PLAYER_TABLE_MOVES] = {
    tableOf(gPlayerStandRows),            //  0 MOVE_STAND
    tableOf(gPlayerCrouchRows),           //  1 MOVE_CROUCH
    tableOf(gPlayerWalkForwardRows),      //  2 MOVE_WALK_FORWARD
    tableOf(gPlayerWalkBackRows),         //  3 MOVE_WALK_BACK
    tableOf(gPlayerDashForwardRows),      //  4 MOVE_DASH_FORWARD
    tableOf(gPlayerDashBackRows),         //  5 MOVE_DASH_BACK
    tableOf(gPlayerJumpRows),             //  6 MOVE_JUMP
    tableOf(gPlayerHitBusyRows),          //  7 MOVE_HIT_BUSY
    tableOf(gPlayerHitAirRows),           //  8 MOVE_HIT_AIR
    tableOf(gPlayerARows),                //  9 MOVE_A
    tableOf(gPlayerBRows),                // 10 MOVE_B
    tableOf(gPlayerForwardARows),         // 11 MOVE_FORWARD_A
    tableOf(gPlayerCrouchBRows),          // 12 MOVE_CROUCH_B
    tableOf(gPlayerJumpARows),            // 13 MOVE_JUMP_A
    tableOf(gPlayerJumpBRows),            // 14 MOVE_JUMP_B
    tableOf(gPlayerHitRows),              // 15 MOVE_HIT
    tableOf(gPlayerHitLowRows),           // 16 MOVE_HIT_LOW
    kNoTable,                             // 17 MOVE_SPECIAL: by gSpecialVariant, below
    tableOf(gPlayerKnockdownRows),        // 18 MOVE_KNOCKDOWN
    tableOf(gPlayerKnockdownAltRows),     // 19 MOVE_KNOCKDOWN_ALT
    tableOf(gPlayerHitProjectileRows),    // 20 MOVE_HIT_PROJECTILE
};

const FrameTable gPlayerSpecialTables[SPECIAL_VARIANTS] = {
    tableOf(gPlayerSpecial0Rows),         // MOVE_SPECIAL variant 0
    tableOf(gPlayerSpecial1Rows),         // MOVE_SPECIAL variant 1
    tableOf(gPlayerSpecial2Rows),         // MOVE_SPECIAL variant 2
};

const FrameTable gCpuFrameTables[CPU_CHARACTERS][CPU_TABLE_MOVES] = {
    {
        // CPU character 0
        tableOf(gCpu0StandRows),              //  0 MOVE_STAND
        tableOf(gCpu0CrouchRows),             //  1 MOVE_CROUCH
        tableOf(gCpu0WalkForwardRows),        //  2 MOVE_WALK_FORWARD
        tableOf(gCpu0WalkBackRows),           //  3 MOVE_WALK_BACK
        tableOf(gCpu0DashForwardRows),        //  4 MOVE_DASH_FORWARD
        tableOf(gCpu0DashBackRows),           //  5 MOVE_DASH_BACK
        tableOf(gCpu0JumpRows),               //  6 MOVE_JUMP
        tableOf(gCpu0HitBusyRows),            //  7 MOVE_HIT_BUSY
        tableOf(gCpu0HitAirRows),             //  8 MOVE_HIT_AIR
        tableOf(gCpu0ARows),                  //  9 MOVE_A
        tableOf(gCpu0BRows),                  // 10 MOVE_B
        kNoTable,                             // 11 none: MOVE_STAND's
        tableOf(gCpu0CrouchBRows),            // 12 MOVE_CROUCH_B
        kNoTable,                             // 13 none: MOVE_STAND's
        tableOf(gCpu0JumpBRows),              // 14 MOVE_JUMP_B
        tableOf(gCpu0HitRows),                // 15 MOVE_HIT
        tableOf(gCpu0HitLowRows),             // 16 MOVE_HIT_LOW
        kNoTable,                             // 17 none: MOVE_STAND's
        kNoTable,                             // 18 none: MOVE_STAND's
        tableOf(gCpu0KnockdownAltRows),       // 19 MOVE_KNOCKDOWN_ALT
        kNoTable,                             // 20 none: MOVE_STAND's
        kNoTable,                             // 21 none: MOVE_STAND's
        kNoTable,                             // 22 none: MOVE_STAND's
        kNoTable,                             // 23 none: MOVE_STAND's
        kNoTable,                             // 24 none: MOVE_STAND's
        tableOf(gCpu0HitAShortRows),          // 25 MOVE_CPU0_HIT_A_SHORT
        tableOf(gCpu0HitALongRows),           // 26 MOVE_CPU0_HIT_A_LONG
        tableOf(gCpu0SpareARows),             // 27 MOVE_CPU0_SPARE_A
        tableOf(gCpu0SpareBRows),             // 28 MOVE_CPU0_SPARE_B
        kNoTable,                             // 29 none: MOVE_STAND's
        tableOf(gCpu0HitBusyRows),            // 30 MOVE_HIT_SPECIAL
        kNoTable,                             // 31 none: MOVE_STAND's
        kNoTable,                             // 32 none: MOVE_STAND's
        kNoTable,                             // 33 none: MOVE_STAND's
    },
    {
        // CPU character 1
        tableOf(gCpu1StandRows),              //  0 MOVE_STAND
        tableOf(gCpu1CrouchRows),             //  1 MOVE_CROUCH
        tableOf(gCpu1WalkForwardRows),        //  2 MOVE_WALK_FORWARD
        tableOf(gCpu1WalkBackRows),           //  3 MOVE_WALK_BACK
        tableOf(gCpu1DashForwardRows),        //  4 MOVE_DASH_FORWARD
        tableOf(gCpu1DashBackRows),           //  5 MOVE_DASH_BACK
        tableOf(gCpu1JumpRows),               //  6 MOVE_JUMP
        tableOf(gCpu1HitBusyRows),            //  7 MOVE_HIT_BUSY
        tableOf(gCpu1HitAirRows),             //  8 MOVE_HIT_AIR
        tableOf(gCpu1ARows),                  //  9 MOVE_A
        tableOf(gCpu1BRows),                  // 10 MOVE_B
        kNoTable,                             // 11 none: MOVE_STAND's
        tableOf(gCpu1CrouchBRows),            // 12 MOVE_CROUCH_B
        kNoTable,                             // 13 none: MOVE_STAND's
        tableOf(gCpu1JumpBRows),              // 14 MOVE_JUMP_B
        tableOf(gCpu1HitRows),                // 15 MOVE_HIT
        tableOf(gCpu1HitLowRows),             // 16 MOVE_HIT_LOW
        kNoTable,                             // 17 none: MOVE_STAND's
        tableOf(gCpu1KnockdownRows),          // 18 MOVE_KNOCKDOWN
        kNoTable,                             // 19 none: the row stays
        kNoTable,                             // 20 none: MOVE_STAND's
        kNoTable,                             // 21 none: MOVE_STAND's
        kNoTable,                             // 22 none: MOVE_STAND's
        kNoTable,                             // 23 none: MOVE_STAND's
        kNoTable,                             // 24 none: MOVE_STAND's
        kNoTable,                             // 25 none: MOVE_STAND's
        kNoTable,                             // 26 none: MOVE_STAND's
        kNoTable,                             // 27 none: MOVE_STAND's
        kNoTable,                             // 28 none: MOVE_STAND's
        kNoTable,                             // 29 none: MOVE_STAND's
        tableOf(gCpu1HitBusyRows),            // 30 MOVE_HIT_SPECIAL
        tableOf(gCpu1SpecialRows),            // 31 MOVE_CPU1_SPECIAL
        tableOf(gCpu1AntiAirRows),            // 32 MOVE_CPU1_ANTI_AIR
        tableOf(gCpu1ProjectileRows),         // 33 MOVE_PROJECTILE
    },
    {
        // CPU character 2
        tableOf(gCpu2StandRows),              //  0 MOVE_STAND
        tableOf(gCpu2CrouchRows),             //  1 MOVE_CROUCH
        tableOf(gCpu2WalkForwardRows),        //  2 MOVE_WALK_FORWARD
        tableOf(gCpu2WalkBackRows),           //  3 MOVE_WALK_BACK
        tableOf(gCpu2DashForwardRows),        //  4 MOVE_DASH_FORWARD
        tableOf(gCpu2DashBackRows),           //  5 MOVE_DASH_BACK
        tableOf(gCpu2JumpRows),               //  6 MOVE_JUMP
        tableOf(gCpu2HitBusyRows),            //  7 MOVE_HIT_BUSY
        tableOf(gCpu2HitAirRows),             //  8 MOVE_HIT_AIR
        tableOf(gCpu2ARows),                  //  9 MOVE_A
        tableOf(gCpu2BRows),                  // 10 MOVE_B
        kNoTable,                             // 11 none: the row stays
        tableOf(gCpu2CrouchBRows),            // 12 MOVE_CROUCH_B
        kNoTable,                             // 13 none: the row stays
        tableOf(gCpu2JumpBRows),              // 14 MOVE_JUMP_B
        tableOf(gCpu2HitRows),                // 15 MOVE_HIT
        tableOf(gCpu2HitLowRows),             // 16 MOVE_HIT_LOW
        kNoTable,                             // 17 none: the row stays
        tableOf(gCpu2KnockdownRows),          // 18 MOVE_KNOCKDOWN
        kNoTable,                             // 19 none: the row stays
        tableOf(gCpu2SpecialRows),            // 20 MOVE_CPU2_SPECIAL
        tableOf(gCpu2PauseRows),              // 21 MOVE_CPU2_PAUSE
        tableOf(gCpu2SpecialSlowRows),        // 22 MOVE_CPU2_SPECIAL_SLOW
        kNoTable,                             // 23 none: the row stays
        kNoTable,                             // 24 none: the row stays
        kNoTable,                             // 25 none: the row stays
        kNoTable,                             // 26 none: the row stays
        kNoTable,                             // 27 none: the row stays
        kNoTable,                             // 28 none: the row stays
        kNoTable,                             // 29 none: the row stays
        tableOf(gCpu2HitBusyRows),            // 30 MOVE_HIT_SPECIAL
        kNoTable,                             // 31 none: the row stays
        kNoTable,                             // 32 none: the row stays
        kNoTable,                             // 33 none: the row stays
    },
};
