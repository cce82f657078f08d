// CPU character 1 on its own account: the initiative while the fighters are
// apart (walk in, retreat, one engage roll per engagement, the projectile on
// a full gauge) and the close range while they touch. Neither asks the
// decider.
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/hud.h"
#include "battle/projectile.h"
#include "opponent/cpu1_ai.h"
#include "opponent/opponent.h"
#include "platform/cycle_counters.h"

uint8_t gCpu1Engaged = 0;
uint8_t gCpu1Retreating = 0;
int32_t gCpu1EngageCount = 0;
int32_t gCpu1RetreatLeft = 0;
uint8_t gCpu1Holding = 0;
int32_t gCpu1HoldLeft = 0;

namespace {

constexpr int ENGAGE_REARM_FRAMES = 20;
constexpr double RETREAT_DISTANCE = 130.0;  // closer than this a retreat may start
constexpr double RETREAT_STOP = 181.0;      // a retreat ends beyond this
constexpr double ENGAGE_NEAREST = 1.0;      // the engage window: 1 <= x <= 130
constexpr double THROW_NEAREST = 83.0;      // the projectile from 83 to 110
constexpr double THROW_FARTHEST = 110.0;

// Walk in (2) or back (3), as the plan and the choice.
void walkCpu(int move)
{
    commitCpuMove(move, UNLOCKED, AI_KEEP, move, move);
}

void endRetreat()
{
    gCpu1RetreatLeft = 0;
    gCpu1Engaged = 0;
    gCpu1Retreating = 0;
}

// The projectile leaves with the gauge: true when it was thrown.
bool throwProjectile(int r)
{
    if (r < 8 || r > 15) return false;
    if (!gCpuGaugeFull || gProjectileActive || Cpu.moveLocked) return false;
    double x = cpuSpacing();
    if (x < THROW_NEAREST || x > THROW_FARTHEST) return false;
    Cpu.move = gMv2 = MOVE_PROJECTILE;
    Cpu.moveLocked = 1;
    Cpu.airborne = 0;
    Cpu.airState = AIR_GROUND;
    gAiBusy = 1;
    gAiChoice = MOVE_PROJECTILE;
    gAiPlan = MOVE_PROJECTILE;
    gCpuGauge = 0.0;
    gCpuGaugeFull = 0;
    return true;
}

// Still while the player's special runs (or the projectile flies).
void holdStill()
{
    standCpu1(1);
}

// Roll 5: the first of 31, 32, crouch-B and a forward jump that fits.
void openWithAnAttack(double x)
{
    if (Cpu.airborne) return;
    bool may = !Cpu.moveLocked && gMv1 != MOVE_SPECIAL;
    if (may && (x < 19.0 || x >= 48.0) && (gCycle17 + gCycle10) % 3 == 2 && !gProjectileActive) {
        commitCpuMove(MOVE_CPU1_SPECIAL, LOCKED, 1, MOVE_CPU1_SPECIAL, MOVE_CPU1_SPECIAL);
        return;
    }
    if (may && (x < 35.0 || x >= 52.0) && gCycle17 % 7 >= 5 && !gProjectileActive) {
        commitCpuMove(MOVE_CPU1_ANTI_AIR, LOCKED, 1, MOVE_CPU1_ANTI_AIR, MOVE_CPU1_ANTI_AIR);
        return;
    }
    if (may && (x < 48.0 || x > 110.0) && gCycle17 % 9 >= 5) {
        commitCpuMove(MOVE_CROUCH_B, LOCKED, 1, MOVE_CROUCH_B, MOVE_CROUCH_B);
        return;
    }
    if (may && x > 115.0) {
        Cpu.airState = AIR_JUMP_FORWARD;
        commitCpuMove(MOVE_JUMP, LOCKED, AI_KEEP, MOVE_JUMP, MOVE_JUMP);
    }
}

void engage(double x)
{
    gCpu1Engaged = 1;
    int r = gCycle1000 % 17;
    if (throwProjectile(r)) return;
    bool special = gMv1 == MOVE_SPECIAL;
    switch (r) {
    case 0:
        if (gCpuDashFwdLatch) break;
        if (gMv1 == MOVE_A || special || Cpu.moveLocked || gProjectileActive)
            holdStill();
        else
            commitCpuMove(MOVE_DASH_FORWARD, LOCKED, AI_KEEP, MOVE_DASH_FORWARD, MOVE_DASH_FORWARD);
        break;
    case 1:
        if (gCpuDashBackLatch) break;
        if (special)
            holdStill();
        else
            commitCpuMove(MOVE_DASH_BACK, LOCKED, AI_KEEP, MOVE_DASH_BACK, AI_KEEP);
        break;
    case 2:
        if (gCpuDashFwdLatch || gMv1 == MOVE_A || gMv1 == MOVE_FORWARD_A) break;
        if (special || gProjectileActive)
            holdStill();
        else
            commitCpuMove(MOVE_DASH_FORWARD, LOCKED, AI_KEEP, 0, 0);
        break;
    case 3:
        if (x >= 11.0 || gCpuDashBackLatch) break;
        if (special)
            holdStill();
        else
            commitCpuMove(MOVE_DASH_BACK, LOCKED, AI_KEEP, MOVE_DASH_BACK, MOVE_DASH_BACK);
        break;
    case 4:
        if (gCpuDashFwdLatch || gMv1 == MOVE_A || gMv1 == MOVE_FORWARD_A || special) break;
        if (gProjectileActive)
            holdStill();
        else
            commitCpuMove(MOVE_DASH_FORWARD, LOCKED, AI_KEEP, 0, 0);
        break;
    case 5: openWithAnAttack(x); break;
    case 6:
        if (!Cpu.moveLocked && !special && x < 52.0) commitCpuMove(MOVE_A, LOCKED, 1, MOVE_A, MOVE_A);
        break;
    case 7:
        if (Cpu.moveLocked || special) break;
        if (x < 11.0)
            commitCpuMove(MOVE_A, LOCKED, 1, 0, 0);
        else if (!gCpuDashBackLatch)
            commitCpuMove(MOVE_DASH_BACK, LOCKED, AI_KEEP, MOVE_DASH_BACK, MOVE_DASH_BACK);
        break;
    case 16:
        if (!Cpu.airborne && !Cpu.moveLocked && special) holdStill();
        break;
    default: break;  // 8-15 without a throw change nothing
    }
}

}  // namespace

