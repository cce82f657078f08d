// CPU character 2's reactions to the player's current move: each reaction
// rolls, then tries its rungs in order, putting every candidate to the
// decider before it commits. The decider never refuses on a roll, so no
// reaction here holds still after a refusal: each gives up armed.
#include "battle/animation.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "opponent/cpu2_ai.h"
#include "opponent/opponent.h"
#include "platform/cycle_counters.h"

int32_t gCpu2CrouchRelease = 0;
int32_t gCpu2JumpRelease = 0;
int32_t gCpu2StandARelease = 0;

namespace {

constexpr int SPECIAL = MOVE_CPU2_SPECIAL;
constexpr int SLOW_SPECIAL = MOVE_CPU2_SPECIAL_SLOW;

bool ask(int move)
{
    return askCpuMove(cpu2Accepts, move);
}

bool then(int move)
{
    return thenCpuMove(cpu2Accepts, move);
}

// The usual answer: `move` locked, held with busy 1, as the choice and the plan.
void answer(int move)
{
    commitCpuMove(move, LOCKED, 1, move, move);
}

void walkIn()
{
    commitCpuMove(MOVE_WALK_FORWARD, UNLOCKED, AI_KEEP, MOVE_WALK_FORWARD, MOVE_WALK_FORWARD);
}

void walkOff()
{
    commitCpuMove(MOVE_WALK_BACK, UNLOCKED, AI_KEEP, MOVE_WALK_BACK, MOVE_WALK_BACK);
}

void jumpCpu(int busy, int plan)
{
    commitCpuMove(MOVE_JUMP, UNLOCKED, busy, MOVE_JUMP, plan);
}

void dashIn(int busy)
{
    commitCpuMove(MOVE_DASH_FORWARD, LOCKED, busy, MOVE_DASH_FORWARD, MOVE_DASH_FORWARD);
}

void backDash()
{
    commitCpuMove(MOVE_DASH_BACK, LOCKED, 0, MOVE_DASH_BACK, MOVE_DASH_BACK);
}

// Asks `move` as the first of a chain (a preset ask) and answers it.
bool askAnswer(int move)
{
    if (!ask(move)) return false;
    answer(move);
    return true;
}

// The walks that end the chains under a jump, asked plainly.
bool thenWalk()
{
    if (then(MOVE_WALK_FORWARD)) {
        walkIn();
        return true;
    }
    if (then(MOVE_WALK_BACK)) {
        walkOff();
        return true;
    }
    return false;
}

// A dash under the jump re-arms for the anti-air once it comes down.
void rearmAfterDashUnder(int fromRow)
{
    if (F_num1 > fromRow && gAiBusy && gAiPlan == MOVE_DASH_FORWARD) gAiBusy = 0;
}

// After a landed hit: in with a dash while the latch allows, else a walk
// without asking. False when the dash was refused.
bool dashOrWalk()
{
    if (gCpuDashFwdLatch) {
        walkIn();
        return true;
    }
    if (!ask(MOVE_DASH_FORWARD)) return false;
    dashIn(1);
    return true;
}

// The last resort against the player's B: a back-dash, else stand armed.
void backDashOrStand()
{
    if (!gCpuDashBackLatch && ask(MOVE_DASH_BACK))
        backDash();
    else
        standCpu(0);
}

// The last resort against the player's crouching B: a dash in, else stand armed.
void dashOrStand(int busy)
{
    if (!gCpuDashFwdLatch && ask(MOVE_DASH_FORWARD))
        dashIn(busy);
    else
        standCpu(0);
}

void crouchCpu(int plan)
{
    commitCpuMove(MOVE_CROUCH, UNLOCKED, 1, MOVE_CROUCH, plan);
}

}  // namespace

