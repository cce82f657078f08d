// CPU character 1's reactions to the player's current move: each reaction
// rolls, then tries its rungs in order, putting every candidate to the
// decider before it commits. Every jump it starts locks the CPU.
#include "battle/animation.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "opponent/cpu1_ai.h"
#include "opponent/opponent.h"
#include "platform/cycle_counters.h"

namespace {

// Turns the player's current move into at most a few commits per frame for CPU character 1. A
// reaction typically releases an old hold, checks isCpuFree(), reduces the cycle counters to a
// roll and walks a ladder of candidates down to a commit, a stand or nothing. gAiBusy and gAiPlan
// carry the result between frames: the plan left by one commit selects the follow-up in
// cpu1ReactIdle(), cpu1ReactPlayerLanding() and cpu1ReactPlayerStunned(). The busy and plan
// arguments therefore matter as much as the move itself, and a release has to come before the free
// test it is meant to open.
bool ask(int move)
{
    return askCpuMove(cpu1Accepts, move);
}

// Consults the same decider as ask(), but through thenCpuMove(), which the ladders use chiefly for
// a rung reached after another was refused. Some first rungs use it too, as in passUnderTheJump(),
// so keep each site's choice when reordering rungs.
bool then(int move)
{
    return thenCpuMove(cpu1Accepts, move);
}

// Reads the counter without advancing it, so two calls with the same n agree until the counter
// moves. With gCycle1000 at 13, rollC1000(8) gives 5 and rollC1000(5) gives 3.
int rollC1000(int n)
{
    return gCycle1000 % n;
}

// Adding the second counter separates this roll from rollC1000(): the same gCycle1000 can lead to
// different rungs. With 13 and 9, roll2(20) gives 2.
int roll2(int n)
{
    return (gCycle1000 + gCycle17) % n;
}

// The usual answer: `move` locked, held with busy 1, as the choice and the plan.
void answer(int move)
{
    commitCpuMove(move, LOCKED, 1, move, move);
}

void commitLocked(int move, int busy, int choice, int plan)
{
    commitCpuMove(move, LOCKED, busy, choice, plan);
}

// A back-dash without asking the decider; with its latch still set the CPU
// stands instead, with the site's busy (AI_KEEP leaves it).
void backDashUnasked(int busy, int choice, int plan, int latchedBusy)
{
    // The latch is the only check here, so callers get a back-dash even where the decider would
    // refuse one.
    if (!gCpuDashBackLatch)
        commitLocked(MOVE_DASH_BACK, busy, choice, plan);
    else
        standCpu1(latchedBusy);
}

// The walk is not put to the decider, and it stays unlocked so that a later block or frame can
// replace it.
void walkIn(int busy)
{
    commitCpuMove(MOVE_WALK_FORWARD, UNLOCKED, busy, MOVE_WALK_FORWARD, MOVE_WALK_FORWARD);
}

// Standing still with busy 1 for the rest of the player's move.
void holdStill()
{
    standCpu1(1);
}

// Looks at the body only and ignores gAiBusy, so it can be true while a reaction is still held.
bool notLockedNorAirborne()
{
    return !Cpu.moveLocked && !Cpu.airborne;
}

// After a dash in: an attack, a back-dash out, a jump or nothing.
void idleAfterDashIn()
{
    // Rows 3 to 5 ask for the same attacks as rows 0 to 2 but store plan 0. The attack looks the
    // same, yet a later stun then goes to stunnedOtherPlan() instead of the block for that attack.
    struct Rung {
        int move;  // asked; -1 stands
        int busy, choice, plan;
    };
    static const Rung kRungs[8] = {
        {MOVE_A, 1, MOVE_A, MOVE_A},                                   // 0
        {MOVE_CPU1_ANTI_AIR, 1, MOVE_CPU1_ANTI_AIR, MOVE_CPU1_ANTI_AIR},  // 1
        {MOVE_CROUCH_B, 1, MOVE_CROUCH_B, MOVE_CROUCH_B},              // 2
        {MOVE_A, 1, 0, 0},                                             // 3
        {MOVE_CPU1_ANTI_AIR, 1, 0, 0},                                 // 4
        {MOVE_CROUCH_B, 1, 0, 0},                                      // 5
        {MOVE_JUMP, 0, MOVE_JUMP, 0},                                  // 6
        {-1, 0, 0, 0},                                                 // 7
    };
    if (!isCpuFree()) return;
    // The roll is the row index, so the modulus must equal the number of rows.
    const Rung& rung = kRungs[rollC1000(8)];
    if (rung.move < 0) {
        standCpu1(0);
    } else if (ask(rung.move)) {
        commitLocked(rung.move, rung.busy, rung.choice, rung.plan);
    } else if (rung.move == MOVE_JUMP) {
        // A refused jump only stands, while a refused attack backs out with an unasked dash.
        standCpu1(0);
    } else {
        backDashUnasked(0, 0, 0, 0);
    }
}

void idleAfterBackDash()
{
    if (!isCpuFree()) return;
    // Rolls 3 and 4 share the default, so crouch-B gets two chances in five and the other answers
    // one each.
    switch (rollC1000(5)) {
    case 0:
        // A spent dash ends the roll with no commit. The plan stays at back-dash, so the next idle
        // frame can roll again.
        if (gCpuDashFwdLatch) break;
        if (ask(MOVE_DASH_FORWARD))
            answer(MOVE_DASH_FORWARD);
        else
            answer(MOVE_CROUCH_B);  // without asking
        break;
    case 1:
        if (ask(MOVE_A))
            answer(MOVE_A);
        else
            standCpu1(0);
        break;
    case 2:
        if (ask(MOVE_CPU1_ANTI_AIR))
            answer(MOVE_CPU1_ANTI_AIR);
        else
            standCpu1(AI_KEEP);
        break;
    default:
        if (ask(MOVE_CROUCH_B))
            answer(MOVE_CROUCH_B);
        else
            standCpu1(AI_KEEP);
        break;
    }
}

void idleAfterProjectile()
{
    if (!isCpuFree()) return;
    // Rolls 0 and 1 jump, 2 to 4 try crouch-B: two chances in five against three.
    if (rollC1000(5) <= 1) {
        if (ask(MOVE_JUMP)) {
            Cpu.airState = AIR_JUMP_FORWARD;  // after the projectile, always forward
            commitLocked(MOVE_JUMP, 0, MOVE_JUMP, 0);
        } else {
            standCpu1(0);
        }
    } else if (ask(MOVE_CROUCH_B)) {
        answer(MOVE_CROUCH_B);
    } else {
        standCpu1(AI_KEEP);
    }
}

// Under the player's jump: then dash (or walk in while the dash is spent),
// then jump, else the give-up.
void passUnderTheJump(int jumpPlan, int latchedGiveUp)
{
    // This branch returns by itself, so the walk below is tried only while the dash latch is set.
    // A refused dash leads to the jump, not to the walk.
    if (!gCpuDashFwdLatch) {
        if (then(MOVE_DASH_FORWARD))
            answer(MOVE_DASH_FORWARD);
        else if (then(MOVE_JUMP))
            commitLocked(MOVE_JUMP, 1, MOVE_JUMP, jumpPlan);
        else
            standCpu1(0);
        return;
    }
    if (then(MOVE_WALK_FORWARD))
        commitCpuMove(MOVE_WALK_FORWARD, UNLOCKED, AI_KEEP, MOVE_WALK_FORWARD, MOVE_WALK_FORWARD);
    else if (then(MOVE_JUMP))
        commitLocked(MOVE_JUMP, 1, MOVE_JUMP, AI_KEEP);
    else
        giveUpCpu1(latchedGiveUp);
}

// Early in a forward or back jump: a dash under it, then a jump to meet it.
void meetTheJumpEarly(int dashBusy)
{
    // With the latch set, both the dash and applyDeclinedRule() are skipped and the jump is the
    // first candidate.
    if (!gCpuDashFwdLatch) {
        if (ask(MOVE_DASH_FORWARD)) {
            commitLocked(MOVE_DASH_FORWARD, dashBusy, MOVE_DASH_FORWARD, MOVE_DASH_FORWARD);
            return;
        }
        applyDeclinedRule();
    }
    if (then(MOVE_JUMP))
        answer(MOVE_JUMP);
    else
        giveUpCpu1(GIVE_UP_DECLINED);
}

// Once the jump is past its rise: re-armed after a dash under it, then 32.
void antiAirLate()
{
    // Releases the hold of a dash made earlier in the same jump. For example, a dash answered at
    // F_num1 2 stores busy 1 and the dash plan; at F_num1 3 busy is cleared here, before the free
    // test below, so the anti-air can follow without waiting for the player to land.
    if (F_num1 > 2 && gAiBusy && gAiPlan == MOVE_DASH_FORWARD) gAiBusy = 0;
    if (F_num1 > 2 && isCpuFree()) {
        if (ask(MOVE_CPU1_ANTI_AIR))
            answer(MOVE_CPU1_ANTI_AIR);
        else
            standCpu1(0);
    }
}

// The stunned player: 32, or out with a back-dash.
void antiAirOrBackDash(int latchedBusy)
{
    if (ask(MOVE_CPU1_ANTI_AIR))
        answer(MOVE_CPU1_ANTI_AIR);
    else
        backDashUnasked(1, MOVE_DASH_BACK, MOVE_DASH_BACK, latchedBusy);
}

void crouchBOrBackDash(int latchedBusy)
{
    if (ask(MOVE_CROUCH_B))
        answer(MOVE_CROUCH_B);
    else
        backDashUnasked(1, MOVE_DASH_BACK, MOVE_DASH_BACK, latchedBusy);
}

void stunnedOtherPlan()
{
    // Three equal bands of five: 0 to 4 dash in, 5 to 9 anti-air, 10 to 14 crouch-B.
    int r = (gCycle17 + gCycle10 + gCycleTable[7]) % 15;
    if (!isCpuFree()) return;
    if (r <= 4) {
        // Nothing is committed here, so plan and busy stay as they were for the later blocks of
        // cpu1ReactPlayerStunned().
        if (gCpuDashFwdLatch) return;
        if (ask(MOVE_DASH_FORWARD)) {
            answer(MOVE_DASH_FORWARD);
        } else if ((gCycle10 + gCycleTable[8]) % 10 <= 4) {
            backDashUnasked(1, MOVE_DASH_BACK, MOVE_DASH_BACK, AI_KEEP);
        } else {
            answer(MOVE_CROUCH_B);  // without asking
        }
    } else if (r <= 9) {
        antiAirOrBackDash(AI_KEEP);
    } else {
        crouchBOrBackDash(AI_KEEP);
    }
}

void stunnedAfterA()
{
    int r = (gCycle1000 + gCycle17 + gCycle10 + gCycleTable[0]) % 10;
    if (!isCpuFree()) return;
    // Out of ten: 0 holds, 1 to 5 try the anti-air and 6 to 9 crouch-B.
    if (r == 0)
        holdStill();
    else if (r <= 5)
        antiAirOrBackDash(AI_KEEP);
    else
        crouchBOrBackDash(AI_KEEP);
}

void stunnedAfterAntiAir()
{
    int r = (gCycle1000 + gCycle17 + gCycle10 + gCycleTable[1]) % 10;
    if (!isCpuFree()) return;
    // Out of ten: 0 holds, 1 does nothing, 2 to 5 dash in and 6 to 9 try crouch-B. Roll 1 leaves
    // plan and busy untouched, so the next stunned frame can roll again.
    if (r == 0) {
        holdStill();
    } else if (r == 1) {
        // nothing
    } else if (r <= 5) {
        // A spent latch and a refusal end alike, standing with busy 0.
        if (!gCpuDashFwdLatch && ask(MOVE_DASH_FORWARD))
            answer(MOVE_DASH_FORWARD);
        else
            standCpu1(0);
    } else {
        if (ask(MOVE_CROUCH_B))
            answer(MOVE_CROUCH_B);
        else
            backDashUnasked(1, MOVE_DASH_BACK, MOVE_DASH_BACK, 1);
    }
}

// Does not test the forward-dash latch, so a caller must do so first, as both do. The walk is a
// fallback for a refused dash, not for a spent one.
void dashOrWalkIn()
{
    if (ask(MOVE_DASH_FORWARD))
        answer(MOVE_DASH_FORWARD);
    else
        commitCpuMove(MOVE_WALK_FORWARD, UNLOCKED, AI_KEEP, MOVE_WALK_FORWARD, MOVE_WALK_FORWARD);
}

void stunnedAfterCrouchB()
{
    int r = (gCycle1000 + gCycle17 + gCycle10 + gCycleTable[1]) % 9;
    if (!isCpuFree()) return;
    // Out of nine: 0 holds, 1 does nothing, 2 to 6 close in, 7 tries the anti-air and 8 crouch-B.
    // Moving in has five chances, more than both attacks together.
    if (r == 0) {
        holdStill();
    } else if (r == 1) {
        // nothing
    } else if (r <= 6) {
        if (!gCpuDashFwdLatch) dashOrWalkIn();
    } else if (r == 7) {
        antiAirOrBackDash(0);
    } else {
        crouchBOrBackDash(0);
    }
}

void stunnedAfterJumpB()
{
    int r = rollC1000(6);
    if (!isCpuFree()) return;
    // Out of six: 0 and 1 hold, 2 tries the anti-air, 3 crouch-B, and 4 and 5 move away or,
    // failing that, in.
    if (r <= 1) {
        holdStill();
    } else if (r == 2) {
        antiAirOrBackDash(0);
    } else if (r == 3) {
        crouchBOrBackDash(0);
    } else {
        // A back-dash that is spent or refused turns into an approach. With both latches set, or
        // with the back-dash refused and the forward latch set, nothing is committed.
        if (!gCpuDashBackLatch && ask(MOVE_DASH_BACK)) {
            answer(MOVE_DASH_BACK);
        } else if (!gCpuDashFwdLatch) {
            dashOrWalkIn();
        }
    }
}

}  // namespace

