// CPU character 2 on its own account: the initiative while the fighters are
// apart (walk in, stop before the player's B, retreat, one engage roll per
// engagement; it never asks the decider) and the close range while they
// touch, whose attacks the decider still judges.
#include "battle/animation.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "opponent/cpu2_ai.h"
#include "opponent/opponent.h"
#include "platform/cycle_counters.h"

uint8_t gCpu2Engaged = 0;
uint8_t gCpu2Retreating = 0;
int32_t gCpu2EngageCount = 0;
int32_t gCpu2RetreatLeft = 0;
uint8_t gCpu2Holding = 0;
int32_t gCpu2HoldLeft = 0;

namespace {

constexpr int ENGAGE_REARM_FRAMES = 28;
constexpr double B_STOP_DISTANCE = 105.0;  // nearer than this the CPU waits out the player's B
constexpr int B_STOP_ROWS = 6;             // ...while the B is in its first six rows
constexpr double RETREAT_DISTANCE = 90.0;  // nearer than this a retreat may start
constexpr double RETREAT_STOP = 160.0;     // a retreat ends beyond this
constexpr double ENGAGE_NEAREST = 30.0;    // the engage window: 30 <= x < 95
constexpr double ENGAGE_FARTHEST = 95.0;
constexpr double ENGAGE_JUMP_FROM = 90.0;  // the engage jump only from beyond this

// Walk in (2) or back (3), as the plan and the choice.
void walkCpu(int move)
{
    commitCpuMove(move, UNLOCKED, AI_KEEP, move, move);
}

// The engagement's walk back never overrides a locked move.
void walkBackUnlessLocked()
{
    if (!Cpu.moveLocked) walkCpu(MOVE_WALK_BACK);
}

void endRetreat()
{
    gCpu2RetreatLeft = 0;
    gCpu2Engaged = 0;
    gCpu2Retreating = 0;
}

void dashCpu(int choiceAndPlan)
{
    commitCpuMove(MOVE_DASH_FORWARD, LOCKED, AI_KEEP, choiceAndPlan, choiceAndPlan);
}

void engage(double x)
{
    gCpu2Engaged = 1;
    int r = gCycle17 % 7;
    // Against the player's B every case that passes its guard backs off.
    bool playerB = gMv1 == MOVE_B;
    bool playerA = gMv1 == MOVE_A;
    switch (r) {
    case 0:
        if (gCpuDashFwdLatch) break;
        if (playerB)
            walkBackUnlessLocked();
        else if (playerA)
            walkCpu(MOVE_WALK_FORWARD);  // no dash into the player's A
        else
            dashCpu(gCycle10 % 3 <= 1 ? MOVE_DASH_FORWARD : 0);
        break;
    case 1:
        if (gCpuDashBackLatch) break;
        if (playerB)
            walkBackUnlessLocked();
        else
            commitCpuMove(MOVE_DASH_BACK, LOCKED, AI_KEEP, MOVE_DASH_BACK, AI_KEEP);
        break;
    case 2:
        if (gCpuDashFwdLatch) break;
        if (playerB)
            walkBackUnlessLocked();
        else
            dashCpu(gCycle10 % 2 == 0 ? MOVE_DASH_FORWARD : 0);
        break;
    case 3:
        if (gCpuDashBackLatch) break;
        if (playerB)
            walkBackUnlessLocked();
        else
            commitCpuMove(MOVE_DASH_BACK, LOCKED, AI_KEEP, MOVE_DASH_BACK, MOVE_DASH_BACK);
        break;
    case 4:
        if (gCpuDashFwdLatch) break;
        if (playerB)
            walkBackUnlessLocked();
        else
            dashCpu(0);
        break;
    case 5:
        if (Cpu.airborne) break;
        if (playerB) {
            walkBackUnlessLocked();
        } else if (x > ENGAGE_JUMP_FROM) {
            Cpu.airState = AIR_JUMP_FORWARD;
            commitCpuMove(MOVE_JUMP, UNLOCKED, AI_KEEP, MOVE_JUMP, AI_KEEP);
        } else {
            dashCpu(MOVE_DASH_FORWARD);  // whatever the latch says
        }
        break;
    default:
        if (Cpu.moveLocked) break;
        if (playerB) walkBackUnlessLocked();
        break;
    }
}

}  // namespace

