// CPU character 0's frame and its reactions to the player's current move:
// each reaction rolls, then tries its rungs in order, putting every candidate
// to the decider before it commits.
#include "battle/animation.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/jump.h"
#include "opponent/cpu0_ai.h"
#include "opponent/opponent.h"
#include "platform/cycle_counters.h"

// Each frame the player's current move picks one reaction, then a jumping CPU may chain an air
// attack, and the initiative comes last and acts only if the CPU is still free. Frames are linked
// by gAiBusy, which holds an answer, gAiChoice, which names it, and gAiPlan, which remembers what
// the CPU set out to do, so that a dash in can be followed by an attack several frames later.
// Holds are released before isCpuFree is tested, so a hold that ends this frame can be replaced in
// the same frame.
int32_t gCpu0StandWait = 0;

namespace {

bool ask(int move)
{
    return askCpuMove(cpu0Accepts, move);
}

bool then(int move)
{
    return thenCpuMove(cpu0Accepts, move);
}

// The two sums that the reactions' rolls take remainders of.
int roll2(int n)
{
    // The sum comes from running counters, so calls that see the same counters are tied together:
    // a sum of 47 gives 7 for n = 10 and 17 for n = 30. n must not be zero.
    return (gCycle1000 + gCycle17) % n;
}

int roll3(int n)
{
    return (gCycle1000 + gCycle17 + gCycle10) % n;
}

// The dodges under a jump: forward past the jumper (dash, or a walk while
// the dash is spent), up, or back out of reach.
void dodgeFromTheJump()
{
    if (then(MOVE_JUMP)) {
        commitCpuMove(MOVE_JUMP, UNLOCKED, 1, MOVE_JUMP, AI_KEEP);
        return;
    }
    // A spent back-dash ends the dodge here, with no walk back and no give-up, so the AI state
    // stays as it was.
    if (gCpuDashBackLatch) return;
    if (ask(MOVE_DASH_BACK)) {
        commitCpuMove(MOVE_DASH_BACK, LOCKED, 1, MOVE_DASH_BACK, MOVE_DASH_BACK);
    } else if (then(MOVE_WALK_BACK)) {
        commitCpuMove(MOVE_WALK_BACK, UNLOCKED, AI_KEEP, MOVE_WALK_BACK, MOVE_WALK_BACK);
    } else {
        giveUpCpu(GIVE_UP_BUSY_KEPT);
    }
}

// With the latch clear, a refused dash is not replaced by the walk but goes on to the jump and the
// ways back. The dash holds busy 1, while the walk is unlocked and leaves the busy flag alone, so
// a CPU that stays free can judge the dodge afresh on the next frame.
void dodgeJump()
{
    if (!gCpuDashFwdLatch) {
        if (then(MOVE_DASH_FORWARD)) {
            commitCpuMove(MOVE_DASH_FORWARD, LOCKED, 1, MOVE_DASH_FORWARD, MOVE_DASH_FORWARD);
            return;
        }
    } else if (then(MOVE_WALK_FORWARD)) {
        commitCpuMove(MOVE_WALK_FORWARD, UNLOCKED, AI_KEEP, MOVE_WALK_FORWARD, MOVE_WALK_FORWARD);
        return;
    }
    dodgeFromTheJump();
}

// Crouch-B under a jump that has come close.
void antiAir()
{
    // Against a jump or jump B the decider refuses this until the fighters have crossed, and then
    // still from x = 112 up: 111 passes, 112 does not.
    if (ask(MOVE_CROUCH_B))
        commitCpuMove(MOVE_CROUCH_B, LOCKED, 1, MOVE_CROUCH_B, MOVE_CROUCH_B);
    else
        giveUpCpu(GIVE_UP_BUSY_0);
}

// A dash under the jump re-arms for the anti-air once the jump comes down.
void antiAirLate()
{
    // Only a hold whose plan is the dash is released. The release must precede the isCpuFree test,
    // or the crouch-B would lose a frame.
    if (F_num1 > 2 && gAiBusy && gAiPlan == MOVE_DASH_FORWARD) gAiBusy = 0;
    if (F_num1 > 2 && isCpuFree()) antiAir();
}

// The usual answer: `move` locked, held with busy 1, as the choice and the plan.
void answer(int move)
{
    commitCpuMove(move, LOCKED, 1, move, move);
}

// Out of the player's forward A; the busy flag stays as it was.
void backDashAway()
{
    commitCpuMove(MOVE_DASH_BACK, LOCKED, AI_KEEP, MOVE_DASH_BACK, MOVE_DASH_BACK);
}

// Against forward A the decider refuses a back-dash while its latch is clear, beyond x = 35 or
// with the wall behind. False means that nothing was committed, so the caller can try something
// else.
bool askBackDashAway()
{
    if (!ask(MOVE_DASH_BACK)) return false;
    backDashAway();
    return true;
}

void walkIn()
{
    // Busy 0 and no lock leave the CPU open to a better answer, even later in the same call.
    commitCpuMove(MOVE_WALK_FORWARD, UNLOCKED, 0, MOVE_WALK_FORWARD, MOVE_WALK_FORWARD);
}

}  // namespace