void cpu1ReactIdle()
{
    // Standing, walking or lying down never holds a reaction.
    gAiSeenPlayerMove = MOVE_STAND;
    gAiBusy = 0;
    gAiChoice = 0;
    gAiTimer = 0;
    // The plan outlives the busy flag cleared above and is what triggers the follow-up. After a
    // dash in, idleAfterDashIn() may commit A with plan MOVE_A; the next idle frame then meets the
    // empty cases, so the chain stops there.
    switch (gAiPlan) {
    case MOVE_STAND:
    case MOVE_CROUCH:
    case MOVE_WALK_FORWARD:
    case MOVE_WALK_BACK:
    case MOVE_A:
    case MOVE_CROUCH_B:
    case MOVE_SPECIAL:
    case MOVE_CPU1_SPECIAL:
    case MOVE_CPU1_ANTI_AIR: break;
    case MOVE_DASH_FORWARD: idleAfterDashIn(); break;
    case MOVE_DASH_BACK: idleAfterBackDash(); break;
    case MOVE_PROJECTILE: idleAfterProjectile(); break;
    // Plans without a follow-up, such as MOVE_JUMP left by a jump answer, are dropped so that they
    // cannot steer a later reaction.
    default: gAiPlan = 0; break;
    }
}

void cpu1ReactCrouch()
{
    gAiSeenPlayerMove = MOVE_CROUCH;
    // Runs before the free test so that a hold it releases can be answered in this same frame.
    runReleaseTimer(gAiBusy && gAiPlan == 0, 10);
    // The roll does not pick the first move, it shades the ladder. 0 keeps busy at 1 for the
    // special and the stand; 2 drops the plan after a dash and opens the jump rung; 1 does
    // neither.
    int r = rollC1000(3);
    if (!isCpuFree()) return;
    if (ask(MOVE_CPU1_SPECIAL)) {
        commitLocked(MOVE_CPU1_SPECIAL, r == 0 ? 1 : 0, MOVE_CPU1_SPECIAL, MOVE_CPU1_SPECIAL);
    } else if (then(MOVE_DASH_FORWARD)) {
        // Plan 0 means no follow-up once the player is idle, while the dash plan leads to
        // idleAfterDashIn().
        commitLocked(MOVE_DASH_FORWARD, 0, MOVE_DASH_FORWARD, r == 2 ? 0 : MOVE_DASH_FORWARD);
    } else if (r == 2 && ask(MOVE_JUMP)) {
        commitLocked(MOVE_JUMP, 0, MOVE_JUMP, 0);
    } else {
        standCpu1(r == 0 ? 1 : 0);
    }
}

