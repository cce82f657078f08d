/*
 * Draws the player for one frame: the dispatcher picks a drawer from the current move, and that
 * drawer hands its own cel list to the shared cel code. Some reactions then lay a hit spark over
 * the body. Hop, spark scale and spark gate live in globals, so they carry over from frame to
 * frame, and a second dispatch within a frame would advance them twice.
 */
#include "battle/fighter.h"
#include "battle/player_control.h"
#include "sprites/fighter_sprites.h"
#include "sprites/player_sprites.h"

const FighterSprites gPlayerSprites = {
    gPlayerCelEntries, PLAYER_ENTRY_COUNT, PLAYER_FIRST_SLOT, PLAYER_SHEET_COUNT, 0,
};

namespace {

// The enum value is used directly as the index into gPlayerCels, so the enum and that table must
// keep the same order.
void drawPlayerCels(BattleView& view, PlayerCels cels)
{
    drawCels(gPlayerSprites, view, gPlayerCels[cels]);
}

// Takes no view because the spark is placed from the position in Pyer, so changes to view.pos do
// not move it. All gated reactions share one byte: whichever comes first loses a single spark
// frame, and that frame leaves Ef_Kak ungrown.
void drawPlayerSpark(HitSpark spark)
{
    drawGatedHitSpark(spark, Pyer, PLAYER_SPARK_ANCHOR_X, PLAYER_SPARK_ANCHOR_Y, Ef_Kak, gPlayerSparkSeen);
}

}  // namespace

void drawPlayerStand(BattleView& view) { drawPlayerCels(view, PLAYER_CELS_STAND); }
void drawPlayerCrouch(BattleView& view) { drawPlayerCels(view, PLAYER_CELS_CROUCH); }
void drawPlayerWalk(BattleView& view) { drawPlayerCels(view, PLAYER_CELS_WALK); }
void drawPlayerDashForward(BattleView& view) { drawPlayerCels(view, PLAYER_CELS_DASH_FORWARD); }
void drawPlayerDashBack(BattleView& view) { drawPlayerCels(view, PLAYER_CELS_DASH_BACK); }
void drawPlayerJump(BattleView& view) { drawPlayerCels(view, PLAYER_CELS_JUMP); }
void drawPlayerLanding(BattleView& view) { drawPlayerCels(view, PLAYER_CELS_LANDING); }
void drawPlayerAirHit(BattleView& view) { drawPlayerCels(view, PLAYER_CELS_AIR_HIT); }
void drawPlayerStandA(BattleView& view) { drawPlayerCels(view, PLAYER_CELS_STAND_A); }
void drawPlayerStandB(BattleView& view) { drawPlayerCels(view, PLAYER_CELS_STAND_B); }
void drawPlayerForwardA(BattleView& view) { drawPlayerCels(view, PLAYER_CELS_FORWARD_A); }
void drawPlayerCrouchB(BattleView& view) { drawPlayerCels(view, PLAYER_CELS_CROUCH_B); }
void drawPlayerJumpA(BattleView& view) { drawPlayerCels(view, PLAYER_CELS_JUMP_A); }
void drawPlayerJumpB(BattleView& view) { drawPlayerCels(view, PLAYER_CELS_JUMP_B); }
void drawPlayerLightHit(BattleView& view) { drawPlayerCels(view, PLAYER_CELS_LIGHT_HIT); }
void drawPlayerSpecial0(BattleView& view) { drawPlayerCels(view, PLAYER_CELS_SPECIAL_0); }
void drawPlayerSpecial1(BattleView& view) { drawPlayerCels(view, PLAYER_CELS_SPECIAL_1); }
void drawPlayerSpecial2(BattleView& view) { drawPlayerCels(view, PLAYER_CELS_SPECIAL_2); }
void drawPlayerKnockDown(BattleView& view) { drawPlayerCels(view, PLAYER_CELS_KNOCK_DOWN); }
void drawPlayerProjectileHit(BattleView& view) { drawPlayerCels(view, PLAYER_CELS_PROJECTILE_HIT); }
void drawPlayerCrouchSpare(BattleView& view) { drawPlayerCels(view, PLAYER_CELS_CROUCH_SPARE); }
void drawPlayerSparePose(BattleView& view) { drawPlayerCels(view, PLAYER_CELS_SPARE_POSE); }

void drawPlayerLowHit(BattleView& view)
{
    // Only the drawn position rises, and only for this frame.
    stepHop(gPlayerHopSpeed, gPlayerHopHeight, view.pos[0].y);
    // Has to follow the hop step, or the cel would be drawn at the height from before the rise.
    drawPlayerCels(view, PLAYER_CELS_LOW_HIT);
}

void drawPlayerFighter(BattleView& view)
{
    switch (view.move[0]) {
    case MOVE_STAND: drawPlayerStand(view); break;
    case MOVE_CROUCH: drawPlayerCrouch(view); break;
    case MOVE_WALK_FORWARD:
    case MOVE_WALK_BACK: drawPlayerWalk(view); break;
    case MOVE_DASH_FORWARD: drawPlayerDashForward(view); break;
    case MOVE_DASH_BACK: drawPlayerDashBack(view); break;
    case MOVE_JUMP: drawPlayerJump(view); break;
    // Body first, spark second, so that the spark lands on top.
    case MOVE_HIT_BUSY:
        drawPlayerLanding(view);
        drawPlayerSpark(drawHitSparkB);
        break;
    // From a scale of 0.7, the first call draws at 0.75 and the eleventh at 1.25; the twelfth
    // reaches 1.30, above this spark's limit of 1.29, and draws nothing.
    case MOVE_HIT_AIR:
        drawPlayerAirHit(view);
        // Every frame, never held back and never marking the byte.
        drawHitSparkB(Pyer, PLAYER_SPARK_ANCHOR_X, PLAYER_SPARK_ANCHOR_Y, Ef_Kak);
        break;
    case MOVE_A: drawPlayerStandA(view); break;
    case MOVE_B: drawPlayerStandB(view); break;
    case MOVE_FORWARD_A: drawPlayerForwardA(view); break;
    case MOVE_CROUCH_B: drawPlayerCrouchB(view); break;
    case MOVE_JUMP_A: drawPlayerJumpA(view); break;
    case MOVE_JUMP_B: drawPlayerJumpB(view); break;
    case MOVE_HIT:
        drawPlayerLightHit(view);
        drawPlayerSpark(drawHitSparkA);
        break;
    case MOVE_HIT_LOW: drawPlayerLowHit(view); break;
    // The move number alone does not select the cels here; the variant comes from a global, not
    // from the view.
    case MOVE_SPECIAL:
        switch (gSpecialVariant) {
        case 0: drawPlayerSpecial0(view); break;
        case 1: drawPlayerSpecial1(view); break;
        case 2: drawPlayerSpecial2(view); break;
        default: break;  // no such special: not drawn this frame
        }
        break;
    case MOVE_KNOCKDOWN: drawPlayerKnockDown(view); break;
    // Shares the spark kind, scale and gate with MOVE_HIT; only the body's cels differ.
    case MOVE_HIT_PROJECTILE:
        drawPlayerProjectileHit(view);
        drawPlayerSpark(drawHitSparkA);
        break;
    default: break;  // 19 and anything else: not drawn this frame
    }
}
