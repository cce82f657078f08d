// The fighter records, the move numbers, the battle view and the shared blit
// rectangle that every fight reads and writes.
#pragma once

#include <cstdint>

#include "battle/hit_boxes.h"

enum AirState : int32_t {
    AIR_GROUND = 300,
    AIR_JUMP_UP = 301,
    AIR_JUMP_FORWARD = 302,  // drifts toward the facing
    AIR_JUMP_BACK = 303,     // drifts away from it
};

// Move numbers: the vocabulary of input, opponent, frame tables, hit boxes
// and sprite drawing. The CPU characters share 0-10, 12 and 14-16.
enum MoveNumber : int32_t {
    MOVE_STAND = 0,
    MOVE_CROUCH = 1,
    MOVE_WALK_FORWARD = 2,
    MOVE_WALK_BACK = 3,
    MOVE_DASH_FORWARD = 4,
    MOVE_DASH_BACK = 5,
    MOVE_JUMP = 6,
    MOVE_HIT_BUSY = 7,  // hit while busy; also the landing after a hit in the air
    MOVE_HIT_AIR = 8,
    MOVE_A = 9,
    MOVE_B = 10,
    MOVE_FORWARD_A = 11,  // player only
    MOVE_CROUCH_B = 12,
    MOVE_JUMP_A = 13,  // player only
    MOVE_JUMP_B = 14,
    MOVE_HIT = 15,
    MOVE_HIT_LOW = 16,
    MOVE_SPECIAL = 17,  // player only
    MOVE_KNOCKDOWN = 18,
    MOVE_KNOCKDOWN_ALT = 19,  // has a table, never set
    MOVE_HIT_PROJECTILE = 20,
    MOVE_CPU2_SPECIAL = 20,  // character 2's number 20
    MOVE_CPU2_PAUSE = 21,    // has a table, never set
    MOVE_CPU2_SPECIAL_SLOW = 22,
    MOVE_CPU0_HIT_A_SHORT = 25,
    MOVE_CPU0_HIT_A_LONG = 26,
    MOVE_CPU0_SPARE_A = 27,  // has a table, never set
    MOVE_CPU0_SPARE_B = 28,  // has a table, never set
    MOVE_HIT_SPECIAL = 30,   // has a table, never set
    MOVE_CPU1_SPECIAL = 31,
    MOVE_CPU1_ANTI_AIR = 32,
    MOVE_PROJECTILE = 33,  // character 1 throws the projectile
};

struct Fighter {
    int32_t cy_Nu;     // in the CPU's record: the opponent number 0-2
    int32_t move;      // the requested move; the current one is written back each frame
    int32_t airState;  // AirState
    int32_t lr_Nu;     // facing: 0 toward +X, 1 toward -X
    double cy_X;       // back edge in screen pixels (left when facing +X)
    double cy_Y;       // feet, y downward; Grand_Line on the ground
    uint8_t moveLocked;  // a committed move runs until its table ends
    uint8_t airborne;    // the jump sequence runs
};

extern Fighter Pyer;  // the player
extern Fighter Cpu;   // the computer opponent

extern int gMv1, gMv2;              // current moves of the player and the CPU
extern int gLoadedMv1, gLoadedMv2;  // the moves whose animation is loaded

// Facings seen by the last battle update, to shift cy_X when a fighter turns.
extern int gLastPlayerFacing, gLastCpuFacing;

struct ViewPos {
    int32_t x, y;
};

struct ViewBoxes {
    HitBox attackBox;
    HitBox bodyBox;
};

enum BoxFlags : int32_t {
    BOX_BODY = 1,    // the body box can be hit
    BOX_ATTACK = 2,  // the attack box can hit
};

constexpr int32_t HIT_MARK = 7;  // hitMark: this fighter was hit this frame

struct AttackData;

// The view of the fight rebuilt by every battle update; index 0 the player,
// 1 the CPU.
struct BattleView {
    int32_t move[2];
    int32_t facing[2];
    ViewPos pos[2];  // cy_X and cy_Y truncated toward zero
    int32_t boxFlags[2];
    const AttackData* attack[2];
    ViewBoxes box[2];
    int32_t hitMark[2];
    int32_t cel[2];
    int32_t layer[2];
};

extern BattleView gView;

// The shared blit rectangle that every sprite drawer fills, clips and copies.
extern int gDstLeft, gDstTop, gDstRight, gDstBottom;
extern int gSrcLeft, gSrcTop, gSrcRight, gSrcBottom;

// Clips the destination to the 640x480 screen and moves the source by the
// same number of pixels; `mirrored` non-zero for a left-right mirrored copy.
void clipBlitRects(int mirrored);

// The bout reset: fighters, battle state and the front end's soft reset.
void resetBattle(Fighter& player, Fighter& cpu);