void cpu2ReactIdle()
{
    // Standing or walking never holds a reaction.
    gAiSeenPlayerMove = MOVE_STAND;
    gAiBusy = 0;
    gAiChoice = 0;
    gAiTimer = 0;
    switch (gAiPlan) {
    case MOVE_STAND:
    case MOVE_WALK_FORWARD:
    case MOVE_WALK_BACK:
    case MOVE_A:
    case MOVE_CROUCH_B: break;
    case MOVE_DASH_FORWARD: {
        // Just dashed in: an attack of the roll.
        if (!isCpuFree()) break;
        int r = (gCycle1000 + gCycle10) % 7;
        int move = r <= 4 ? MOVE_A : r == 5 ? MOVE_B : SPECIAL;
        if (!askAnswer(move)) standCpu(0);
        break;
    }
    case MOVE_DASH_BACK: {
        // Just dashed back: in again, or an A.
        if (!isCpuFree()) break;
        int r = gCycle1000 % 7;
        if (r <= 5) {
            if (gCpuDashFwdLatch)
                standCpu(0);
            else if (ask(MOVE_DASH_FORWARD))
                dashIn(1);
            else
                standCpu(0);
        } else if (!askAnswer(MOVE_A)) {
            standCpu(0);
        }
        break;
    }
    default: gAiPlan = 0; break;
    }
}

void cpu2ReactCrouch()
{
    runReleaseTimer(gAiChoice == MOVE_STAND || gAiChoice == MOVE_CROUCH, gCpu2CrouchRelease);
    gAiSeenPlayerMove = MOVE_CROUCH;
    int r = gCycle1000 % 11;
    if (isCpuFree()) {
        if (r <= 2) {
            // A walking CPU goes on; a standing or crouching one far off waits.
            if (!then(gMv2)) {
                standCpu(1, AI_KEEP);
                gCpu2CrouchRelease = gCycle10 + 20;
            }
        } else if (r <= 5) {
            if (!askAnswer(SPECIAL)) standCpu(0);
        } else if (r <= 8) {
            if (ask(MOVE_CROUCH)) {
                crouchCpu(AI_KEEP);
                gCpu2CrouchRelease = gCycle10 + 15;
            } else {
                standCpu(0);
            }
        } else if (ask(MOVE_JUMP)) {
            jumpCpu(0, 0);
        } else {
            standCpu(0);
        }
    }
    if (gAiBusy && (gAiChoice == MOVE_STAND || gAiChoice == MOVE_CROUCH)) Cpu.move = gAiChoice;  // held
}

void cpu2ReactDashIn()
{
    gAiSeenPlayerMove = MOVE_DASH_FORWARD;
    if (!isCpuFree()) return;
    int r = gCycle1000 % 10;
    if (r <= 2) {
        standCpu(1, AI_KEEP);
        return;
    }
    bool committed;
    if (r == 9) {
        committed = ask(MOVE_JUMP);
        if (committed) jumpCpu(0, 0);
    } else {
        int move = r <= 5 ? MOVE_A : r == 6 ? MOVE_B : r == 7 ? MOVE_CROUCH_B : SPECIAL;
        committed = askAnswer(move);
    }
    if (!committed) standCpu(0);  // tried again next frame with a new roll
}

void cpu2ReactDashBack()
{
    gAiSeenPlayerMove = MOVE_DASH_BACK;
    if (!isCpuFree()) return;
    int r = gCycle1000 % 10;
    if (r <= 5) {
        standCpu(1, AI_KEEP);
    } else if (r <= 7) {
        if (gCpuDashFwdLatch) return;
        if (ask(MOVE_DASH_FORWARD))
            dashIn(1);
        else
            standCpu(0, AI_KEEP);
    } else if (r == 9) {
        if (!askAnswer(MOVE_CROUCH_B)) standCpu(0);
    }
}

