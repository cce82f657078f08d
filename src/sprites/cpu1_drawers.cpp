/*
 * Draws CPU character 1 for one frame by turning its current move into a list of cels. The
 * dispatcher picks a drawer from the move, the drawer names its cel list, and one shared helper
 * hands that list to drawCels with this character's sprite set. Some hit moves add a spark after
 * the body, and the low hit shifts the drawn position first.
 */
#include "battle/fighter.h"
#include "sprites/cpu0_sprites.h"
#include "sprites/cpu1_sprites.h"
#include "sprites/fighter_sprites.h"

// CPU_FIRST_SLOT comes from character 0's header because CPU characters load from the same slot: 8
// plus sheets 0-2 gives slots 8-10.
const FighterSprites gCpu1Sprites = {
    gCpu1CelEntries, CPU1_ENTRY_COUNT, CPU_FIRST_SLOT, CPU1_SHEET_COUNT, 1,
};

namespace {

// The enum value is the row index into gCpu1Cels, so both must keep the same order.
// CPU1_CELS_STAND picks {3, {0, 6, 12}}: three cels, the first running from entry 0 to entry 5,
// which is marked last.
void drawCpu1Cels(BattleView& view, Cpu1Cels cels)
{
    drawCels(gCpu1Sprites, view, gCpu1Cels[cels]);
}

// All of this character's sparks are gated.
void drawCpu1Spark(HitSpark spark)
{
    // The three moves that spark share this one seen flag and anchor; only the spark drawer passed
    // in differs.
    drawGatedHitSpark(spark, Cpu, CPU1_SPARK_ANCHOR_X, CPU1_SPARK_ANCHOR_Y, gCpuEfKak, gCpu1SparkSeen);
}

}  // namespace

void drawCpu1Stand(BattleView& view) { drawCpu1Cels(view, CPU1_CELS_STAND); }
void drawCpu1Crouch(BattleView& view) { drawCpu1Cels(view, CPU1_CELS_CROUCH); }
void drawCpu1Walk(BattleView& view) { drawCpu1Cels(view, CPU1_CELS_WALK); }
void drawCpu1DashForward(BattleView& view) { drawCpu1Cels(view, CPU1_CELS_DASH_FORWARD); }
// Entries 45-50 repeat the forward dash's pieces, kept as a separate list so either dash can
// change alone.
void drawCpu1DashBack(BattleView& view) { drawCpu1Cels(view, CPU1_CELS_DASH_BACK); }
void drawCpu1Jump(BattleView& view) { drawCpu1Cels(view, CPU1_CELS_JUMP); }
void drawCpu1Landing(BattleView& view) { drawCpu1Cels(view, CPU1_CELS_LANDING); }
void drawCpu1AirHit(BattleView& view) { drawCpu1Cels(view, CPU1_CELS_AIR_HIT); }
void drawCpu1StandA(BattleView& view) { drawCpu1Cels(view, CPU1_CELS_STAND_A); }
void drawCpu1StandB(BattleView& view) { drawCpu1Cels(view, CPU1_CELS_STAND_B); }
void drawCpu1CrouchB(BattleView& view) { drawCpu1Cels(view, CPU1_CELS_CROUCH_B); }
void drawCpu1JumpB(BattleView& view) { drawCpu1Cels(view, CPU1_CELS_JUMP_B); }
void drawCpu1LightHit(BattleView& view) { drawCpu1Cels(view, CPU1_CELS_LIGHT_HIT); }
void drawCpu1KnockDown(BattleView& view) { drawCpu1Cels(view, CPU1_CELS_KNOCK_DOWN); }
void drawCpu1Move31(BattleView& view) { drawCpu1Cels(view, CPU1_CELS_MOVE_31); }
void drawCpu1Move32(BattleView& view) { drawCpu1Cels(view, CPU1_CELS_MOVE_32); }
// The burst it throws is the projectile's own drawing, behind and in front.
void drawCpu1ProjectileThrow(BattleView& view) { drawCpu1Cels(view, CPU1_CELS_PROJECTILE_THROW); }

void drawCpu1LowHit(BattleView& view)
{
    // Only the drawn position rises, and only for this frame.
    stepHop(gCpuHopSpeed, gCpuHopHeight, view.pos[1].y);
    // This list starts at entry 57, the jump's falling cel, so editing that cel changes both
    // moves. The hop must be stepped before this call, which draws from the view it has just
    // changed.
    drawCpu1Cels(view, CPU1_CELS_LOW_HIT);
}

void drawCpu1Fighter(BattleView& view)
{
    switch (view.move[1]) {
    case MOVE_STAND: drawCpu1Stand(view); break;
    case MOVE_CROUCH: drawCpu1Crouch(view); break;
    case MOVE_WALK_FORWARD:
    case MOVE_WALK_BACK: drawCpu1Walk(view); break;
    case MOVE_DASH_FORWARD: drawCpu1DashForward(view); break;
    case MOVE_DASH_BACK: drawCpu1DashBack(view); break;
    case MOVE_JUMP: drawCpu1Jump(view); break;
    // The landing cel serves here as the hit pose; the jump's own landing is the last cel of its
    // list.
    case MOVE_HIT_BUSY:
        drawCpu1Landing(view);
        drawCpu1Spark(drawHitSparkB);
        break;
    case MOVE_HIT_AIR:
        drawCpu1AirHit(view);
        drawCpu1Spark(drawHitSparkB);
        break;
    case MOVE_A: drawCpu1StandA(view); break;
    case MOVE_B: drawCpu1StandB(view); break;
    case MOVE_CROUCH_B: drawCpu1CrouchB(view); break;
    case MOVE_JUMP_B: drawCpu1JumpB(view); break;
    case MOVE_HIT:
        drawCpu1LightHit(view);
        drawCpu1Spark(drawHitSparkA);
        break;
    case MOVE_HIT_LOW: drawCpu1LowHit(view); break;
    case MOVE_KNOCKDOWN: drawCpu1KnockDown(view); break;
    case MOVE_CPU1_SPECIAL: drawCpu1Move31(view); break;
    case MOVE_CPU1_ANTI_AIR: drawCpu1Move32(view); break;
    case MOVE_PROJECTILE: drawCpu1ProjectileThrow(view); break;
    default: break;  // the game gives this character no other move
    }
}
