/*
 * Draws CPU character 2 by turning its current move into cels from the sprite tables. The
 * per-frame entry is the move switch at the bottom, which picks one drawer. Nearly every drawer
 * just names a cel list for the shared helper, while the low hit also advances a hop and three hit
 * reactions add a spark. The spark gate and the hop values live outside these functions and carry
 * over between calls, so the switch should run once per frame.
 */
#include "battle/fighter.h"
#include "sprites/cpu0_sprites.h"
#include "sprites/cpu2_sprites.h"
#include "sprites/fighter_sprites.h"

const FighterSprites gCpu2Sprites = {
    gCpu2CelEntries, CPU2_ENTRY_COUNT, CPU_FIRST_SLOT, CPU2_SHEET_COUNT, 1,
};

namespace {

// The enum value indexes gCpu2Cels directly, so enum and table must keep the same order. A list
// holds a cel count and first entries: the walk's {5, {21, 27, 0, 6, 12}} has its fourth cel at
// entry 6, running through entry 11, which is marked last.
void drawCpu2Cels(BattleView& view, Cpu2Cels cels)
{
    drawCels(gCpu2Sprites, view, gCpu2Cels[cels]);
}

// All of this character's sparks are gated.
void drawCpu2Spark(HitSpark spark)
{
    // One seen flag serves all three spark moves, whichever spark drawer is passed in.
    drawGatedHitSpark(spark, Cpu, CPU2_SPARK_ANCHOR_X, CPU2_SPARK_ANCHOR_Y, gCpuEfKak, gCpu2SparkSeen);
}

}  // namespace

void drawCpu2Stand(BattleView& view) { drawCpu2Cels(view, CPU2_CELS_STAND); }
void drawCpu2Crouch(BattleView& view) { drawCpu2Cels(view, CPU2_CELS_CROUCH); }
// Its last three cels are the stand's.
void drawCpu2Walk(BattleView& view) { drawCpu2Cels(view, CPU2_CELS_WALK); }
void drawCpu2DashForward(BattleView& view) { drawCpu2Cels(view, CPU2_CELS_DASH_FORWARD); }
// Has its own entries, 39 to 44, but they point at the same pieces as the forward dash.
void drawCpu2DashBack(BattleView& view) { drawCpu2Cels(view, CPU2_CELS_DASH_BACK); }
void drawCpu2Jump(BattleView& view) { drawCpu2Cels(view, CPU2_CELS_JUMP); }
void drawCpu2Landing(BattleView& view) { drawCpu2Cels(view, CPU2_CELS_LANDING); }
void drawCpu2AirHit(BattleView& view) { drawCpu2Cels(view, CPU2_CELS_AIR_HIT); }
void drawCpu2StandA(BattleView& view) { drawCpu2Cels(view, CPU2_CELS_STAND_A); }
void drawCpu2StandB(BattleView& view) { drawCpu2Cels(view, CPU2_CELS_STAND_B); }
void drawCpu2CrouchB(BattleView& view) { drawCpu2Cels(view, CPU2_CELS_CROUCH_B); }
void drawCpu2JumpB(BattleView& view) { drawCpu2Cels(view, CPU2_CELS_JUMP_B); }
void drawCpu2LightHit(BattleView& view) { drawCpu2Cels(view, CPU2_CELS_LIGHT_HIT); }
void drawCpu2KnockDown(BattleView& view) { drawCpu2Cels(view, CPU2_CELS_KNOCK_DOWN); }
void drawCpu2Move20(BattleView& view) { drawCpu2Cels(view, CPU2_CELS_MOVE_20); }
// The pause has a frame table but nothing gives it to this character.
void drawCpu2Move21(BattleView&) {}
// Differs from move 20 only in its first cel, which adds a gleam; the other two are shared.
void drawCpu2Move22(BattleView& view) { drawCpu2Cels(view, CPU2_CELS_MOVE_22); }

void drawCpu2LowHit(BattleView& view)
{
    // Only the drawn position rises, and only for this frame.
    stepHop(gCpuHopSpeed, gCpuHopHeight, view.pos[1].y);
    // Must follow the hop step, or the cel would use the height from before it. The cel is the
    // jump's falling one, entry 54.
    drawCpu2Cels(view, CPU2_CELS_LOW_HIT);
}

void drawCpu2Fighter(BattleView& view)
{
    // Index 1 is this character's side of the view, as in the low hit's position.
    switch (view.move[1]) {
    case MOVE_STAND: drawCpu2Stand(view); break;
    case MOVE_CROUCH: drawCpu2Crouch(view); break;
    case MOVE_WALK_FORWARD:
    case MOVE_WALK_BACK: drawCpu2Walk(view); break;
    case MOVE_DASH_FORWARD: drawCpu2DashForward(view); break;
    case MOVE_DASH_BACK: drawCpu2DashBack(view); break;
    case MOVE_JUMP: drawCpu2Jump(view); break;
    case MOVE_HIT_BUSY:
        drawCpu2Landing(view);
        drawCpu2Spark(drawHitSparkB);
        break;
    case MOVE_HIT_AIR:
        drawCpu2AirHit(view);
        drawCpu2Spark(drawHitSparkB);
        break;
    case MOVE_A: drawCpu2StandA(view); break;
    case MOVE_B: drawCpu2StandB(view); break;
    case MOVE_CROUCH_B: drawCpu2CrouchB(view); break;
    case MOVE_JUMP_B: drawCpu2JumpB(view); break;
    case MOVE_HIT:
        drawCpu2LightHit(view);
        drawCpu2Spark(drawHitSparkA);
        break;
    case MOVE_HIT_LOW: drawCpu2LowHit(view); break;
    case MOVE_KNOCKDOWN: drawCpu2KnockDown(view); break;
    case MOVE_CPU2_SPECIAL: drawCpu2Move20(view); break;
    case MOVE_CPU2_PAUSE: drawCpu2Move21(view); break;
    case MOVE_CPU2_SPECIAL_SLOW: drawCpu2Move22(view); break;
    default: break;  // the game gives this character no other move
    }
}
