// CPU character 2's frame, its decider and the post step that chains a jump
// B onto its jumps and re-arms it after some of its own moves.
#include "battle/animation.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "opponent/cpu2_ai.h"
#include "opponent/opponent.h"
#include "opponent/rule_tables.h"

void reactCpu2()
{
    rearmCpuAi();
    switch (gMv1) {
    case MOVE_STAND:
    case MOVE_WALK_FORWARD:
    case MOVE_WALK_BACK: cpu2ReactIdle(); break;
    case MOVE_CROUCH: cpu2ReactCrouch(); break;
    case MOVE_DASH_FORWARD: cpu2ReactDashIn(); break;
    case MOVE_DASH_BACK: cpu2ReactDashBack(); break;
    case MOVE_JUMP: cpu2ReactJump(); break;
    case MOVE_HIT_BUSY: cpu2ReactPlayerLanding(); break;
    case MOVE_A: cpu2ReactStandA(); break;
    case MOVE_B: cpu2ReactStandB(); break;
    case MOVE_FORWARD_A: cpu2ReactForwardA(); break;
    case MOVE_CROUCH_B: cpu2ReactCrouchB(); break;
    case MOVE_JUMP_B: cpu2ReactJumpB(); break;
    case MOVE_HIT: cpu2ReactPlayerStunned(); break;
    case MOVE_SPECIAL: cpu2ReactSpecial(); break;
    default: break;  // no reaction to the player's air hit, jump A, low hit and knock-downs
    }
    cpu2ChainJumpAttack();
    if (!gCpuAiNoInitiative) cpu2Initiative();
}

bool cpu2Accepts(int playerMove, int candidateMove)
{
    return judgeCandidate(gCpu2Decider, playerMove, candidateMove);
}

void cpu2ChainJumpAttack()
{
    switch (gMv2) {
    case MOVE_JUMP:
        if (cpuCanAttackInAir() && inAirAttackWindow(gCpu2AirAttackWindow, CPU2_AIR_WINDOW_MOVES)) attackCpuInAir();
        break;
    case MOVE_DASH_BACK:
        // Backing off the player's A or B arms the reaction again.
        if (gMv1 == MOVE_A || gMv1 == MOVE_B) gAiBusy = 0;
        break;
    case MOVE_HIT_BUSY:
    case MOVE_HIT_AIR:
    case MOVE_HIT:
    case MOVE_HIT_LOW:
    case MOVE_SPECIAL:
    case MOVE_KNOCKDOWN:
        gAiBusy = 0;  // armed again as soon as the CPU recovers
        break;
    default: break;
    }
}