void cpu1ReactDashIn()
{
    gAiSeenPlayerMove = MOVE_DASH_FORWARD;
    if (!isCpuFree()) return;
    int r = rollC1000(5);
    int move;
    if (r <= 1) {
        // A failed gate returns without a commit, so the choice is only put off: the CPU stays
        // free and rolls again on a later frame of the dash. Crouch-B, on roll 4, has no such
        // gate.
        if (gCycle10 >= 5) return;
        move = MOVE_A;
    } else if (r <= 3) {
        if (gCycle10 >= 6) return;
        move = MOVE_CPU1_ANTI_AIR;
    } else {
        move = MOVE_CROUCH_B;
    }
    if (ask(move))
        answer(move);
    else
        giveUpCpu1(GIVE_UP_DECLINED);
}

void cpu1ReactDashBack()
{
    // The forward latch blocks the whole ladder, so the jump below is not tried either while the
    // dash is spent.
    if (!isCpuFree() || gCpuDashFwdLatch) return;
    if (ask(MOVE_DASH_FORWARD))
        answer(MOVE_DASH_FORWARD);
    else if (then(MOVE_JUMP))
        answer(MOVE_JUMP);
    else
        standCpu1(0);
}

void cpu1ReactJump()
{
    gAiSeenPlayerMove = MOVE_JUMP;
    // The blocks split the jump by F_num1: 1 and 2 are early, above 2 is antiAirLate(), above 3 is
    // passUnderTheJump(). An upward jump has all three, a forward one lacks the last and a
    // backward one lacks antiAirLate(). At F_num1 0 none of these windows is open.
    switch (Pyer.airState) {
    case AIR_JUMP_UP:
        // Must stay ahead of antiAirLate(): from F_num1 4 on, a dash committed here is seen by
        // that call in the same frame, which clears its busy flag.
        if (F_num1 > 3 && isCpuFree()) passUnderTheJump(AI_KEEP, GIVE_UP_BUSY_KEPT);
        if ((F_num1 == 1 || F_num1 == 2) && isCpuFree() && !gCpuDashFwdLatch) {
            if (ask(MOVE_DASH_FORWARD))
                answer(MOVE_DASH_FORWARD);
            else if (then(MOVE_JUMP))
                answer(MOVE_JUMP);
            else
                standCpu1(AI_KEEP);
        }
        antiAirLate();
        break;
    case AIR_JUMP_FORWARD:
        if ((F_num1 == 1 || F_num1 == 2) && isCpuFree()) meetTheJumpEarly(1);
        antiAirLate();
        break;
    case AIR_JUMP_BACK:
        // Unlike the upward jump, a jump taken here stores MOVE_JUMP as the plan instead of
        // keeping the old one.
        if (F_num1 > 3 && isCpuFree()) passUnderTheJump(MOVE_JUMP, GIVE_UP_BUSY_0);
        if ((F_num1 == 1 || F_num1 == 2) && isCpuFree()) meetTheJumpEarly(0);
        // Held but standing on the ground: try the jump again.
        if (gAiBusy && gMv2 == MOVE_STAND && !Cpu.airborne) {
            if (then(MOVE_JUMP)) {
                answer(MOVE_JUMP);
            } else {
                applyDeclinedRule();
                // The dash is tried only after the jump was refused, the reverse of the order in
                // the early window.
                if (!gCpuDashFwdLatch && then(MOVE_DASH_FORWARD))
                    answer(MOVE_DASH_FORWARD);
                else
                    giveUpCpu1(GIVE_UP_DECLINED);
            }
        }
        break;
    default: break;
    }
}