void reactCpu0()
{
    rearmCpuAi();
    switch (gMv1) {
    case MOVE_STAND:
    case MOVE_WALK_FORWARD:
    case MOVE_WALK_BACK: cpu0ReactIdle(); break;
    case MOVE_CROUCH: cpu0ReactCrouch(); break;
    case MOVE_DASH_FORWARD: cpu0ReactDashIn(); break;
    case MOVE_DASH_BACK: cpu0ReactDashBack(); break;
    case MOVE_JUMP:
    case MOVE_JUMP_B: cpu0ReactJump(); break;
    case MOVE_HIT_BUSY: cpu0ReactPlayerLanding(); break;
    case MOVE_A: cpu0ReactStandA(); break;
    case MOVE_B: cpu0ReactStandB(); break;
    case MOVE_FORWARD_A: cpu0ReactForwardA(); break;
    case MOVE_CROUCH_B: cpu0ReactCrouchB(); break;
    case MOVE_HIT: cpu0ReactPlayerStunned(); break;
    case MOVE_SPECIAL: cpu0ReactSpecial(); break;
    default: break;  // no reaction to the player's air hits, jump A and knock-downs
    }
    cpu0ChainJumpAttack();
    // Runs after the reaction so that a committed answer is not walked over: cpu0Initiative resets
    // its own state and returns when the CPU is not free to act.
    if (!gCpuAiNoInitiative) cpu0Initiative();
}

void cpu0ChainJumpAttack()
{
    switch (gMv2) {
    case MOVE_JUMP:
        // The window is looked up by the player's move and tested against the CPU's jump row: rows
        // 3 to 4 against a standing player, from row 2 against a jump. An entry of 1 to 0 is empty
        // and blocks the attack.
        if (cpuCanAttackInAir() && inAirAttackWindow(gCpu0AirAttackWindow, CPU0_AIR_WINDOW_MOVES)) attackCpuInAir();
        break;
    case MOVE_HIT_BUSY:
    case MOVE_HIT_AIR:
    case MOVE_HIT_LOW:
        gAiBusy = 0;  // armed again as soon as the CPU recovers
        break;
    default: break;
    }
}

void cpu0ReactIdle()
{
    // Standing or walking never holds a reaction.
    gAiSeenPlayerMove = MOVE_STAND;
    gAiBusy = 0;
    gAiChoice = 0;
    gAiTimer = 0;
    // The plan survives the resets above because it is what this switch reads. Plan A is left in
    // place, and cpu0ReactPlayerStunned depends on finding it; plans without a case of their own
    // drop to 0.
    switch (gAiPlan) {
    case MOVE_STAND:
    case MOVE_WALK_FORWARD:
    case MOVE_A: break;
    case MOVE_DASH_FORWARD: {
        // Just dashed in: an attack of the roll, or nothing on 17.
        static const int kFollowUp[18] = {
            MOVE_A, MOVE_A, MOVE_A, MOVE_A, MOVE_B, MOVE_CROUCH_B,  // 0-5
            MOVE_A, MOVE_B, MOVE_CROUCH_B, MOVE_A, MOVE_A, MOVE_A,  // 6-11
            MOVE_A, MOVE_A, MOVE_B, MOVE_B, MOVE_B, -1,             // 12-17
        };
        // Of the 18 rolls, ten give A, five B, two crouch-B and one nothing.
        int r = roll2(18);
        int move = kFollowUp[r];
        if (move >= 0 && isCpuFree()) {
            if (ask(move))
                answer(move);
            else
                giveUpCpu(GIVE_UP_BUSY_0);
        }
        // Reached still free when the attack was refused or the roll was 17. Clearing the plan
        // stops the next idle frame from trying another follow-up.
        if (r >= 9 && isCpuFree()) {
            gAiChoice = 0;
            gAiPlan = 0;
        }
        break;
    }
    case MOVE_DASH_BACK:
        // Just dashed back: in again.
        if (isCpuFree() && !gCpuDashFwdLatch) {
            // The dash becomes the new plan with busy 0, so a later idle frame takes the case
            // above and attacks.
            if (ask(MOVE_DASH_FORWARD))
                commitCpuMove(MOVE_DASH_FORWARD, LOCKED, 0, MOVE_DASH_FORWARD, MOVE_DASH_FORWARD);
            else
                giveUpCpu(GIVE_UP_BUSY_0);
        }
        break;
    default: gAiPlan = 0; break;
    }
}

