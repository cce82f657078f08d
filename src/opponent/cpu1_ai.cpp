// CPU character 1's frame: re-arm, the reaction to the player's move, the
// jump B chained onto its own jump, then its initiative. Also its decider
// and its stand, which takes it off the air flag as well.
#include "battle/animation.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/player_control.h"
#include "opponent/cpu1_ai.h"
#include "opponent/opponent.h"
#include "opponent/rule_tables.h"

void reactCpu1()
{
    rearmCpuAi();
    cpu1ReactToPlayer();
    cpu1ChainJumpAttack();
    if (!gCpuAiNoInitiative) cpu1Initiative();
}

void cpu1ReactToPlayer()
{
    switch (gMv1) {
    case MOVE_STAND:
    case MOVE_WALK_FORWARD:
    case MOVE_WALK_BACK:
    case MOVE_KNOCKDOWN:
    case MOVE_HIT_PROJECTILE: cpu1ReactIdle(); break;
    case MOVE_CROUCH: cpu1ReactCrouch(); break;
    case MOVE_DASH_FORWARD: cpu1ReactDashIn(); break;
    case MOVE_DASH_BACK: cpu1ReactDashBack(); break;
    case MOVE_JUMP: cpu1ReactJump(); break;
    case MOVE_HIT_BUSY: cpu1ReactPlayerLanding(); break;
    case MOVE_A: cpu1ReactStandA(); break;
    case MOVE_B: cpu1ReactStandB(); break;
    case MOVE_FORWARD_A: cpu1ReactForwardA(); break;
    case MOVE_CROUCH_B: cpu1ReactCrouchB(); break;
    case MOVE_JUMP_B: cpu1ReactJumpB(); break;
    case MOVE_HIT: cpu1ReactPlayerStunned(); break;
    case MOVE_SPECIAL: cpu1ReactSpecial(); break;
    default: break;  // no reaction to the player's air hits, jump A and low hit
    }
}

bool cpu1Accepts(int playerMove, int candidateMove)
{
    // Walking is judged as standing; a jump out of the projectile's hit too.
    if (playerMove == MOVE_WALK_FORWARD || playerMove == MOVE_WALK_BACK) playerMove = MOVE_STAND;
    if (playerMove == MOVE_HIT_PROJECTILE && candidateMove == MOVE_JUMP) playerMove = MOVE_STAND;
    return judgeCandidate(gCpu1Decider, playerMove, candidateMove);
}

void standCpu1(int busy, int plan)
{
    standCpu(busy, plan);
    Cpu.airborne = 0;
}

void giveUpCpu1(int rule)
{
    giveUpCpu(rule);
    Cpu.airborne = 0;
}

namespace {

bool inCpu1AirWindow()
{
    if (gMv1 < 0 || gMv1 >= CPU1_AIR_WINDOW_MOVES) return false;
    const Cpu1AirWindow& window = gCpu1AirAttackWindow[gMv1];
    if (F_num2 < window.first || F_num2 > window.last) return false;
    if (F_count2 < window.minCount) return false;
    return window.specialVariant < 0 || gSpecialVariant == window.specialVariant;
}

}  // namespace

void cpu1ChainJumpAttack()
{
    switch (gMv2) {
    case MOVE_JUMP:
        if (cpuCanAttackInAir() && inCpu1AirWindow()) attackCpuInAir();
        break;
    case MOVE_WALK_BACK:
    case MOVE_DASH_FORWARD:
    case MOVE_DASH_BACK:
    case MOVE_HIT_BUSY:
    case MOVE_HIT_AIR:
    case MOVE_HIT:
    case MOVE_HIT_LOW:
    case MOVE_SPECIAL:
    case MOVE_KNOCKDOWN:
        gAiBusy = 0;  // armed again as soon as the CPU is through with it
        break;
    default: break;
    }
}