void cpu1Initiative()
{
    if (!isCpuFreeToAct()) {
        gCpu1Engaged = 0;
        gCpu1Retreating = 0;
        gCpu1EngageCount = 0;
        gCpu1RetreatLeft = 0;
        return;
    }
    double x = cpuSpacing();

    // An engagement re-arms after a while, unless both dashes are spent.
    if (gCpu1Engaged && (!gCpuDashFwdLatch || !gCpuDashBackLatch) && !gCpu1Retreating) {
        if (++gCpu1EngageCount >= ENGAGE_REARM_FRAMES) {
            gCpu1EngageCount = 0;
            gCpu1Engaged = 0;
        }
    }

    if (!gCpu1Retreating) {
        // While its projectile is out the CPU keeps what the reaction chose.
        if (!gCpuEffectActive) walkCpu(MOVE_WALK_FORWARD);
    } else {
        walkCpu(MOVE_WALK_BACK);
        if (--gCpu1RetreatLeft <= 0 || x > RETREAT_STOP) endRetreat();
    }

    if (x < RETREAT_DISTANCE && !gCpu1Retreating && !gCpu1Engaged) {
        int r5 = gCycle1000 % 5;
        if (r5 == 0 || r5 == 1) {
            walkCpu(MOVE_WALK_BACK);
            gCpu1Retreating = 1;
            gCpu1RetreatLeft = r5 == 0 ? 20 : 8;
        }
    }

    if (x >= ENGAGE_NEAREST && x <= RETREAT_DISTANCE && !gCpu1Engaged) engage(x);
}

void cpu1CloseRange()
{
    // Walking into the player counts the hold down too.
    if (gCpu1Holding || gMv2 == MOVE_WALK_FORWARD) {
        if (--gCpu1HoldLeft <= 0) {
            gCpu1HoldLeft = 0;
            gAiBusy = 0;
            gCpu1Holding = 0;
        }
    }
    // The CPU stops walking when it touches the player.
    if (isCpuFree() && !gCpu1Holding) standCpu1(AI_KEEP);

    if (!isCpuFree() || gCpu1Holding) return;
    int r = (gCycle1000 + gCycle17) % 22;
    if (r <= 4) {
        standCpu1(1);
        gCpu1HoldLeft = gCycle17 + gCycle1000 % 50 + 5;
        gCpu1Holding = 1;
    } else if (r <= 9) {
        // Out of reach; 8-9 leave no plan behind.
        int move = gCpuDashBackLatch ? MOVE_WALK_BACK : MOVE_DASH_BACK;
        commitCpuMove(move, gCpuDashBackLatch ? UNLOCKED : LOCKED, AI_KEEP, move, r <= 7 ? move : 0);
    } else if (r <= 14) {
        commitCpuMove(MOVE_A, LOCKED, 1, MOVE_A, MOVE_A);
        gCpu1HoldLeft = 0;
    } else if (r <= 17) {
        commitCpuMove(MOVE_A, LOCKED, 1, 0, 0);
        gCpu1HoldLeft = 0;
    } else if (r <= 19) {
        commitCpuMove(MOVE_CROUCH_B, LOCKED, 1, MOVE_CROUCH_B, MOVE_CROUCH_B);
        gCpu1HoldLeft = 0;
    } else if (Cpu.airState == AIR_GROUND) {
        Cpu.airState = AIR_JUMP_UP;
        commitCpuMove(MOVE_JUMP, LOCKED, AI_KEEP, MOVE_JUMP, AI_KEEP);
    }
}
