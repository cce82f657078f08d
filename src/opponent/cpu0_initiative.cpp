// CPU character 0 on its own account: the initiative while the fighters are
// apart (walk in, retreat, one engage roll per engagement) and the close
// range while they touch. Neither asks the decider.
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "opponent/cpu0_ai.h"
#include "opponent/opponent.h"
#include "platform/cycle_counters.h"

uint8_t gCpu0Engaged = 0;
uint8_t gCpu0Retreating = 0;
int32_t gCpu0EngageCount = 0;
int32_t gCpu0RetreatLeft = 0;
uint8_t gCpu0Holding = 0;
int32_t gCpu0HoldLeft = 0;

namespace {

constexpr int ENGAGE_REARM_FRAMES = 20;
constexpr double RETREAT_DISTANCE = 152.0;  // closer than this a retreat may start
constexpr double RETREAT_STOP = 181.0;      // a retreat ends beyond this
constexpr double ENGAGE_NEAREST = 31.0;     // the engage window: 31 <= x < 152

// Walk in (2) or back (3), as the plan and the choice.
void walkCpu(int move)
{
    commitCpuMove(move, UNLOCKED, AI_KEEP, move, move);
}

void endRetreat()
{
    gCpu0RetreatLeft = 0;
    gCpu0Engaged = 0;
    gCpu0Retreating = 0;
}

void engage(double x)
{
    gCpu0Engaged = 1;
    int r = (gCycle1000 + gCycle17 + gCycle10) % 20;
    switch (r) {
    case 0:
        if (gCpuDashFwdLatch) break;
        if (gMv1 == MOVE_A)
            walkCpu(MOVE_WALK_FORWARD);  // no dash into the player's A
        else
            commitCpuMove(MOVE_DASH_FORWARD, LOCKED, AI_KEEP, MOVE_DASH_FORWARD, MOVE_DASH_FORWARD);
        break;
    case 1:
        if (!gCpuDashBackLatch) commitCpuMove(MOVE_DASH_BACK, LOCKED, AI_KEEP, MOVE_DASH_BACK, AI_KEEP);
        break;
    case 2:
    case 4:
        if (!gCpuDashFwdLatch && gMv1 != MOVE_A) commitCpuMove(MOVE_DASH_FORWARD, LOCKED, AI_KEEP, 0, 0);
        break;
    case 3:
        if (!gCpuDashBackLatch) commitCpuMove(MOVE_DASH_BACK, LOCKED, AI_KEEP, MOVE_DASH_BACK, MOVE_DASH_BACK);
        break;
    case 5:
        if (Cpu.airborne || x <= 85.0) break;
        Cpu.airState = AIR_JUMP_FORWARD;
        commitCpuMove(MOVE_JUMP, LOCKED, AI_KEEP, MOVE_JUMP, AI_KEEP);
        break;
    case 6:
    case 7:
        if (Cpu.moveLocked) break;
        if (x < 62.0)
            commitCpuMove(MOVE_A, LOCKED, 1, r == 6 ? MOVE_A : 0, r == 6 ? MOVE_A : 0);
        else
            walkCpu(MOVE_WALK_FORWARD);
        break;
    default:
        if (Cpu.moveLocked) break;
        if (r <= 13) {
            if (x <= 61.0)
                commitCpuMove(MOVE_B, LOCKED, 1, 0, 0);
            else
                walkCpu(MOVE_WALK_FORWARD);
        } else {
            if (x <= 93.0)
                commitCpuMove(MOVE_CROUCH_B, LOCKED, 1, 0, 0);
            else
                walkCpu(MOVE_WALK_FORWARD);
        }
        break;
    }
}

}  // namespace

void cpu0Initiative()
{
    if (!isCpuFreeToAct()) {
        gCpu0Engaged = 0;
        gCpu0Retreating = 0;
        gCpu0EngageCount = 0;
        gCpu0RetreatLeft = 0;
        return;
    }
    double x = cpuSpacing();

    // An engagement re-arms after a while, unless both dashes are spent.
    if (gCpu0Engaged && (!gCpuDashFwdLatch || !gCpuDashBackLatch) && !gCpu0Retreating) {
        if (++gCpu0EngageCount >= ENGAGE_REARM_FRAMES) {
            gCpu0EngageCount = 0;
            gCpu0Engaged = 0;
        }
    }

    if (!gCpu0Retreating) {
        walkCpu(MOVE_WALK_FORWARD);
    } else {
        walkCpu(MOVE_WALK_BACK);
        if (--gCpu0RetreatLeft <= 0) endRetreat();
        if (x > RETREAT_STOP) endRetreat();
    }

    if (x < RETREAT_DISTANCE && !gCpu0Retreating && !gCpu0Engaged) {
        int r5 = (gCycle1000 + gCycle17 + gCycle10) % 5;
        if (r5 == 0 || r5 == 1) {
            walkCpu(MOVE_WALK_BACK);
            gCpu0Retreating = 1;
            gCpu0RetreatLeft = r5 == 0 ? 15 : 10;
        }
    }

    if (x >= ENGAGE_NEAREST && x < RETREAT_DISTANCE && !gCpu0Engaged) engage(x);
}

void cpu0CloseRange()
{
    if (gCpu0Holding && --gCpu0HoldLeft < 0) {
        gCpu0HoldLeft = 0;
        gAiBusy = 0;
        gCpu0Holding = 0;
    }
    // The CPU stops walking when it touches the player.
    if (isCpuFree() && !gCpu0Holding) standCpu(AI_KEEP);

    if (!isCpuFree() || gCpu0Holding) return;
    int r = (gCycle1000 + gCycle17) % 22;
    if (r <= 6) {
        standCpu(1);
        gCpu0HoldLeft = gCycle17 + gCycle1000 % 60 + 5;
        gCpu0Holding = 1;
    } else if (r <= 11) {
        commitCpuMove(MOVE_A, LOCKED, 1, MOVE_A, MOVE_A);
        gCpu0HoldLeft = 0;
    } else if (r == 12) {
        commitCpuMove(MOVE_A, LOCKED, 1, MOVE_A, 0);
        gCpu0HoldLeft = 0;
    } else if (r == 13) {
        commitCpuMove(MOVE_B, LOCKED, 1, MOVE_B, MOVE_B);
        gCpu0HoldLeft = 0;
    } else if (r <= 15) {
        commitCpuMove(MOVE_CROUCH_B, LOCKED, 1, MOVE_CROUCH_B, MOVE_CROUCH_B);
        gCpu0HoldLeft = 0;
    } else if (r <= 18) {
        // No jump out of the player's A, B or forward A.
        if (gMv1 == MOVE_A || gMv1 == MOVE_B || gMv1 == MOVE_FORWARD_A) return;
        Cpu.airState = AIR_JUMP_UP;
        commitCpuMove(MOVE_JUMP, UNLOCKED, AI_KEEP, MOVE_JUMP, AI_KEEP);
    } else if (!gCpuDashBackLatch) {
        commitCpuMove(MOVE_DASH_BACK, LOCKED, 1, MOVE_DASH_BACK, MOVE_DASH_BACK);
    } else {
        commitCpuMove(MOVE_A, LOCKED, 1, MOVE_A, MOVE_A);
        gCpu0HoldLeft = 0;
    }
}