void cpu0ReactCrouch()
{
    gAiSeenPlayerMove = MOVE_CROUCH;
    // Plan 0 with busy set is how the crouch below is committed, so the timer applies to that hold
    // and not to attacks, which store themselves as the plan.
    runReleaseTimer(gAiBusy && gAiPlan == 0, 10);
    int r = roll3(6);
    if (isCpuFree()) {
        // Rolls 0, 1 and 2 have a case each; 3, 4 and 5 all lead with B.
        switch (r) {
        case 0:
            if (ask(MOVE_CROUCH))
                commitCpuMove(MOVE_CROUCH, UNLOCKED, 1, MOVE_CROUCH, 0);
            else
                giveUpCpu(GIVE_UP_BUSY_0);
            break;
        case 1:
            // At x = 45, for example, crouch-B is refused (39 and up), but the jump is within its
            // limit of 80 and passes on an odd c17 if the CPU is not busy. The decider's effects
            // make it a vertical jump.
            if (ask(MOVE_CROUCH_B))
                answer(MOVE_CROUCH_B);
            else if (then(MOVE_JUMP))
                commitCpuMove(MOVE_JUMP, UNLOCKED, 0, MOVE_JUMP, 0);
            else
                giveUpCpu(GIVE_UP_BUSY_0);
            break;
        case 2:
            // Both rungs share the limit of 80, so at x = 85 the jump and the dash are refused and
            // the CPU gives up.
            if (ask(MOVE_JUMP))
                commitCpuMove(MOVE_JUMP, UNLOCKED, 0, MOVE_JUMP, 0);
            else if (then(MOVE_DASH_FORWARD))
                commitCpuMove(MOVE_DASH_FORWARD, LOCKED, 0, MOVE_DASH_FORWARD, 0);
            else
                giveUpCpu(GIVE_UP_BUSY_0);
            break;
        default:
            if (ask(MOVE_B))
                answer(MOVE_B);
            else if (then(MOVE_JUMP))
                commitCpuMove(MOVE_JUMP, UNLOCKED, 0, MOVE_JUMP, 0);
            else
                giveUpCpu(GIVE_UP_BUSY_0);
            break;
        }
    }
    // The crouch is committed unlocked, so the move is written again each frame for as long as the
    // hold lasts.
    if (gAiBusy && gAiChoice == MOVE_CROUCH) Cpu.move = MOVE_CROUCH;  // the crouch is held
}

void cpu0ReactDashIn()
{
    gAiSeenPlayerMove = MOVE_DASH_FORWARD;
    if (!isCpuFree()) return;
    // 0 to 4 pick A, 5 picks B and anything higher crouch-B. The decider refuses all three beyond
    // x = 62.
    int move = gCycle10 <= 4 ? MOVE_A : gCycle10 == 5 ? MOVE_B : MOVE_CROUCH_B;
    if (ask(move))
        answer(move);
    else
        giveUpCpu(GIVE_UP_DECLINED);
}

void cpu0ReactDashBack()
{
    if (!isCpuFree() || gCpuDashFwdLatch) return;
    // At x = 60 the dash is turned down (above 53), while the jump, allowed up to 110, still has a
    // chance on an odd c17 and goes forward after the player.
    if (ask(MOVE_DASH_FORWARD))
        answer(MOVE_DASH_FORWARD);
    else if (then(MOVE_JUMP))
        commitCpuMove(MOVE_JUMP, UNLOCKED, 1, MOVE_JUMP, AI_KEEP);
    else
        standCpu(0, AI_KEEP);
}