void cpu1ReactPlayerLanding()
{
    gAiSeenPlayerMove = MOVE_HIT_BUSY;
    // The plan tells how the CPU got here and picks the weights of the follow-up. A refused attack
    // usually commits nothing and keeps the plan, so the next frame can roll again.
    switch (gAiPlan) {
    case MOVE_DASH_FORWARD: {
        if (!isCpuFree()) break;
        int r = rollC1000(7);
        // Out of seven: 0 and 1 give A, 2 to 4 the anti-air, 5 and 6 crouch-B.
        int move = r <= 1 ? MOVE_A : r <= 4 ? MOVE_CPU1_ANTI_AIR : MOVE_CROUCH_B;
        if (ask(move)) answer(move);
        break;
    }
    case MOVE_DASH_BACK: {
        if (!isCpuFree()) break;
        int r = rollC1000(7);
        // Out of seven: 0 and 1 dash in, 2 gives A, 3 the anti-air and 4 to 6 crouch-B. A spent or
        // refused dash ends the case and does not pass on to an attack.
        if (r <= 1) {
            if (!gCpuDashFwdLatch && ask(MOVE_DASH_FORWARD)) answer(MOVE_DASH_FORWARD);
            break;
        }
        int move = r == 2 ? MOVE_A : r == 3 ? MOVE_CPU1_ANTI_AIR : MOVE_CROUCH_B;
        if (ask(move)) answer(move);
        break;
    }
    case MOVE_A:
    case MOVE_B:
    case MOVE_CROUCH_B:
    case MOVE_JUMP_B:
    case MOVE_CPU1_SPECIAL:
    case MOVE_CPU1_ANTI_AIR: {
        // An attack has landed: follow it up.
        if (!isCpuFree()) break;
        int r = rollC1000(10);
        // After the special, the dash and jump bands turn into the anti-air. Rolls 0 to 6 then all
        // ask for it, seven chances in ten instead of one.
        bool after31 = gAiPlan == MOVE_CPU1_SPECIAL;
        if (r <= 2) {
            if (after31) {
                if (ask(MOVE_CPU1_ANTI_AIR)) answer(MOVE_CPU1_ANTI_AIR);
            } else if (!gCpuDashFwdLatch && ask(MOVE_DASH_FORWARD)) {
                answer(MOVE_DASH_FORWARD);
            }
        } else if (r <= 5) {
            if (after31) {
                if (ask(MOVE_CPU1_ANTI_AIR)) answer(MOVE_CPU1_ANTI_AIR);
            } else if (ask(MOVE_JUMP)) {
                // The attack plan is kept through the jump, so this same case can be chosen again
                // afterwards.
                commitLocked(MOVE_JUMP, 1, MOVE_JUMP, AI_KEEP);
            }
        } else if (r == 6) {
            if (ask(MOVE_CPU1_ANTI_AIR)) answer(MOVE_CPU1_ANTI_AIR);
        } else if (r == 7) {
            if (ask(MOVE_CROUCH_B)) answer(MOVE_CROUCH_B);
        } else {
            // Rolls 8 and 9 try to get away first. Only if that is spent or refused is the forward
            // dash tried, and only its refusal makes the CPU stand.
            if (!gCpuDashBackLatch && ask(MOVE_DASH_BACK)) {
                answer(MOVE_DASH_BACK);
            } else if (!gCpuDashFwdLatch) {
                if (ask(MOVE_DASH_FORWARD))
                    answer(MOVE_DASH_FORWARD);
                else
                    standCpu1(0);
            }
        }
        break;
    }
    default: gAiPlan = 0; break;
    }
}

