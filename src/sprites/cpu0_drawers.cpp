/*
 * Draws CPU character 0 for the current frame. drawCpu0Fighter picks a drawer by view.move[1];
 * each drawer names one cel list, and drawCels takes the cel number, position and facing from the
 * view to lay the pieces on the canvas. A cel number beyond the list draws nothing. Three of the
 * hit moves also call for a spark, after the body.
 */
#include "battle/fighter.h"
#include "sprites/cpu0_sprites.h"
#include "sprites/fighter_sprites.h"

// The closing 1 is the half of the BattleView that drawCels reads. A piece's sheet number is added
// to CPU_FIRST_SLOT to find its picture.
const FighterSprites gCpu0Sprites = {
    gCpu0CelEntries, CPU0_ENTRY_COUNT, CPU_FIRST_SLOT, CPU0_SHEET_COUNT, 1,
};

namespace {

void drawCpu0Cels(BattleView& view, Cpu0Cels cels)
{
    // cels indexes gCpu0Cels, so the enum has to keep the table's row order. For MOVE_A, cel 1
    // starts at entry 58 and runs to 65, the first one marked last.
    drawCels(gCpu0Sprites, view, gCpu0Cels[cels]);
}

// All of this character's sparks are gated.
void drawCpu0Spark(HitSpark spark)
{
    drawGatedHitSpark(spark, Cpu, CPU0_SPARK_ANCHOR_X, CPU0_SPARK_ANCHOR_Y, gCpuEfKak, gCpu0SparkSeen);
}

}  // namespace

void drawCpu0Stand(BattleView& view) { drawCpu0Cels(view, CPU0_CELS_STAND); }
void drawCpu0Crouch(BattleView& view) { drawCpu0Cels(view, CPU0_CELS_CROUCH); }
// The third walking cel is entry 0, the first standing cel.
void drawCpu0Walk(BattleView& view) { drawCpu0Cels(view, CPU0_CELS_WALK); }
void drawCpu0DashForward(BattleView& view) { drawCpu0Cels(view, CPU0_CELS_DASH_FORWARD); }
void drawCpu0DashBack(BattleView& view) { drawCpu0Cels(view, CPU0_CELS_DASH_BACK); }
void drawCpu0Jump(BattleView& view) { drawCpu0Cels(view, CPU0_CELS_JUMP); }
void drawCpu0Landing(BattleView& view) { drawCpu0Cels(view, CPU0_CELS_LANDING); }
void drawCpu0AirHit(BattleView& view) { drawCpu0Cels(view, CPU0_CELS_AIR_HIT); }
void drawCpu0StandA(BattleView& view) { drawCpu0Cels(view, CPU0_CELS_STAND_A); }
// Draws wherever the view holds it, lifted by the standing-B bounce or not.
void drawCpu0StandB(BattleView& view) { drawCpu0Cels(view, CPU0_CELS_STAND_B); }
void drawCpu0CrouchB(BattleView& view) { drawCpu0Cels(view, CPU0_CELS_CROUCH_B); }
void drawCpu0JumpB(BattleView& view) { drawCpu0Cels(view, CPU0_CELS_JUMP_B); }
void drawCpu0LightHit(BattleView& view) { drawCpu0Cels(view, CPU0_CELS_LIGHT_HIT); }
void drawCpu0ReactionA(BattleView& view) { drawCpu0Cels(view, CPU0_CELS_REACTION_A); }
void drawCpu0ReactionB(BattleView& view) { drawCpu0Cels(view, CPU0_CELS_REACTION_B); }
void drawCpu0SparePose(BattleView& view) { drawCpu0Cels(view, CPU0_CELS_SPARE_POSE); }
void drawCpu0SpareA(BattleView& view) { drawCpu0Cels(view, CPU0_CELS_SPARE_A); }
void drawCpu0SpareB(BattleView& view) { drawCpu0Cels(view, CPU0_CELS_SPARE_B); }

void drawCpu0LowHit(BattleView& view)
{
    // Only the drawn position rises, and only for this frame.
    stepHop(gCpuHopSpeed, gCpuHopHeight, view.pos[1].y);
    drawCpu0Cels(view, CPU0_CELS_LOW_HIT);
}

void drawCpu0Fighter(BattleView& view)
{
    switch (view.move[1]) {
    case MOVE_STAND: drawCpu0Stand(view); break;
    case MOVE_CROUCH: drawCpu0Crouch(view); break;
    case MOVE_WALK_FORWARD:
    case MOVE_WALK_BACK: drawCpu0Walk(view); break;
    case MOVE_DASH_FORWARD: drawCpu0DashForward(view); break;
    case MOVE_DASH_BACK: drawCpu0DashBack(view); break;
    case MOVE_JUMP: drawCpu0Jump(view); break;
    case MOVE_HIT_BUSY:
        drawCpu0Landing(view);
        drawCpu0Spark(drawHitSparkB);
        break;
    case MOVE_HIT_AIR:
        drawCpu0AirHit(view);
        drawCpu0Spark(drawHitSparkB);
        break;
    case MOVE_A: drawCpu0StandA(view); break;
    case MOVE_B: drawCpu0StandB(view); break;
    case MOVE_CROUCH_B: drawCpu0CrouchB(view); break;
    case MOVE_JUMP_B: drawCpu0JumpB(view); break;
    case MOVE_HIT:
        drawCpu0LightHit(view);
        drawCpu0Spark(drawHitSparkA);
        break;
    case MOVE_HIT_LOW: drawCpu0LowHit(view); break;
    case MOVE_CPU0_HIT_A_SHORT: drawCpu0ReactionA(view); break;
    case MOVE_CPU0_HIT_A_LONG: drawCpu0ReactionB(view); break;
    default: break;  // the player's other moves have no drawing here
    }
}