void cpu2ReactJump()
{
    runReleaseTimer(gAiChoice == 0, gCpu2JumpRelease);
    gAiSeenPlayerMove = MOVE_JUMP;
    int r = gCycle1000 % 10;
    switch (Pyer.airState) {
    case AIR_JUMP_UP:
        // Under it with a dash, else aside or over it.
        if (isCpuFree()) {
            bool committed = false;
            if (!gCpuDashFwdLatch && ask(MOVE_DASH_FORWARD)) {
                dashIn(1);
                committed = true;
            }
            if (!committed) committed = thenWalk();
            if (!committed && then(MOVE_JUMP)) {
                jumpCpu(1, 0);
                committed = true;
            }
            if (!committed) standCpu(0);
        }
        rearmAfterDashUnder(2);
        if (F_num1 > 3 && isCpuFree()) {
            // The anti-air once it comes down.
            if (askAnswer(SPECIAL)) break;
            if (thenWalk()) break;
            if (then(MOVE_JUMP))
                jumpCpu(1, 0);
            else
                standCpu(0);
        }
        break;
    case AIR_JUMP_FORWARD:
        if (r <= 4 && isCpuFree()) {
            if (ask(MOVE_JUMP))
                jumpCpu(1, 0);
            else if (!thenWalk())
                standCpu(0);
        } else if (r >= 5 && isCpuFree()) {
            bool committed = false;
            if (!gCpuDashFwdLatch && ask(MOVE_DASH_FORWARD)) {
                dashIn(1);
                committed = true;
            }
            if (!committed && then(MOVE_JUMP)) {
                jumpCpu(1, AI_KEEP);
                committed = true;
            }
            if (!committed && !thenWalk()) standCpu(0);
        }
        rearmAfterDashUnder(3);
        if (F_num1 > 3 && isCpuFree()) {
            // The anti-air recorded as a B, for the follow-ups after a hit.
            if (ask(SPECIAL))
                commitCpuMove(SPECIAL, LOCKED, 1, MOVE_B, MOVE_B);
            else if (!thenWalk())
                standCpu(0);
        }
        break;
    case AIR_JUMP_BACK:
        if (!isCpuFree()) break;
        if (r <= 2) {
            if (then(MOVE_JUMP)) {
                jumpCpu(1, 0);
            } else {
                standCpu(1, AI_KEEP);
                gCpu2JumpRelease = gCycle17;
            }
        } else if (r <= 4) {
            if (ask(MOVE_JUMP))
                jumpCpu(1, 0);
            else if (!thenWalk())
                standCpu(0);
        } else {
            bool committed = false;
            if (!gCpuDashFwdLatch && ask(MOVE_DASH_FORWARD)) {
                dashIn(0);
                committed = true;
            }
            if (!committed && then(MOVE_JUMP)) {
                jumpCpu(1, AI_KEEP);
                committed = true;
            }
            if (!committed && !thenWalk()) standCpu(0);
        }
        break;
    default: break;
    }
}

void cpu2ReactPlayerLanding()
{
    gAiSeenPlayerMove = MOVE_HIT_BUSY;
    int r = gCycle1000 % 10;
    switch (gAiPlan) {
    case MOVE_DASH_FORWARD: {
        if (!isCpuFree()) break;
        int move = r <= 2 ? MOVE_A : r <= 4 ? MOVE_B : r == 5 ? MOVE_CROUCH_B : SPECIAL;
        if (!askAnswer(move)) standCpu(0);
        break;
    }
    case MOVE_DASH_BACK: {
        if (!isCpuFree()) break;
        bool committed;
        if (r <= 4) {
            committed = dashOrWalk();
        } else {
            int move = r == 5 ? MOVE_A : r == 6 ? MOVE_CROUCH_B : SPECIAL;
            committed = askAnswer(move);
        }
        if (!committed) standCpu(0);
        break;
    }
    case MOVE_A:
    case MOVE_B:
    case MOVE_CROUCH_B:
    case MOVE_JUMP_B: {
        // An attack has landed: in after it, onto the player, or again.
        if (!isCpuFree()) break;
        bool committed;
        if (r <= 2) {
            committed = dashOrWalk();
        } else if (r <= 5) {
            if (ask(MOVE_JUMP))
                jumpCpu(1, AI_KEEP);
            else
                standCpu(AI_KEEP, AI_KEEP);
            committed = true;
        } else {
            committed = askAnswer(r <= 8 ? MOVE_CROUCH_B : SPECIAL);
        }
        if (!committed) standCpu(0);
        break;
    }
    default: gAiPlan = 0; break;
    }
}

