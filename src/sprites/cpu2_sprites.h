// CPU character 2's sprite data and cel drawers, one drawer per move.
#pragma once

#include "sprites/sprite_types.h"

struct BattleView;

constexpr int CPU2_PIECE_COUNT = 113;
constexpr int CPU2_ENTRY_COUNT = 191;
constexpr int CPU2_SHEET_COUNT = 2;  // slot 10 stays empty for this character

// CPU character 2's drawers, by the cel list each one draws from.
enum Cpu2Cels : int {
    CPU2_CELS_STAND,
    CPU2_CELS_CROUCH,
    CPU2_CELS_WALK,
    CPU2_CELS_DASH_FORWARD,
    CPU2_CELS_DASH_BACK,
    CPU2_CELS_JUMP,
    CPU2_CELS_LANDING,
    CPU2_CELS_AIR_HIT,
    CPU2_CELS_STAND_A,
    CPU2_CELS_STAND_B,
    CPU2_CELS_CROUCH_B,
    CPU2_CELS_JUMP_B,
    CPU2_CELS_LIGHT_HIT,
    CPU2_CELS_LOW_HIT,
    CPU2_CELS_KNOCK_DOWN,
    CPU2_CELS_MOVE_20,
    CPU2_CELS_MOVE_22,
    CPU2_CELS_COUNT,
};

// The last run of the entry table (three entries) belongs to no drawer.
constexpr int CPU2_UNUSED_RUN_FIRST = 188;

extern const SpritePiece gCpu2Pieces[CPU2_PIECE_COUNT];
extern const CelEntry gCpu2CelEntries[CPU2_ENTRY_COUNT];
extern const CelList gCpu2Cels[CPU2_CELS_COUNT];
extern const FighterSprites gCpu2Sprites;

void drawCpu2Stand(BattleView& view);
void drawCpu2Crouch(BattleView& view);
void drawCpu2Walk(BattleView& view);
void drawCpu2DashForward(BattleView& view);
void drawCpu2DashBack(BattleView& view);
void drawCpu2Jump(BattleView& view);
void drawCpu2Landing(BattleView& view);
void drawCpu2AirHit(BattleView& view);
void drawCpu2StandA(BattleView& view);
void drawCpu2StandB(BattleView& view);
void drawCpu2CrouchB(BattleView& view);
void drawCpu2JumpB(BattleView& view);
void drawCpu2LightHit(BattleView& view);
void drawCpu2LowHit(BattleView& view);  // steps the hop first
void drawCpu2KnockDown(BattleView& view);
void drawCpu2Move20(BattleView& view);
void drawCpu2Move21(BattleView& view);  // draws nothing
void drawCpu2Move22(BattleView& view);