void cpu0ReactJump()
{
    // Jump B is recorded as a plain jump too, since both come through this reaction.
    gAiSeenPlayerMove = MOVE_JUMP;
    switch (Pyer.airState) {
    case AIR_JUMP_UP:
        // F_num1 at 0 starts nothing, 1 and 2 try the early dash, 3 leaves only the crouch-B, and
        // above 3 the full dodge comes before the crouch-B.
        if (F_num1 > 3 && isCpuFree()) dodgeJump();
        if ((F_num1 == 1 || F_num1 == 2) && isCpuFree() && !gCpuDashFwdLatch) {
            if (ask(MOVE_DASH_FORWARD))
                answer(MOVE_DASH_FORWARD);
            else
                dodgeFromTheJump();
        }
        antiAirLate();
        break;
    case AIR_JUMP_FORWARD:
        if ((F_num1 == 1 || F_num1 == 2) && isCpuFree()) {
            bool dashed = false;
            if (!gCpuDashFwdLatch) {
                dashed = ask(MOVE_DASH_FORWARD);
                if (dashed)
                    answer(MOVE_DASH_FORWARD);
                else
                    applyDeclinedRule();
            }
            // Also reached with the dash spent, in which case the jump is the first candidate;
            // there is no walk here as there is in dodgeJump.
            if (!dashed) {
                if (then(MOVE_JUMP))
                    commitCpuMove(MOVE_JUMP, UNLOCKED, 1, MOVE_JUMP, AI_KEEP);
                else
                    giveUpCpu(GIVE_UP_DECLINED);
            }
        }
        antiAirLate();
        break;
    case AIR_JUMP_BACK:
        if (isCpuFree()) dodgeJump();
        break;
    default: break;
    }
}

void cpu0ReactPlayerLanding()
{
    gAiSeenPlayerMove = MOVE_HIT_BUSY;
    // The plan tells what the CPU was doing when the player was hit. An attack chosen after a dash
    // becomes the plan itself, so a later frame takes the attack case and dashes or jumps in
    // again.
    switch (gAiPlan) {
    case MOVE_DASH_FORWARD: {
        // The dash in has landed a hit: follow up.
        if (!isCpuFree()) break;
        int move = gCycle10 <= 4 ? MOVE_A : gCycle10 <= 6 ? MOVE_B : MOVE_CROUCH_B;
        if (ask(move)) answer(move);
        break;
    }
    case MOVE_DASH_BACK:
        if (isCpuFree() && !gCpuDashFwdLatch && ask(MOVE_DASH_FORWARD)) answer(MOVE_DASH_FORWARD);
        break;
    case MOVE_A:
    case MOVE_B:
    case MOVE_CROUCH_B:
    case MOVE_JUMP_B:
        // An attack has landed: dash in after it, or jump onto the player.
        if (gCycle10 <= 6) {
            if (!gCpuDashFwdLatch && isCpuFree() && ask(MOVE_DASH_FORWARD)) answer(MOVE_DASH_FORWARD);
        } else if (isCpuFree() && ask(MOVE_JUMP)) {
            commitCpuMove(MOVE_JUMP, UNLOCKED, 1, MOVE_JUMP, AI_KEEP);
        }
        break;
    default: gAiPlan = 0; break;
    }
}

void cpu0ReactStandA()
{
    gAiSeenPlayerMove = MOVE_A;
    int r = roll2(25);
    // A back-dash or jump away from the A re-arms at once.
    if (gAiChoice == MOVE_DASH_BACK || gAiChoice == MOVE_JUMP) gAiBusy = 0;
    // Stand, crouch and the attacks committed with plan 0 come under this timer; answers that
    // store an attack as the plan do not.
    runReleaseTimer(gAiPlan == 0 || gAiPlan == 1, 23);
    if (isCpuFree()) {
        bool committed = false;
        // 15 is taken out here, so the later test for r <= 19 really covers 16 to 19.
        if (r <= 4 || r == 15) {
            if ((committed = ask(MOVE_STAND))) standCpu(1);
        } else if (r <= 6) {
            if ((committed = ask(MOVE_CROUCH))) commitCpuMove(MOVE_CROUCH, UNLOCKED, 1, MOVE_CROUCH, MOVE_CROUCH);
        } else if (r <= 10) {
            if ((committed = ask(MOVE_CROUCH_B))) answer(MOVE_CROUCH_B);
        } else if (r <= 13) {
            // With r = 12 and x = 20, a back-dash is within its limit of 33; if it is refused for
            // timing, the wall or c17, the crouch fails too (above 10) and the CPU walks in.
            if (!gCpuDashBackLatch && ask(MOVE_DASH_BACK)) {
                answer(MOVE_DASH_BACK);
                committed = true;
            } else if ((committed = then(MOVE_CROUCH))) {
                commitCpuMove(MOVE_CROUCH, UNLOCKED, 1, MOVE_CROUCH, MOVE_CROUCH);
            }
        } else if (r == 14) {
            if ((committed = ask(MOVE_JUMP))) commitCpuMove(MOVE_JUMP, UNLOCKED, 1, MOVE_JUMP, AI_KEEP);
        } else if (r <= 19) {
            if ((committed = ask(MOVE_A))) commitCpuMove(MOVE_A, LOCKED, 1, 0, 0);
        } else {
            if ((committed = ask(MOVE_CROUCH_B))) commitCpuMove(MOVE_CROUCH_B, LOCKED, 1, 0, 0);
        }
        // Out of reach of every answer: close in instead.
        if (!committed) walkIn();
    }
    if (gAiBusy && gAiChoice == MOVE_CROUCH) Cpu.move = MOVE_CROUCH;
}