void cpu1ReactStandA()
{
    gAiSeenPlayerMove = MOVE_A;
    // Out of a back-dash or a crouch-B: armed at once.
    if (gAiPlan == MOVE_DASH_BACK || gAiPlan == MOVE_CROUCH_B) gAiBusy = 0;
    int r = roll2(20);
    // Covers plans 0 and 1, standing and crouching, so a crouch held against the A is also under
    // the timer.
    runReleaseTimer(gAiPlan == 0 || gAiPlan == 1, 23);
    if (isCpuFree()) {
        // Records whether any rung was accepted, since the walk at the end must not overwrite an
        // accepted answer. Out of twenty: 0 to 2 crouch, 3 to 5 crouch-B, 6 to 9 back-dash or else
        // crouch, 10 to 19 stand.
        bool committed = false;
        if (r <= 2) {
            if ((committed = ask(MOVE_CROUCH))) commitCpuMove(MOVE_CROUCH, UNLOCKED, 1, MOVE_CROUCH, MOVE_CROUCH);
        } else if (r <= 5) {
            if ((committed = ask(MOVE_CROUCH_B))) answer(MOVE_CROUCH_B);
        } else if (r <= 9) {
            if (!gCpuDashBackLatch && ask(MOVE_DASH_BACK)) {
                answer(MOVE_DASH_BACK);
                committed = true;
            } else if ((committed = then(MOVE_CROUCH))) {
                commitCpuMove(MOVE_CROUCH, UNLOCKED, 1, MOVE_CROUCH, MOVE_CROUCH);
            }
        } else {
            if ((committed = ask(MOVE_STAND))) holdStill();
        }
        // Out of reach of every answer: close in instead.
        if (!committed) walkIn(0);
    }
    // Sits outside the free test because it has to act on the held frames. The crouch was
    // committed unlocked, so the move is written again here for as long as busy and the choice
    // last.
    if (gAiBusy && gAiChoice == MOVE_CROUCH) Cpu.move = MOVE_CROUCH;  // the crouch is held
}

