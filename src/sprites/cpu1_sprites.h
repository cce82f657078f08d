// CPU character 1's sprite data and cel drawers, one drawer per move. Its
// tables also hold the projectile's pictures and cels, which only the
// projectile draws.
#pragma once

#include "sprites/sprite_types.h"

struct BattleView;

constexpr int CPU1_PIECE_COUNT = 110;
constexpr int CPU1_ENTRY_COUNT = 206;
constexpr int CPU1_SHEET_COUNT = 3;  // sheet 2 holds only the projectile's back pictures

// CPU character 1's drawers, by the cel list each one draws from.
enum Cpu1Cels : int {
    CPU1_CELS_STAND,
    CPU1_CELS_CROUCH,
    CPU1_CELS_WALK,
    CPU1_CELS_DASH_FORWARD,
    CPU1_CELS_DASH_BACK,
    CPU1_CELS_JUMP,
    CPU1_CELS_LANDING,
    CPU1_CELS_AIR_HIT,
    CPU1_CELS_STAND_A,
    CPU1_CELS_STAND_B,
    CPU1_CELS_CROUCH_B,
    CPU1_CELS_JUMP_B,
    CPU1_CELS_LIGHT_HIT,
    CPU1_CELS_LOW_HIT,
    CPU1_CELS_KNOCK_DOWN,
    CPU1_CELS_MOVE_31,
    CPU1_CELS_MOVE_32,
    CPU1_CELS_PROJECTILE_THROW,
    CPU1_CELS_PROJECTILE_FRONT,  // the projectile's own cels 0-5, in front of the fighters
    CPU1_CELS_PROJECTILE_BACK,   // and behind them
    CPU1_CELS_COUNT,
};

extern const SpritePiece gCpu1Pieces[CPU1_PIECE_COUNT];
extern const CelEntry gCpu1CelEntries[CPU1_ENTRY_COUNT];
extern const CelList gCpu1Cels[CPU1_CELS_COUNT];
extern const FighterSprites gCpu1Sprites;

void drawCpu1Stand(BattleView& view);
void drawCpu1Crouch(BattleView& view);
void drawCpu1Walk(BattleView& view);
void drawCpu1DashForward(BattleView& view);
void drawCpu1DashBack(BattleView& view);
void drawCpu1Jump(BattleView& view);
void drawCpu1Landing(BattleView& view);
void drawCpu1AirHit(BattleView& view);
void drawCpu1StandA(BattleView& view);
void drawCpu1StandB(BattleView& view);
void drawCpu1CrouchB(BattleView& view);
void drawCpu1JumpB(BattleView& view);
void drawCpu1LightHit(BattleView& view);
void drawCpu1LowHit(BattleView& view);  // steps the hop first
void drawCpu1KnockDown(BattleView& view);
void drawCpu1Move31(BattleView& view);
void drawCpu1Move32(BattleView& view);
void drawCpu1ProjectileThrow(BattleView& view);  // the thrower only