void cpu0ReactStandB()
{
    gAiSeenPlayerMove = MOVE_B;
    int r = roll2(10);
    double x = cpuSpacing();

    // Cornered against the B: stand, and jump out over it while it starts.
    if (cpuBackAtWall() && !Cpu.airborne && !Cpu.moveLocked && x > 72.0 && x < 115.0) {
        standCpu(1);
        if (F_num1 < 1) {
            // This jump skips the decider, whose effects otherwise give an accepted jump its kind,
            // so the kind is set by hand. AI_KEEP preserves the busy 1 of the stand just
            // committed.
            Cpu.airState = AIR_JUMP_FORWARD;
            commitCpuMove(MOVE_JUMP, UNLOCKED, AI_KEEP, MOVE_JUMP, AI_KEEP);
        }
    }

    // After a stand the CPU waits its rolled frames, then tries the jump rung.
    if (gMv2 == MOVE_STAND) {
        // With a wait of 4 the fifth standing frame fires. The hold must be dropped as well as r
        // forced to 5, or the isCpuFree test below would return before the jump is tried.
        if (++gAiTimer > gCpu0StandWait) {
            gAiTimer = 0;
            gAiBusy = 0;
            r = 5;
        }
    } else {
        gAiTimer = 0;
        // Rolled anew on each frame that is not a stand, so the last value before the stand is the
        // one that counts.
        gCpu0StandWait = roll2(30);
    }

    if (!isCpuFree()) return;
    if (r <= 2) {
        standCpu(1);
        gAiTimer = 0;
        gCpu0StandWait = roll2(30);
    } else if (r <= 4) {
        if (ask(MOVE_B)) {
            answer(MOVE_B);
            return;
        }
        applyDeclinedRule();
        // The back-dash latch is not tested here because the decider's first rule for this pair
        // refuses on it.
        if (then(MOVE_DASH_BACK))
            answer(MOVE_DASH_BACK);
        else if (then(MOVE_A))
            answer(MOVE_A);
        else
            giveUpCpu(GIVE_UP_BUSY_0);
    } else if (r == 5) {
        // Once accepted, the jump goes forward from beyond x = 80 and straight up otherwise: 90
        // clears the player, 60 jumps in place.
        if (ask(MOVE_JUMP)) {
            commitCpuMove(MOVE_JUMP, UNLOCKED, 1, MOVE_JUMP, AI_KEEP);
            return;
        }
        if (then(MOVE_B)) {
            answer(MOVE_B);
            return;
        }
        applyDeclinedRule();
        if (then(MOVE_A))
            answer(MOVE_A);
        else
            giveUpCpu(GIVE_UP_BUSY_0);
    } else if (gCpuDashBackLatch) {
        standCpu(0, AI_KEEP);
    } else if (ask(MOVE_DASH_BACK)) {
        answer(MOVE_DASH_BACK);
    } else if (then(MOVE_B)) {
        answer(MOVE_B);
    } else {
        giveUpCpu(GIVE_UP_DECLINED);
    }
}