void cpu1ReactStandB()
{
    runReleaseTimer(gAiBusy && gAiPlan == 0, 10);
    double x = cpuSpacing();
    gAiSeenPlayerMove = MOVE_B;
    int r = roll2(20);

    // Cornered against the B: stand, and jump straight up while it starts.
    bool escaped = false;
    // Both distances are exclusive: 72.0 and 115.0 fail, 72.5 passes. The body test stands in for
    // isCpuFree(), so this escape can break into a reaction that is still held.
    if (cpuBackAtWall() && notLockedNorAirborne() && x > 72.0 && x < 115.0) {
        escaped = true;
        holdStill();
        // The jump replaces the stand committed just above. Later in the B only the stand remains,
        // with busy 1.
        if (F_num1 < 1) {
            Cpu.airState = AIR_JUMP_UP;
            commitLocked(MOVE_JUMP, 0, MOVE_JUMP, 0);
        }
    }

    // A long hold lets go in the end.
    if (gAiBusy && !escaped) {
        // The test follows the increment, so a count of 70 still holds and 71 lets go. Any frame
        // without a hold, or with the corner escape, starts the count again from 0.
        if (++gAiTimer > 70) {
            gAiTimer = 0;
            gAiBusy = 0;
        }
    } else {
        gAiTimer = 0;
    }
    // The body test waits for the dash itself to end; clearing busy before the free test below
    // lets the CPU answer the rest of the B.
    if (gAiPlan == MOVE_DASH_BACK && notLockedNorAirborne()) gAiBusy = 0;

    if (!isCpuFree()) return;
    // Out of twenty: 15 to 19 dash in, 0 to 4 crouch-B, 5 and 6 jump, 7 to 9 back-dash, and 10 to
    // 14 hold still.
    if (r >= 15) {
        if (ask(MOVE_DASH_FORWARD))
            answer(MOVE_DASH_FORWARD);
        else if (then(MOVE_A))
            answer(MOVE_A);
        else
            standCpu1(0);
    } else if (r <= 4) {
        if (ask(MOVE_CROUCH_B)) {
            commitLocked(MOVE_CROUCH_B, 0, MOVE_CROUCH_B, MOVE_CROUCH_B);
            return;
        }
        applyDeclinedRule();
        if (then(MOVE_DASH_BACK))
            answer(MOVE_DASH_BACK);
        else if (then(MOVE_A))
            answer(MOVE_A);
        else if (ask(MOVE_JUMP))
            commitLocked(MOVE_JUMP, 0, MOVE_JUMP, 0);
        else
            standCpu1(0);
    } else if (r <= 6) {
        if (ask(MOVE_JUMP)) {
            commitLocked(MOVE_JUMP, 0, MOVE_JUMP, 0);
        } else if (then(MOVE_A)) {
            answer(MOVE_A);
        } else {
            applyDeclinedRule();
            if (then(MOVE_A))
                answer(MOVE_A);
            else
                standCpu1(0);
        }
    } else if (r <= 9) {
        if (gCpuDashBackLatch)
            standCpu1(0, AI_KEEP);
        else if (ask(MOVE_DASH_BACK))
            commitLocked(MOVE_DASH_BACK, 0, MOVE_DASH_BACK, MOVE_DASH_BACK);
        else if (then(MOVE_A))
            answer(MOVE_A);
        else if (then(MOVE_JUMP))
            commitLocked(MOVE_JUMP, 0, MOVE_JUMP, 0);
        else
            giveUpCpu1(GIVE_UP_DECLINED);
    } else {
        holdStill();
    }
}