void cpu2ReactStandA()
{
    double x = cpuSpacing();
    // A held crouch close by counters the A once it is under way.
    if (x <= 50.0 && gMv2 == MOVE_CROUCH && F_num1 > 2 && !Cpu.moveLocked && !Cpu.airborne) {
        if (ask(SPECIAL)) commitCpuMove(SPECIAL, LOCKED, 1, MOVE_A, MOVE_A);
    }
    if (gAiChoice == MOVE_B) gAiBusy = 0;
    int r = (gCycle1000 + gCycle17) % 17;
    runReleaseTimer(gAiChoice == MOVE_STAND || gAiChoice == MOVE_CROUCH, gCpu2StandARelease);
    gAiSeenPlayerMove = MOVE_A;
    if (isCpuFree()) {
        bool committed = false;
        if (r <= 4) {
            if (ask(MOVE_STAND)) {
                standCpu(1, AI_KEEP);
                gCpu2StandARelease = gCycle17 - 10;
                committed = true;
            }
        } else if (r <= 9) {
            committed = askAnswer(MOVE_B);
            if (!committed) {
                int r2 = (gCycle17 + gCycle10) % 10;
                if (r2 >= 2 && gAiPlan != MOVE_CROUCH && then(MOVE_CROUCH_B)) {
                    answer(MOVE_CROUCH_B);
                    committed = true;
                } else if (then(MOVE_CROUCH)) {
                    crouchCpu(MOVE_CROUCH);
                    gCpu2StandARelease = 26;
                    committed = true;
                }
            }
        } else if (r <= 14) {
            if (!gCpuDashBackLatch && ask(MOVE_DASH_BACK)) {
                backDash();
                committed = true;
            } else if (then(MOVE_B)) {
                answer(MOVE_B);
                committed = true;
            } else if (then(MOVE_CROUCH)) {
                crouchCpu(MOVE_CROUCH);
                gCpu2StandARelease = 25;
                committed = true;
            }
        } else if (ask(MOVE_CROUCH)) {
            crouchCpu(MOVE_CROUCH);
            gCpu2StandARelease = 25;
            committed = true;
        }
        // Out of reach of every answer: close in instead.
        if (!committed && then(MOVE_WALK_FORWARD)) walkIn();
    }
    if (gAiBusy && gAiChoice == MOVE_CROUCH) Cpu.move = MOVE_CROUCH;  // held, and the counter armed
}

void cpu2ReactStandB()
{
    gAiSeenPlayerMove = MOVE_B;
    if (Cpu.move == MOVE_STAND && gAiBusy) gAiBusy = 0;  // never held standing against a B
    int r = (gCycle1000 + gCycle17) % 12;
    if (isCpuFree()) {
        if (r <= 6) {
            if (ask(SPECIAL))
                commitCpuMove(SPECIAL, LOCKED, 1, MOVE_A, MOVE_A);
            else
                backDashOrStand();
        } else if (r <= 8) {
            if (!askAnswer(MOVE_A)) backDashOrStand();
        } else if (r == 9) {
            if (ask(MOVE_JUMP))
                jumpCpu(0, 0);
            else
                backDashOrStand();
        } else {
            bool committed = false;
            if (!gCpuDashBackLatch && ask(MOVE_DASH_BACK)) {
                backDash();
                committed = true;
            } else if (then(MOVE_A)) {
                answer(MOVE_A);
                committed = true;
            } else if (then(MOVE_JUMP)) {
                jumpCpu(0, 0);
                committed = true;
            }
            if (!committed) standCpu(0);
        }
    }
    // Late in the B and out of its reach: in with a dash.
    if (isCpuFree()) {
        if (!gCpuDashFwdLatch && ask(MOVE_DASH_FORWARD))
            dashIn(0);
        else
            standCpu(0);
    }
}

void cpu2ReactForwardA()
{
    if (isCpuFree()) {
        if (!askAnswer(MOVE_A)) commitCpuMove(MOVE_WALK_FORWARD, UNLOCKED, 0, MOVE_WALK_FORWARD, MOVE_WALK_FORWARD);
    }
    // A walk leaves the CPU free: in with a dash while the latch allows.
    if (isCpuFree()) {
        if (!gCpuDashFwdLatch && ask(MOVE_DASH_FORWARD))
            dashIn(0);
        else if (then(MOVE_WALK_FORWARD))
            walkIn();
        else
            standCpu(0);
    }
}