void cpu0ReactForwardA()
{
    int r = roll2(20);
    // Choice 0 marks the attacks committed below with choice and plan 0, so those holds come under
    // the timer, while answer() stores the move and stays outside it.
    runReleaseTimer(gAiChoice == 0, 12);
    if (isCpuFree()) {
        // Starts true, so the branches only need to clear it when every candidate was refused.
        bool committed = true;
        if (r <= 6) {
            if (ask(MOVE_A))
                answer(MOVE_A);
            else if (gCpuDashBackLatch)
                backDashAway();  // a back-dash still latched goes on without asking
            else
                committed = askBackDashAway();
        } else if (r <= 9) {
            committed = ask(MOVE_B);
            if (committed) answer(MOVE_B);
        } else {
            int first = r <= 14 ? MOVE_A : MOVE_CROUCH_B;
            if (ask(first)) {
                commitCpuMove(first, LOCKED, 1, 0, 0);
            } else if (!askBackDashAway()) {
                committed = ask(MOVE_A);
                if (committed) answer(MOVE_A);
            }
        }
        // The walk leaves the CPU free, so the block below can turn it into a dash at once. With r
        // = 8 and x = 60, B is refused (above 50) and the walk is set, then the dash is judged and
        // lies inside its range of 50 to 137.
        if (!committed) walkIn();
    }
    // Free again (or still): in with a dash while the latch allows, else a walk.
    if (isCpuFree()) {
        if (!gCpuDashFwdLatch && ask(MOVE_DASH_FORWARD))
            commitCpuMove(MOVE_DASH_FORWARD, LOCKED, 0, MOVE_DASH_FORWARD, MOVE_DASH_FORWARD);
        else if (ask(MOVE_WALK_FORWARD))
            commitCpuMove(MOVE_WALK_FORWARD, UNLOCKED, AI_KEEP, MOVE_WALK_FORWARD, MOVE_WALK_FORWARD);
        else
            giveUpCpu(GIVE_UP_BUSY_0);
    }
}

void cpu0ReactCrouchB()
{
    gAiSeenPlayerMove = MOVE_CROUCH_B;
    int r = roll2(16);
    runReleaseTimer(gAiChoice == 0, 41);
    if (!isCpuFree()) return;
    // Rolls 10 to 15 match no branch: the CPU commits nothing and stays free for the initiative.
    if (r <= 1) {
        standCpu(1);
    } else if (r <= 6) {
        // At x = 160 a CPU that is not busy is accepted at once and jumps forward. At 120 it also
        // needs a row outside 2 to 4 and an odd c17, and goes straight up.
        if (ask(MOVE_JUMP))
            commitCpuMove(MOVE_JUMP, UNLOCKED, AI_KEEP, MOVE_JUMP, AI_KEEP);
        else if (then(MOVE_B))
            answer(MOVE_B);
        else
            giveUpCpu(GIVE_UP_BUSY_KEPT);
    } else if (r <= 9) {
        if (then(MOVE_B))
            answer(MOVE_B);
        else
            giveUpCpu(GIVE_UP_BUSY_KEPT);
    }
}

void cpu0ReactPlayerStunned()
{
    gAiSeenPlayerMove = MOVE_HIT;
    int r = roll2(5);
    // Only after the CPU's own A has landed.
    if (gAiPlan == MOVE_A && gAiBusy) gAiBusy = 0;
    // An accepted crouch-B replaces plan A, so the test below returns. A refusal that leaves plan
    // A and a free CPU gets a second try from the roll.
    if (gCycle17 % 2 == 0 && gAiPlan == MOVE_A && isCpuFree()) {
        if (ask(MOVE_CROUCH_B))
            answer(MOVE_CROUCH_B);
        else
            giveUpCpu(GIVE_UP_BUSY_KEPT);
    }
    if (gAiPlan != MOVE_A || !isCpuFree()) return;
    if (r == 0) {
        standCpu(1);
        return;
    }
    // B has no rule against a stunned player, but crouch-B is refused beyond x = 53: at 60, rolls
    // 1 and 3 attack while 2 and 4 give up. Either attack replaces plan A, which ends this
    // follow-up.
    int move = (r == 1 || r == 3) ? MOVE_B : MOVE_CROUCH_B;
    if (ask(move))
        answer(move);
    else
        giveUpCpu(GIVE_UP_BUSY_KEPT);
}

void cpu0ReactSpecial()
{
    gAiSeenPlayerMove = MOVE_SPECIAL;
    // There is no roll and no question to the decider; busy 1 keeps later frames from standing the
    // CPU again.
    if (isCpuFree()) standCpu(1);  // still for the rest of the player's special
}