void cpu1ReactForwardA()
{
    // If both attacks are refused, walkIn(0) leaves the CPU unlocked with busy 0. That is what
    // lets the second block run in the same frame and replace the walk with a dash.
    if (isCpuFree()) {
        if (ask(MOVE_CPU1_ANTI_AIR))
            answer(MOVE_CPU1_ANTI_AIR);
        else if (then(MOVE_A))
            answer(MOVE_A);
        else
            walkIn(0);
    }
    // Free again (or still): in with a dash while the latch allows, else a walk.
    if (isCpuFree()) {
        bool in;
        if (!gCpuDashFwdLatch) {
            if (ask(MOVE_DASH_FORWARD)) {
                commitLocked(MOVE_DASH_FORWARD, 0, MOVE_DASH_FORWARD, MOVE_DASH_FORWARD);
                return;
            }
            in = then(MOVE_WALK_FORWARD);
        } else {
            in = ask(MOVE_WALK_FORWARD);
        }
        // Keeps whatever busy value is current, where the walk in the first block sets it to 0.
        if (in)
            walkIn(AI_KEEP);
        else
            standCpu1(0);
    }
}

void cpu1ReactCrouchB()
{
    int r = rollC1000(8);
    if (!isCpuFree()) return;
    // Out of eight: 0 and 1 jump, 2 and 3 try the special, 4 to 7 dash in. While the forward latch
    // is set, that last half does nothing.
    if (r <= 1) {
        if (ask(MOVE_JUMP))
            commitLocked(MOVE_JUMP, AI_KEEP, MOVE_JUMP, AI_KEEP);
        else
            standCpu1(AI_KEEP);
    } else if (r <= 3) {
        if (ask(MOVE_CPU1_SPECIAL))
            commitLocked(MOVE_CPU1_SPECIAL, AI_KEEP, MOVE_CPU1_SPECIAL, MOVE_CPU1_SPECIAL);
        else if (then(MOVE_DASH_FORWARD))
            commitLocked(MOVE_DASH_FORWARD, 0, MOVE_DASH_FORWARD, MOVE_DASH_FORWARD);
        else
            standCpu1(AI_KEEP);
    } else if (!gCpuDashFwdLatch) {
        if (ask(MOVE_DASH_FORWARD))
            answer(MOVE_DASH_FORWARD);
        else
            standCpu1(AI_KEEP);
    }
}