void cpu2Initiative()
{
    if (!isCpuFreeToAct()) {
        gCpu2Engaged = 0;
        gCpu2Retreating = 0;
        gCpu2EngageCount = 0;
        gCpu2RetreatLeft = 0;
        return;
    }
    double x = cpuSpacing();

    // An engagement re-arms after a while, unless both dashes are spent.
    if (gCpu2Engaged && (!gCpuDashFwdLatch || !gCpuDashBackLatch) && !gCpu2Retreating) {
        if (++gCpu2EngageCount >= ENGAGE_REARM_FRAMES) {
            gCpu2EngageCount = 0;
            gCpu2Engaged = 0;
        }
    }

    if (!gCpu2Retreating) {
        if (gMv1 == MOVE_B) {
            // Wait out the player's B in front of it.
            if (x < B_STOP_DISTANCE && F_num1 < B_STOP_ROWS) {
                Cpu.move = MOVE_STAND;
                gMv2 = MOVE_STAND;
                gAiChoice = 0;
                gAiPlan = 0;
            }
        } else {
            int plan = gCycle17 % 3 <= 1 ? MOVE_WALK_FORWARD : 0;
            commitCpuMove(MOVE_WALK_FORWARD, UNLOCKED, AI_KEEP, plan, plan);
        }
    } else {
        walkCpu(MOVE_WALK_BACK);
        if (--gCpu2RetreatLeft <= 0) endRetreat();
        if (x > RETREAT_STOP) endRetreat();
    }

    if (x < RETREAT_DISTANCE && !gCpu2Retreating && !gCpu2Engaged) {
        int r5 = gCycle17 % 5;
        if (r5 <= 1) {
            walkCpu(MOVE_WALK_BACK);
            gCpu2Retreating = 1;
            gCpu2RetreatLeft = r5 == 0 ? 30 : 10;
        }
    }

    if (x >= ENGAGE_NEAREST && x < ENGAGE_FARTHEST && !gCpu2Engaged) engage(x);
}

void cpu2CloseRange()
{
    if (gCpu2Holding && --gCpu2HoldLeft < 0) {
        gCpu2HoldLeft = 0;
        gAiBusy = 0;
        gCpu2Holding = 0;
        gAiChoice = 0;
        gAiPlan = 0;
    }
    // The CPU stops walking when it touches the player.
    if (isCpuFree() && !gCpu2Holding) standCpu(AI_KEEP);

    if (!isCpuFree() || gCpu2Holding) return;
    int r = (gCycle1000 + gCycle17) % 25;
    if (r <= 7) {
        standCpu(1);
        gCpu2HoldLeft = gCycle17 + gCycle1000 % 60 + 10;
        gCpu2Holding = 1;
        return;
    }
    if (r >= 21) {
        // The decider sets the jump's kind; it stays unlocked for the jump B.
        if (askCpuMove(cpu2Accepts, MOVE_JUMP))
            commitCpuMove(MOVE_JUMP, UNLOCKED, AI_KEEP, MOVE_JUMP, AI_KEEP);
        else
            standCpu(0);
        return;
    }
    int move = r <= 13 ? MOVE_A : r <= 18 ? MOVE_B : MOVE_CPU2_SPECIAL;
    // The A of 10-13 and the special of 20 leave no plan; the special of 19 reads as an A.
    int plan = (r <= 9 || (r >= 14 && r <= 18)) ? move : r == 19 ? MOVE_A : 0;
    if (!askCpuMove(cpu2Accepts, move)) {
        standCpu(0);
        return;
    }
    commitCpuMove(move, LOCKED, 1, plan, plan);
    gCpu2HoldLeft = 0;
}