void cpu2ReactCrouchB()
{
    gAiSeenPlayerMove = MOVE_CROUCH_B;
    int r = (gCycle1000 + gCycle17) % 10;
    if (!isCpuFree()) return;
    if (r <= 3) {
        if (ask(SPECIAL))
            commitCpuMove(SPECIAL, LOCKED, AI_KEEP, SPECIAL, SPECIAL);
        else
            dashOrStand(0);
    } else if (r <= 6) {
        if (then(MOVE_CROUCH_B))
            answer(MOVE_CROUCH_B);
        else
            standCpu(0);
    } else if (ask(MOVE_JUMP)) {
        jumpCpu(0, 0);
    } else {
        int r2 = gCycle17 % 10;
        if (r2 < 5 && then(MOVE_CROUCH_B))
            commitCpuMove(MOVE_CROUCH_B, LOCKED, AI_KEEP, MOVE_CROUCH_B, MOVE_CROUCH_B);
        else
            dashOrStand(0);
    }
}

void cpu2ReactJumpB()
{
    gAiSeenPlayerMove = MOVE_JUMP_B;
    switch (Pyer.airState) {
    case AIR_JUMP_UP:
        if (isCpuFree()) dashOrStand(1);
        rearmAfterDashUnder(2);
        if (F_num1 > 2 && isCpuFree() && !askAnswer(SPECIAL)) standCpu(0);
        break;
    case AIR_JUMP_FORWARD:
        if (F_num1 > 0 && isCpuFree()) dashOrStand(1);
        rearmAfterDashUnder(2);
        if (F_num1 > 2 && isCpuFree()) {
            // The anti-air recorded as a B, for the follow-ups after a hit.
            if (ask(SPECIAL))
                commitCpuMove(SPECIAL, LOCKED, 1, MOVE_B, MOVE_B);
            else
                standCpu(0);
        }
        break;
    case AIR_JUMP_BACK:
        if ((F_num1 == 1 || F_num1 == 2) && isCpuFree()) dashOrStand(0);
        break;
    default: break;
    }
}

void cpu2ReactPlayerStunned()
{
    gAiSeenPlayerMove = MOVE_HIT;
    // After a landed hit other than the A's or the jump B's.
    if (!gAiBusy && gAiPlan != MOVE_A && gAiPlan != MOVE_JUMP_B) {
        if (isCpuFree()) dashOrWalk();
        if (isCpuFree()) {
            int r2 = (gCycleTable[8] + gCycle17) % 10;
            int move = r2 <= 2 ? MOVE_B : r2 <= 5 ? MOVE_CROUCH_B : SLOW_SPECIAL;
            if (!askAnswer(move)) standCpu(0);
        }
    }
    // After the A (or a special recorded as one).
    if (!gAiBusy && gAiPlan == MOVE_A) {
        if (isCpuFree()) dashOrWalk();
        if (isCpuFree()) {
            int r2 = (gCycleTable[7] + gCycle17) % 10;
            bool committed;
            if (r2 >= 2 && r2 <= 6) {
                committed = ask(SPECIAL);
                if (committed) commitCpuMove(SPECIAL, LOCKED, 1, MOVE_A, MOVE_A);
            } else {
                committed = askAnswer(r2 <= 1 ? SLOW_SPECIAL : r2 == 7 ? MOVE_B : MOVE_CROUCH_B);
            }
            if (!committed) standCpu(0);
        }
    }
    // After the jump B.
    if (!gAiBusy && gAiPlan == MOVE_JUMP_B && isCpuFree()) {
        int r = gCycle1000 % 10;
        if (r == 0) {
            standCpu(1);
        } else if (r <= 4) {
            if (!askAnswer(MOVE_CROUCH_B)) standCpu(0);
        } else if (!dashOrWalk()) {
            standCpu(0);
        }
    }
}

void cpu2ReactSpecial()
{
    if (isCpuFree()) standCpu(1, AI_KEEP);  // still for the rest of the player's special
}