void cpu1ReactJumpB()
{
    gAiSeenPlayerMove = MOVE_JUMP_B;
    if (Pyer.airState != AIR_JUMP_UP) return;  // only a vertical jump's B
    // The opening window is read from F_num1, but the later one below from gPlayerJumpStep, so the
    // two must not be merged into one range.
    if ((F_num1 == 1 || F_num1 == 2) && isCpuFree() && !gCpuDashFwdLatch) {
        if (ask(MOVE_DASH_FORWARD))
            answer(MOVE_DASH_FORWARD);
        else
            standCpu1(AI_KEEP);
    }
    // Same release as in antiAirLate(): a dash made under the jump is let go in time for crouch-B.
    if (gPlayerJumpStep > 2 && gAiBusy && gAiPlan == MOVE_DASH_FORWARD) gAiBusy = 0;
    if (gPlayerJumpStep > 2 && isCpuFree()) {
        if (ask(MOVE_CROUCH_B))
            answer(MOVE_CROUCH_B);
        else
            standCpu1(AI_KEEP);
    }
}

void cpu1ReactPlayerStunned()
{
    // Never held across frames: the CPU's hit has just landed.
    gAiSeenPlayerMove = MOVE_HIT;
    gAiBusy = 0;
    // Five blocks by the plan; a commit in one changes the plan (and sets
    // busy) before the next is tested. The plan-32 block lets go of busy.
    if (gAiPlan != MOVE_A && gAiPlan != MOVE_JUMP_B && gAiPlan != MOVE_CPU1_ANTI_AIR && !gAiBusy) stunnedOtherPlan();
    if (gAiPlan == MOVE_A && !gAiBusy) stunnedAfterA();
    // Tests only the plan. If the first block has just answered with the anti-air, this one still
    // runs in the same frame and clears its busy flag; the free test inside stunnedAfterAntiAir()
    // then decides whether anything more is committed.
    if (gAiPlan == MOVE_CPU1_ANTI_AIR) {
        gAiBusy = 0;
        stunnedAfterAntiAir();
    }
    if (gAiPlan == MOVE_CROUCH_B && !gAiBusy) stunnedAfterCrouchB();
    if (gAiPlan == MOVE_JUMP_B && !gAiBusy) stunnedAfterJumpB();
}

void cpu1ReactSpecial()
{
    gAiSeenPlayerMove = MOVE_SPECIAL;
    // Stays 0 while the CPU is locked or airborne; otherwise the stand below sets it back to 1 at
    // once.
    gAiBusy = 0;
    if (notLockedNorAirborne()) holdStill();  // in every frame of the player's special
}
