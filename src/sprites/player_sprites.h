// The player's sprite data and cel drawers, one drawer per move.
#pragma once

#include "sprites/sprite_types.h"

struct BattleView;

constexpr int PLAYER_PIECE_COUNT = 120;
constexpr int PLAYER_ENTRY_COUNT = 299;
constexpr int PLAYER_FIRST_SLOT = 14;  // sheets 0-3 in slots 14-17
constexpr int PLAYER_SHEET_COUNT = 4;

// The player's drawers, by the cel list each one draws from.
enum PlayerCels : int {
    PLAYER_CELS_STAND,
    PLAYER_CELS_CROUCH,
    PLAYER_CELS_WALK,
    PLAYER_CELS_DASH_FORWARD,
    PLAYER_CELS_DASH_BACK,
    PLAYER_CELS_JUMP,
    PLAYER_CELS_LANDING,
    PLAYER_CELS_AIR_HIT,
    PLAYER_CELS_STAND_A,
    PLAYER_CELS_STAND_B,
    PLAYER_CELS_FORWARD_A,
    PLAYER_CELS_CROUCH_B,
    PLAYER_CELS_JUMP_A,
    PLAYER_CELS_JUMP_B,
    PLAYER_CELS_LIGHT_HIT,
    PLAYER_CELS_LOW_HIT,
    PLAYER_CELS_SPECIAL_0,
    PLAYER_CELS_SPECIAL_1,
    PLAYER_CELS_SPECIAL_2,
    PLAYER_CELS_KNOCK_DOWN,
    PLAYER_CELS_PROJECTILE_HIT,
    PLAYER_CELS_CROUCH_SPARE,  // no move draws these two
    PLAYER_CELS_SPARE_POSE,
    PLAYER_CELS_COUNT,
};

extern const SpritePiece gPlayerPieces[PLAYER_PIECE_COUNT];
extern const CelEntry gPlayerCelEntries[PLAYER_ENTRY_COUNT];
extern const CelList gPlayerCels[PLAYER_CELS_COUNT];
extern const FighterSprites gPlayerSprites;

void drawPlayerStand(BattleView& view);
void drawPlayerCrouch(BattleView& view);
void drawPlayerWalk(BattleView& view);
void drawPlayerDashForward(BattleView& view);
void drawPlayerDashBack(BattleView& view);
void drawPlayerJump(BattleView& view);
void drawPlayerLanding(BattleView& view);
void drawPlayerAirHit(BattleView& view);
void drawPlayerStandA(BattleView& view);
void drawPlayerStandB(BattleView& view);
void drawPlayerForwardA(BattleView& view);
void drawPlayerCrouchB(BattleView& view);
void drawPlayerJumpA(BattleView& view);
void drawPlayerJumpB(BattleView& view);
void drawPlayerLightHit(BattleView& view);
void drawPlayerLowHit(BattleView& view);  // steps the hop first
void drawPlayerSpecial0(BattleView& view);
void drawPlayerSpecial1(BattleView& view);
void drawPlayerSpecial2(BattleView& view);
void drawPlayerKnockDown(BattleView& view);
void drawPlayerProjectileHit(BattleView& view);
// Kept with the data; nothing in a fight calls them.
void drawPlayerCrouchSpare(BattleView& view);
void drawPlayerSparePose(BattleView& view);
