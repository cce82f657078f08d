// CPU character 0's sprite data and cel drawers, one drawer per move.
#pragma once

#include "sprites/sprite_types.h"

struct BattleView;

constexpr int CPU0_PIECE_COUNT = 117;
constexpr int CPU0_ENTRY_COUNT = 147;
constexpr int CPU_FIRST_SLOT = 8;  // a CPU character's sheets 0-2 in slots 8-10
constexpr int CPU0_SHEET_COUNT = 3;

// CPU character 0's drawers, by the cel list each one draws from.
enum Cpu0Cels : int {
    CPU0_CELS_STAND,
    CPU0_CELS_CROUCH,
    CPU0_CELS_WALK,
    CPU0_CELS_DASH_FORWARD,
    CPU0_CELS_DASH_BACK,
    CPU0_CELS_JUMP,
    CPU0_CELS_LANDING,
    CPU0_CELS_AIR_HIT,
    CPU0_CELS_STAND_A,
    CPU0_CELS_STAND_B,
    CPU0_CELS_CROUCH_B,
    CPU0_CELS_JUMP_B,
    CPU0_CELS_LIGHT_HIT,
    CPU0_CELS_LOW_HIT,
    CPU0_CELS_REACTION_A,
    CPU0_CELS_REACTION_B,
    CPU0_CELS_SPARE_POSE,  // no move draws these three
    CPU0_CELS_SPARE_A,
    CPU0_CELS_SPARE_B,
    CPU0_CELS_COUNT,
};

extern const SpritePiece gCpu0Pieces[CPU0_PIECE_COUNT];
extern const CelEntry gCpu0CelEntries[CPU0_ENTRY_COUNT];
extern const CelList gCpu0Cels[CPU0_CELS_COUNT];
extern const FighterSprites gCpu0Sprites;

void drawCpu0Stand(BattleView& view);
void drawCpu0Crouch(BattleView& view);
void drawCpu0Walk(BattleView& view);
void drawCpu0DashForward(BattleView& view);
void drawCpu0DashBack(BattleView& view);
void drawCpu0Jump(BattleView& view);
void drawCpu0Landing(BattleView& view);
void drawCpu0AirHit(BattleView& view);
void drawCpu0StandA(BattleView& view);
void drawCpu0StandB(BattleView& view);
void drawCpu0CrouchB(BattleView& view);
void drawCpu0JumpB(BattleView& view);
void drawCpu0LightHit(BattleView& view);
void drawCpu0LowHit(BattleView& view);  // steps the hop first
void drawCpu0ReactionA(BattleView& view);
void drawCpu0ReactionB(BattleView& view);
// Kept with the data; nothing in a fight calls them.
void drawCpu0SparePose(BattleView& view);
void drawCpu0SpareA(BattleView& view);
void drawCpu0SpareB(BattleView& view);
