// CPU character 1: its decider, every rung of its reactions, the jump B it
// chains onto its jumps, its initiative (with the projectile on a full
// gauge) and close range, and a fight in which it answers the player's
// attack.
#include <gtest/gtest.h>

#include <string>

#include "assets/asset_sets.h"
#include "battle/animation.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/hud.h"
#include "battle/jump.h"
#include "battle/motion.h"
#include "battle/player_control.h"
#include "battle/projectile.h"
#include "battle/scroll.h"
#include "opponent/cpu1_ai.h"
#include "opponent/opponent.h"
#include "platform/cycle_counters.h"
#include "platform/input.h"
#include "platform/shell.h"
#include "support/opponent_places.h"
#include "support/harness.h"

namespace {


// Gives each test the same starting point: both fighters on the ground, CPU character 1 selected
// with its AI on, and the AI's state at zero. Tests call it before they write their own values,
// because it overwrites the latches, the plan, the projectile flag and the initiative's state. A
// value set before this call would be lost.
void freshFight()
{
    // Runs first, so that the assignments below have the last word over whatever the general
    // battle reset leaves in the two fighters and the AI.
    resetBattle(Pyer, Cpu);
    Pyer.airState = Cpu.airState = AIR_GROUND;
    gCpuCharacter = 1;
    gCpuAiOn = 1;
    // Zero lets the initiative run, which the initiative and close range tests need. setUp turns
    // this flag to 1 afterwards, so that a reaction that does nothing is not hidden by a walk-in
    // from the initiative.
    gCpuAiNoInitiative = 0;
    // Counter values left over from an earlier test would change the rolls, so the table is zeroed
    // before a case writes the counters it cares about.
    for (int i = 0; i < CYCLE_TABLE_COUNT; ++i) gCycleTable[i] = 0;
    gCpuGaugeFull = 0;
    gProjectileActive = 0;
    gCpuEffectActive = 0;
    // gAiBusy marks a held reaction and gAiDeclined a candidate refused by a random draw. Both are
    // read again by later steps of the AI, so a leftover 1 from an earlier test could turn an
    // expected answer into a hold.
    gAiBusy = gAiDeclined = 0;
    gAiChoice = gAiPlan = gAiTimer = gAiSeenPlayerMove = 0;
    // With both latches clear the CPU may dash either way. Cases that want the fallback for a
    // spent dash set one of them to 1 after this call.
    gCpuDashFwdLatch = gCpuDashBackLatch = 0;
    // Engaged and retreating belong to the initiative, holding to close range. Cleared, they make
    // the next call roll afresh instead of carrying on with a retreat or a hold.
    gCpu1Engaged = gCpu1Retreating = gCpu1Holding = 0;
    gCpu1EngageCount = gCpu1RetreatLeft = gCpu1HoldLeft = 0;
}


// Which counters a roll sums.
enum Sum {
    C1000,  // c1000 alone
    SUM2,   // c1000 + c17
    SUM3,   // c1000 + c17 + c10
};

// c1000 for a roll r of a sum modulo n, the other counters as they are.
void setRoll(int r, int n, int sum)
{
    // The part of the sum that setRoll must not touch. It reads gCycle17 and, for SUM3, gCycle10
    // as they stand now, so a case has to write those two counters before it asks for a roll;
    // changing them later would shift the roll.
    int others = sum == C1000 ? 0 : gCycle17 + (sum == SUM3 ? gCycle10 : 0);
    // Solves (c1000 + others) mod n = r for c1000. The second "+ n" is needed because % keeps the
    // sign of a negative left side in C++. For r = 0, n = 20 and others = 1, (0 - 1) % 20 is -1,
    // plus 20 is 19, and 19 + 1 = 20 rolls 0 as wanted. The result lies between 0 and n - 1, and r
    // is expected to be in that range too.
    gCycle1000 = ((r - others) % n + n) % n;
}

// Stands for an expectation that a row leaves out. expectOutcome compares the air state and the
// declined flag just when the row gives something other than this value.
constexpr int UNCHECKED = -1;

// ---- Decider ---------------------------------------------------------------------

class Cpu1Decider : public ::testing::TestWithParam<DeciderCase> {};

// Asks the decider directly, without the re-arm or the reaction ladder, whether one candidate move
// may answer one player move. Besides the return value it checks two side effects: gAiDeclined,
// raised when a draw and not a range refuses, and Cpu.airState, where an accepted jump usually
// stores its direction. The reaction tests further down build on these verdicts, so a change in
// the decider tends to show here first.
TEST_P(Cpu1Decider, JudgesTheCandidate)
{
    const DeciderCase& c = GetParam();
    // Has to come before the fields of the case are written, since it clears the latches and puts
    // both fighters back on the ground.
    freshFight();
    place(c.where, c.x);
    Pyer.airState = c.playerAir;
    // F_num1 and F_count1 give the row of the player's move and the count within that row. Several
    // rules depend on them: against forward A in row 0, the CPU's A is accepted with a count of 12
    // and refused with 11.
    F_num1 = c.row;
    F_count1 = c.count;
    gCycle17 = c.c17;
    gCpuDashFwdLatch = uint8_t(c.dashLatch);
    gCpuDashBackLatch = uint8_t(c.backLatch);
    // A locked CPU is refused some jumps: stand_jump_locked and landing_jump_locked expect false,
    // while knockdown_jump_no_kind is accepted with the lock set. The lock is therefore part of
    // single rules and not a general gate in the decider.
    Cpu.moveLocked = uint8_t(c.cpuLocked);
    EXPECT_EQ(cpu1Accepts(c.playerMove, c.candidate), c.accepted);
    // Tells a refusal by chance from one by distance or timing. Against a dash in with c17 = 5, A
    // is declined at x = 40, but at 66.5 it is merely out of range and the flag stays 0. The
    // ladder treats the two differently, so a range check must not move behind the draw.
    EXPECT_EQ(gAiDeclined, c.declined);
    // Checked for refused rows as well, so a jump that is turned down must not leave a direction
    // behind. An accepted jump can also leave it alone, as grounded_jump_jump_kind_unwritten and
    // knockdown_jump_no_kind expect.
    EXPECT_EQ(Cpu.airState, c.airState);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Cpu1Decider,
    ::testing::Values(
        // Player stands (and walks: the same rows).
        DeciderCase{.name = "stand_a_fronts_met", .playerMove = 0, .candidate = 9, .x = 0},
        DeciderCase{.name = "stand_a_apart", .playerMove = 0, .candidate = 9, .x = 0.5, .accepted = false},
        DeciderCase{.name = "stand_a_one_in_eight", .playerMove = 0, .candidate = 9, .x = 0, .c17 = 8, .accepted = false},
        DeciderCase{.name = "walk_in_a_as_stand", .playerMove = 2, .candidate = 9, .x = 0.5, .accepted = false},
        DeciderCase{.name = "walk_back_a_as_stand", .playerMove = 3, .candidate = 9, .x = 0},
        DeciderCase{.name = "stand_crouch_b_at_158", .playerMove = 0, .candidate = 12, .x = 158},
        DeciderCase{.name = "stand_crouch_b_far", .playerMove = 0, .candidate = 12, .x = 158.5, .accepted = false},
        DeciderCase{.name = "stand_crouch_b_one_in_five", .playerMove = 0, .candidate = 12, .x = 10, .c17 = 5, .accepted = false},
        DeciderCase{.name = "stand_32_at_52", .playerMove = 0, .candidate = 32, .x = 52},
        DeciderCase{.name = "stand_32_far", .playerMove = 0, .candidate = 32, .x = 52.5, .accepted = false},
        DeciderCase{.name = "stand_32_at_11", .playerMove = 0, .candidate = 32, .x = 11},
        DeciderCase{.name = "stand_32_near", .playerMove = 0, .candidate = 32, .x = 10.5, .accepted = false},
        DeciderCase{.name = "stand_32_one_in_three", .playerMove = 3, .candidate = 32, .x = 30, .c17 = 3, .accepted = false},
        DeciderCase{.name = "stand_jump_near_vertical", .playerMove = 0, .candidate = 6, .x = 80, .airState = AIR_JUMP_UP},
        DeciderCase{.name = "stand_jump_near_even", .playerMove = 0, .candidate = 6, .x = 80, .c17 = 2, .accepted = false},
        DeciderCase{.name = "stand_jump_far_even_forward", .playerMove = 2, .candidate = 6, .x = 81, .c17 = 2, .airState = AIR_JUMP_FORWARD},
        DeciderCase{.name = "stand_jump_locked", .playerMove = 0, .candidate = 6, .x = 200, .cpuLocked = 1, .accepted = false},
        DeciderCase{.name = "stand_dash_unjudged", .playerMove = 0, .candidate = 4, .x = 300, .c17 = 2},
        // Player crouches.
        DeciderCase{.name = "crouch_31_at_11", .playerMove = 1, .candidate = 31, .x = 11},
        DeciderCase{.name = "crouch_31_far", .playerMove = 1, .candidate = 31, .x = 11.5, .accepted = false},
        DeciderCase{.name = "crouch_dash_at_80", .playerMove = 1, .candidate = 4, .x = 80},
        DeciderCase{.name = "crouch_dash_far", .playerMove = 1, .candidate = 4, .x = 81, .accepted = false},
        DeciderCase{.name = "crouch_dash_latched", .playerMove = 1, .candidate = 4, .x = 40, .dashLatch = 1, .accepted = false},
        DeciderCase{.name = "crouch_dash_one_in_five", .playerMove = 1, .candidate = 4, .x = 40, .c17 = 10, .accepted = false},
        DeciderCase{.name = "crouch_jump_vertical", .playerMove = 1, .candidate = 6, .x = 80, .airState = AIR_JUMP_UP},
        DeciderCase{.name = "crouch_jump_far", .playerMove = 1, .candidate = 6, .x = 81, .accepted = false},
        DeciderCase{.name = "crouch_jump_even", .playerMove = 1, .candidate = 6, .x = 40, .c17 = 4, .accepted = false},
        // Player dashes in: the random refusals decline.
        DeciderCase{.name = "dash_in_a_at_66", .playerMove = 4, .candidate = 9, .x = 66},
        DeciderCase{.name = "dash_in_a_far", .playerMove = 4, .candidate = 9, .x = 66.5, .c17 = 5, .accepted = false},
        DeciderCase{.name = "dash_in_a_declined", .playerMove = 4, .candidate = 9, .x = 40, .c17 = 5, .accepted = false, .declined = 1},
        DeciderCase{.name = "dash_in_crouch_b_at_181", .playerMove = 4, .candidate = 12, .x = 181},
        DeciderCase{.name = "dash_in_crouch_b_declined", .playerMove = 4, .candidate = 12, .x = 100, .c17 = 3, .accepted = false, .declined = 1},
        DeciderCase{.name = "dash_in_32", .playerMove = 4, .candidate = 32, .x = 30},
        DeciderCase{.name = "dash_in_32_near", .playerMove = 4, .candidate = 32, .x = 10, .accepted = false},
        DeciderCase{.name = "dash_in_32_not_declined", .playerMove = 4, .candidate = 32, .x = 30, .c17 = 6, .accepted = false},
        // Player dashes back.
        DeciderCase{.name = "dash_back_dash_touching", .playerMove = 5, .candidate = 4, .x = 1.5, .accepted = false},
        DeciderCase{.name = "dash_back_dash_got_away", .playerMove = 5, .candidate = 4, .x = 54, .accepted = false, .declined = 1},
        DeciderCase{.name = "dash_back_jump_forward", .playerMove = 5, .candidate = 6, .x = 110, .airState = AIR_JUMP_FORWARD},
        DeciderCase{.name = "dash_back_jump_far", .playerMove = 5, .candidate = 6, .x = 111, .accepted = false},
        DeciderCase{.name = "dash_back_jump_even", .playerMove = 5, .candidate = 6, .x = 50, .c17 = 2, .accepted = false},
        // Player jumps.
        DeciderCase{.name = "jump_walk_in_cornered", .playerMove = 6, .candidate = 2, .x = 80, .where = CORNER_WIDE, .accepted = false},
        DeciderCase{.name = "jump_walk_in_cornered_far", .playerMove = 6, .candidate = 2, .x = 81, .where = CORNER_WIDE},
        DeciderCase{.name = "jump_dash_cornered", .playerMove = 6, .candidate = 4, .x = 120, .where = CORNER_WIDE, .playerAir = AIR_JUMP_UP, .row = 4, .accepted = false},
        DeciderCase{.name = "jump_dash_crossed", .playerMove = 6, .candidate = 4, .x = 200, .where = CROSSED_OVER, .playerAir = AIR_JUMP_BACK, .row = 4, .accepted = false},
        DeciderCase{.name = "vertical_jump_dash_early_far", .playerMove = 6, .candidate = 4, .x = 81, .playerAir = AIR_JUMP_UP, .row = 3, .accepted = false},
        DeciderCase{.name = "vertical_jump_dash_late", .playerMove = 6, .candidate = 4, .x = 81, .playerAir = AIR_JUMP_UP, .row = 4},
        DeciderCase{.name = "forward_jump_dash_far", .playerMove = 6, .candidate = 4, .x = 181, .playerAir = AIR_JUMP_FORWARD, .accepted = false},
        DeciderCase{.name = "forward_jump_dash_late", .playerMove = 6, .candidate = 4, .x = 100, .playerAir = AIR_JUMP_FORWARD, .row = 2, .c17 = 2, .accepted = false},
        DeciderCase{.name = "forward_jump_dash_declined", .playerMove = 6, .candidate = 4, .x = 100, .playerAir = AIR_JUMP_FORWARD, .row = 1, .c17 = 2, .accepted = false, .declined = 1},
        DeciderCase{.name = "back_jump_dash_near_early", .playerMove = 6, .candidate = 4, .x = 179, .playerAir = AIR_JUMP_BACK, .row = 3, .accepted = false},
        DeciderCase{.name = "back_jump_dash_declined", .playerMove = 6, .candidate = 4, .x = 180, .playerAir = AIR_JUMP_BACK, .c17 = 4, .accepted = false, .declined = 1},
        DeciderCase{.name = "vertical_jump_jump_open", .playerMove = 6, .candidate = 6, .x = 100, .playerAir = AIR_JUMP_UP, .row = 4, .accepted = false},
        DeciderCase{.name = "vertical_jump_jump_cornered_early", .playerMove = 6, .candidate = 6, .x = 100, .where = CORNER_NARROW, .playerAir = AIR_JUMP_UP, .row = 3, .accepted = false},
        DeciderCase{.name = "vertical_jump_jump_cornered_late", .playerMove = 6, .candidate = 6, .x = 100, .where = CORNER_NARROW, .playerAir = AIR_JUMP_UP, .row = 4, .airState = AIR_JUMP_FORWARD},
        DeciderCase{.name = "forward_jump_jump_meets_it", .playerMove = 6, .candidate = 6, .x = 80, .playerAir = AIR_JUMP_FORWARD, .row = 1, .airState = AIR_JUMP_UP},
        DeciderCase{.name = "forward_jump_jump_near", .playerMove = 6, .candidate = 6, .x = 79, .playerAir = AIR_JUMP_FORWARD, .accepted = false},
        DeciderCase{.name = "forward_jump_jump_late", .playerMove = 6, .candidate = 6, .x = 100, .playerAir = AIR_JUMP_FORWARD, .row = 2, .accepted = false},
        DeciderCase{.name = "forward_jump_jump_crossed", .playerMove = 6, .candidate = 6, .x = 100, .where = CROSSED_OVER, .playerAir = AIR_JUMP_FORWARD, .accepted = false},
        DeciderCase{.name = "forward_jump_jump_declined", .playerMove = 6, .candidate = 6, .x = 100, .playerAir = AIR_JUMP_FORWARD, .c17 = 3, .accepted = false, .declined = 1},
        DeciderCase{.name = "back_jump_jump_follows", .playerMove = 6, .candidate = 6, .x = 70, .playerAir = AIR_JUMP_BACK, .row = 2, .c17 = 6, .airState = AIR_JUMP_FORWARD},
        DeciderCase{.name = "back_jump_jump_late", .playerMove = 6, .candidate = 6, .x = 75, .playerAir = AIR_JUMP_BACK, .row = 3, .c17 = 6, .accepted = false},
        DeciderCase{.name = "back_jump_jump_cornered_still_late", .playerMove = 6, .candidate = 6, .x = 75, .where = CORNER_NARROW, .playerAir = AIR_JUMP_BACK, .row = 4, .c17 = 6, .accepted = false},
        DeciderCase{.name = "back_jump_jump_far", .playerMove = 6, .candidate = 6, .x = 81, .playerAir = AIR_JUMP_BACK, .c17 = 6, .accepted = false},
        DeciderCase{.name = "back_jump_jump_declined", .playerMove = 6, .candidate = 6, .x = 75, .playerAir = AIR_JUMP_BACK, .c17 = 5, .accepted = false, .declined = 1},
        DeciderCase{.name = "grounded_jump_jump_kind_unwritten", .playerMove = 6, .candidate = 6, .x = 10, .c17 = 2},
        DeciderCase{.name = "jump_32_passed", .playerMove = 6, .candidate = 32, .x = 99.5, .where = CROSSED_OVER},
        DeciderCase{.name = "jump_32_passed_far", .playerMove = 6, .candidate = 32, .x = 100, .where = CROSSED_OVER, .accepted = false},
        DeciderCase{.name = "jump_32_facing", .playerMove = 6, .candidate = 32, .x = 20, .accepted = false},
        // Player lands after a hit.
        DeciderCase{.name = "landing_back_dash_at_wall", .playerMove = 7, .candidate = 5, .x = 40, .where = CPU_WALL, .accepted = false},
        DeciderCase{.name = "landing_back_dash_open", .playerMove = 7, .candidate = 5, .x = 40},
        DeciderCase{.name = "landing_jump_forward", .playerMove = 7, .candidate = 6, .x = 300, .c17 = 2, .airState = AIR_JUMP_FORWARD},
        DeciderCase{.name = "landing_jump_locked", .playerMove = 7, .candidate = 6, .x = 10, .cpuLocked = 1, .accepted = false},
        // Player's A.
        DeciderCase{.name = "a_stand_at_33", .playerMove = 9, .candidate = 0, .x = 33},
        DeciderCase{.name = "a_stand_far", .playerMove = 9, .candidate = 0, .x = 33.5, .accepted = false},
        DeciderCase{.name = "a_crouch_far_not_declined", .playerMove = 9, .candidate = 1, .x = 34, .c17 = 3, .accepted = false},
        DeciderCase{.name = "a_crouch_declined", .playerMove = 9, .candidate = 1, .x = 20, .c17 = 3, .accepted = false, .declined = 1},
        DeciderCase{.name = "a_back_dash", .playerMove = 9, .candidate = 5, .x = 122},
        DeciderCase{.name = "a_back_dash_late", .playerMove = 9, .candidate = 5, .x = 100, .row = 1, .accepted = false},
        DeciderCase{.name = "a_back_dash_far", .playerMove = 9, .candidate = 5, .x = 122.5, .accepted = false},
        DeciderCase{.name = "a_back_dash_close", .playerMove = 9, .candidate = 5, .x = 33, .accepted = false},
        DeciderCase{.name = "a_back_dash_at_wall", .playerMove = 9, .candidate = 5, .x = 100, .where = CPU_WALL, .accepted = false},
        DeciderCase{.name = "a_back_dash_declined", .playerMove = 9, .candidate = 5, .x = 100, .c17 = 5, .accepted = false, .declined = 1},
        DeciderCase{.name = "a_crouch_b_at_133", .playerMove = 9, .candidate = 12, .x = 133},
        DeciderCase{.name = "a_crouch_b_declined", .playerMove = 9, .candidate = 12, .x = 100, .c17 = 6, .accepted = false, .declined = 1},
        // Player's B.
        DeciderCase{.name = "b_dash_after_it", .playerMove = 10, .candidate = 4, .x = 200, .row = 6},
        DeciderCase{.name = "b_dash_early", .playerMove = 10, .candidate = 4, .x = 100, .row = 5, .accepted = false},
        DeciderCase{.name = "b_dash_far", .playerMove = 10, .candidate = 4, .x = 200.5, .row = 6, .accepted = false},
        DeciderCase{.name = "b_dash_latched", .playerMove = 10, .candidate = 4, .x = 100, .row = 6, .dashLatch = 1, .accepted = false},
        DeciderCase{.name = "b_dash_cornered", .playerMove = 10, .candidate = 4, .x = 120, .where = CORNER_WIDE, .row = 6, .accepted = false},
        DeciderCase{.name = "b_back_dash", .playerMove = 10, .candidate = 5, .x = 200},
        DeciderCase{.name = "b_back_dash_latched", .playerMove = 10, .candidate = 5, .x = 100, .backLatch = 1, .accepted = false},
        DeciderCase{.name = "b_back_dash_close", .playerMove = 10, .candidate = 5, .x = 33, .accepted = false},
        DeciderCase{.name = "b_back_dash_at_wall", .playerMove = 10, .candidate = 5, .x = 100, .where = CPU_WALL, .accepted = false},
        DeciderCase{.name = "b_back_dash_declined", .playerMove = 10, .candidate = 5, .x = 100, .c17 = 7, .accepted = false, .declined = 1},
        DeciderCase{.name = "b_jump_far_forward", .playerMove = 10, .candidate = 6, .x = 81, .row = 1, .airState = AIR_JUMP_FORWARD},
        DeciderCase{.name = "b_jump_near_vertical", .playerMove = 10, .candidate = 6, .x = 80, .row = 6, .airState = AIR_JUMP_UP},
        DeciderCase{.name = "b_jump_swinging", .playerMove = 10, .candidate = 6, .x = 80, .row = 2, .accepted = false},
        DeciderCase{.name = "b_a_start", .playerMove = 10, .candidate = 9, .x = 80},
        DeciderCase{.name = "b_a_far", .playerMove = 10, .candidate = 9, .x = 80.5, .accepted = false},
        DeciderCase{.name = "b_a_swinging", .playerMove = 10, .candidate = 9, .x = 20, .row = 5, .accepted = false},
        DeciderCase{.name = "b_a_after", .playerMove = 10, .candidate = 9, .x = 20, .row = 6},
        DeciderCase{.name = "b_crouch_b_window", .playerMove = 10, .candidate = 12, .x = 172},
        DeciderCase{.name = "b_crouch_b_near", .playerMove = 10, .candidate = 12, .x = 171.5, .accepted = false},
        DeciderCase{.name = "b_crouch_b_far", .playerMove = 10, .candidate = 12, .x = 205.5, .accepted = false},
        DeciderCase{.name = "b_crouch_b_late", .playerMove = 10, .candidate = 12, .x = 180, .row = 1, .c17 = 2, .accepted = false},
        DeciderCase{.name = "b_crouch_b_declined", .playerMove = 10, .candidate = 12, .x = 180, .c17 = 2, .accepted = false, .declined = 1},
        // Player's forward A.
        DeciderCase{.name = "forward_a_32", .playerMove = 11, .candidate = 32, .x = 52},
        DeciderCase{.name = "forward_a_32_one_in_three", .playerMove = 11, .candidate = 32, .x = 30, .c17 = 3, .accepted = false},
        DeciderCase{.name = "forward_a_a_row_0_early", .playerMove = 11, .candidate = 9, .x = 50, .count = 12},
        DeciderCase{.name = "forward_a_a_row_0_late", .playerMove = 11, .candidate = 9, .x = 50, .count = 11, .accepted = false},
        DeciderCase{.name = "forward_a_a_swinging", .playerMove = 11, .candidate = 9, .x = 50, .row = 2, .count = 20, .accepted = false},
        DeciderCase{.name = "forward_a_a_far", .playerMove = 11, .candidate = 9, .x = 50.5, .count = 20, .accepted = false},
        DeciderCase{.name = "forward_a_dash", .playerMove = 11, .candidate = 4, .x = 50, .count = 11},
        DeciderCase{.name = "forward_a_dash_row_0_late", .playerMove = 11, .candidate = 4, .x = 50, .count = 10, .accepted = false},
        DeciderCase{.name = "forward_a_dash_near", .playerMove = 11, .candidate = 4, .x = 49.5, .row = 3, .accepted = false},
        DeciderCase{.name = "forward_a_dash_far", .playerMove = 11, .candidate = 4, .x = 200.5, .row = 3, .accepted = false},
        DeciderCase{.name = "forward_a_dash_swinging", .playerMove = 11, .candidate = 4, .x = 100, .row = 1, .accepted = false},
        DeciderCase{.name = "forward_a_dash_latched", .playerMove = 11, .candidate = 4, .x = 100, .row = 3, .dashLatch = 1, .accepted = false},
        // Player's crouching B.
        DeciderCase{.name = "crouch_b_jump_from_afar", .playerMove = 12, .candidate = 6, .x = 157.5, .row = 3, .airState = AIR_JUMP_FORWARD},
        DeciderCase{.name = "crouch_b_jump_swinging", .playerMove = 12, .candidate = 6, .x = 157, .row = 3, .accepted = false},
        DeciderCase{.name = "crouch_b_jump_forward", .playerMove = 12, .candidate = 6, .x = 121, .row = 5, .airState = AIR_JUMP_FORWARD},
        DeciderCase{.name = "crouch_b_jump_vertical", .playerMove = 12, .candidate = 6, .x = 120, .row = 1, .airState = AIR_JUMP_UP},
        DeciderCase{.name = "crouch_b_jump_locked", .playerMove = 12, .candidate = 6, .x = 200, .cpuLocked = 1, .accepted = false},
        DeciderCase{.name = "crouch_b_31", .playerMove = 12, .candidate = 31, .x = 11, .row = 1},
        DeciderCase{.name = "crouch_b_31_swinging", .playerMove = 12, .candidate = 31, .x = 40, .row = 4, .accepted = false},
        DeciderCase{.name = "crouch_b_31_near", .playerMove = 12, .candidate = 31, .x = 10.5, .row = 5, .accepted = false},
        DeciderCase{.name = "crouch_b_dash", .playerMove = 12, .candidate = 4, .x = 200, .row = 5},
        DeciderCase{.name = "crouch_b_dash_early", .playerMove = 12, .candidate = 4, .x = 100, .row = 4, .accepted = false},
        DeciderCase{.name = "crouch_b_dash_far", .playerMove = 12, .candidate = 4, .x = 200.5, .row = 5, .accepted = false},
        // Player's jump B.
        DeciderCase{.name = "jump_b_dash_crossed", .playerMove = 14, .candidate = 4, .x = 40, .where = CROSSED_OVER, .playerAir = AIR_JUMP_UP, .accepted = false},
        DeciderCase{.name = "jump_b_dash_cornered_allowed", .playerMove = 14, .candidate = 4, .x = 40, .where = CORNER_WIDE, .playerAir = AIR_JUMP_UP},
        DeciderCase{.name = "vertical_jump_b_dash_early_far", .playerMove = 14, .candidate = 4, .x = 81, .playerAir = AIR_JUMP_UP, .row = 3, .accepted = false},
        DeciderCase{.name = "forward_jump_b_dash_declined", .playerMove = 14, .candidate = 4, .x = 100, .playerAir = AIR_JUMP_FORWARD, .c17 = 2, .accepted = false, .declined = 1},
        DeciderCase{.name = "back_jump_b_dash_declined", .playerMove = 14, .candidate = 4, .x = 180, .playerAir = AIR_JUMP_BACK, .c17 = 2, .accepted = false, .declined = 1},
        DeciderCase{.name = "jump_b_crouch_b_passed", .playerMove = 14, .candidate = 12, .x = 111.5, .where = CROSSED_OVER},
        DeciderCase{.name = "jump_b_crouch_b_far", .playerMove = 14, .candidate = 12, .x = 112, .where = CROSSED_OVER, .accepted = false},
        DeciderCase{.name = "jump_b_crouch_b_facing", .playerMove = 14, .candidate = 12, .x = 20, .accepted = false},
        // Player stunned.
        DeciderCase{.name = "stunned_dash_far", .playerMove = 15, .candidate = 4, .x = 100.5, .c17 = 2},
        DeciderCase{.name = "stunned_dash_near", .playerMove = 15, .candidate = 4, .x = 100, .accepted = false},
        DeciderCase{.name = "stunned_32", .playerMove = 15, .candidate = 32, .x = 11, .c17 = 3},
        DeciderCase{.name = "stunned_32_far", .playerMove = 15, .candidate = 32, .x = 52.5, .accepted = false},
        DeciderCase{.name = "stunned_crouch_b", .playerMove = 15, .candidate = 12, .x = 110},
        DeciderCase{.name = "stunned_crouch_b_far", .playerMove = 15, .candidate = 12, .x = 110.5, .accepted = false},
        // Player hit by the projectile; knocked down; unruled rows.
        DeciderCase{.name = "projectile_hit_dash", .playerMove = 20, .candidate = 4, .x = 40, .accepted = false},
        DeciderCase{.name = "projectile_hit_a", .playerMove = 20, .candidate = 9, .x = 0, .accepted = false},
        DeciderCase{.name = "projectile_hit_32", .playerMove = 20, .candidate = 32, .x = 30, .accepted = false},
        DeciderCase{.name = "projectile_hit_crouch_b", .playerMove = 20, .candidate = 12, .x = 300, .c17 = 5},
        DeciderCase{.name = "projectile_hit_jump_as_stand", .playerMove = 20, .candidate = 6, .x = 100, .airState = AIR_JUMP_FORWARD},
        DeciderCase{.name = "projectile_hit_jump_even", .playerMove = 20, .candidate = 6, .x = 40, .c17 = 2, .accepted = false},
        DeciderCase{.name = "knockdown_jump_no_kind", .playerMove = 18, .candidate = 6, .x = 40, .c17 = 2, .cpuLocked = 1},
        DeciderCase{.name = "knockdown_a", .playerMove = 18, .candidate = 9, .x = 300},
        DeciderCase{.name = "jump_a_row_unruled", .playerMove = 13, .candidate = 9, .x = 300, .c17 = 8},
        DeciderCase{.name = "above_20_unruled", .playerMove = 21, .candidate = 5, .x = 0, .where = CPU_WALL, .backLatch = 1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Reactions -------------------------------------------------------------------

constexpr int SAME_AS_PLAYER = -2;

// The state before one reaction. The defaults describe a grounded player 40 units away in the open
// and a standing, unlocked CPU with nothing planned, so a row names just what differs. Fields are
// given by designated initialisers, which have to follow the order of declaration; a new field
// should go where existing rows still keep that order.
struct Given {
    int playerMove;
    int playerAir = AIR_GROUND;
    // Position in the player's move: the row selects early and late branches, for example row 4 of
    // a vertical jump against rows 1 and 2. The count of 5 matters for forward A, where row 0 with
    // 5 is already too late for the CPU's own A (12 is needed) and for its dash (11 is needed).
    int row = 0, count = 5;
    // The default of 40 is inside the range of 32 (11 to 52) and of crouching B against a standing
    // player (up to 158), but too far for A against one, which needs the fronts to meet. Rows
    // expecting that A therefore set x to 0.
    double x = 40.0;
    int where = OPEN;
    // A c17 of 1 is no multiple of 2, 3, 5 or 8, so the draws that refuse on those values stay out
    // of the way unless a row asks for them. It also enters the SUM2 and SUM3 rolls, which setRoll
    // takes into account.
    int c17 = 1, c10 = 0;
    // mod has to equal the modulus that the tested branch uses, such as 8 for a standing player
    // after the CPU's dash or 20 for the player's A, and sum has to name the same counters. If
    // they differ, c1000 is set for another roll and the row tests the wrong rung.
    int roll = -1, mod = 1;  // the roll of the reaction's sum; -1 leaves c1000 at 0
    int sum = C1000;
    // What the AI remembers from earlier frames. The plan selects the branch in several reactions:
    // a standing player is answered from a roll of 8 after plan 4, from a roll of 5 after plan 5
    // or 33, and with nothing after plan 32.
    int plan = 0, choice = 0, busy = 0, timer = 0, declined = 0;
    // By default gAiSeenPlayerMove is set to the player's move itself, so the reaction starts as
    // if it had seen that move before. StoresTheSeenPlayerMove passes 99 instead to prove that the
    // value is written.
    int seen = SAME_AS_PLAYER;
    int dashLatch = 0, backLatch = 0;
    int cpuMove = 0, cpuLocked = 0;
    int jumpStep = 0;  // the player's jump sequence step
};

// What one reaction should leave behind. The first seven fields are filled by position in the
// tables, so their order may not change without rewriting the rows, and a swapped pair of ints
// would still compile.
struct Want {
    // move and mv2 are kept apart because a reaction can change one without the other. In
    // held_crouch_kept the CPU starts in move 0 with choice 1 held: Cpu.move becomes 1 while gMv2
    // stays 0.
    int move, mv2, locked, airborne, busy, choice, plan;
    // Left out by rows in which no jump is expected or its direction does not matter. Jump rows
    // name it, since the same move 6 can go up, forward or nowhere.
    int airState = UNCHECKED;
    // Named by rows that check whether a random refusal is still marked after the ladder. Some
    // branches clear the mark, as r0_declined_holds expects 0, and others leave it, as
    // both_refused_stands expects 1.
    int declined = UNCHECKED;
};

// One table row: its name becomes part of the test's name, Given is written into the globals by
// setUp, and Want is compared by expectOutcome after a single react call.
struct ReactionCase {
    const char* name;
    Given given;
    Want want;
};

// Writes a Given into the globals the AI reads. The order matters: the reset comes first because
// it would wipe the rest, and c17 and c10 are stored before setRoll, which subtracts them. It
// leaves the initiative switched off, so a test that wants a whole frame has to switch it on again
// afterwards.
void setUp(const Given& g)
{
    freshFight();
    place(g.where, g.x);
    // The player's move is kept in two places, and both are set so that the reaction sees the same
    // move whichever it reads. The CPU's move below is treated likewise, in three places.
    gMv1 = Pyer.move = g.playerMove;
    Pyer.airState = g.playerAir;
    // Derived from the air state so that a row cannot describe a player who is jumping and
    // grounded at once.
    Pyer.airborne = g.playerAir != AIR_GROUND;
    F_num1 = g.row;
    F_count1 = g.count;
    gPlayerJumpStep = g.jumpStep;
    gCycle17 = g.c17;
    gCycle10 = g.c10;
    gCycle1000 = 0;
    // Skipped for a negative roll, which leaves c1000 at 0 and lets c17 and c10 alone decide. That
    // is how the first rows for a stunned player work: (1 + 0) mod 15 gives roll 1, and c10 = 5
    // gives (1 + 5) mod 15 = 6.
    if (g.roll >= 0) setRoll(g.roll, g.mod, g.sum);
    gAiPlan = g.plan;
    gAiChoice = g.choice;
    gAiBusy = uint8_t(g.busy);
    gAiTimer = g.timer;
    gAiDeclined = uint8_t(g.declined);
    // Resolves the marker to the player's own move. A literal default could not do this, because
    // the right value differs from row to row.
    gAiSeenPlayerMove = g.seen == SAME_AS_PLAYER ? g.playerMove : g.seen;
    gCpuDashFwdLatch = uint8_t(g.dashLatch);
    gCpuDashBackLatch = uint8_t(g.backLatch);
    // The current move, its global copy and the loaded move start out equal, so a difference found
    // afterwards comes from the reaction and not from the setup.
    Cpu.move = gMv2 = gLoadedMv2 = g.cpuMove;
    Cpu.moveLocked = uint8_t(g.cpuLocked);
    gCpuAiNoInitiative = 1;  // the reaction alone
}

// The reaction step alone, after the re-arm.
void react()
{
    // The re-arm goes first because it can free a reaction held from an earlier frame, and the
    // ladder then acts in the same call. after_back_dash_rearmed shows it: it starts with plan 5
    // and busy 1, yet roll 10 still commits the held stand and leaves plan 0.
    rearmCpuAi();
    cpu1ReactToPlayer();
}

// Compares the globals with a Want. It uses EXPECT and not ASSERT, so a wrong rung reports its
// whole state at once: the move, the lock and the plan together usually tell which rung was taken
// instead.
void expectOutcome(const Want& w)
{
    EXPECT_EQ(Cpu.move, w.move);
    EXPECT_EQ(gMv2, w.mv2);
    EXPECT_EQ(Cpu.moveLocked, w.locked);
    EXPECT_EQ(Cpu.airborne, w.airborne);
    EXPECT_EQ(gAiBusy, w.busy);
    EXPECT_EQ(gAiChoice, w.choice);
    EXPECT_EQ(gAiPlan, w.plan);
    // Without this test, rows that leave the field out would compare the real air state with -1
    // and fail.
    if (w.airState != UNCHECKED) {
        EXPECT_EQ(Cpu.airState, w.airState);
    }
    // Like the air state, optional per row. It is checked after the ladder has run, so it shows
    // whether the branch consumed the mark, not whether a draw refused on the way.
    if (w.declined != UNCHECKED) {
        EXPECT_EQ(gAiDeclined, w.declined);
    }
}

class Cpu1Reaction : public ::testing::TestWithParam<ReactionCase> {};

// Runs once per row of each table below: set the state, react once, compare. A single call is
// enough because the roll, the plan and the distance are all fixed by the row, with no counter
// ticking in between.
TEST_P(Cpu1Reaction, RungCommits)
{
    const ReactionCase& c = GetParam();
    setUp(c.given);
    react();
    expectOutcome(c.want);
}

// A generic lambda, because the tables below carry different row types; each needs just a member
// called name. GoogleTest joins the result to the prefix of its table, so after_dash_a can stand
// under both Idle and PlayerLanding, but not twice within one table.
const auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

// Want: Cpu.move, gMv2, locked, airborne, busy, choice, plan [, air state, declined].
INSTANTIATE_TEST_SUITE_P(
    Idle, Cpu1Reaction,
    ::testing::Values(
        ReactionCase{"after_dash_a", {.playerMove = 0, .x = 0, .roll = 0, .mod = 8, .plan = 4}, {9, 9, 1, 0, 1, 9, 9}},
        ReactionCase{"after_dash_a_refused_back_dash", {.playerMove = 0, .roll = 0, .mod = 8, .plan = 4}, {5, 5, 1, 0, 0, 0, 0}},
        ReactionCase{"after_dash_a_refused_latched", {.playerMove = 0, .roll = 0, .mod = 8, .plan = 4, .backLatch = 1, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"after_dash_32", {.playerMove = 2, .roll = 1, .mod = 8, .plan = 4}, {32, 32, 1, 0, 1, 32, 32}},
        ReactionCase{"after_dash_32_near_back_dash", {.playerMove = 0, .x = 5, .roll = 1, .mod = 8, .plan = 4}, {5, 5, 1, 0, 0, 0, 0}},
        ReactionCase{"after_dash_crouch_b", {.playerMove = 3, .roll = 2, .mod = 8, .plan = 4}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"after_dash_a_no_plan", {.playerMove = 0, .x = 0, .roll = 3, .mod = 8, .plan = 4}, {9, 9, 1, 0, 1, 0, 0}},
        ReactionCase{"after_dash_32_no_plan", {.playerMove = 0, .roll = 4, .mod = 8, .plan = 4}, {32, 32, 1, 0, 1, 0, 0}},
        ReactionCase{"after_dash_crouch_b_no_plan", {.playerMove = 0, .roll = 5, .mod = 8, .plan = 4}, {12, 12, 1, 0, 1, 0, 0}},
        ReactionCase{"after_dash_jump_from_afar", {.playerMove = 0, .x = 100, .roll = 6, .mod = 8, .plan = 4}, {6, 6, 1, 1, 0, 6, 0, AIR_JUMP_FORWARD}},
        ReactionCase{"after_dash_jump_even_stands", {.playerMove = 0, .c17 = 2, .roll = 6, .mod = 8, .plan = 4, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"after_dash_roll_7_stands", {.playerMove = 0, .roll = 7, .mod = 8, .plan = 4, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        // The knock-down accepts the jump without a kind: the battle update undoes it.
        ReactionCase{"knockdown_jump_kindless", {.playerMove = 18, .c17 = 2, .roll = 6, .mod = 8, .plan = 4}, {6, 6, 1, 1, 0, 6, 0, AIR_GROUND}},
        // The projectile's hit refuses A and 32: out with a back-dash, or stand.
        ReactionCase{"projectile_hit_a_refused", {.playerMove = 20, .x = 0, .roll = 0, .mod = 8, .plan = 4}, {5, 5, 1, 0, 0, 0, 0}},
        ReactionCase{"projectile_hit_32_latched", {.playerMove = 20, .roll = 1, .mod = 8, .plan = 4, .backLatch = 1}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"after_back_dash_dash", {.playerMove = 0, .roll = 0, .mod = 5, .plan = 5}, {4, 4, 1, 0, 1, 4, 4}},
        ReactionCase{"after_back_dash_projectile_hit_crouch_b", {.playerMove = 20, .roll = 0, .mod = 5, .plan = 5}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"after_back_dash_dash_latched", {.playerMove = 0, .roll = 0, .mod = 5, .plan = 5, .dashLatch = 1, .cpuMove = 3}, {3, 3, 0, 0, 0, 0, 5}},
        ReactionCase{"after_back_dash_a", {.playerMove = 0, .x = 0, .roll = 1, .mod = 5, .plan = 5}, {9, 9, 1, 0, 1, 9, 9}},
        ReactionCase{"after_back_dash_a_refused", {.playerMove = 0, .roll = 1, .mod = 5, .plan = 5, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"after_back_dash_32", {.playerMove = 0, .roll = 2, .mod = 5, .plan = 5}, {32, 32, 1, 0, 1, 32, 32}},
        ReactionCase{"after_back_dash_32_refused", {.playerMove = 0, .x = 60, .roll = 2, .mod = 5, .plan = 5, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"after_back_dash_crouch_b", {.playerMove = 0, .roll = 4, .mod = 5, .plan = 5}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"after_back_dash_crouch_b_far", {.playerMove = 0, .x = 160, .roll = 3, .mod = 5, .plan = 5, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"after_projectile_forward_jump", {.playerMove = 0, .roll = 1, .mod = 5, .plan = 33}, {6, 6, 1, 1, 0, 6, 0, AIR_JUMP_FORWARD}},
        ReactionCase{"after_projectile_jump_refused", {.playerMove = 0, .c17 = 2, .roll = 0, .mod = 5, .plan = 33, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0, AIR_GROUND}},
        ReactionCase{"after_projectile_crouch_b", {.playerMove = 0, .roll = 2, .mod = 5, .plan = 33}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"after_projectile_crouch_b_far", {.playerMove = 0, .x = 160, .roll = 4, .mod = 5, .plan = 33, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"after_an_attack_nothing", {.playerMove = 0, .plan = 32, .choice = 32, .busy = 1, .cpuMove = 3}, {3, 3, 0, 0, 0, 0, 32}},
        ReactionCase{"unknown_plan_forgotten", {.playerMove = 0, .plan = 6, .cpuMove = 3}, {3, 3, 0, 0, 0, 0, 0}},
        ReactionCase{"locked_does_nothing", {.playerMove = 0, .x = 0, .roll = 0, .mod = 8, .plan = 4, .cpuMove = 4, .cpuLocked = 1}, {4, 4, 1, 0, 0, 0, 4}}),
    kCaseName);

// The roll is c1000 mod 3 and decides how the same ladder ends. 31 is tried first, so at x = 5 all
// three rolls take it, but only roll 0 keeps busy at 1. At x = 40, past the 11 that 31 reaches,
// the dash follows, and roll 2 takes it without a plan. With the dash latched only roll 2 goes on
// to jump; roll 1 stands. When everything is refused at x = 100, roll 0 holds the stand and roll 2
// leaves the CPU free to ask again.
INSTANTIATE_TEST_SUITE_P(
    Crouch, Cpu1Reaction,
    ::testing::Values(
        ReactionCase{"r0_31_held", {.playerMove = 1, .x = 5, .roll = 0, .mod = 3}, {31, 31, 1, 0, 1, 31, 31}},
        ReactionCase{"r1_31", {.playerMove = 1, .x = 5, .roll = 1, .mod = 3}, {31, 31, 1, 0, 0, 31, 31}},
        ReactionCase{"r2_31", {.playerMove = 1, .x = 11, .roll = 2, .mod = 3}, {31, 31, 1, 0, 0, 31, 31}},
        ReactionCase{"r0_dash", {.playerMove = 1, .roll = 0, .mod = 3}, {4, 4, 1, 0, 0, 4, 4}},
        ReactionCase{"r1_dash", {.playerMove = 1, .roll = 1, .mod = 3}, {4, 4, 1, 0, 0, 4, 4}},
        ReactionCase{"r2_dash_no_plan", {.playerMove = 1, .roll = 2, .mod = 3}, {4, 4, 1, 0, 0, 4, 0}},
        ReactionCase{"r2_jump", {.playerMove = 1, .roll = 2, .mod = 3, .dashLatch = 1}, {6, 6, 1, 1, 0, 6, 0, AIR_JUMP_UP}},
        ReactionCase{"r1_no_jump", {.playerMove = 1, .roll = 1, .mod = 3, .dashLatch = 1, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"r0_all_refused_holds", {.playerMove = 1, .x = 100, .roll = 0, .mod = 3, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 0}},
        ReactionCase{"r2_all_refused", {.playerMove = 1, .x = 100, .roll = 2, .mod = 3, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}}),
    kCaseName);

// Two values decide here: c1000 mod 5 picks the rung and c10 gates it. Rolls 0 and 1 try A, taken
// with c10 = 4 but not 5; rolls 2 and 3 try 32, taken with 5 but not 6. The last two rows differ
// in distance and draw: at x = 40 with c17 = 5 the A is declined, so the CPU stands and holds with
// busy 1; at x = 70 it is out of range and busy stays 0. Both end with the declined mark cleared.
INSTANTIATE_TEST_SUITE_P(
    DashIn, Cpu1Reaction,
    ::testing::Values(
        ReactionCase{"r0_a", {.playerMove = 4, .c10 = 4, .roll = 0, .mod = 5}, {9, 9, 1, 0, 1, 9, 9}},
        ReactionCase{"r1_a_not_with_c10_5", {.playerMove = 4, .c10 = 5, .roll = 1, .mod = 5, .cpuMove = 3}, {3, 3, 0, 0, 0, 0, 0}},
        ReactionCase{"r2_32_c10_5", {.playerMove = 4, .c10 = 5, .roll = 2, .mod = 5}, {32, 32, 1, 0, 1, 32, 32}},
        ReactionCase{"r3_32_not_with_c10_6", {.playerMove = 4, .c10 = 6, .roll = 3, .mod = 5, .cpuMove = 3}, {3, 3, 0, 0, 0, 0, 0}},
        ReactionCase{"r4_crouch_b", {.playerMove = 4, .c10 = 9, .roll = 4, .mod = 5}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"r0_declined_holds", {.playerMove = 4, .c17 = 5, .roll = 0, .mod = 5, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 0, AIR_GROUND, 0}},
        ReactionCase{"r0_far_stays_armed", {.playerMove = 4, .x = 70, .roll = 0, .mod = 5, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0, AIR_GROUND, 0}}),
    kCaseName);

// No roll, just an order: dash first, then a forward jump. At x = 40 the dash is taken; at 60 it
// is refused and the jump follows; at 120 the jump is too far as well, so the CPU stands, with the
// declined mark from the dash still set. A latched dash skips the whole ladder: the CPU keeps
// walking in move 2 instead of being stood up.
INSTANTIATE_TEST_SUITE_P(
    DashBack, Cpu1Reaction,
    ::testing::Values(
        ReactionCase{"dash_in_after_it", {.playerMove = 5}, {4, 4, 1, 0, 1, 4, 4}},
        ReactionCase{"jump_after_it", {.playerMove = 5, .x = 60}, {6, 6, 1, 1, 1, 6, 6, AIR_JUMP_FORWARD}},
        ReactionCase{"both_refused_stands", {.playerMove = 5, .x = 120, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0, AIR_GROUND, 1}},
        ReactionCase{"latched_nothing", {.playerMove = 5, .dashLatch = 1, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 0}}),
    kCaseName);

// The player's air state picks the branch and the row splits it into early and late. After a
// vertical jump, the dash in row 4 ends with busy 0 while the one in row 1 ends with busy 1. A
// cornered jump keeps the old plan, 9 in the rows, where other jumps store 6. Against a backward
// jump a latched dash becomes a walk in at x = 100, which commits move 2 unlocked. The retry rows
// start with busy 1 and show that such a hold can still turn into a jump or a dash later in the
// same player jump.
INSTANTIATE_TEST_SUITE_P(
    Jump, Cpu1Reaction,
    ::testing::Values(
        // Vertical jump.
        ReactionCase{"up_late_dash_rearmed_at_once", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 4, .x = 100}, {4, 4, 1, 0, 0, 4, 4}},
        ReactionCase{"up_late_latched_walk_then_32", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 4, .x = 50, .where = CROSSED_OVER, .dashLatch = 1}, {32, 32, 1, 0, 1, 32, 32}},
        ReactionCase{"up_late_cornered_jump", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 4, .x = 50, .where = CORNER_WIDE, .plan = 9, .dashLatch = 1}, {6, 6, 1, 1, 1, 6, 9, AIR_JUMP_FORWARD}},
        ReactionCase{"up_late_cornered_jump_over", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 4, .x = 50, .where = CORNER_WIDE, .plan = 9}, {6, 6, 1, 1, 1, 6, 9, AIR_JUMP_FORWARD}},
        ReactionCase{"up_late_all_refused", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 4, .x = 100, .where = CROSSED_OVER, .plan = 9, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"up_early_dash", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 1, .x = 80}, {4, 4, 1, 0, 1, 4, 4}},
        ReactionCase{"up_early_far_stands", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 2, .x = 100, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"up_row_3_32_once_passed", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 3, .x = 50, .where = CROSSED_OVER}, {32, 32, 1, 0, 1, 32, 32}},
        ReactionCase{"up_row_3_32_refused", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 3, .x = 50, .plan = 9, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"up_dash_rearms_late", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 3, .plan = 4, .busy = 1, .cpuMove = 4, .cpuLocked = 1}, {4, 4, 1, 0, 0, 0, 4}},
        // Forward jump.
        ReactionCase{"forward_early_dash", {.playerMove = 6, .playerAir = AIR_JUMP_FORWARD, .row = 1, .x = 100}, {4, 4, 1, 0, 1, 4, 4}},
        ReactionCase{"forward_declined_dash_then_jump", {.playerMove = 6, .playerAir = AIR_JUMP_FORWARD, .row = 1, .x = 100, .c17 = 2}, {6, 6, 1, 1, 1, 6, 6, AIR_JUMP_UP, 0}},
        ReactionCase{"forward_both_declined_holds", {.playerMove = 6, .playerAir = AIR_JUMP_FORWARD, .row = 1, .x = 100, .c17 = 6, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 0, AIR_GROUND, 0}},
        ReactionCase{"forward_both_far_armed", {.playerMove = 6, .playerAir = AIR_JUMP_FORWARD, .row = 2, .x = 190, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0, AIR_GROUND, 0}},
        ReactionCase{"forward_latched_jump", {.playerMove = 6, .playerAir = AIR_JUMP_FORWARD, .row = 1, .x = 100, .dashLatch = 1}, {6, 6, 1, 1, 1, 6, 6, AIR_JUMP_UP}},
        ReactionCase{"forward_late_32", {.playerMove = 6, .playerAir = AIR_JUMP_FORWARD, .row = 3, .x = 99, .where = CROSSED_OVER}, {32, 32, 1, 0, 1, 32, 32}},
        // Backward jump.
        ReactionCase{"back_late_dash", {.playerMove = 6, .playerAir = AIR_JUMP_BACK, .row = 4, .x = 200}, {4, 4, 1, 0, 1, 4, 4}},
        ReactionCase{"back_late_dash_declined_stands_armed", {.playerMove = 6, .playerAir = AIR_JUMP_BACK, .row = 4, .x = 100, .c17 = 2, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0, AIR_GROUND, 1}},
        ReactionCase{"back_late_latched_walk_in", {.playerMove = 6, .playerAir = AIR_JUMP_BACK, .row = 4, .x = 100, .dashLatch = 1}, {2, 2, 0, 0, 0, 2, 2}},
        ReactionCase{"back_late_latched_cornered_jump", {.playerMove = 6, .playerAir = AIR_JUMP_BACK, .row = 4, .x = 50, .where = CORNER_WIDE, .plan = 9, .dashLatch = 1, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"back_early_dash_armed", {.playerMove = 6, .playerAir = AIR_JUMP_BACK, .row = 1, .x = 180}, {4, 4, 1, 0, 0, 4, 4}},
        ReactionCase{"back_early_jump", {.playerMove = 6, .playerAir = AIR_JUMP_BACK, .row = 1, .x = 75, .c17 = 6}, {6, 6, 1, 1, 1, 6, 6, AIR_JUMP_FORWARD}},
        ReactionCase{"back_early_both_refused", {.playerMove = 6, .playerAir = AIR_JUMP_BACK, .row = 1, .x = 100, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0, AIR_GROUND, 0}},
        // A declined jump holds; the retry asks again, is declined again and lets go.
        ReactionCase{"back_early_declined_retried", {.playerMove = 6, .playerAir = AIR_JUMP_BACK, .row = 2, .x = 75, .c17 = 2, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0, AIR_GROUND, 0}},
        ReactionCase{"back_retry_jump", {.playerMove = 6, .playerAir = AIR_JUMP_BACK, .row = 2, .x = 75, .c17 = 6, .busy = 1}, {6, 6, 1, 1, 1, 6, 6, AIR_JUMP_FORWARD}},
        ReactionCase{"back_retry_dash", {.playerMove = 6, .playerAir = AIR_JUMP_BACK, .row = 5, .x = 200, .busy = 1}, {4, 4, 1, 0, 1, 4, 4}},
        ReactionCase{"back_retry_dash_declined_holds", {.playerMove = 6, .playerAir = AIR_JUMP_BACK, .row = 5, .x = 100, .c17 = 6, .busy = 1}, {0, 0, 0, 0, 1, 0, 0, AIR_GROUND, 0}},
        ReactionCase{"back_retry_only_standing", {.playerMove = 6, .playerAir = AIR_JUMP_BACK, .row = 5, .x = 200, .busy = 1, .cpuMove = 2}, {2, 2, 0, 0, 1, 0, 0}}),
    kCaseName);

// The plan selects the roll: c1000 mod 7 after a dash or back-dash, mod 10 after an attack. After
// plan 4, roll 1 gives A, 4 gives 32 and 5 crouching B. After an attack, rolls 8 and 9 want a
// back-dash, which turns into a dash in when the CPU is at its wall or the back latch is set; with
// both latches set nothing happens and plan 9 stays. A plan outside these groups, like 2, is set
// to 0 while the CPU keeps its move.
INSTANTIATE_TEST_SUITE_P(
    PlayerLanding, Cpu1Reaction,
    ::testing::Values(
        ReactionCase{"after_dash_a", {.playerMove = 7, .roll = 1, .mod = 7, .plan = 4}, {9, 9, 1, 0, 1, 9, 9}},
        ReactionCase{"after_dash_32", {.playerMove = 7, .roll = 4, .mod = 7, .plan = 4}, {32, 32, 1, 0, 1, 32, 32}},
        ReactionCase{"after_dash_crouch_b", {.playerMove = 7, .roll = 5, .mod = 7, .plan = 4}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"after_back_dash_dash", {.playerMove = 7, .roll = 0, .mod = 7, .plan = 5}, {4, 4, 1, 0, 1, 4, 4}},
        ReactionCase{"after_back_dash_latched", {.playerMove = 7, .roll = 1, .mod = 7, .plan = 5, .dashLatch = 1}, {0, 0, 0, 0, 0, 0, 5}},
        ReactionCase{"after_back_dash_a", {.playerMove = 7, .roll = 2, .mod = 7, .plan = 5}, {9, 9, 1, 0, 1, 9, 9}},
        ReactionCase{"after_back_dash_32", {.playerMove = 7, .roll = 3, .mod = 7, .plan = 5}, {32, 32, 1, 0, 1, 32, 32}},
        ReactionCase{"after_back_dash_crouch_b", {.playerMove = 7, .roll = 6, .mod = 7, .plan = 5}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"after_a_dash", {.playerMove = 7, .roll = 2, .mod = 10, .plan = 9}, {4, 4, 1, 0, 1, 4, 4}},
        ReactionCase{"after_31_32", {.playerMove = 7, .roll = 0, .mod = 10, .plan = 31}, {32, 32, 1, 0, 1, 32, 32}},
        ReactionCase{"after_b_jump", {.playerMove = 7, .roll = 3, .mod = 10, .plan = 10}, {6, 6, 1, 1, 1, 6, 10, AIR_JUMP_FORWARD}},
        ReactionCase{"after_31_32_not_jump", {.playerMove = 7, .roll = 5, .mod = 10, .plan = 31}, {32, 32, 1, 0, 1, 32, 32}},
        ReactionCase{"after_jump_b_32", {.playerMove = 7, .roll = 6, .mod = 10, .plan = 14}, {32, 32, 1, 0, 1, 32, 32}},
        ReactionCase{"after_32_crouch_b", {.playerMove = 7, .roll = 7, .mod = 10, .plan = 32}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"after_crouch_b_back_dash", {.playerMove = 7, .roll = 8, .mod = 10, .plan = 12}, {5, 5, 1, 0, 1, 5, 5}},
        ReactionCase{"at_wall_dash_instead", {.playerMove = 7, .where = CPU_WALL, .roll = 9, .mod = 10, .plan = 12}, {4, 4, 1, 0, 1, 4, 4}},
        ReactionCase{"back_latched_dash_instead", {.playerMove = 7, .roll = 9, .mod = 10, .plan = 9, .backLatch = 1}, {4, 4, 1, 0, 1, 4, 4}},
        ReactionCase{"both_latched_nothing", {.playerMove = 7, .roll = 9, .mod = 10, .plan = 9, .dashLatch = 1, .backLatch = 1}, {0, 0, 0, 0, 0, 0, 9}},
        ReactionCase{"other_plan_forgotten", {.playerMove = 7, .plan = 2, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 0}}),
    kCaseName);

// Rolls (c1000 + c17) mod 20. In the rows, 0 to 2 try to crouch, 3 and 5 crouching B, 6 to 9 a
// back-dash and 10 and 19 a stand. What cannot be used falls back by distance: roll 9 at x = 20 is
// too close for a back-dash and crouches, while roll 8 with the latch set at x = 100 walks in.
// Crouch, stand and walk leave the CPU unlocked, so the hold rests on busy alone; the walk leaves
// busy at 0 and is decided anew next frame.
INSTANTIATE_TEST_SUITE_P(
    StandA, Cpu1Reaction,
    ::testing::Values(
        ReactionCase{"r0_crouch_held", {.playerMove = 9, .x = 20, .roll = 0, .mod = 20, .sum = SUM2}, {1, 1, 0, 0, 1, 1, 1}},
        ReactionCase{"r2_crouch_far_walks_in", {.playerMove = 9, .roll = 2, .mod = 20, .sum = SUM2}, {2, 2, 0, 0, 0, 2, 2}},
        ReactionCase{"r1_crouch_declined_walks_in", {.playerMove = 9, .x = 20, .c17 = 3, .roll = 1, .mod = 20, .sum = SUM2}, {2, 2, 0, 0, 0, 2, 2, AIR_GROUND, 1}},
        ReactionCase{"r3_crouch_b", {.playerMove = 9, .x = 100, .roll = 3, .mod = 20, .sum = SUM2}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"r5_crouch_b_far", {.playerMove = 9, .x = 134, .roll = 5, .mod = 20, .sum = SUM2}, {2, 2, 0, 0, 0, 2, 2}},
        ReactionCase{"r6_back_dash", {.playerMove = 9, .x = 100, .roll = 6, .mod = 20, .sum = SUM2}, {5, 5, 1, 0, 1, 5, 5}},
        ReactionCase{"r9_back_dash_close_crouch", {.playerMove = 9, .x = 20, .roll = 9, .mod = 20, .sum = SUM2}, {1, 1, 0, 0, 1, 1, 1}},
        ReactionCase{"r7_latched_crouch", {.playerMove = 9, .x = 33, .roll = 7, .mod = 20, .sum = SUM2, .backLatch = 1}, {1, 1, 0, 0, 1, 1, 1}},
        ReactionCase{"r8_latched_far_walks_in", {.playerMove = 9, .x = 100, .roll = 8, .mod = 20, .sum = SUM2, .backLatch = 1}, {2, 2, 0, 0, 0, 2, 2}},
        ReactionCase{"r10_stand_held", {.playerMove = 9, .x = 33, .roll = 10, .mod = 20, .sum = SUM2, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 0}},
        ReactionCase{"r19_far_walks_in", {.playerMove = 9, .x = 34, .roll = 19, .mod = 20, .sum = SUM2}, {2, 2, 0, 0, 0, 2, 2}},
        ReactionCase{"after_back_dash_rearmed", {.playerMove = 9, .x = 30, .roll = 10, .mod = 20, .sum = SUM2, .plan = 5, .busy = 1}, {0, 0, 0, 0, 1, 0, 0}},
        ReactionCase{"held_crouch_kept", {.playerMove = 9, .x = 30, .plan = 9, .choice = 1, .busy = 1, .cpuMove = 0}, {1, 0, 0, 0, 1, 1, 9}}),
    kCaseName);

// Rolls (c1000 + c17) mod 20. Low rolls run longer ladders of crouching B, back-dash, A and jump;
// 10 and 14 hold a stand; 15 to 19 dash or use A. Two rows start with declined at 1 and refuse
// everything: roll 6 ends with busy 0 and roll 7 with busy 1, both clearing the mark. At the wall
// the roll gives way: roll 10 would stand, but at x = 100 in the player's row 0 the CPU jumps up;
// in row 1 that escape is over and it holds the stand.
INSTANTIATE_TEST_SUITE_P(
    StandB, Cpu1Reaction,
    ::testing::Values(
        ReactionCase{"r15_dash_after_it", {.playerMove = 10, .row = 6, .x = 100, .roll = 15, .mod = 20, .sum = SUM2}, {4, 4, 1, 0, 1, 4, 4}},
        ReactionCase{"r19_a", {.playerMove = 10, .x = 50, .roll = 19, .mod = 20, .sum = SUM2}, {9, 9, 1, 0, 1, 9, 9}},
        ReactionCase{"r17_both_refused", {.playerMove = 10, .x = 100, .roll = 17, .mod = 20, .sum = SUM2, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"r0_crouch_b_armed", {.playerMove = 10, .x = 180, .roll = 0, .mod = 20, .sum = SUM2}, {12, 12, 1, 0, 0, 12, 12}},
        ReactionCase{"r2_back_dash", {.playerMove = 10, .x = 50, .roll = 2, .mod = 20, .sum = SUM2}, {5, 5, 1, 0, 1, 5, 5}},
        ReactionCase{"r4_a", {.playerMove = 10, .x = 20, .roll = 4, .mod = 20, .sum = SUM2}, {9, 9, 1, 0, 1, 9, 9}},
        ReactionCase{"r1_jump", {.playerMove = 10, .row = 1, .x = 100, .roll = 1, .mod = 20, .sum = SUM2, .backLatch = 1}, {6, 6, 1, 1, 0, 6, 0, AIR_JUMP_FORWARD}},
        ReactionCase{"r3_all_refused", {.playerMove = 10, .row = 3, .x = 100, .roll = 3, .mod = 20, .sum = SUM2, .backLatch = 1, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"r5_jump_vertical", {.playerMove = 10, .x = 40, .roll = 5, .mod = 20, .sum = SUM2}, {6, 6, 1, 1, 0, 6, 0, AIR_JUMP_UP}},
        ReactionCase{"r6_a_after_the_swing", {.playerMove = 10, .row = 6, .x = 40, .roll = 6, .mod = 20, .sum = SUM2}, {6, 6, 1, 1, 0, 6, 0, AIR_JUMP_UP}},
        ReactionCase{"r6_all_refused_armed", {.playerMove = 10, .row = 3, .x = 40, .roll = 6, .mod = 20, .sum = SUM2, .declined = 1, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0, AIR_GROUND, 0}},
        ReactionCase{"r7_back_dash_armed", {.playerMove = 10, .x = 50, .roll = 7, .mod = 20, .sum = SUM2}, {5, 5, 1, 0, 0, 5, 5}},
        ReactionCase{"r8_latched_stands_plan_kept", {.playerMove = 10, .x = 50, .roll = 8, .mod = 20, .sum = SUM2, .plan = 9, .backLatch = 1, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 9}},
        ReactionCase{"r9_close_a", {.playerMove = 10, .x = 20, .roll = 9, .mod = 20, .sum = SUM2}, {9, 9, 1, 0, 1, 9, 9}},
        ReactionCase{"r9_far_jump", {.playerMove = 10, .x = 220, .roll = 9, .mod = 20, .sum = SUM2}, {6, 6, 1, 1, 0, 6, 0, AIR_JUMP_FORWARD}},
        ReactionCase{"r7_all_refused_declined_rule", {.playerMove = 10, .row = 3, .x = 20, .roll = 7, .mod = 20, .sum = SUM2, .declined = 1, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 0, AIR_GROUND, 0}},
        ReactionCase{"r10_stand_held", {.playerMove = 10, .roll = 10, .mod = 20, .sum = SUM2, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 0}},
        ReactionCase{"r14_stand_held", {.playerMove = 10, .roll = 14, .mod = 20, .sum = SUM2, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 0}},
        ReactionCase{"after_back_dash_rearmed", {.playerMove = 10, .roll = 10, .mod = 20, .sum = SUM2, .plan = 5, .busy = 1, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 0}},
        ReactionCase{"wall_escape_jumps_up", {.playerMove = 10, .x = 100, .where = CPU_WALL, .roll = 10, .mod = 20, .sum = SUM2, .cpuMove = 2}, {6, 6, 1, 1, 0, 6, 0, AIR_JUMP_UP}},
        ReactionCase{"wall_escape_late_stands", {.playerMove = 10, .row = 1, .x = 100, .where = CPU_WALL, .roll = 15, .mod = 20, .sum = SUM2, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 0}}),
    kCaseName);

// No roll here; the first move that fits wins. 32 is tried first and fits at x = 40. At x = 5 it
// is too near, and A follows because a count of 20 is above the 11 that is already too late. With
// c17 = 3 the draw refuses 32, and at x = 40 the dash is too near as well, so the CPU walks in. At
// x = 100 with a count of 20 the dash is accepted, unless it is latched. A held reaction, busy 1,
// is left as it is.
INSTANTIATE_TEST_SUITE_P(
    ForwardA, Cpu1Reaction,
    ::testing::Values(
        ReactionCase{"32_first", {.playerMove = 11, .x = 40}, {32, 32, 1, 0, 1, 32, 32}},
        ReactionCase{"a_close", {.playerMove = 11, .count = 20, .x = 5}, {9, 9, 1, 0, 1, 9, 9}},
        ReactionCase{"refused_walk_in", {.playerMove = 11, .x = 40, .c17 = 3}, {2, 2, 0, 0, 0, 2, 2}},
        ReactionCase{"refused_then_dash", {.playerMove = 11, .count = 20, .x = 100}, {4, 4, 1, 0, 0, 4, 4}},
        ReactionCase{"latched_walks_in", {.playerMove = 11, .count = 20, .x = 100, .dashLatch = 1}, {2, 2, 0, 0, 0, 2, 2}},
        ReactionCase{"held_nothing", {.playerMove = 11, .x = 100, .plan = 32, .choice = 32, .busy = 1, .cpuMove = 3}, {3, 3, 0, 0, 1, 32, 32}}),
    kCaseName);

// Rolls c1000 mod 8. Rolls 0 and 1 try a jump, which commits move 6 but keeps the old plan 9.
// Rolls 2 and 3 try 31 and then the dash: at x = 5 the player is nearer than the 11 that 31 needs,
// so roll 3 dashes in row 5. Rolls 4 to 7 try the dash alone. A refused candidate makes the CPU
// stand, as in row 0 of r7_dash_early, while a latched dash leaves its move 2 untouched.
INSTANTIATE_TEST_SUITE_P(
    CrouchB, Cpu1Reaction,
    ::testing::Values(
        ReactionCase{"r0_jump_from_afar", {.playerMove = 12, .row = 3, .x = 200, .roll = 0, .mod = 8, .plan = 9}, {6, 6, 1, 1, 0, 6, 9, AIR_JUMP_FORWARD}},
        ReactionCase{"r1_jump_vertical", {.playerMove = 12, .x = 100, .roll = 1, .mod = 8, .plan = 9}, {6, 6, 1, 1, 0, 6, 9, AIR_JUMP_UP}},
        ReactionCase{"r1_jump_swinging", {.playerMove = 12, .row = 3, .x = 100, .roll = 1, .mod = 8, .plan = 9, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"r2_31", {.playerMove = 12, .x = 40, .roll = 2, .mod = 8, .plan = 9}, {31, 31, 1, 0, 0, 31, 31}},
        ReactionCase{"r3_dash", {.playerMove = 12, .row = 5, .x = 5, .roll = 3, .mod = 8}, {4, 4, 1, 0, 0, 4, 4}},
        ReactionCase{"r3_both_refused", {.playerMove = 12, .x = 5, .roll = 3, .mod = 8, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"r4_dash", {.playerMove = 12, .row = 5, .roll = 4, .mod = 8}, {4, 4, 1, 0, 1, 4, 4}},
        ReactionCase{"r7_dash_early", {.playerMove = 12, .roll = 7, .mod = 8, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"r5_latched_nothing", {.playerMove = 12, .row = 5, .roll = 5, .mod = 8, .dashLatch = 1, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 0}}),
    kCaseName);

// The branch depends on the player's jump step as well as the row. Early in a vertical jump the
// CPU may dash. In row 5 it uses crouching B once the player has passed over it, but just with
// jump step 3: with step 2 nothing happens and the CPU keeps move 2. With step 3 and the player
// still in front, the candidate is refused and the CPU stands. A forward jump gets no answer here,
// even with the fighters crossed.
INSTANTIATE_TEST_SUITE_P(
    JumpB, Cpu1Reaction,
    ::testing::Values(
        ReactionCase{"vertical_early_dash", {.playerMove = 14, .playerAir = AIR_JUMP_UP, .row = 1}, {4, 4, 1, 0, 1, 4, 4}},
        ReactionCase{"vertical_early_far", {.playerMove = 14, .playerAir = AIR_JUMP_UP, .row = 2, .x = 100, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"vertical_late_crouch_b", {.playerMove = 14, .playerAir = AIR_JUMP_UP, .row = 5, .x = 50, .where = CROSSED_OVER, .jumpStep = 3}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"vertical_late_facing", {.playerMove = 14, .playerAir = AIR_JUMP_UP, .row = 5, .x = 50, .cpuMove = 2, .jumpStep = 3}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"vertical_step_2_nothing", {.playerMove = 14, .playerAir = AIR_JUMP_UP, .row = 5, .x = 50, .where = CROSSED_OVER, .cpuMove = 2, .jumpStep = 2}, {2, 2, 0, 0, 0, 0, 0}},
        ReactionCase{"dash_rearms_late", {.playerMove = 14, .playerAir = AIR_JUMP_UP, .row = 5, .plan = 4, .busy = 1, .cpuMove = 4, .cpuLocked = 1, .jumpStep = 3}, {4, 4, 1, 0, 0, 0, 4}},
        ReactionCase{"forward_jump_nothing", {.playerMove = 14, .playerAir = AIR_JUMP_FORWARD, .row = 1, .x = 50, .where = CROSSED_OVER, .cpuMove = 2, .jumpStep = 3}, {2, 2, 0, 0, 0, 0, 0}}),
    kCaseName);

// The stunned player's rolls: the first block's (c17 + c10) mod 15 and
// (c10) mod 10, the others' (c1000 + c17 + c10) mod 10 or 9, c1000 mod 6.
INSTANTIATE_TEST_SUITE_P(
    PlayerStunned, Cpu1Reaction,
    ::testing::Values(
        ReactionCase{"other_r1_dash", {.playerMove = 15, .x = 200}, {4, 4, 1, 0, 1, 4, 4}},
        ReactionCase{"other_r1_near_back_dash", {.playerMove = 15}, {5, 5, 1, 0, 1, 5, 5}},
        ReactionCase{"other_r1_near_latched_stands", {.playerMove = 15, .backLatch = 1, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"other_r4_near_crouch_b_unasked", {.playerMove = 15, .x = 200.5, .c17 = 10, .c10 = 9, .dashLatch = 0}, {4, 4, 1, 0, 1, 4, 4}},
        ReactionCase{"other_r4_crouch_b_unasked", {.playerMove = 15, .x = 50, .c17 = 10, .c10 = 9}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"other_r1_dash_latched_nothing", {.playerMove = 15, .dashLatch = 1, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 0}},
        ReactionCase{"other_r6_32_rearmed", {.playerMove = 15, .c10 = 5}, {32, 32, 1, 0, 0, 32, 32}},
        ReactionCase{"other_r6_near_back_dash", {.playerMove = 15, .x = 5, .c10 = 5}, {5, 5, 1, 0, 1, 5, 5}},
        ReactionCase{"other_r11_crouch_b", {.playerMove = 15, .c17 = 11}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"other_r11_far_back_dash", {.playerMove = 15, .x = 111, .c17 = 11}, {5, 5, 1, 0, 1, 5, 5}},
        ReactionCase{"after_a_r0_stands", {.playerMove = 15, .roll = 0, .mod = 10, .sum = SUM3, .plan = 9, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 0}},
        // A 32 leaves plan 32, whose block then clears busy and finds the CPU locked.
        ReactionCase{"after_a_r3_32_rearmed", {.playerMove = 15, .roll = 3, .mod = 10, .sum = SUM3, .plan = 9}, {32, 32, 1, 0, 0, 32, 32}},
        ReactionCase{"after_a_r5_near_back_dash", {.playerMove = 15, .x = 5, .roll = 5, .mod = 10, .sum = SUM3, .plan = 9}, {5, 5, 1, 0, 1, 5, 5}},
        ReactionCase{"after_a_r6_crouch_b", {.playerMove = 15, .roll = 6, .mod = 10, .sum = SUM3, .plan = 9}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"after_a_r9_far_latched", {.playerMove = 15, .x = 200, .roll = 9, .mod = 10, .sum = SUM3, .plan = 9, .backLatch = 1, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"after_32_r0_stands", {.playerMove = 15, .roll = 0, .mod = 10, .sum = SUM3, .plan = 32, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 0}},
        ReactionCase{"after_32_r1_nothing", {.playerMove = 15, .roll = 1, .mod = 10, .sum = SUM3, .plan = 32, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 32}},
        ReactionCase{"after_32_r2_dash", {.playerMove = 15, .x = 200, .roll = 2, .mod = 10, .sum = SUM3, .plan = 32}, {4, 4, 1, 0, 1, 4, 4}},
        ReactionCase{"after_32_r5_near_stands", {.playerMove = 15, .roll = 5, .mod = 10, .sum = SUM3, .plan = 32, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"after_32_r6_crouch_b", {.playerMove = 15, .roll = 6, .mod = 10, .sum = SUM3, .plan = 32}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"after_32_r9_far_back_dash", {.playerMove = 15, .x = 200, .roll = 9, .mod = 10, .sum = SUM3, .plan = 32}, {5, 5, 1, 0, 1, 5, 5}},
        ReactionCase{"after_32_r9_far_latched_holds", {.playerMove = 15, .x = 200, .roll = 9, .mod = 10, .sum = SUM3, .plan = 32, .backLatch = 1, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 0}},
        ReactionCase{"after_32_locked_rearmed", {.playerMove = 15, .roll = 6, .mod = 10, .sum = SUM3, .plan = 32, .busy = 1, .cpuMove = 32, .cpuLocked = 1}, {32, 32, 1, 0, 0, 0, 32}},
        // After crouch-B the first block acts unless its dash rung is latched.
        ReactionCase{"after_crouch_b_first_block", {.playerMove = 15, .x = 200, .plan = 12}, {4, 4, 1, 0, 1, 4, 4}},
        ReactionCase{"after_crouch_b_r0_stands", {.playerMove = 15, .roll = 0, .mod = 9, .sum = SUM3, .plan = 12, .dashLatch = 1, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 0}},
        ReactionCase{"after_crouch_b_r4_latched_nothing", {.playerMove = 15, .roll = 4, .mod = 9, .sum = SUM3, .plan = 12, .dashLatch = 1, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 12}},
        ReactionCase{"after_crouch_b_r7_32", {.playerMove = 15, .roll = 7, .mod = 9, .sum = SUM3, .plan = 12, .dashLatch = 1}, {32, 32, 1, 0, 1, 32, 32}},
        ReactionCase{"after_crouch_b_r7_near_latched_stands", {.playerMove = 15, .x = 5, .roll = 7, .mod = 9, .sum = SUM3, .plan = 12, .dashLatch = 1, .backLatch = 1, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"after_crouch_b_r8_far_back_dash", {.playerMove = 15, .x = 200, .roll = 8, .mod = 9, .sum = SUM3, .plan = 12, .dashLatch = 1}, {5, 5, 1, 0, 1, 5, 5}},
        ReactionCase{"after_jump_b_r1_stands", {.playerMove = 15, .roll = 1, .mod = 6, .plan = 14, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 0}},
        ReactionCase{"after_jump_b_r2_32", {.playerMove = 15, .roll = 2, .mod = 6, .plan = 14}, {32, 32, 1, 0, 1, 32, 32}},
        ReactionCase{"after_jump_b_r2_near_latched", {.playerMove = 15, .x = 5, .roll = 2, .mod = 6, .plan = 14, .backLatch = 1, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"after_jump_b_r3_crouch_b", {.playerMove = 15, .roll = 3, .mod = 6, .plan = 14}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"after_jump_b_r4_back_dash", {.playerMove = 15, .roll = 4, .mod = 6, .plan = 14}, {5, 5, 1, 0, 1, 5, 5}},
        ReactionCase{"after_jump_b_r5_latched_dash", {.playerMove = 15, .x = 200, .roll = 5, .mod = 6, .plan = 14, .backLatch = 1}, {4, 4, 1, 0, 1, 4, 4}},
        ReactionCase{"after_jump_b_r5_latched_walk_in", {.playerMove = 15, .roll = 5, .mod = 6, .plan = 14, .backLatch = 1}, {2, 2, 0, 0, 0, 2, 2}},
        ReactionCase{"after_jump_b_r5_both_latched", {.playerMove = 15, .roll = 5, .mod = 6, .plan = 14, .dashLatch = 1, .backLatch = 1, .cpuMove = 3}, {3, 3, 0, 0, 0, 0, 14}}),
    kCaseName);

// The stand against move 17 is committed anew even from a held state: plan 9 and busy 1 become
// plan 0 and busy 1, and move 3 becomes 0. While the CPU is locked, busy is cleared but its move 9
// and plan 9 stay, so the stand can follow as soon as the lock is gone.
INSTANTIATE_TEST_SUITE_P(
    Special, Cpu1Reaction,
    ::testing::Values(
        ReactionCase{"stands_still", {.playerMove = 17, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 0}},
        ReactionCase{"again_every_frame", {.playerMove = 17, .plan = 9, .busy = 1, .cpuMove = 3}, {0, 0, 0, 0, 1, 0, 0}},
        ReactionCase{"locked_only_rearms", {.playerMove = 17, .plan = 9, .busy = 1, .cpuMove = 9, .cpuLocked = 1}, {9, 9, 1, 0, 0, 0, 9}}),
    kCaseName);

// Checks how the player's move is remembered. Walking in either direction (2 and 3), the
// knock-down (18) and the projectile's hit (20) are stored as 0, the same as standing, so a change
// among these does not count as a new move; the other moves listed keep their number. As a plain
// TEST it runs under the name Cpu1Reaction, without a table's prefix.
TEST(Cpu1Reaction, StoresTheSeenPlayerMove)
{
    // Pairs of the player's move and the value expected in gAiSeenPlayerMove. A reaction added for
    // a further move belongs in this list too, with 0 if it is to share the standing answers.
    struct Row {
        int playerMove, seen;
    } rows[] = {{0, 0}, {2, 0}, {3, 0}, {18, 0}, {20, 0}, {1, 1}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8},
                {9, 9}, {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}, {15, 15}, {16, 16}, {17, 17}};
    for (const Row& row : rows) {
        // 99 is none of the expected values, so a reaction that forgets to store the move fails.
        // The CPU is locked to keep it from committing a move, which leaves the bookkeeping as the
        // part under test.
        setUp({.playerMove = row.playerMove, .x = 300, .seen = 99, .cpuMove = 9, .cpuLocked = 1});
        react();
        // The message names the player's move, since a failure inside the loop would otherwise not
        // tell which row it came from.
        EXPECT_EQ(gAiSeenPlayerMove, row.seen) << "player move " << row.playerMove;
    }
}

// Runs reactCpu1, the whole frame, where react covers just the re-arm and the ladder. The steps
// that follow the ladder can change its result in the same frame, and the two halves of this test
// show one such change each.
TEST(Cpu1Reaction, TheFrameRearmsOnADashAndRunsTheInitiative)
{
    // The post step re-arms after the CPU's own dash in the same frame.
    setUp({.playerMove = MOVE_DASH_BACK});
    // The same state gives busy 1 in dash_in_after_it, which stops after the ladder. Here the step
    // that follows sees the CPU's own dash and clears busy, in line with the list in
    // TheCpusOwnMovesRearmIt, where move 4 leaves it 0.
    reactCpu1();
    EXPECT_EQ(gMv2, MOVE_DASH_FORWARD);
    EXPECT_EQ(gAiBusy, 0);
    // The dash sets its own latch, so the next answer cannot be a second forward dash while the
    // latch stands.
    EXPECT_EQ(gCpuDashFwdLatch, 1);

    // Unlisted moves still walk in by the initiative.
    for (int move : {8, 13, 16, 19}) {
        setUp({.playerMove = move, .x = 200, .plan = 9, .cpuMove = MOVE_STAND});
        // setUp switches the initiative off, so it has to be switched on after that call and not
        // before it.
        gCpuAiNoInitiative = 0;
        reactCpu1();
        // At x = 200 the fighters are beyond the 130 at which the initiative engages, so walking
        // in is its answer whatever the roll. It also replaces the standing move that setUp put
        // there.
        EXPECT_EQ(gMv2, MOVE_WALK_FORWARD) << "player move " << move;
    }
}

// A stand chosen by the reaction is normally overwritten by the initiative in the same frame.
// While gCpuEffectActive is set the initiative keeps its hands off, so the stand lasts; the second
// half clears the flag and sees the walk-in return.
TEST(Cpu1Reaction, TheProjectileEffectLetsAReactionStandSurvive)
{
    setUp({.playerMove = MOVE_SPECIAL, .x = 200, .cpuMove = MOVE_WALK_BACK});
    gCpuAiNoInitiative = 0;
    gCpuEffectActive = 1;
    // The player's move 17 makes the reaction stand and hold with busy 1. Starting from a walk
    // back shows that the stand was really committed and not just left over.
    reactCpu1();
    EXPECT_EQ(gMv2, MOVE_STAND);
    EXPECT_EQ(gAiBusy, 1);
    gCpuEffectActive = 0;
    reactCpu1();
    EXPECT_EQ(gMv2, MOVE_WALK_FORWARD);  // the initiative walks in again
}

// Takes one jump rung as a sample: (c1000 + c17) mod 20 = 5 against the player's B at x = 40, the
// vertical jump of r5_jump_vertical. It then looks at what a jump must set up beyond the move
// number, because the jump sequence reads it in the following frames.
TEST(Cpu1Reaction, EveryJumpLocksAndStartsTheJumpSequence)
{
    setUp({.playerMove = MOVE_B, .x = 40, .roll = 5, .mod = 20, .sum = SUM2});
    // A value other than 0, so that the check below proves the jump restarted the sequence. With
    // the step left at 3 a new jump would begin in the middle of the old one.
    gCpuJumpStep = 3;
    react();
    // An ASSERT, because the checks that follow say nothing useful if a different move was
    // committed.
    ASSERT_EQ(gMv2, MOVE_JUMP);
    EXPECT_EQ(Cpu.moveLocked, 1);
    EXPECT_EQ(gCpuJumpStep, 0);
    EXPECT_EQ(gLoadedMv2, MOVE_JUMP);
    // The CPU's move table has to start at its first row. The chained jump B reads this row to
    // find its window, so a stale one could trigger it too early.
    EXPECT_EQ(F_num2, 0);
}

// ---- Release timers ----------------------------------------------------------------

struct ReleaseCase {
    const char* name;
    int playerMove;
    int plan;
    // The timer value at which the reaction is still held; the next count frees it.
    int limit;
    // False for a state in which the timer must not run at all, so that it keeps its value and the
    // hold stays.
    bool counts;
};

class Cpu1ReleaseTimer : public ::testing::TestWithParam<ReleaseCase> {};

// Starts one count below the limit and reacts twice, which puts the limit itself and the first
// value beyond it under test. For the crouch with limit 10 the timer goes from 9 to 10 and the
// hold stays; the second call passes 10, clears busy and sets the timer back to 0. For a row that
// does not count, both calls leave 9 and busy 1.
TEST_P(Cpu1ReleaseTimer, FreesTheHeldReactionPastItsLimit)
{
    const ReleaseCase& c = GetParam();
    // The CPU is locked, so the freed reaction commits nothing this frame.
    Given given{.playerMove = c.playerMove, .x = 300, .plan = c.plan, .busy = 1, .cpuMove = 9, .cpuLocked = 1};
    // Set apart from the other fields because it is derived from the limit, so a changed limit
    // moves the start along with it.
    given.timer = c.limit - 1;
    setUp(given);
    react();
    // After the first call the timer has reached its limit but not passed it, which is why busy is
    // still 1 on the next line. A comparison changed from "past" to "at" the limit would fail
    // here.
    EXPECT_EQ(gAiTimer, c.counts ? c.limit : c.limit - 1);
    EXPECT_EQ(gAiBusy, 1);
    react();
    EXPECT_EQ(gAiBusy, c.counts ? 0 : 1);
    // The timer returns to 0 together with the release; otherwise the next hold would start with
    // the old count and end too soon.
    EXPECT_EQ(gAiTimer, c.counts ? 0 : c.limit - 1);
}

// The plan decides whether a timer runs. Against a crouching player it counts with plan 0 but not
// with plan 31. Against the player's A it counts to 23 after a stand (plan 0) or a crouch (plan
// 1). Against the player's B, plan 9 counts to 70. Plan 0 against the B is left to the test below,
// since two timers share gAiTimer there.
INSTANTIATE_TEST_SUITE_P(
    Routines, Cpu1ReleaseTimer,
    ::testing::Values(ReleaseCase{"crouch", MOVE_CROUCH, 0, 10, true},
                      ReleaseCase{"crouch_not_after_a_commit", MOVE_CROUCH, 31, 10, false},
                      ReleaseCase{"stand_a_after_a_stand", MOVE_A, 0, 23, true},
                      ReleaseCase{"stand_a_after_a_crouch", MOVE_A, 1, 23, true},
                      ReleaseCase{"stand_b_long_hold", MOVE_B, 9, 70, true}),
    kCaseName);

TEST(Cpu1ReleaseTimer, StandBCountsTwiceAfterAStand)
{
    // After a stand (plan 0) both of the B's timers count: the short one
    // frees the hold, and the long one then finds nothing to hold.
    setUp({.playerMove = MOVE_B, .x = 300, .plan = 0, .busy = 1, .timer = 10, .cpuMove = 9, .cpuLocked = 1});
    // One call is enough from 10: the first count takes the timer past the short limit and clears
    // both fields, and the long timer must not count on from the fresh 0, or the timer would read
    // 1.
    react();
    EXPECT_EQ(gAiBusy, 0);
    EXPECT_EQ(gAiTimer, 0);
}

// ---- Chained jump attack ----------------------------------------------------------

struct ChainCase {
    const char* name;
    int playerMove;
    // Row of the CPU's own jump, written to F_num2, as opposed to the row of the player's move in
    // the tables above.
    int jumpRow;
    // 6 is the lowest count the rows show as sufficient against a standing player, where 5 is
    // refused. Rows that claim to work with any count set it to 0.
    int count = 6;
    int variant = 0;
    // The defaults describe a jump that may chain: unlocked, in the air, and with its air move
    // still to be used. The last three rows of the table change one of these at a time, and each
    // alone is enough to stop the attack.
    int locked = 0, airborne = 1, airMoveUsed = 0;
    bool attacks = true;
};

class Cpu1ChainJumpAttack : public ::testing::TestWithParam<ChainCase> {};

// Puts the CPU into a jump at a given row and calls the chaining step alone. The player's move
// picks the window of rows, and inside it move 6 becomes jump B. On a refusal nothing may change,
// which is why the plan and the lock are compared in both outcomes.
TEST_P(Cpu1ChainJumpAttack, JumpBInTheWindowOfThePlayersMove)
{
    const ChainCase& c = GetParam();
    freshFight();
    gMv1 = c.playerMove;
    gMv2 = Cpu.move = MOVE_JUMP;
    F_num2 = c.jumpRow;
    F_count2 = c.count;
    gSpecialVariant = c.variant;
    Cpu.moveLocked = uint8_t(c.locked);
    Cpu.airborne = uint8_t(c.airborne);
    gCpuAirMoveUsed = uint8_t(c.airMoveUsed);
    // The plan starts as the jump so that its change to jump B can be seen, and busy starts at 1
    // so that a step which cleared it would be noticed.
    gAiPlan = MOVE_JUMP;
    gAiBusy = 1;
    cpu1ChainJumpAttack();
    EXPECT_EQ(gMv2, c.attacks ? MOVE_JUMP_B : MOVE_JUMP);
    EXPECT_EQ(gAiPlan, c.attacks ? MOVE_JUMP_B : MOVE_JUMP);
    // The attack locks the CPU until its move ends; without it the lock stays as the row gave it,
    // which is 1 in the row called locked.
    EXPECT_EQ(Cpu.moveLocked, c.attacks ? 1 : c.locked);
    // Chaining must not free the reaction: busy stays 1 whether or not the attack comes, unlike
    // after the CPU's own moves listed in TheCpusOwnMovesRearmIt.
    EXPECT_EQ(gAiBusy, 1);
}

// Each window is pinned from inside and outside. Against a standing player rows 3 and 4 work with
// a count of 6, while row 2, row 5 or a count of 5 do not. Against a jumping player, rows 2 and 9
// work even with a count of 0, and row 1 does not. Move 17 opens the window with variant 1 and not
// with variant 0. Forward A, the landing, the knock-down and moves above 20 open none, tested at
// row 3, where a standing player would be attacked.
INSTANTIATE_TEST_SUITE_P(
    Windows, Cpu1ChainJumpAttack,
    ::testing::Values(ChainCase{.name = "stand_row_3", .playerMove = 0, .jumpRow = 3},
                      ChainCase{.name = "stand_row_4", .playerMove = 0, .jumpRow = 4},
                      ChainCase{.name = "stand_row_2", .playerMove = 0, .jumpRow = 2, .attacks = false},
                      ChainCase{.name = "stand_row_5", .playerMove = 0, .jumpRow = 5, .attacks = false},
                      ChainCase{.name = "stand_row_3_count_5", .playerMove = 0, .jumpRow = 3, .count = 5, .attacks = false},
                      ChainCase{.name = "dash_back_row_4", .playerMove = 5, .jumpRow = 4},
                      ChainCase{.name = "a_row_3", .playerMove = 9, .jumpRow = 3},
                      ChainCase{.name = "b_row_4", .playerMove = 10, .jumpRow = 4},
                      ChainCase{.name = "forward_a_none", .playerMove = 11, .jumpRow = 3, .attacks = false},
                      ChainCase{.name = "crouch_b_row_3", .playerMove = 12, .jumpRow = 3},
                      ChainCase{.name = "jump_row_2_any_count", .playerMove = 6, .jumpRow = 2, .count = 0},
                      ChainCase{.name = "jump_row_9", .playerMove = 6, .jumpRow = 9, .count = 0},
                      ChainCase{.name = "jump_row_1", .playerMove = 6, .jumpRow = 1, .attacks = false},
                      ChainCase{.name = "stunned_row_2", .playerMove = 15, .jumpRow = 2, .count = 0},
                      ChainCase{.name = "jump_b_row_2", .playerMove = 14, .jumpRow = 2, .count = 0},
                      ChainCase{.name = "jump_b_row_5", .playerMove = 14, .jumpRow = 5, .attacks = false},
                      ChainCase{.name = "special_variant_1", .playerMove = 17, .jumpRow = 3, .variant = 1},
                      ChainCase{.name = "special_variant_0", .playerMove = 17, .jumpRow = 3, .variant = 0, .attacks = false},
                      ChainCase{.name = "special_variant_1_count_5", .playerMove = 17, .jumpRow = 4, .count = 5, .variant = 1, .attacks = false},
                      ChainCase{.name = "projectile_hit_row_3", .playerMove = 20, .jumpRow = 3, .count = 0},
                      ChainCase{.name = "projectile_hit_row_2", .playerMove = 20, .jumpRow = 2, .attacks = false},
                      ChainCase{.name = "landing_none", .playerMove = 7, .jumpRow = 3, .attacks = false},
                      ChainCase{.name = "knockdown_none", .playerMove = 18, .jumpRow = 3, .attacks = false},
                      ChainCase{.name = "above_20_none", .playerMove = 21, .jumpRow = 3, .attacks = false},
                      ChainCase{.name = "locked", .playerMove = 0, .jumpRow = 3, .locked = 1, .attacks = false},
                      ChainCase{.name = "grounded", .playerMove = 0, .jumpRow = 3, .airborne = 0, .attacks = false},
                      ChainCase{.name = "air_move_used", .playerMove = 0, .jumpRow = 3, .airMoveUsed = 1, .attacks = false}),
    kCaseName);

// The chaining step also frees a held reaction, depending on the move the CPU is in. Walking back,
// both dashes and moves such as 7, 8 and 15 to 18 clear busy; standing, walking in and the attacks
// keep it. Without the clearing a reaction that ended in a dash would stay held and the next
// player move would go unanswered.
TEST(Cpu1ChainJumpAttack, TheCpusOwnMovesRearmIt)
{
    struct Row {
        int cpuMove;
        // Expected gAiBusy after one call that starts with 1, so 0 means that the move re-armed
        // the AI.
        int busyAfter;
    } rows[] = {{3, 0}, {4, 0}, {5, 0}, {7, 0}, {8, 0}, {15, 0}, {16, 0}, {17, 0}, {18, 0},
                {0, 1}, {2, 1}, {9, 1}, {12, 1}, {31, 1}, {32, 1}, {33, 1}};
    // Resets in each round, since the step may write the state it is tested on and a row must not
    // see the result of the one before.
    for (const Row& row : rows) {
        freshFight();
        gMv2 = row.cpuMove;
        gAiBusy = 1;
        cpu1ChainJumpAttack();
        EXPECT_EQ(gAiBusy, row.busyAfter) << "CPU move " << row.cpuMove;
    }
}

// Follows one jump through its lock. Right after the commit the CPU is locked and the chain has to
// wait, although the row is already inside the window; once the lock is cleared the same call
// attacks. The jump is committed by commitCpuMove and not written by hand, so the test uses the
// state that a real reaction leaves.
TEST(Cpu1ChainJumpAttack, ALockedJumpChainsOnlyOnceUnlocked)
{
    freshFight();
    // Against a jumping player row 2 opens the window whatever the count, so the lock is the one
    // thing that can hold the attack back here.
    gMv1 = MOVE_JUMP;
    Cpu.airState = AIR_JUMP_UP;
    commitCpuMove(MOVE_JUMP, LOCKED, AI_KEEP, MOVE_JUMP, AI_KEEP);
    // Written after the commit, because a committed jump starts its table at row 0 again and would
    // overwrite an earlier value.
    F_num2 = 2;
    cpu1ChainJumpAttack();
    EXPECT_EQ(gMv2, MOVE_JUMP);
    Cpu.moveLocked = 0;  // the jump sequence reached its step 2
    cpu1ChainJumpAttack();
    EXPECT_EQ(gMv2, MOVE_JUMP_B);
}

// ---- Initiative --------------------------------------------------------------------

struct InitiativeCase {
    const char* name;
    double x;
    // One counter feeds both rolls, so a value fixes two draws at once. 18 gives 18 mod 17 = 1 for
    // the engage rung and 18 mod 5 = 3, which is not one of the retreat rolls 0 and 1 shown in the
    // table. A new row has to check both remainders.
    int c1000 = 0;  // the engage roll is c1000 mod 17, the retreat roll c1000 mod 5
    // Used by rung 5, which draws again from other counters: at x = 120 with c1000 = 22, c17 = 6
    // leads to 32 and c17 = 1 to a jump. The remaining rungs in the table run with these defaults.
    int c17 = 3, c10 = 4;
    int playerMove = MOVE_STAND;
    // State carried over from earlier frames. engaged says that the roll has been made,
    // engageCount counts the frames since then, and retreatLeft holds the frames of walking back
    // still to go.
    int engaged = 0, retreating = 0, engageCount = 0, retreatLeft = 0;
    int dashLatch = 0, backLatch = 0;
    // A throw needs the gauge full and no projectile flying. effect stands for gCpuEffectActive,
    // under which the initiative leaves the move of the reaction alone.
    int gaugeFull = 0, projectile = 0, effect = 0;
    int cpuMove = MOVE_STAND;
    // Afterwards.
    int move, locked = 0, busy = 0, choice = 0, plan = 0;
    // These default to 0, so a row that expects the initiative to stay engaged or keep counting
    // must say so. A branch that leaves state behind by mistake therefore fails even where the row
    // does not mention it.
    int wantEngaged = 0, wantRetreating = 0, wantEngageCount = 0, wantRetreatLeft = 0;
    // Stays 1 in rows where a full gauge was offered but not thrown; a refused throw must not use
    // up the gauge.
    int wantGaugeFull = 0;
};

class Cpu1Initiative : public ::testing::TestWithParam<InitiativeCase> {};

// Calls the initiative alone, with no reaction before it, in the open and at a given distance. It
// compares the committed move as well as the four fields that carry a retreat or an engagement
// over to the next frame.
TEST_P(Cpu1Initiative, WalksInRetreatsAndEngages)
{
    const InitiativeCase& c = GetParam();
    freshFight();
    place(OPEN, c.x);
    gMv1 = c.playerMove;
    gCycle17 = c.c17;
    gCycle10 = c.c10;
    gCycle1000 = c.c1000;
    gCpu1Engaged = uint8_t(c.engaged);
    gCpu1Retreating = uint8_t(c.retreating);
    gCpu1EngageCount = c.engageCount;
    gCpu1RetreatLeft = c.retreatLeft;
    gCpuDashFwdLatch = uint8_t(c.dashLatch);
    gCpuDashBackLatch = uint8_t(c.backLatch);
    gCpuGaugeFull = uint8_t(c.gaugeFull);
    // The gauge value has to agree with the full flag: 60 goes with a full gauge, 30 with one that
    // is not. The throw is checked below to bring it to 0.
    gCpuGauge = c.gaugeFull ? 60.0 : 30.0;
    gProjectileActive = uint8_t(c.projectile);
    gCpuEffectActive = uint8_t(c.effect);
    Cpu.move = gMv2 = c.cpuMove;
    cpu1Initiative();
    EXPECT_EQ(Cpu.move, c.move);
    EXPECT_EQ(gMv2, c.move);
    EXPECT_EQ(Cpu.moveLocked, c.locked);
    EXPECT_EQ(gAiBusy, c.busy);
    EXPECT_EQ(gAiChoice, c.choice);
    EXPECT_EQ(gAiPlan, c.plan);
    EXPECT_EQ(gCpu1Engaged, c.wantEngaged);
    EXPECT_EQ(gCpu1Retreating, c.wantRetreating);
    EXPECT_EQ(gCpu1EngageCount, c.wantEngageCount);
    EXPECT_EQ(gCpu1RetreatLeft, c.wantRetreatLeft);
    EXPECT_EQ(gCpuGaugeFull, c.wantGaugeFull);
    // Only a throw touches these. It empties the gauge and leaves the CPU on the ground, so the
    // throw cannot be mistaken for one of the jumps.
    if (c.move == MOVE_PROJECTILE) {
        EXPECT_EQ(gCpuGauge, 0.0);
        EXPECT_EQ(Cpu.airState, AIR_GROUND);
    }
}

// Rows follow the order of the decisions. Past 130 the CPU walks in; nearer, it may retreat, 20
// frames on roll 0 or 8 on roll 1, and otherwise rolls for a rung. Once engaged it walks without a
// new roll until the count reaches 20: from 19 it goes to 0 and rolls again. A retreat with one
// frame left still walks back in that call and then ends. The rung rows use c1000 values such as
// 18, 22, 23, 24 and 33, whose remainder by 5 is 2 or more; the rows with c1000 = 0 stand at x =
// 130, where no retreat starts.
INSTANTIATE_TEST_SUITE_P(
    Steps, Cpu1Initiative,
    ::testing::Values(
        InitiativeCase{.name = "walks_in_from_afar", .x = 131, .move = 2, .choice = 2, .plan = 2},
        InitiativeCase{.name = "effect_keeps_the_reaction", .x = 200, .effect = 1, .cpuMove = 1, .move = 1},
        InitiativeCase{.name = "retreat_of_20", .x = 129.5, .dashLatch = 1, .move = 3, .choice = 3, .plan = 3, .wantEngaged = 1, .wantRetreating = 1, .wantRetreatLeft = 20},
        InitiativeCase{.name = "retreat_of_8", .x = 60, .c1000 = 1, .backLatch = 1, .move = 3, .choice = 3, .plan = 3, .wantEngaged = 1, .wantRetreating = 1, .wantRetreatLeft = 8},
        InitiativeCase{.name = "no_retreat_on_2", .x = 60, .c1000 = 2, .dashLatch = 1, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1},
        InitiativeCase{.name = "at_130_engages_without_retreat", .x = 130, .move = 4, .locked = 1, .choice = 4, .plan = 4, .wantEngaged = 1},
        InitiativeCase{.name = "at_1_engages", .x = 1.5, .c1000 = 2, .move = 4, .locked = 1, .wantEngaged = 1},
        InitiativeCase{.name = "engaged_no_second_roll", .x = 60, .c1000 = 2, .engaged = 1, .engageCount = 3, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1, .wantEngageCount = 4},
        InitiativeCase{.name = "rearms_at_20_and_rolls_again", .x = 60, .c1000 = 8, .engaged = 1, .engageCount = 19, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1},
        InitiativeCase{.name = "both_latches_no_count", .x = 60, .c1000 = 2, .engaged = 1, .engageCount = 19, .dashLatch = 1, .backLatch = 1, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1, .wantEngageCount = 19},
        InitiativeCase{.name = "retreat_runs_out", .x = 60, .c1000 = 2, .engaged = 1, .retreating = 1, .retreatLeft = 1, .dashLatch = 1, .move = 3, .choice = 3, .plan = 3, .wantEngaged = 1},
        InitiativeCase{.name = "retreat_goes_on", .x = 60, .c1000 = 2, .engaged = 1, .retreating = 1, .engageCount = 7, .retreatLeft = 5, .move = 3, .choice = 3, .plan = 3, .wantEngaged = 1, .wantRetreating = 1, .wantEngageCount = 7, .wantRetreatLeft = 4},
        InitiativeCase{.name = "retreat_stops_past_181", .x = 181.5, .engaged = 1, .retreating = 1, .retreatLeft = 5, .move = 3, .choice = 3, .plan = 3},
        // The projectile: rolls 8 to 15, a full gauge, none flying, 83 to 110.
        InitiativeCase{.name = "throws_at_110", .x = 110, .c1000 = 8, .gaugeFull = 1, .move = 33, .locked = 1, .busy = 1, .choice = 33, .plan = 33, .wantEngaged = 1},
        InitiativeCase{.name = "throws_at_83_roll_15", .x = 83, .c1000 = 32, .gaugeFull = 1, .move = 33, .locked = 1, .busy = 1, .choice = 33, .plan = 33, .wantEngaged = 1},
        InitiativeCase{.name = "no_throw_at_82", .x = 82.5, .c1000 = 8, .gaugeFull = 1, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1, .wantGaugeFull = 1},
        InitiativeCase{.name = "no_throw_past_110", .x = 110.5, .c1000 = 8, .gaugeFull = 1, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1, .wantGaugeFull = 1},
        InitiativeCase{.name = "no_throw_without_the_gauge", .x = 100, .c1000 = 8, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1},
        InitiativeCase{.name = "no_throw_while_one_flies", .x = 100, .c1000 = 8, .gaugeFull = 1, .projectile = 1, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1, .wantGaugeFull = 1},
        InitiativeCase{.name = "no_throw_on_roll_16", .x = 100, .c1000 = 33, .gaugeFull = 1, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1, .wantGaugeFull = 1},
        // The engage rungs.
        InitiativeCase{.name = "r0_into_the_a_stands", .x = 130, .playerMove = 9, .move = 0, .busy = 1, .wantEngaged = 1},
        InitiativeCase{.name = "r0_projectile_flying_stands", .x = 130, .projectile = 1, .move = 0, .busy = 1, .wantEngaged = 1},
        InitiativeCase{.name = "r1_back_dash", .x = 60, .c1000 = 18, .move = 5, .locked = 1, .choice = 5, .plan = 2, .wantEngaged = 1},
        InitiativeCase{.name = "r1_special_stands", .x = 60, .c1000 = 18, .playerMove = 17, .move = 0, .busy = 1, .wantEngaged = 1},
        InitiativeCase{.name = "r1_latched_walks", .x = 60, .c1000 = 18, .backLatch = 1, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1},
        InitiativeCase{.name = "r2_dash_no_plan", .x = 60, .c1000 = 2, .move = 4, .locked = 1, .wantEngaged = 1},
        InitiativeCase{.name = "r2_not_into_the_a", .x = 60, .c1000 = 2, .playerMove = 9, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1},
        InitiativeCase{.name = "r2_special_stands", .x = 60, .c1000 = 2, .playerMove = 17, .move = 0, .busy = 1, .wantEngaged = 1},
        InitiativeCase{.name = "r3_close_back_dash", .x = 10.5, .c1000 = 3, .move = 5, .locked = 1, .choice = 5, .plan = 5, .wantEngaged = 1},
        InitiativeCase{.name = "r3_apart_walks", .x = 60, .c1000 = 3, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1},
        InitiativeCase{.name = "r4_dash", .x = 60, .c1000 = 4, .move = 4, .locked = 1, .wantEngaged = 1},
        InitiativeCase{.name = "r4_special_walks", .x = 60, .c1000 = 4, .playerMove = 17, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1},
        InitiativeCase{.name = "r4_projectile_stands", .x = 60, .c1000 = 4, .projectile = 1, .move = 0, .busy = 1, .wantEngaged = 1},
        InitiativeCase{.name = "r5_31_close", .x = 18.5, .c1000 = 22, .c17 = 1, .c10 = 1, .move = 31, .locked = 1, .busy = 1, .choice = 31, .plan = 31, .wantEngaged = 1},
        InitiativeCase{.name = "r5_no_31_at_30", .x = 30, .c1000 = 22, .c17 = 5, .c10 = 0, .move = 32, .locked = 1, .busy = 1, .choice = 32, .plan = 32, .wantEngaged = 1},
        InitiativeCase{.name = "r5_32_at_120", .x = 120, .c1000 = 22, .c17 = 6, .c10 = 0, .move = 32, .locked = 1, .busy = 1, .choice = 32, .plan = 32, .wantEngaged = 1},
        InitiativeCase{.name = "r5_crouch_b_while_flying", .x = 120, .c1000 = 22, .c17 = 6, .c10 = 0, .projectile = 1, .move = 12, .locked = 1, .busy = 1, .choice = 12, .plan = 12, .wantEngaged = 1},
        InitiativeCase{.name = "r5_jumps_at_120", .x = 120, .c1000 = 22, .c17 = 1, .c10 = 0, .move = 6, .locked = 1, .choice = 6, .plan = 6, .wantEngaged = 1},
        InitiativeCase{.name = "r5_nothing_at_100", .x = 100, .c1000 = 22, .c17 = 1, .c10 = 0, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1},
        InitiativeCase{.name = "r5_special_nothing", .x = 120, .c1000 = 22, .c17 = 6, .playerMove = 17, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1},
        InitiativeCase{.name = "r6_a", .x = 51.5, .c1000 = 23, .move = 9, .locked = 1, .busy = 1, .choice = 9, .plan = 9, .wantEngaged = 1},
        InitiativeCase{.name = "r6_out_of_reach", .x = 52, .c1000 = 23, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1},
        InitiativeCase{.name = "r7_close_a", .x = 10.5, .c1000 = 24, .move = 9, .locked = 1, .busy = 1, .wantEngaged = 1},
        InitiativeCase{.name = "r7_back_dash", .x = 11, .c1000 = 24, .move = 5, .locked = 1, .choice = 5, .plan = 5, .wantEngaged = 1},
        InitiativeCase{.name = "r16_special_stands", .x = 60, .c1000 = 33, .playerMove = 17, .move = 0, .busy = 1, .wantEngaged = 1},
        InitiativeCase{.name = "r16_otherwise_walks", .x = 60, .c1000 = 33, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1}),
    kCaseName);

// When the initiative may not act, it must also forget where it was. Otherwise a retreat begun
// before the player's attack would resume with its old frames afterwards. Forward A and crouching
// B by the player shut it, and so does a locked CPU.
TEST(Cpu1Initiative, AShutGateClearsItsState)
{
    struct Row {
        int playerMove, cpuLocked;
        double x;
    } rows[] = {{MOVE_FORWARD_A, 0, 60}, {MOVE_CROUCH_B, 0, 60}, {MOVE_STAND, 1, 60}};
    for (const Row& row : rows) {
        freshFight();
        place(OPEN, row.x);
        gMv1 = row.playerMove;
        Cpu.moveLocked = uint8_t(row.cpuLocked);
        Cpu.move = gMv2 = MOVE_A;
        // The flags and counters start away from 0, so that clearing them is visible. The same
        // holds for the CPU's move A, which must come through unchanged.
        gCpu1Engaged = gCpu1Retreating = 1;
        gCpu1EngageCount = gCpu1RetreatLeft = 7;
        cpu1Initiative();
        // The two flags are joined with a bitwise or, which is 0 only if both are; the counters
        // below are joined the same way.
        EXPECT_EQ(gCpu1Engaged | gCpu1Retreating, 0);
        EXPECT_EQ(gCpu1EngageCount | gCpu1RetreatLeft, 0);
        // A shut gate clears the state but commits nothing: the move set above survives, so the
        // CPU is not stood up in the middle of an attack.
        EXPECT_EQ(gMv2, MOVE_A);
    }
}

// At x = 1 the fighters count as touching, while 1.5 still engages, as at_1_engages shows. The
// initiative then hands over to close range, which has its own roll, and drops its engagement.
TEST(Cpu1Initiative, TouchingRunsCloseRangeInstead)
{
    freshFight();
    place(OPEN, 1.0);
    gCycle17 = 1;
    // With c17 = 1 the close range roll is (9 + 1) mod 22 = 10, the first of the rolls that give
    // A. By the initiative's own reckoning 9 mod 17 would be rung 9, so the A shows which of the
    // two ladders ran.
    gCycle1000 = 9;  // close range roll 10: A
    gCpu1Engaged = 1;
    cpu1Initiative();
    EXPECT_EQ(gMv2, MOVE_A);
    EXPECT_EQ(gCpu1Engaged, 0);
}

// ---- Close range --------------------------------------------------------------------

struct CloseCase {
    const char* name;
    int roll;  // (c1000 + c17) mod 22
    int backLatch = 0;
    // A hold is described by three values together: the flag, the frames left and busy. Rows that
    // continue a hold set all three, while held_by_a_reaction sets busy alone, so that the two
    // kinds of hold can be told apart.
    int holding = 0, holdLeft = 0, busy = 0;
    int cpuMove = MOVE_STAND;
    // Afterwards.
    int move, locked = 0, airborne = 0, wantBusy = 0, choice = 0, plan = 0;
    // Given by the rows in which a hold begins or goes on. In the others the zeros check that the
    // hold is over, and r10_a starts from -3 frames to show that the counter is put back to 0.
    int wantHolding = 0, wantHoldLeft = 0;
};

class Cpu1CloseRange : public ::testing::TestWithParam<CloseCase> {};

// Runs the close range ladder on its own with the fighters in contact. In the rows, rolls 0 to 4
// stand and hold, 5 to 9 get away backwards, 10 to 17 use A, 18 crouching B and 21 a jump straight
// up. A latched back-dash turns into a walk back, which is not locked.
TEST_P(Cpu1CloseRange, LadderWhileTheFightersTouch)
{
    const CloseCase& c = GetParam();
    freshFight();
    place(OPEN, 0.0);
    gMv1 = MOVE_STAND;
    gCycle17 = 3;
    // Finds c1000 for the wanted roll with c17 = 3 and adds 44, two full turns of 22, which leaves
    // the roll alone but takes some values past 50. For roll 0 it is 19 + 44 = 63: (63 + 3) mod 22
    // = 0, and the hold becomes 3 + 13 + 5 = 21, not 71. For roll 4 it is 45 and the hold 53.
    gCycle1000 = ((c.roll - 3) % 22 + 22) % 22 + 22 * 2;  // c1000 mod 50 shows in the hold
    gCpuDashBackLatch = uint8_t(c.backLatch);
    gCpu1Holding = uint8_t(c.holding);
    gCpu1HoldLeft = c.holdLeft;
    gAiBusy = uint8_t(c.busy);
    // A plan that no rung stores. Rows expecting 77 prove that the call left the plan alone, and
    // rows expecting 0 prove that the rung cleared it.
    gAiPlan = 77;
    Cpu.move = gMv2 = c.cpuMove;
    cpu1CloseRange();
    EXPECT_EQ(Cpu.move, c.move);
    EXPECT_EQ(gMv2, c.move);
    EXPECT_EQ(Cpu.moveLocked, c.locked);
    EXPECT_EQ(Cpu.airborne, c.airborne);
    // Busy is 1 after a stand that holds and after A or crouching B, but 0 after a dash, a walk
    // back or a jump, so those can be followed by a new decision.
    EXPECT_EQ(gAiBusy, c.wantBusy);
    EXPECT_EQ(gAiChoice, c.choice);
    EXPECT_EQ(gAiPlan, c.plan);
    EXPECT_EQ(gCpu1Holding, c.wantHolding);
    EXPECT_EQ(gCpu1HoldLeft, c.wantHoldLeft);
}

// c1000 is 44 + (r - 3) mod 22, so the hold c17 + c1000 mod 50 + 5 shows it.
INSTANTIATE_TEST_SUITE_P(
    Rungs, Cpu1CloseRange,
    ::testing::Values(
        CloseCase{.name = "r0_hold", .roll = 0, .move = 0, .wantBusy = 1, .wantHolding = 1, .wantHoldLeft = 3 + 13 + 5},
        CloseCase{.name = "r4_hold", .roll = 4, .move = 0, .wantBusy = 1, .wantHolding = 1, .wantHoldLeft = 3 + 45 % 50 + 5},
        CloseCase{.name = "r5_back_dash", .roll = 5, .move = 5, .locked = 1, .choice = 5, .plan = 5},
        CloseCase{.name = "r7_latched_walk_back", .roll = 7, .backLatch = 1, .move = 3, .choice = 3, .plan = 3},
        CloseCase{.name = "r8_back_dash_no_plan", .roll = 8, .move = 5, .locked = 1, .choice = 5},
        CloseCase{.name = "r9_latched_walk_back_no_plan", .roll = 9, .backLatch = 1, .move = 3, .choice = 3},
        CloseCase{.name = "r10_a", .roll = 10, .holdLeft = -3, .move = 9, .locked = 1, .wantBusy = 1, .choice = 9, .plan = 9},
        CloseCase{.name = "r14_a", .roll = 14, .move = 9, .locked = 1, .wantBusy = 1, .choice = 9, .plan = 9},
        CloseCase{.name = "r15_a_no_plan", .roll = 15, .move = 9, .locked = 1, .wantBusy = 1},
        CloseCase{.name = "r17_a_no_plan", .roll = 17, .move = 9, .locked = 1, .wantBusy = 1},
        CloseCase{.name = "r18_crouch_b", .roll = 18, .move = 12, .locked = 1, .wantBusy = 1, .choice = 12, .plan = 12},
        CloseCase{.name = "r21_jump_up", .roll = 21, .move = 6, .locked = 1, .airborne = 1, .choice = 6},
        CloseCase{.name = "holding_counts_down", .roll = 10, .holding = 1, .holdLeft = 5, .busy = 1, .move = 0, .wantBusy = 1, .plan = 77, .wantHolding = 1, .wantHoldLeft = 4},
        CloseCase{.name = "hold_ends_then_a", .roll = 10, .holding = 1, .holdLeft = 1, .busy = 1, .move = 9, .locked = 1, .wantBusy = 1, .choice = 9, .plan = 9},
        CloseCase{.name = "walking_in_rearms", .roll = 18, .busy = 1, .cpuMove = MOVE_WALK_FORWARD, .move = 12, .locked = 1, .wantBusy = 1, .choice = 12, .plan = 12},
        CloseCase{.name = "held_by_a_reaction", .roll = 10, .busy = 1, .cpuMove = MOVE_CROUCH, .move = 1, .wantBusy = 1, .plan = 77}),
    kCaseName);

// Counts a whole hold through, where the table shows single steps. With H = 6 the first call
// begins the hold, the next five keep the CPU standing while the frames left go from 6 to 1, and
// the sixth takes the last one, ends the hold and rolls again in that same call. No frame is lost
// between the hold and the next move.
TEST(Cpu1CloseRange, AHoldOfHFramesEndsInTheHthLaterCall)
{
    freshFight();
    place(OPEN, 0.0);
    gCycle17 = 1;
    gCycle1000 = 0;  // roll 1: hold 1 + 0 + 5 = 6
    cpu1CloseRange();
    // ASSERT, as the loop below counts calls against these exact values and would report nonsense
    // without a hold of 6.
    ASSERT_EQ(gCpu1Holding, 1);
    ASSERT_EQ(gCpu1HoldLeft, 6);
    // Changed while the hold is running: (9 + 1) mod 22 = 10 would give A at once. The five
    // standing calls therefore also show that no roll is made during a hold.
    gCycle1000 = 9;  // roll 10: A, once the hold is over
    for (int call = 1; call <= 5; ++call) {
        cpu1CloseRange();
        EXPECT_EQ(gCpu1Holding, 1) << "call " << call;
        EXPECT_EQ(gMv2, MOVE_STAND) << "call " << call;
    }
    // The sixth call after the one that began the hold. It expects A and a cleared flag together,
    // which fixes the length: a hold that ran one frame longer would still be standing here.
    cpu1CloseRange();
    EXPECT_EQ(gCpu1Holding, 0);
    EXPECT_EQ(gMv2, MOVE_A);
}

// ---- A fight --------------------------------------------------------------------------

// The player's A at crouch-B range: the CPU answers with its own crouch-B in
// the same frame and keeps it until its table ends.
TEST(Cpu1Fight, AnswersThePlayersAttack)
{
    // This test and the next drive the real frame loop through the harness, where the earlier ones
    // write globals and call a single step. ASSERT is used because nothing later is meaningful
    // without a running fight.
    ASSERT_TRUE(harnessBoot());
    ASSERT_TRUE(harnessEnterFight(1, 1, PHASE_PRACTICE, true));
    ASSERT_EQ(gCpuCharacter, 1);
    gUseKeyboard = 1;
    ASSERT_TRUE(harnessFrames(2));
    // Without this the initiative could move the CPU before the player's attack arrives, or commit
    // something itself that looks like an answer.
    gCpuAiNoInitiative = 1;  // the reaction alone answers
    harnessHoldKeys({"J"});  // A, read after this frame's flip
    ASSERT_TRUE(harnessFrame());
    // The key takes effect one frame late. Checking that the player is not yet in A makes sure the
    // position and the counters below are set before the frame in which the CPU sees it.
    ASSERT_NE(gMv1, MOVE_A);

    // The next frame takes the A; the counters tick once at its start.
    place(OPEN, 100.0);
    gLastPlayerFacing = 0;
    gLastCpuFacing = 1;
    // Each counter moves by 1 per tick, so the values that the AI will read can be worked out in
    // advance. With another step the roll below would land on a different rung.
    gCycle17Step = gCycle1000Step = gCycle10Step = 1;
    gCycle17 = 1;
    gCycle1000 = 0;  // ticks to 1 and 2: (1 + 2) mod 20 = 3, the crouch-B rung
    // The A has been read already, so letting go of the key does not cancel it, and the player
    // does not go on attacking through the frames that follow.
    harnessReleaseKeys();
    ASSERT_TRUE(harnessFrame());
    // Has to hold before the CPU's answer is judged: if the player's A had not come through in
    // this frame, a missing crouching B would point at the wrong place.
    ASSERT_EQ(gMv1, MOVE_A);
    EXPECT_EQ(gMv2, MOVE_CROUCH_B);
    EXPECT_EQ(gLoadedMv2, MOVE_CROUCH_B);
    EXPECT_EQ(Cpu.moveLocked, 1);
    EXPECT_EQ(gAiBusy, 1);
    EXPECT_EQ(gAiPlan, MOVE_CROUCH_B);

    // Locked in its crouch-B: no second answer until that table ends.
    int frames = 0;
    // Runs until the lock is released. The bound of 120 frames keeps a lock that never opens from
    // hanging the test; the check after the loop then reports it.
    while (Cpu.moveLocked && frames < 120) {
        EXPECT_EQ(gMv2, MOVE_CROUCH_B) << "frame " << frames;
        ASSERT_TRUE(harnessFrame());
        ++frames;
    }
    // At least one round must have run, or the check inside the loop would have proved nothing
    // about the move being kept.
    EXPECT_GT(frames, 0);
    EXPECT_LT(frames, 120);
}

// A full gauge at throwing range: the initiative's engage roll throws the
// projectile, and the battle update plays move 33 from its first row.
TEST(Cpu1Fight, ThrowsTheProjectileOnAFullGauge)
{
    ASSERT_TRUE(harnessBoot());
    ASSERT_TRUE(harnessEnterFight(1, 1, PHASE_PRACTICE, true));
    gUseKeyboard = 1;
    // Keeps the CPU from acting on its own during the settling frames, in which it could spend its
    // engage roll or leave its place. It is switched on again just before the frame under test.
    gCpuAiNoInitiative = 1;
    ASSERT_TRUE(harnessFrames(2));
    ASSERT_EQ(gMv1, MOVE_STAND);

    // 100 lies between 83 and 110, the distances at which the initiative table expects a throw.
    // Placed after the settling frames so that it is still true in the next one.
    place(OPEN, 100.0);
    gLastPlayerFacing = 0;
    gLastCpuFacing = 1;
    gCycle17Step = gCycle1000Step = gCycle10Step = 1;
    // After the tick one value serves both rolls: 8 mod 17 = 8 is the first roll that throws, and
    // 8 mod 5 = 3 starts no retreat, which would otherwise come before the throw.
    gCycle1000 = 7;  // ticks to 8: an engage roll of 8
    gCpuGauge = 60.0;
    // The flag is set along with the gauge value because the test writes the gauge directly and
    // does not rely on anything else to raise the flag in time.
    gCpuGaugeFull = 1;
    gProjectileActive = 0;
    // The throw hangs on a fresh engage roll. If the CPU still counted as engaged, it would walk
    // in without rolling until the count ran out.
    gCpu1Engaged = 0;
    gCpuAiNoInitiative = 0;
    ASSERT_TRUE(harnessFrame());
    EXPECT_EQ(gMv2, MOVE_PROJECTILE);
    // The loaded move matches as well, so the battle update took up the throw in this same frame
    // and did not just have it requested by the AI.
    EXPECT_EQ(gLoadedMv2, MOVE_PROJECTILE);
    EXPECT_EQ(Cpu.moveLocked, 1);
    EXPECT_EQ(gAiPlan, MOVE_PROJECTILE);
    EXPECT_EQ(gCpuGaugeFull, 0);
    // Looser than the comparison with 0.0 in the initiative test, because a whole frame has run
    // here and not just the throw. The cleared flag on the line before is what shows the gauge was
    // spent.
    EXPECT_LT(gCpuGauge, 60.0);
}

}  // namespace
