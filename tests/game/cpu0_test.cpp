// CPU character 0: its decider, every rung of its reactions, the jump B it
// chains onto its jumps, its initiative and close range, and a fight in
// which it answers the player's attack.
#include <gtest/gtest.h>

#include <string>

#include "assets/asset_sets.h"
#include "battle/animation.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/jump.h"
#include "battle/motion.h"
#include "battle/player_control.h"
#include "battle/scroll.h"
#include "opponent/cpu0_ai.h"
#include "opponent/opponent.h"
#include "platform/cycle_counters.h"
#include "platform/input.h"
#include "platform/shell.h"
#include "support/opponent_places.h"
#include "support/harness.h"

namespace {


// Puts the battle into a known start state: both fighters reset and on the ground, character 0
// chosen, its AI switched on and its initiative allowed. It has to come before a case writes its
// own values, since the assignments here would overwrite them. Tests that want the reaction
// without the initiative set gCpuAiNoInitiative back to 1 afterwards.
void freshFight()
{
    resetBattle(Pyer, Cpu);
    // The decider writes Cpu.airState when it accepts certain jumps, so starting from the ground
    // makes such a write visible. In grounded_jump_jump_kind_unwritten the jump is accepted and
    // the kind is expected to stay as it was.
    Pyer.airState = Cpu.airState = AIR_GROUND;
    gCpuCharacter = 0;
    gCpuAiOn = 1;
    gCpuAiNoInitiative = 0;
}


// c1000 for a roll r of a sum modulo n, the other counters as they are.
void setRoll(int r, int n, bool threeCounters)
{
    // gCycle17, and gCycle10 when threeCounters is true, must hold their final values before this
    // call, because they are subtracted from the wanted roll. Changing either one afterwards
    // shifts the roll.
    int others = gCycle17 + (threeCounters ? gCycle10 : 0);
    // The remainder of a negative number is negative or zero in C++, hence the added n and the
    // second modulo. For r = 0, n = 18 and c17 = 1, (0 - 1) % 18 is -1 and adding 18 gives 17, so
    // c1000 becomes 17 and 17 + 1 = 18 rolls 0 again.
    gCycle1000 = ((r - others) % n + n) % n;
}

// Marks an expected air state or decline flag that a case does not care about; expectOutcome skips
// the comparison when it finds this value. It must stay different from the real values the cases
// expect in those two fields.
constexpr int UNCHECKED = -1;

// ---- Decider ---------------------------------------------------------------------

class Cpu0Decider : public ::testing::TestWithParam<DeciderCase> {};

// Asks the decider one question, whether a candidate move is a fit answer to the player's move,
// and checks three results: the returned verdict, the decline flag and the jump kind it may have
// written. No move is committed here, so a failure points at the rule itself and not at the ladder
// that calls it.
TEST_P(Cpu0Decider, JudgesTheCandidate)
{
    const DeciderCase& c = GetParam();
    freshFight();
    // The layout says how the fighters stand, for example in the open, in a corner or crossed
    // over, and x is their spacing. Both matter: at x = 20 the back dash from the player's A is
    // refused for CPU_WALL, while in other rows x = 33 is still accepted.
    place(c.where, c.x);
    Pyer.airState = c.playerAir;
    // The row of the player's animation tells the decider how far his move has come. Against B,
    // for example, answering with A is accepted in row 0 at spacing 51 but refused in row 1 even
    // at spacing 20.
    F_num1 = c.row;
    // The count runs down within a row, so a low value means that the row is about to end. Against
    // the player's A a back dash in row 0 is accepted at count 3 and refused at count 2; a dash
    // against his forward A needs 11 where 10 is too few.
    F_count1 = c.count;
    // No other cycle counter is set here, so the random refusals in these rows hang on c17 alone.
    // They show up as divisibility: 16 triggers the one in eight, 3 the one in three, and 10 the
    // one in ten, while 5 passes that last one.
    gCycle17 = c.c17;
    // The forward latch stands for a dash already spent, and it refuses the dash in against a
    // crouch and against a forward A. The back latch does the same for the back dash against B but
    // works the other way round against a forward A, where the back dash is accepted with the
    // latch set and refused without it.
    gCpuDashFwdLatch = uint8_t(c.dashLatch);
    gCpuDashBackLatch = uint8_t(c.backLatch);
    // A locked CPU cannot start a jump in the rows that judge one. Rows without such a rule accept
    // it all the same: stand_jump_unjudged passes with the lock set, so the caller has to look at
    // the lock itself.
    Cpu.moveLocked = uint8_t(c.cpuLocked);
    EXPECT_EQ(cpu0Accepts(c.playerMove, c.candidate), c.accepted);
    // This flag separates a refusal by the dice from one by distance. A dash in answered with A at
    // c17 = 5 is declined at spacing 40, but at 62.5 it is merely out of reach and the flag stays
    // clear. The reactions use the difference to choose between standing still and staying armed.
    EXPECT_EQ(gAiDeclined, c.declined);
    // Accepting a jump can also choose its kind. Against B at count 1, spacing 80 yields a
    // vertical jump and 117 a forward one, so a wrong distance limit can show up here even when
    // the verdict is right.
    EXPECT_EQ(Cpu.airState, c.airState);
}

// Rows are grouped by the player's move, and limits are mostly pinned by a pair on either side,
// such as 19 accepted and 19.5 refused. Candidates use the move numbers: 0 stand, 1 crouch, 2 and
// 3 walk in and back, 4 and 5 dash in and back, 6 jump, 9 A, 10 B, 12 crouch-B. Fields left out
// take the defaults of DeciderCase. The name becomes part of the test name, so it must be unique
// in the suite and hold letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, Cpu0Decider,
    ::testing::Values(
        // Player stands.
        DeciderCase{.name = "stand_a_in_reach", .playerMove = 0, .candidate = 9, .x = 19},
        DeciderCase{.name = "stand_a_out_of_reach", .playerMove = 0, .candidate = 9, .x = 19.5, .accepted = false},
        DeciderCase{.name = "stand_a_one_in_eight", .playerMove = 0, .candidate = 9, .x = 10, .c17 = 16, .accepted = false},
        DeciderCase{.name = "stand_b_below_39", .playerMove = 0, .candidate = 10, .x = 38.5},
        DeciderCase{.name = "stand_b_at_39", .playerMove = 0, .candidate = 10, .x = 39, .accepted = false},
        DeciderCase{.name = "stand_b_one_in_three", .playerMove = 0, .candidate = 10, .x = 10, .c17 = 3, .accepted = false},
        DeciderCase{.name = "stand_crouch_b_at_53", .playerMove = 0, .candidate = 12, .x = 53},
        DeciderCase{.name = "stand_crouch_b_one_in_five", .playerMove = 0, .candidate = 12, .x = 10, .c17 = 5, .accepted = false},
        DeciderCase{.name = "stand_jump_unjudged", .playerMove = 0, .candidate = 6, .x = 300, .cpuLocked = 1},
        // Player crouches.
        DeciderCase{.name = "crouch_crouch_near", .playerMove = 1, .candidate = 1, .x = 53},
        DeciderCase{.name = "crouch_crouch_far", .playerMove = 1, .candidate = 1, .x = 53.5, .accepted = false},
        DeciderCase{.name = "crouch_dash", .playerMove = 1, .candidate = 4, .x = 80},
        DeciderCase{.name = "crouch_dash_far", .playerMove = 1, .candidate = 4, .x = 81, .accepted = false},
        DeciderCase{.name = "crouch_dash_latched", .playerMove = 1, .candidate = 4, .x = 40, .dashLatch = 1, .accepted = false},
        DeciderCase{.name = "crouch_dash_one_in_five", .playerMove = 1, .candidate = 4, .x = 40, .c17 = 10, .accepted = false},
        DeciderCase{.name = "crouch_jump_vertical", .playerMove = 1, .candidate = 6, .x = 80, .airState = AIR_JUMP_UP},
        DeciderCase{.name = "crouch_jump_even_c17", .playerMove = 1, .candidate = 6, .x = 40, .c17 = 2, .accepted = false},
        DeciderCase{.name = "crouch_jump_locked", .playerMove = 1, .candidate = 6, .x = 40, .cpuLocked = 1, .accepted = false},
        DeciderCase{.name = "crouch_crouch_b", .playerMove = 1, .candidate = 12, .x = 38, .c17 = 3, .accepted = false},
        DeciderCase{.name = "crouch_b_unjudged", .playerMove = 1, .candidate = 10, .x = 300},
        // Player dashes in: the random refusals decline.
        DeciderCase{.name = "dash_in_a", .playerMove = 4, .candidate = 9, .x = 62},
        DeciderCase{.name = "dash_in_a_far_not_declined", .playerMove = 4, .candidate = 9, .x = 62.5, .c17 = 5, .accepted = false},
        DeciderCase{.name = "dash_in_a_declined", .playerMove = 4, .candidate = 9, .x = 40, .c17 = 5, .accepted = false, .declined = 1},
        DeciderCase{.name = "dash_in_b_declined", .playerMove = 4, .candidate = 10, .x = 40, .c17 = 10, .accepted = false, .declined = 1},
        DeciderCase{.name = "dash_in_b_one_in_ten_only", .playerMove = 4, .candidate = 10, .x = 40, .c17 = 5},
        DeciderCase{.name = "dash_in_crouch_b_declined", .playerMove = 4, .candidate = 12, .x = 40, .c17 = 3, .accepted = false, .declined = 1},
        // Player dashes back.
        DeciderCase{.name = "dash_back_dash_touching", .playerMove = 5, .candidate = 4, .x = 1.5, .accepted = false},
        DeciderCase{.name = "dash_back_dash_at_2", .playerMove = 5, .candidate = 4, .x = 2},
        DeciderCase{.name = "dash_back_dash_got_away", .playerMove = 5, .candidate = 4, .x = 54, .accepted = false, .declined = 1},
        DeciderCase{.name = "dash_back_jump_forward", .playerMove = 5, .candidate = 6, .x = 110, .airState = AIR_JUMP_FORWARD},
        DeciderCase{.name = "dash_back_jump_far", .playerMove = 5, .candidate = 6, .x = 111, .accepted = false},
        // Player jumps.
        DeciderCase{.name = "jump_walk_in_cornered", .playerMove = 6, .candidate = 2, .x = 70, .where = CORNER_WIDE, .accepted = false},
        DeciderCase{.name = "jump_walk_in_cornered_far", .playerMove = 6, .candidate = 2, .x = 71, .where = CORNER_WIDE},
        DeciderCase{.name = "jump_walk_in_open", .playerMove = 6, .candidate = 2, .x = 10},
        DeciderCase{.name = "jump_walk_back_cornered", .playerMove = 6, .candidate = 3, .x = 80, .where = CORNER_WIDE, .accepted = false},
        DeciderCase{.name = "jump_walk_back_cornered_near", .playerMove = 6, .candidate = 3, .x = 79, .where = CORNER_WIDE},
        DeciderCase{.name = "jump_dash_cornered", .playerMove = 6, .candidate = 4, .x = 120, .where = CORNER_WIDE, .playerAir = AIR_JUMP_UP, .row = 4, .accepted = false},
        DeciderCase{.name = "jump_dash_crossed", .playerMove = 6, .candidate = 4, .x = 200, .where = CROSSED_OVER, .playerAir = AIR_JUMP_BACK, .accepted = false},
        DeciderCase{.name = "vertical_jump_dash_early_far", .playerMove = 6, .candidate = 4, .x = 81, .playerAir = AIR_JUMP_UP, .row = 3, .accepted = false},
        DeciderCase{.name = "vertical_jump_dash_late", .playerMove = 6, .candidate = 4, .x = 81, .playerAir = AIR_JUMP_UP, .row = 4},
        DeciderCase{.name = "vertical_jump_dash_early_near", .playerMove = 6, .candidate = 4, .x = 80, .playerAir = AIR_JUMP_UP, .row = 1},
        DeciderCase{.name = "forward_jump_dash_far", .playerMove = 6, .candidate = 4, .x = 181, .playerAir = AIR_JUMP_FORWARD, .accepted = false},
        DeciderCase{.name = "forward_jump_dash_late", .playerMove = 6, .candidate = 4, .x = 100, .playerAir = AIR_JUMP_FORWARD, .row = 2, .c17 = 2, .accepted = false},
        DeciderCase{.name = "forward_jump_dash_declined", .playerMove = 6, .candidate = 4, .x = 100, .playerAir = AIR_JUMP_FORWARD, .row = 1, .c17 = 2, .accepted = false, .declined = 1},
        DeciderCase{.name = "forward_jump_dash", .playerMove = 6, .candidate = 4, .x = 100, .playerAir = AIR_JUMP_FORWARD, .row = 1},
        DeciderCase{.name = "back_jump_dash_near_early", .playerMove = 6, .candidate = 4, .x = 179, .playerAir = AIR_JUMP_BACK, .row = 3, .accepted = false},
        DeciderCase{.name = "back_jump_dash_from_180", .playerMove = 6, .candidate = 4, .x = 180, .playerAir = AIR_JUMP_BACK, .row = 3},
        DeciderCase{.name = "back_jump_dash_declined", .playerMove = 6, .candidate = 4, .x = 180, .playerAir = AIR_JUMP_BACK, .c17 = 4, .accepted = false, .declined = 1},
        DeciderCase{.name = "jump_back_dash_cornered", .playerMove = 6, .candidate = 5, .x = 80, .where = CORNER_WIDE},
        DeciderCase{.name = "jump_back_dash_cornered_far", .playerMove = 6, .candidate = 5, .x = 81, .where = CORNER_WIDE, .accepted = false},
        DeciderCase{.name = "jump_back_dash_open", .playerMove = 6, .candidate = 5, .x = 20, .accepted = false},
        DeciderCase{.name = "vertical_jump_jump_open", .playerMove = 6, .candidate = 6, .x = 100, .playerAir = AIR_JUMP_UP, .accepted = false},
        DeciderCase{.name = "vertical_jump_jump_cornered", .playerMove = 6, .candidate = 6, .x = 100, .where = CORNER_NARROW, .playerAir = AIR_JUMP_UP, .c17 = 2, .airState = AIR_JUMP_FORWARD},
        DeciderCase{.name = "forward_jump_jump_meets_it", .playerMove = 6, .candidate = 6, .x = 100, .playerAir = AIR_JUMP_FORWARD, .row = 1, .airState = AIR_JUMP_UP},
        DeciderCase{.name = "forward_jump_jump_near", .playerMove = 6, .candidate = 6, .x = 79, .playerAir = AIR_JUMP_FORWARD, .accepted = false},
        DeciderCase{.name = "forward_jump_jump_crossed", .playerMove = 6, .candidate = 6, .x = 100, .where = CROSSED_OVER, .playerAir = AIR_JUMP_FORWARD, .accepted = false},
        DeciderCase{.name = "forward_jump_jump_declined", .playerMove = 6, .candidate = 6, .x = 100, .playerAir = AIR_JUMP_FORWARD, .c17 = 3, .accepted = false, .declined = 1},
        DeciderCase{.name = "back_jump_jump_cornered_at_once", .playerMove = 6, .candidate = 6, .x = 10, .where = CORNER_NARROW, .playerAir = AIR_JUMP_BACK, .row = 4, .c17 = 2, .airState = AIR_JUMP_FORWARD},
        DeciderCase{.name = "back_jump_jump_follows", .playerMove = 6, .candidate = 6, .x = 85, .playerAir = AIR_JUMP_BACK, .row = 2, .c17 = 6, .airState = AIR_JUMP_FORWARD},
        DeciderCase{.name = "back_jump_jump_declined", .playerMove = 6, .candidate = 6, .x = 85, .playerAir = AIR_JUMP_BACK, .c17 = 5, .accepted = false, .declined = 1},
        DeciderCase{.name = "back_jump_jump_late", .playerMove = 6, .candidate = 6, .x = 85, .playerAir = AIR_JUMP_BACK, .row = 3, .c17 = 6, .accepted = false},
        DeciderCase{.name = "back_jump_jump_far", .playerMove = 6, .candidate = 6, .x = 91, .playerAir = AIR_JUMP_BACK, .c17 = 6, .accepted = false},
        DeciderCase{.name = "grounded_jump_jump_kind_unwritten", .playerMove = 6, .candidate = 6, .x = 10, .c17 = 2},
        DeciderCase{.name = "jump_jump_airborne", .playerMove = 6, .candidate = 6, .x = 100, .playerAir = AIR_JUMP_FORWARD, .cpuLocked = 1, .accepted = false},
        DeciderCase{.name = "jump_crouch_b_passed", .playerMove = 6, .candidate = 12, .x = 111.5, .where = CROSSED_OVER},
        DeciderCase{.name = "jump_crouch_b_passed_far", .playerMove = 6, .candidate = 12, .x = 112, .where = CROSSED_OVER, .accepted = false},
        DeciderCase{.name = "jump_crouch_b_facing", .playerMove = 6, .candidate = 12, .x = 20, .accepted = false},
        // Player lands after a hit.
        DeciderCase{.name = "landing_jump_forward", .playerMove = 7, .candidate = 6, .x = 300, .c17 = 2, .airState = AIR_JUMP_FORWARD},
        DeciderCase{.name = "landing_jump_locked", .playerMove = 7, .candidate = 6, .x = 10, .cpuLocked = 1, .accepted = false},
        DeciderCase{.name = "landing_a_anywhere", .playerMove = 7, .candidate = 9, .x = 300, .c17 = 8},
        // Player's A.
        DeciderCase{.name = "a_stand_touching", .playerMove = 9, .candidate = 0, .x = 1},
        DeciderCase{.name = "a_stand_apart", .playerMove = 9, .candidate = 0, .x = 1.5, .accepted = false},
        DeciderCase{.name = "a_crouch_close", .playerMove = 9, .candidate = 1, .x = 10},
        DeciderCase{.name = "a_crouch_apart", .playerMove = 9, .candidate = 1, .x = 10.5, .accepted = false},
        DeciderCase{.name = "a_back_dash", .playerMove = 9, .candidate = 5, .x = 33, .count = 3},
        DeciderCase{.name = "a_back_dash_row_0_running_out", .playerMove = 9, .candidate = 5, .x = 20, .count = 2, .accepted = false},
        DeciderCase{.name = "a_back_dash_late", .playerMove = 9, .candidate = 5, .x = 20, .row = 1, .accepted = false},
        DeciderCase{.name = "a_back_dash_far", .playerMove = 9, .candidate = 5, .x = 33.5, .accepted = false},
        DeciderCase{.name = "a_back_dash_at_the_wall", .playerMove = 9, .candidate = 5, .x = 20, .where = CPU_WALL, .accepted = false},
        DeciderCase{.name = "a_back_dash_declined", .playerMove = 9, .candidate = 5, .x = 20, .c17 = 2, .accepted = false, .declined = 1},
        DeciderCase{.name = "a_jump_at_150", .playerMove = 9, .candidate = 6, .x = 150, .airState = AIR_JUMP_FORWARD},
        DeciderCase{.name = "a_jump_at_50_refused", .playerMove = 9, .candidate = 6, .x = 50, .accepted = false},
        DeciderCase{.name = "a_jump_at_50_declined", .playerMove = 9, .candidate = 6, .x = 50, .c17 = 2, .accepted = false, .declined = 1},
        DeciderCase{.name = "a_jump_at_50_5", .playerMove = 9, .candidate = 6, .x = 50.5, .airState = AIR_JUMP_FORWARD},
        DeciderCase{.name = "a_jump_near", .playerMove = 9, .candidate = 6, .x = 49, .accepted = false},
        DeciderCase{.name = "a_jump_far", .playerMove = 9, .candidate = 6, .x = 151, .accepted = false},
        DeciderCase{.name = "a_crouch_b_far", .playerMove = 9, .candidate = 12, .x = 54, .accepted = false},
        DeciderCase{.name = "a_a_unjudged", .playerMove = 9, .candidate = 9, .x = 300, .c17 = 8},
        // Player's B.
        DeciderCase{.name = "b_back_dash", .playerMove = 10, .candidate = 5, .x = 50, .row = 1, .count = 2},
        DeciderCase{.name = "b_back_dash_latched", .playerMove = 10, .candidate = 5, .x = 50, .backLatch = 1, .accepted = false},
        DeciderCase{.name = "b_back_dash_end_of_row_1", .playerMove = 10, .candidate = 5, .x = 50, .row = 1, .count = 1, .accepted = false},
        DeciderCase{.name = "b_back_dash_late", .playerMove = 10, .candidate = 5, .x = 50, .row = 2, .accepted = false},
        DeciderCase{.name = "b_back_dash_at_115", .playerMove = 10, .candidate = 5, .x = 115},
        DeciderCase{.name = "b_back_dash_far", .playerMove = 10, .candidate = 5, .x = 115.5, .accepted = false},
        DeciderCase{.name = "b_back_dash_too_close", .playerMove = 10, .candidate = 5, .x = 33, .accepted = false},
        DeciderCase{.name = "b_back_dash_declined", .playerMove = 10, .candidate = 5, .x = 50, .c17 = 7, .accepted = false, .declined = 1},
        DeciderCase{.name = "b_jump_forward_over", .playerMove = 10, .candidate = 6, .x = 117, .count = 1, .airState = AIR_JUMP_FORWARD},
        DeciderCase{.name = "b_jump_up_near", .playerMove = 10, .candidate = 6, .x = 80, .count = 1, .airState = AIR_JUMP_UP},
        DeciderCase{.name = "b_jump_end_of_row_0", .playerMove = 10, .candidate = 6, .x = 80, .count = 0, .accepted = false},
        DeciderCase{.name = "b_jump_early_far", .playerMove = 10, .candidate = 6, .x = 117.5, .accepted = false},
        DeciderCase{.name = "b_jump_swinging", .playerMove = 10, .candidate = 6, .x = 80, .row = 4, .accepted = false},
        DeciderCase{.name = "b_jump_late_far", .playerMove = 10, .candidate = 6, .x = 200, .row = 5, .airState = AIR_JUMP_FORWARD},
        DeciderCase{.name = "b_a_at_its_start", .playerMove = 10, .candidate = 9, .x = 51},
        DeciderCase{.name = "b_a_late", .playerMove = 10, .candidate = 9, .x = 20, .row = 1, .accepted = false},
        DeciderCase{.name = "b_a_far", .playerMove = 10, .candidate = 9, .x = 51.5, .accepted = false},
        DeciderCase{.name = "b_b_early_far", .playerMove = 10, .candidate = 10, .x = 116, .row = 1, .accepted = false},
        DeciderCase{.name = "b_b_row_5_far", .playerMove = 10, .candidate = 10, .x = 116, .row = 5, .accepted = false},
        DeciderCase{.name = "b_b_mid_far", .playerMove = 10, .candidate = 10, .x = 116, .row = 3},
        DeciderCase{.name = "b_b_declined", .playerMove = 10, .candidate = 10, .x = 40, .c17 = 2, .accepted = false, .declined = 1},
        // Player's forward A.
        DeciderCase{.name = "fa_dash", .playerMove = 11, .candidate = 4, .x = 50, .count = 11},
        DeciderCase{.name = "fa_dash_row_0_running_out", .playerMove = 11, .candidate = 4, .x = 50, .count = 10, .accepted = false},
        DeciderCase{.name = "fa_dash_swinging", .playerMove = 11, .candidate = 4, .x = 50, .row = 2, .accepted = false},
        DeciderCase{.name = "fa_dash_after_the_swing", .playerMove = 11, .candidate = 4, .x = 137, .row = 3},
        DeciderCase{.name = "fa_dash_near", .playerMove = 11, .candidate = 4, .x = 49.5, .count = 11, .accepted = false},
        DeciderCase{.name = "fa_dash_far", .playerMove = 11, .candidate = 4, .x = 137.5, .count = 11, .accepted = false},
        DeciderCase{.name = "fa_dash_latched", .playerMove = 11, .candidate = 4, .x = 50, .count = 11, .dashLatch = 1, .accepted = false},
        DeciderCase{.name = "fa_back_dash_only_latched", .playerMove = 11, .candidate = 5, .x = 35, .count = 3, .backLatch = 1},
        DeciderCase{.name = "fa_back_dash_unlatched", .playerMove = 11, .candidate = 5, .x = 35, .count = 3, .accepted = false},
        DeciderCase{.name = "fa_back_dash_late", .playerMove = 11, .candidate = 5, .x = 35, .row = 1, .backLatch = 1, .accepted = false},
        DeciderCase{.name = "fa_back_dash_far", .playerMove = 11, .candidate = 5, .x = 35.5, .count = 3, .backLatch = 1, .accepted = false},
        DeciderCase{.name = "fa_back_dash_at_the_wall", .playerMove = 11, .candidate = 5, .x = 30, .where = CPU_WALL, .count = 3, .backLatch = 1, .accepted = false},
        DeciderCase{.name = "fa_a", .playerMove = 11, .candidate = 9, .x = 19, .count = 10},
        DeciderCase{.name = "fa_a_running_out", .playerMove = 11, .candidate = 9, .x = 19, .count = 9, .accepted = false},
        DeciderCase{.name = "fa_a_swinging", .playerMove = 11, .candidate = 9, .x = 19, .row = 1, .accepted = false},
        DeciderCase{.name = "fa_a_far", .playerMove = 11, .candidate = 9, .x = 19.5, .count = 10, .accepted = false},
        DeciderCase{.name = "fa_b", .playerMove = 11, .candidate = 10, .x = 50, .row = 1},
        DeciderCase{.name = "fa_b_into_the_swing", .playerMove = 11, .candidate = 10, .x = 10, .row = 2, .accepted = false},
        DeciderCase{.name = "fa_b_far", .playerMove = 11, .candidate = 10, .x = 50.5, .accepted = false},
        // Player's crouching B.
        DeciderCase{.name = "cb_jump_far_at_once", .playerMove = 12, .candidate = 6, .x = 156, .row = 3, .c17 = 2, .airState = AIR_JUMP_FORWARD},
        DeciderCase{.name = "cb_jump_up", .playerMove = 12, .candidate = 6, .x = 155, .row = 1, .airState = AIR_JUMP_UP},
        DeciderCase{.name = "cb_jump_swinging", .playerMove = 12, .candidate = 6, .x = 100, .row = 2, .accepted = false},
        DeciderCase{.name = "cb_jump_even_c17", .playerMove = 12, .candidate = 6, .x = 100, .c17 = 2, .accepted = false},
        DeciderCase{.name = "cb_jump_locked_even_far", .playerMove = 12, .candidate = 6, .x = 200, .cpuLocked = 1, .accepted = false},
        DeciderCase{.name = "cb_b_early_far", .playerMove = 12, .candidate = 10, .x = 152, .accepted = false},
        DeciderCase{.name = "cb_b_mid_far", .playerMove = 12, .candidate = 10, .x = 200, .row = 3},
        DeciderCase{.name = "cb_b_late", .playerMove = 12, .candidate = 10, .x = 20, .row = 4, .accepted = false},
        DeciderCase{.name = "cb_b_end_of_row_2", .playerMove = 12, .candidate = 10, .x = 20, .row = 2, .count = 5, .accepted = false},
        DeciderCase{.name = "cb_b_row_2", .playerMove = 12, .candidate = 10, .x = 20, .row = 2, .count = 6},
        // Player's jump B: row 6 without the corner.
        DeciderCase{.name = "jb_dash_cornered", .playerMove = 14, .candidate = 4, .x = 100, .where = CORNER_WIDE, .playerAir = AIR_JUMP_FORWARD, .row = 1},
        DeciderCase{.name = "jb_dash_crossed", .playerMove = 14, .candidate = 4, .x = 100, .where = CROSSED_OVER, .playerAir = AIR_JUMP_FORWARD, .accepted = false},
        DeciderCase{.name = "jb_dash_declined", .playerMove = 14, .candidate = 4, .x = 200, .playerAir = AIR_JUMP_BACK, .c17 = 2, .accepted = false, .declined = 1},
        DeciderCase{.name = "vertical_jb_jump_never", .playerMove = 14, .candidate = 6, .x = 100, .where = CORNER_NARROW, .playerAir = AIR_JUMP_UP, .row = 4, .accepted = false},
        DeciderCase{.name = "forward_jb_jump", .playerMove = 14, .candidate = 6, .x = 100, .playerAir = AIR_JUMP_FORWARD, .row = 1, .airState = AIR_JUMP_UP},
        DeciderCase{.name = "back_jb_jump", .playerMove = 14, .candidate = 6, .x = 75, .playerAir = AIR_JUMP_BACK, .row = 2, .c17 = 6, .airState = AIR_JUMP_FORWARD},
        DeciderCase{.name = "back_jb_jump_no_corner_pass", .playerMove = 14, .candidate = 6, .x = 75, .where = CORNER_NARROW, .playerAir = AIR_JUMP_BACK, .row = 4, .c17 = 6, .accepted = false},
        DeciderCase{.name = "back_jb_jump_far", .playerMove = 14, .candidate = 6, .x = 81, .playerAir = AIR_JUMP_BACK, .c17 = 6, .accepted = false},
        DeciderCase{.name = "jb_crouch_b_passed", .playerMove = 14, .candidate = 12, .x = 111, .where = CROSSED_OVER},
        // Player stunned, and the rows without rules.
        DeciderCase{.name = "stunned_crouch_b", .playerMove = 15, .candidate = 12, .x = 53},
        DeciderCase{.name = "stunned_crouch_b_far", .playerMove = 15, .candidate = 12, .x = 54, .accepted = false},
        DeciderCase{.name = "stunned_b_unjudged", .playerMove = 15, .candidate = 10, .x = 300},
        DeciderCase{.name = "walk_anything", .playerMove = 2, .candidate = 9, .x = 300, .c17 = 8},
        DeciderCase{.name = "air_hit_anything", .playerMove = 8, .candidate = 6, .x = 10, .cpuLocked = 1},
        DeciderCase{.name = "jump_a_anything", .playerMove = 13, .candidate = 12, .x = 300},
        DeciderCase{.name = "special_anything", .playerMove = 17, .candidate = 5, .x = 0, .backLatch = 1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Reactions -------------------------------------------------------------------

constexpr int SAME_AS_PLAYER = -2;

// The state before a single reaction, with defaults that describe a player on the ground, early in
// his move and at medium spacing. setUp copies it into the globals. Designated initializers must
// follow the order of declaration here, so moving a field breaks the case tables.
struct Given {
    int playerMove;
    int playerAir = AIR_GROUND;
    // Row 0 at count 5 is early enough for a back dash from the player's A, which needs 3, but not
    // for the answers to his forward A: the dash needs 11 and the A needs 10. Cases that want
    // those two accepted therefore pass their own count.
    int row = 0, count = 5;
    double x = 40.0;
    int where = OPEN;
    // A c17 of 1 is not divisible by 2, 3, 5 or 7, so refusals built on those divisors do not fire
    // unless a case asks for them. Some answers want another value, for instance the jump after a
    // player's back jump, which passes 6.
    int c17 = 1, c10 = 0;
    // The modulus has to be that of the reaction under test, for example 6 against a crouch, 25
    // against A, 10 against B, 20 against a forward A and 16 against a crouch-B. With a wrong one
    // the case lands on another rung without any warning.
    int roll = -1, mod = 1;  // the roll of the reaction's sum; -1 leaves c1000 at 0
    bool sum3 = false;       // the sum has c10 too
    // What the AI remembers from earlier frames. The plan records the move that a later follow-up
    // builds on, the choice records the answer to the present player move, and busy holds that
    // answer so that no second one is made while it stands.
    int plan = 0, choice = 0, busy = 0, timer = 0, declined = 0;
    // By default the AI has seen the player's move already, so busy and the timer survive into the
    // call. Another value makes the move count as new and re-arms the reaction, which is what the
    // release timer test relies on.
    int seen = SAME_AS_PLAYER;
    int dashLatch = 0, backLatch = 0;
    int cpuMove = 0, cpuLocked = 0;
    // The number of frames a standing CPU waits against the player's B before it tries the jump
    // rung. The timer is compared with it: timer 5 against a wait of 5 jumps, timer 4 still holds.
    int standWait = 0;
};

// The first seven fields are filled by position in the case tables, so their order is fixed.
// Cpu.move and gMv2 are kept apart because they can differ: a CPU that holds its crouch has
// Cpu.move 1 while gMv2 keeps the 0 it started with.
struct Want {
    int move, mv2, locked, airborne, busy, choice, plan;
    // Left unchecked for cases in which no jump is expected, so those rows can stop after seven
    // values.
    int airState = UNCHECKED;
    int declined = UNCHECKED;
};

// Pairs one start state with the state after one call of reactCpu0. The suite prefix together with
// the name identifies the test, so the same name may appear under two prefixes, as
// forgets_other_plans does.
struct ReactionCase {
    const char* name;
    Given given;
    Want want;
};

// Turns a Given into the globals that reactCpu0 reads. The order matters in two places: freshFight
// comes first because it resets what follows, and the counters c17 and c10 are written before
// setRoll uses them. The initiative is switched off at the end, so tests that need it must clear
// that flag after this call.
void setUp(const Given& g)
{
    freshFight();
    place(g.where, g.x);
    // The player's move is held in two places, and both get the same value so that the case does
    // not start from a contradiction.
    gMv1 = Pyer.move = g.playerMove;
    Pyer.airState = g.playerAir;
    // Derived from the air state, so a case cannot describe a player who jumps but is not
    // airborne.
    Pyer.airborne = g.playerAir != AIR_GROUND;
    F_num1 = g.row;
    F_count1 = g.count;
    gCycle17 = g.c17;
    gCycle10 = g.c10;
    gCycle1000 = 0;
    // Without a roll c1000 stays 0 and the sum is just c17, plus c10 where that counts. With one,
    // c17 = 2 and roll 13 modulo 25 give c1000 = 11, since 11 + 2 = 13.
    if (g.roll >= 0) setRoll(g.roll, g.mod, g.sum3);
    gAiPlan = g.plan;
    gAiChoice = g.choice;
    gAiBusy = uint8_t(g.busy);
    gAiTimer = g.timer;
    gAiDeclined = uint8_t(g.declined);
    // The default stands for a move the AI has met before, so the sentinel is replaced by the
    // player's own move. Storing the raw -2 would re-arm the reaction and hide the effect of busy
    // and the timer.
    gAiSeenPlayerMove = g.seen == SAME_AS_PLAYER ? g.playerMove : g.seen;
    gCpuDashFwdLatch = uint8_t(g.dashLatch);
    gCpuDashBackLatch = uint8_t(g.backLatch);
    // The three copies of the CPU's move start out equal, so a difference between Cpu.move and
    // gMv2 afterwards was made by the reaction. A case that expects a stand often starts with 2, a
    // walk, to show that the stand was really written.
    Cpu.move = gMv2 = gLoadedMv2 = g.cpuMove;
    Cpu.moveLocked = uint8_t(g.cpuLocked);
    gCpu0StandWait = g.standWait;
    gCpuAiNoInitiative = 1;  // the reaction alone
}

// Compares the globals after a reaction with the expected values. EXPECT rather than ASSERT is
// used, so one failing case reports the whole set of wrong fields, which helps to tell a wrong
// rung from a wrong commit.
void expectOutcome(const Want& w)
{
    EXPECT_EQ(Cpu.move, w.move);
    EXPECT_EQ(gMv2, w.mv2);
    EXPECT_EQ(Cpu.moveLocked, w.locked);
    EXPECT_EQ(Cpu.airborne, w.airborne);
    // Busy tells whether the answer is held. An attack sets it, while a walk in leaves it at 0 so
    // that the next frame can choose again; mixing the two up changes how often the CPU answers,
    // not just this frame.
    EXPECT_EQ(gAiBusy, w.busy);
    EXPECT_EQ(gAiChoice, w.choice);
    EXPECT_EQ(gAiPlan, w.plan);
    // Rows that leave the air state out skip this comparison; those that expect a jump name the
    // kind, because an upward and a forward jump share move number 6 and cannot be told apart by
    // the fields above.
    if (w.airState != UNCHECKED) {
        EXPECT_EQ(Cpu.airState, w.airState);
    }
    // Checked where it matters whether the flag was used up. A declined dash in ends with busy 1
    // and the flag back at 0, whereas the dash after a back-dashing player at spacing 60 leaves it
    // at 1.
    if (w.declined != UNCHECKED) {
        EXPECT_EQ(gAiDeclined, w.declined);
    }
}

class Cpu0Reaction : public ::testing::TestWithParam<ReactionCase> {};

// Runs exactly one reaction, as one frame would, with the initiative shut off. What is seen
// afterwards therefore comes from the rung itself and not from a walk or dash that the initiative
// puts on top of it.
TEST_P(Cpu0Reaction, RungCommits)
{
    const ReactionCase& c = GetParam();
    setUp(c.given);
    reactCpu0();
    expectOutcome(c.want);
}

// Want: Cpu.move, gMv2, locked, airborne, busy, choice, plan [, air state, declined].
INSTANTIATE_TEST_SUITE_P(
    Idle, Cpu0Reaction,
    ::testing::Values(
        ReactionCase{"clears_the_hold", {.playerMove = 0, .choice = 5, .busy = 1, .timer = 7}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"after_dash_in_a", {.playerMove = 0, .x = 10, .roll = 0, .mod = 18, .plan = 4}, {9, 9, 1, 0, 1, 9, 9}},
        ReactionCase{"after_dash_in_b", {.playerMove = 0, .x = 10, .roll = 4, .mod = 18, .plan = 4}, {10, 10, 1, 0, 1, 10, 10}},
        ReactionCase{"after_dash_in_crouch_b", {.playerMove = 0, .x = 10, .roll = 8, .mod = 18, .plan = 4}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"after_dash_in_late_roll_a", {.playerMove = 0, .x = 10, .roll = 13, .mod = 18, .plan = 4}, {9, 9, 1, 0, 1, 9, 9}},
        ReactionCase{"after_dash_in_late_roll_b", {.playerMove = 0, .x = 10, .roll = 16, .mod = 18, .plan = 4}, {10, 10, 1, 0, 1, 10, 10}},
        ReactionCase{"after_dash_in_out_of_reach", {.playerMove = 0, .x = 30, .roll = 0, .mod = 18, .plan = 4, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"after_dash_in_roll_17_drops_the_plan", {.playerMove = 0, .x = 10, .roll = 17, .mod = 18, .plan = 4, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 0}},
        ReactionCase{"after_back_dash_dashes_in", {.playerMove = 0, .x = 10, .plan = 5}, {4, 4, 1, 0, 0, 4, 4}},
        ReactionCase{"after_back_dash_latched", {.playerMove = 0, .x = 10, .plan = 5, .dashLatch = 1, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 5}},
        ReactionCase{"forgets_other_plans", {.playerMove = 0, .plan = 12, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 0}},
        ReactionCase{"walking_player", {.playerMove = 3, .x = 10, .roll = 0, .mod = 18, .plan = 4, .seen = 0}, {9, 9, 1, 0, 1, 9, 9}}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the roll is (c1000 + c17 + c10) mod 6, hence sum3. For r1_crouch_b, c17 = 1 and c10 = 3
// give c1000 = 3, and 3 + 1 + 3 = 7 rolls 1. Distance then decides within a rung: roll 1 answers
// with crouch-B at 30, jumps at 60 and stands at 90. An even c17 refuses the jump of roll 2, and
// the CPU dashes instead. Jumps and dashes leave busy at 0 here.
INSTANTIATE_TEST_SUITE_P(
    Crouch, Cpu0Reaction,
    ::testing::Values(
        ReactionCase{"r0_mirrors_the_crouch", {.playerMove = 1, .x = 50, .roll = 0, .mod = 6, .sum3 = true}, {1, 1, 0, 0, 1, 1, 0}},
        ReactionCase{"r0_far_stands", {.playerMove = 1, .x = 60, .roll = 0, .mod = 6, .sum3 = true, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"r1_crouch_b", {.playerMove = 1, .x = 30, .c10 = 3, .roll = 1, .mod = 6, .sum3 = true}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"r1_jumps_over", {.playerMove = 1, .x = 60, .roll = 1, .mod = 6, .sum3 = true}, {6, 6, 0, 1, 0, 6, 0, AIR_JUMP_UP}},
        ReactionCase{"r1_far_stands", {.playerMove = 1, .x = 90, .roll = 1, .mod = 6, .sum3 = true}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"r2_jumps", {.playerMove = 1, .x = 60, .roll = 2, .mod = 6, .sum3 = true}, {6, 6, 0, 1, 0, 6, 0, AIR_JUMP_UP}},
        ReactionCase{"r2_even_c17_dashes", {.playerMove = 1, .x = 60, .c17 = 2, .roll = 2, .mod = 6, .sum3 = true}, {4, 4, 1, 0, 0, 4, 0}},
        ReactionCase{"r4_b_from_anywhere", {.playerMove = 1, .x = 200, .roll = 4, .mod = 6, .sum3 = true}, {10, 10, 1, 0, 1, 10, 10}},
        ReactionCase{"holds_its_crouch", {.playerMove = 1, .choice = 1, .busy = 1, .cpuLocked = 1}, {1, 0, 1, 0, 1, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The counter c10 picks the attack: 4 gives A, 5 gives B and 6 gives crouch-B. The refusals are
// the point of the other rows. One by spacing leaves busy at 0 so the CPU can try again next
// frame, while one by the dice sets busy and holds still. The rung reads only the flag, so a
// decline left over from earlier counts like a fresh one and is cleared.
INSTANTIATE_TEST_SUITE_P(
    DashIn, Cpu0Reaction,
    ::testing::Values(
        ReactionCase{"c10_4_a", {.playerMove = 4, .x = 60, .c10 = 4}, {9, 9, 1, 0, 1, 9, 9}},
        ReactionCase{"c10_5_b", {.playerMove = 4, .x = 60, .c10 = 5}, {10, 10, 1, 0, 1, 10, 10}},
        ReactionCase{"c10_6_crouch_b", {.playerMove = 4, .x = 60, .c10 = 6}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"spacing_refusal_stays_armed", {.playerMove = 4, .x = 70, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0, UNCHECKED, 0}},
        ReactionCase{"roll_refusal_holds_still", {.playerMove = 4, .x = 60, .c17 = 5}, {0, 0, 0, 0, 1, 0, 0, UNCHECKED, 0}},
        ReactionCase{"stale_decline_holds_still", {.playerMove = 4, .x = 70, .declined = 1}, {0, 0, 0, 0, 1, 0, 0, UNCHECKED, 0}},
        ReactionCase{"busy_waits", {.playerMove = 4, .x = 60, .busy = 1, .cpuMove = 2}, {2, 2, 0, 0, 1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The dash is tried first and the jump second. At spacing 1 the fighters touch, which refuses the
// dash, and the jump goes ahead; at 60 the player got away, so the dash is declined but the jump
// still reaches. The jump keeps the old plan, 9 in the touching case, whereas the dash replaces it
// with 4. A spent dash latch skips both and leaves the walk as it was.
INSTANTIATE_TEST_SUITE_P(
    DashBack, Cpu0Reaction,
    ::testing::Values(
        ReactionCase{"dashes_after", {.playerMove = 5, .x = 30}, {4, 4, 1, 0, 1, 4, 4}},
        ReactionCase{"touching_jumps_after", {.playerMove = 5, .x = 1, .plan = 9}, {6, 6, 0, 1, 1, 6, 9, AIR_JUMP_FORWARD}},
        ReactionCase{"refused_stands_with_the_plan", {.playerMove = 5, .x = 1, .c17 = 2, .plan = 9}, {0, 0, 0, 0, 0, 0, 9}},
        ReactionCase{"latched_waits", {.playerMove = 5, .x = 30, .dashLatch = 1, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 0}},
        ReactionCase{"far_declines_the_dash_and_jumps", {.playerMove = 5, .x = 60}, {6, 6, 0, 1, 1, 6, 0, AIR_JUMP_FORWARD, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// A jump is judged by its kind, its row and the spacing. Against a forward jump in row 1 at
// spacing 100, c17 = 2 declines the dash but lets the jump through, because 2 is not divisible by
// 3; c17 = 6 declines both and the CPU holds still. A back jump at 100 is too near for the dash,
// which starts at 180, and too far for the jump, which ends at 90, so the CPU walks back. Crouch-B
// as anti-air needs the player to have crossed over.
INSTANTIATE_TEST_SUITE_P(
    Jump, Cpu0Reaction,
    ::testing::Values(
        // A dash under a vertical jump re-arms at once for the anti-air.
        ReactionCase{"vertical_late_dashes_under", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 4, .x = 100}, {4, 4, 1, 0, 0, 4, 4}},
        ReactionCase{"vertical_late_latched_walk_overruled", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 4, .x = 100, .dashLatch = 1}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"vertical_early_far_walks_back", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 1, .x = 100}, {3, 3, 0, 0, 0, 3, 3}},
        ReactionCase{"vertical_early_near_dashes", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 1, .x = 60}, {4, 4, 1, 0, 1, 4, 4}},
        ReactionCase{"vertical_early_back_latched_leaves_the_preset", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 1, .x = 100, .backLatch = 1}, {0, 4, 0, 0, 0, 0, 0}},
        ReactionCase{"vertical_cornered_jumps_over", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 1, .x = 100, .where = CORNER_NARROW}, {6, 6, 0, 1, 1, 6, 0, AIR_JUMP_FORWARD}},
        ReactionCase{"vertical_anti_air_once_passed", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 3, .x = 100, .where = CROSSED_OVER}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"vertical_anti_air_refused_stands", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 3, .x = 100, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"dash_under_rearms_the_anti_air", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 3, .x = 100, .where = CROSSED_OVER, .plan = 4, .busy = 1}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"forward_early_dashes_under", {.playerMove = 6, .playerAir = AIR_JUMP_FORWARD, .row = 1, .x = 100}, {4, 4, 1, 0, 1, 4, 4}},
        ReactionCase{"forward_declined_dash_then_jumps", {.playerMove = 6, .playerAir = AIR_JUMP_FORWARD, .row = 1, .x = 100, .c17 = 2}, {6, 6, 0, 1, 1, 6, 0, AIR_JUMP_UP, 0}},
        ReactionCase{"forward_both_declined_holds_still", {.playerMove = 6, .playerAir = AIR_JUMP_FORWARD, .row = 1, .x = 100, .c17 = 6}, {0, 0, 0, 0, 1, 0, 0, UNCHECKED, 0}},
        ReactionCase{"forward_near_stays_armed", {.playerMove = 6, .playerAir = AIR_JUMP_FORWARD, .row = 1, .x = 70, .dashLatch = 1}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"forward_late_anti_air", {.playerMove = 6, .playerAir = AIR_JUMP_FORWARD, .row = 3, .x = 100, .where = CROSSED_OVER}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"back_jump_walks_back", {.playerMove = 6, .playerAir = AIR_JUMP_BACK, .x = 100}, {3, 3, 0, 0, 0, 3, 3}},
        ReactionCase{"back_jump_far_dashes", {.playerMove = 6, .playerAir = AIR_JUMP_BACK, .x = 200}, {4, 4, 1, 0, 1, 4, 4}},
        ReactionCase{"back_jump_followed", {.playerMove = 6, .playerAir = AIR_JUMP_BACK, .x = 85, .c17 = 6}, {6, 6, 0, 1, 1, 6, 0, AIR_JUMP_FORWARD}},
        ReactionCase{"jump_b_dashes_under", {.playerMove = 14, .playerAir = AIR_JUMP_FORWARD, .row = 1, .x = 100, .seen = 6}, {4, 4, 1, 0, 1, 4, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

// While the player lands after a hit, the plan tells which move came before and so picks the
// follow-up. After a dash, c10 chooses among A at 4, B at 6 and crouch-B at 7. After a back dash
// or an A the CPU dashes in, and after a jump B it jumps on. A spent dash latch keeps plan 10 for
// a later frame, while a plan without a follow-up is cleared to 0.
INSTANTIATE_TEST_SUITE_P(
    PlayerLanding, Cpu0Reaction,
    ::testing::Values(
        ReactionCase{"after_dash_a", {.playerMove = 7, .x = 100, .c10 = 4, .plan = 4}, {9, 9, 1, 0, 1, 9, 9}},
        ReactionCase{"after_dash_b", {.playerMove = 7, .x = 100, .c10 = 6, .plan = 4}, {10, 10, 1, 0, 1, 10, 10}},
        ReactionCase{"after_dash_crouch_b", {.playerMove = 7, .x = 100, .c10 = 7, .plan = 4}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"after_back_dash_dashes_in", {.playerMove = 7, .x = 100, .plan = 5}, {4, 4, 1, 0, 1, 4, 4}},
        ReactionCase{"after_a_dashes_in", {.playerMove = 7, .x = 100, .c10 = 6, .plan = 9}, {4, 4, 1, 0, 1, 4, 4}},
        ReactionCase{"after_jump_b_jumps_on", {.playerMove = 7, .x = 100, .c10 = 7, .plan = 14}, {6, 6, 0, 1, 1, 6, 14, AIR_JUMP_FORWARD}},
        ReactionCase{"after_b_latched_waits", {.playerMove = 7, .x = 100, .plan = 10, .dashLatch = 1, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 10}},
        ReactionCase{"forgets_other_plans", {.playerMove = 7, .plan = 3, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The roll is (c1000 + c17) mod 25. Close rungs test the distance first and fall back to walking
// in, with busy 0, so the next frame rolls again. In the r13 case c17 = 2 declines the back dash
// and the walk leaves the flag set. Rolls 19 and 24 attack but leave choice and plan at 0, unlike
// roll 7, which stores 12 in both. A finished back dash, plan and choice 5, re-arms the reaction
// even with busy set.
INSTANTIATE_TEST_SUITE_P(
    StandA, Cpu0Reaction,
    ::testing::Values(
        ReactionCase{"r0_touching_stands", {.playerMove = 9, .x = 1, .roll = 0, .mod = 25, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 0}},
        ReactionCase{"r0_apart_walks_in", {.playerMove = 9, .x = 40, .roll = 0, .mod = 25}, {2, 2, 0, 0, 0, 2, 2}},
        ReactionCase{"r5_crouches_close", {.playerMove = 9, .x = 10, .roll = 5, .mod = 25}, {1, 1, 0, 0, 1, 1, 1}},
        ReactionCase{"r6_apart_walks_in", {.playerMove = 9, .x = 20, .roll = 6, .mod = 25}, {2, 2, 0, 0, 0, 2, 2}},
        ReactionCase{"r7_crouch_b", {.playerMove = 9, .x = 40, .roll = 7, .mod = 25}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"r11_back_dash", {.playerMove = 9, .count = 3, .x = 20, .roll = 11, .mod = 25}, {5, 5, 1, 0, 1, 5, 5}},
        ReactionCase{"r12_latched_crouches", {.playerMove = 9, .x = 5, .roll = 12, .mod = 25, .backLatch = 1}, {1, 1, 0, 0, 1, 1, 1}},
        ReactionCase{"r13_declined_walks_in_keeping_the_flag", {.playerMove = 9, .count = 3, .x = 20, .c17 = 2, .roll = 13, .mod = 25}, {2, 2, 0, 0, 0, 2, 2, UNCHECKED, 1}},
        ReactionCase{"r14_jumps_over", {.playerMove = 9, .x = 100, .roll = 14, .mod = 25, .plan = 3}, {6, 6, 0, 1, 1, 6, 3, AIR_JUMP_FORWARD}},
        ReactionCase{"r14_near_walks_in", {.playerMove = 9, .x = 40, .roll = 14, .mod = 25}, {2, 2, 0, 0, 0, 2, 2}},
        ReactionCase{"r15_touching_stands", {.playerMove = 9, .x = 0, .roll = 15, .mod = 25}, {0, 0, 0, 0, 1, 0, 0}},
        ReactionCase{"r19_a", {.playerMove = 9, .x = 300, .roll = 19, .mod = 25}, {9, 9, 1, 0, 1, 0, 0}},
        ReactionCase{"r24_crouch_b", {.playerMove = 9, .x = 40, .roll = 24, .mod = 25}, {12, 12, 1, 0, 1, 0, 0}},
        ReactionCase{"r20_far_walks_in", {.playerMove = 9, .x = 60, .roll = 20, .mod = 25}, {2, 2, 0, 0, 0, 2, 2}},
        ReactionCase{"rearms_after_its_back_dash", {.playerMove = 9, .x = 40, .roll = 7, .mod = 25, .plan = 5, .choice = 5, .busy = 1}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"holds_its_crouch", {.playerMove = 9, .plan = 1, .choice = 1, .busy = 1}, {1, 0, 0, 0, 1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// The roll is (c1000 + c17) mod 10. When c17 = 2 declines the B of rolls 3 and 4, spacing decides
// what comes next: a back dash at 40, an A at 20. In r3_all_refused both fail as well, since row 1
// is too late for the A and its count of 1 too late for the back dash. The wall escape and an
// elapsed stand wait come before the busy check, so they can start a jump out of a held stand.
INSTANTIATE_TEST_SUITE_P(
    StandB, Cpu0Reaction,
    ::testing::Values(
        ReactionCase{"r0_stands", {.playerMove = 10, .roll = 0, .mod = 10, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 0}},
        ReactionCase{"r3_b", {.playerMove = 10, .x = 40, .roll = 3, .mod = 10, .cpuMove = 2}, {10, 10, 1, 0, 1, 10, 10}},
        ReactionCase{"r3_declined_b_back_dashes", {.playerMove = 10, .x = 40, .c17 = 2, .roll = 3, .mod = 10, .cpuMove = 2}, {5, 5, 1, 0, 1, 5, 5, UNCHECKED, 0}},
        ReactionCase{"r4_declined_b_close_a", {.playerMove = 10, .x = 20, .c17 = 2, .roll = 4, .mod = 10, .cpuMove = 2}, {9, 9, 1, 0, 1, 9, 9}},
        ReactionCase{"r3_all_refused_stands_armed", {.playerMove = 10, .row = 1, .count = 1, .x = 60, .c17 = 2, .roll = 3, .mod = 10, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0, UNCHECKED, 0}},
        ReactionCase{"r5_jumps_forward", {.playerMove = 10, .count = 1, .x = 100, .roll = 5, .mod = 10}, {6, 6, 0, 1, 1, 6, 0, AIR_JUMP_FORWARD}},
        ReactionCase{"r5_jump_refused_b", {.playerMove = 10, .row = 3, .x = 100, .roll = 5, .mod = 10, .cpuMove = 2}, {10, 10, 1, 0, 1, 10, 10}},
        ReactionCase{"r6_back_dash", {.playerMove = 10, .x = 40, .roll = 6, .mod = 10, .cpuMove = 2}, {5, 5, 1, 0, 1, 5, 5}},
        ReactionCase{"r7_latched_stands_with_the_plan", {.playerMove = 10, .roll = 7, .mod = 10, .plan = 9, .backLatch = 1, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 9}},
        ReactionCase{"r8_close_b", {.playerMove = 10, .x = 20, .roll = 8, .mod = 10, .cpuMove = 2}, {10, 10, 1, 0, 1, 10, 10}},
        ReactionCase{"r9_close_declined_holds_still", {.playerMove = 10, .x = 20, .c17 = 2, .roll = 9, .mod = 10, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 0, UNCHECKED, 0}},
        ReactionCase{"wall_escape_jumps_out_even_busy", {.playerMove = 10, .x = 100, .where = CPU_WALL, .busy = 1}, {6, 6, 0, 1, 1, 6, 0, AIR_JUMP_FORWARD}},
        ReactionCase{"wall_escape_late_stands", {.playerMove = 10, .row = 1, .x = 100, .where = CPU_WALL, .busy = 1, .cpuMove = 2, .standWait = 30}, {0, 0, 0, 0, 1, 0, 0}},
        ReactionCase{"stand_wait_over_tries_the_jump", {.playerMove = 10, .count = 1, .x = 100, .roll = 0, .mod = 10, .busy = 1, .timer = 5, .standWait = 5}, {6, 6, 0, 1, 1, 6, 0, AIR_JUMP_FORWARD}},
        ReactionCase{"stand_wait_running_holds", {.playerMove = 10, .x = 100, .busy = 1, .timer = 4, .standWait = 5}, {0, 0, 0, 0, 1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The roll is modulo 20, and a refused attack falls through to the dash, the back dash and at last
// the walk in, with busy left at 0 for those movements. The latched cases expect a back dash
// because against this move the latch is required, not forbidden. Rolls 10 and 19 attack without
// storing a choice or plan, which lets the release timer count for them.
INSTANTIATE_TEST_SUITE_P(
    ForwardA, Cpu0Reaction,
    ::testing::Values(
        ReactionCase{"r0_a", {.playerMove = 11, .count = 10, .x = 19, .roll = 0, .mod = 20}, {9, 9, 1, 0, 1, 9, 9}},
        ReactionCase{"r6_refused_walks_in", {.playerMove = 11, .count = 10, .x = 30, .roll = 6, .mod = 20}, {2, 2, 0, 0, 0, 2, 2}},
        ReactionCase{"r0_refused_dashes_in", {.playerMove = 11, .count = 11, .x = 60, .roll = 0, .mod = 20}, {4, 4, 1, 0, 0, 4, 4}},
        ReactionCase{"r0_latched_back_dash_goes_on", {.playerMove = 11, .count = 10, .x = 30, .roll = 0, .mod = 20, .backLatch = 1}, {5, 5, 1, 0, 0, 5, 5}},
        ReactionCase{"r9_b", {.playerMove = 11, .row = 1, .x = 40, .roll = 9, .mod = 20}, {10, 10, 1, 0, 1, 10, 10}},
        ReactionCase{"r10_a", {.playerMove = 11, .count = 10, .x = 19, .roll = 10, .mod = 20}, {9, 9, 1, 0, 1, 0, 0}},
        ReactionCase{"r14_latched_back_dash", {.playerMove = 11, .x = 30, .roll = 14, .mod = 20, .backLatch = 1}, {5, 5, 1, 0, 0, 5, 5}},
        ReactionCase{"r12_second_a_same_answer_walks_in", {.playerMove = 11, .count = 10, .x = 30, .roll = 12, .mod = 20}, {2, 2, 0, 0, 0, 2, 2}},
        ReactionCase{"r19_crouch_b", {.playerMove = 11, .count = 10, .x = 300, .roll = 19, .mod = 20}, {12, 12, 1, 0, 1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The roll is modulo 16. The jump of rolls 2 and 6 leaves busy at 0 and keeps the old plan, 9 in
// r2_jumps. An even c17 refuses it up to spacing 155 but not beyond, which is why r6 still jumps
// forward at 200 with c17 = 2. From row 3 on at 100 the jump is refused and B is tried; in row 4
// that fails too and the CPU stands, still armed. Roll 10 touches nothing.
INSTANTIATE_TEST_SUITE_P(
    CrouchB, Cpu0Reaction,
    ::testing::Values(
        ReactionCase{"r1_stands", {.playerMove = 12, .roll = 1, .mod = 16, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 0}},
        ReactionCase{"r2_jumps", {.playerMove = 12, .x = 100, .roll = 2, .mod = 16, .plan = 9}, {6, 6, 0, 1, 0, 6, 9, AIR_JUMP_UP}},
        ReactionCase{"r6_far_jumps_forward", {.playerMove = 12, .x = 200, .c17 = 2, .roll = 6, .mod = 16}, {6, 6, 0, 1, 0, 6, 0, AIR_JUMP_FORWARD}},
        ReactionCase{"r2_late_b", {.playerMove = 12, .row = 3, .x = 100, .roll = 2, .mod = 16}, {10, 10, 1, 0, 1, 10, 10}},
        ReactionCase{"r2_all_refused_stands", {.playerMove = 12, .row = 4, .x = 100, .roll = 2, .mod = 16, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"r7_b", {.playerMove = 12, .x = 100, .roll = 7, .mod = 16}, {10, 10, 1, 0, 1, 10, 10}},
        ReactionCase{"r9_refused_stands", {.playerMove = 12, .row = 4, .roll = 9, .mod = 16, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"r10_nothing", {.playerMove = 12, .roll = 10, .mod = 16, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// This follow-up runs after the CPU's own A, recorded as plan 9; with plan 10 even the walk goes
// on unchanged. An even c17 leads to the crouch-B at once, also while busy is set, and an odd one
// rolls modulo 5. Crouch-B reaches to 53, so the cases at 60 stand with the plan cleared and busy
// 0, whereas roll 0 stands with busy 1.
INSTANTIATE_TEST_SUITE_P(
    PlayerStunned, Cpu0Reaction,
    ::testing::Values(
        ReactionCase{"only_after_the_a_hit", {.playerMove = 15, .roll = 1, .mod = 5, .plan = 10, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 10}},
        ReactionCase{"even_c17_crouch_b", {.playerMove = 15, .x = 40, .c17 = 2, .plan = 9, .busy = 1}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"even_c17_far_stands", {.playerMove = 15, .x = 60, .c17 = 2, .plan = 9, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        ReactionCase{"r0_stands_still", {.playerMove = 15, .roll = 0, .mod = 5, .plan = 9}, {0, 0, 0, 0, 1, 0, 0}},
        ReactionCase{"r3_b", {.playerMove = 15, .x = 300, .roll = 3, .mod = 5, .plan = 9}, {10, 10, 1, 0, 1, 10, 10}},
        ReactionCase{"r2_crouch_b", {.playerMove = 15, .x = 40, .roll = 2, .mod = 5, .plan = 9}, {12, 12, 1, 0, 1, 12, 12}},
        ReactionCase{"r4_far_stands", {.playerMove = 15, .x = 60, .roll = 4, .mod = 5, .plan = 9, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The special gets a held stand without a roll. The second case shows that the lock comes first: a
// CPU inside its A keeps move 9 and busy stays 0, so it can still react once the lock is gone.
INSTANTIATE_TEST_SUITE_P(
    Special, Cpu0Reaction,
    ::testing::Values(
        ReactionCase{"stands_still", {.playerMove = 17, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 0}},
        ReactionCase{"locked_waits", {.playerMove = 17, .cpuMove = 9, .cpuLocked = 1}, {9, 9, 1, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain TEST may share the suite name with the TEST_P above, because the parameterized tests are
// registered under a prefix such as StandB/Cpu0Reaction. This one needs several calls in a row,
// which the one-call table cannot express.
TEST(Cpu0Reaction, StandBRollsItsWaitWhileTheCpuMoves)
{
    setUp({.playerMove = MOVE_B, .roll = 1, .mod = 10, .cpuMove = MOVE_WALK_FORWARD});
    // Taken before the call so that the expected wait comes from the counters the reaction saw.
    // Roll 1 with c17 = 1 makes c1000 0, so the sum is 1 and the wait 1 % 30 = 1; the same sum
    // modulo 10 selects the stand.
    int sum = gCycle1000 + gCycle17;
    reactCpu0();
    EXPECT_EQ(gCpu0StandWait, sum % 30);
    EXPECT_EQ(gAiTimer, 0);
    EXPECT_EQ(gAiBusy, 1);  // the stand of roll 1

    // Standing: the wait counts the frames and then the jump rung is tried.
    gCpu0StandWait = 2;
    gCycle1000 = 0;
    // At 100, with row 0 and a count of 1, the jump against B is accepted. With the fighters left
    // where they were, or the count at 0, the jump rung could be refused and the end of the wait
    // would not show.
    place(OPEN, 100.0);
    F_count1 = 1;
    // Two calls bring the timer from 0 to the wait of 2, and the CPU is still on the ground. The
    // third finds the limit reached and jumps, so a wait of n covers n standing calls before the
    // jump.
    reactCpu0();
    reactCpu0();
    EXPECT_EQ(gAiTimer, 2);
    EXPECT_EQ(Cpu.airborne, 0);
    reactCpu0();
    EXPECT_EQ(Cpu.airborne, 1);
    EXPECT_EQ(gMv2, MOVE_JUMP);
}

// One spacing and whether the CPU jumps out of the corner there.
struct WallEdgeCase {
    double x;
    bool escapes;
};

class Cpu0WallEscape : public ::testing::TestWithParam<WallEdgeCase> {};

// The player uses B while the CPU has the wall behind it. Busy is set, so the ordinary ladder
// stays shut and a jump can come only from the wall escape; otherwise the walk from the setup must
// still be there.
TEST_P(Cpu0WallEscape, OnlyStrictlyBetween72And115)
{
    setUp({.playerMove = MOVE_B, .x = GetParam().x, .where = CPU_WALL, .busy = 1, .cpuMove = MOVE_WALK_FORWARD});
    reactCpu0();
    EXPECT_EQ(Cpu.airborne, GetParam().escapes ? 1 : 0);
    EXPECT_EQ(gMv2, GetParam().escapes ? MOVE_JUMP : MOVE_WALK_FORWARD);
}

// Both limits are exclusive, so 72 and 115 stay and the next half steps inward, 72.5 and 114.5,
// escape. Turning either comparison into one that includes the limit fails exactly one row.
INSTANTIATE_TEST_SUITE_P(Spacings, Cpu0WallEscape,
                         ::testing::Values(WallEdgeCase{72.0, false}, WallEdgeCase{72.5, true},
                                           WallEdgeCase{114.5, true}, WallEdgeCase{115.0, false}));

// The stored move is what the next frame compares with the player's move to see whether something
// new has begun. Standing and both walks are stored as 0, so changing between them does not re-arm
// the reaction, and jump B is stored as 6.
TEST(Cpu0Reaction, StoresTheSeenPlayerMove)
{
    struct Row {
        int playerMove, seen;
    } rows[] = {{0, 0}, {2, 0}, {3, 0}, {1, 1}, {4, 4}, {5, 5}, {6, 6}, {14, 6}, {7, 7}, {8, 8},
                {9, 9}, {10, 10}, {11, 11}, {12, 12}, {13, 13}, {15, 15}, {17, 17}, {18, 18}, {20, 20}};
    for (const Row& row : rows) {
        // 99 is not one of the moves in the table, so a match afterwards proves that the reaction
        // stored a value and did not just leave the old one. The setup runs again for each row so
        // that busy or a lock from one move cannot reach the next.
        setUp({.playerMove = row.playerMove, .x = 200, .seen = 99});
        reactCpu0();
        EXPECT_EQ(gAiSeenPlayerMove, row.seen) << "player move " << row.playerMove;
    }
}

TEST(Cpu0Reaction, JumpBRearmsEveryFrameSoAHeldDodgeNeverBlocks)
{
    // The reaction to jump B stores 6, so the next frame re-arms.
    setUp({.playerMove = MOVE_JUMP_B, .playerAir = AIR_JUMP_UP, .row = 3, .x = 100, .where = CROSSED_OVER});
    reactCpu0();
    EXPECT_EQ(gMv2, MOVE_CROUCH_B);
    EXPECT_EQ(gAiBusy, 1);
    Cpu.moveLocked = 0;  // the crouch-B has ended
    // Busy is still 1 from the first answer, so without re-arming this call would commit nothing
    // and the lock would stay 0. The stored 6 differs from the player's move 14, which makes the
    // jump B count as new again.
    reactCpu0();
    EXPECT_EQ(gAiBusy, 1);
    EXPECT_EQ(Cpu.moveLocked, 1);  // committed again
}

// These moves have no follow-up in the reaction, but the frame must still reach the initiative
// after it. If the reaction returned early for them, the CPU would stand still while the player
// is, for instance, knocked down.
TEST(Cpu0Reaction, UnlistedPlayerMovesStillRunTheInitiative)
{
    for (int move : {8, 13, 16, 18, 19, 20}) {
        // At 200 the initiative walks in without a roll, which keeps the result independent of the
        // counters. Plan 9 is given so that the change to the walk in the plan is visible too.
        setUp({.playerMove = move, .x = 200, .plan = 9, .cpuMove = MOVE_STAND});
        // setUp shuts the initiative off, so it has to be allowed again after that call and before
        // the reaction.
        gCpuAiNoInitiative = 0;
        reactCpu0();
        EXPECT_EQ(gMv2, MOVE_WALK_FORWARD) << "player move " << move;
        EXPECT_EQ(gAiPlan, MOVE_WALK_FORWARD) << "player move " << move;
    }
}

// Busy holds the reactions but not the initiative, whose gate depends on the lock. A stand does
// not lock the CPU, so both run in the same frame and the later one decides the visible move.
TEST(Cpu0Reaction, TheInitiativeOverrulesAStandWhileTheGateIsOpen)
{
    setUp({.playerMove = MOVE_SPECIAL, .x = 200, .cpuMove = MOVE_WALK_BACK});
    gCpuAiNoInitiative = 0;
    reactCpu0();
    EXPECT_EQ(gAiBusy, 1);  // the special's stand holds the reactions...
    EXPECT_EQ(Cpu.move, MOVE_WALK_FORWARD);  // ...but the CPU walks in
}

// The A chosen against the forward A locks the CPU before the initiative gets its turn in the same
// call. The initiative then finds its gate shut and drops its running engage and retreat instead
// of resuming them after the attack.
TEST(Cpu0Reaction, ForwardAShutsTheGateAndClearsTheInitiative)
{
    // Roll 0, spacing 0 and count 10 together meet the rule for answering with A: reach 19 and at
    // least 10 left in row 0. If the A were refused, the CPU would not be locked and the gate
    // would stay open.
    setUp({.playerMove = MOVE_FORWARD_A, .count = 10, .x = 0, .roll = 0, .mod = 20});
    gCpuAiNoInitiative = 0;
    // Nonzero values in both flags, and in the two counters below, so that a zero afterwards
    // proves they were cleared.
    gCpu0Engaged = gCpu0Retreating = 1;
    gCpu0EngageCount = gCpu0RetreatLeft = 7;
    reactCpu0();
    // The bitwise OR is 0 just when both flags are 0, so one line covers the pair; the next does
    // the same for the counters.
    EXPECT_EQ(gCpu0Engaged | gCpu0Retreating, 0);
    EXPECT_EQ(gCpu0EngageCount | gCpu0RetreatLeft, 0);
    EXPECT_EQ(gCpu0Holding, 0);  // no close range either
}

// ---- Release timers ----------------------------------------------------------------

struct ReleaseCase {
    const char* name;
    int playerMove;
    int plan, choice;
    // The highest timer value at which the held reaction still stands. The call after reaching it
    // lets go.
    int limit;
    // Whether the timer runs at all for this plan and choice. If not, the held reaction lasts
    // until something else re-arms it, such as a new player move.
    bool counts;
};

class Cpu0ReleaseTimer : public ::testing::TestWithParam<ReleaseCase> {};

// Walks over the limit in two calls. For the crouch with limit 10 the timer starts at 9; the first
// call makes it 10 with busy still 1, and the second clears both. Where the timer does not count,
// it stays at 9 and busy at 1 through both calls.
TEST_P(Cpu0ReleaseTimer, FreesTheHeldReactionPastItsLimit)
{
    const ReleaseCase& c = GetParam();
    // The CPU is locked, so the freed reaction commits nothing this frame.
    Given given{.playerMove = c.playerMove, .plan = c.plan, .choice = c.choice, .busy = 1, .cpuMove = 9, .cpuLocked = 1};
    // Starting one below the limit puts both sides of the boundary within two calls. Starting at 0
    // would need as many as 41 calls before the first change.
    given.timer = c.limit - 1;
    setUp(given);
    reactCpu0();
    EXPECT_EQ(gAiTimer, c.counts ? c.limit : c.limit - 1);
    EXPECT_EQ(gAiBusy, 1);
    reactCpu0();
    EXPECT_EQ(gAiBusy, c.counts ? 0 : 1);
    EXPECT_EQ(gAiTimer, c.counts ? 0 : c.limit - 1);
}

// The limits are 10 for the crouch, 23 for A, 12 for a forward A and 41 for a crouch-B. What
// allows the count differs: plan 0 for the crouch, plan 0 or 1 for A, and choice 0 for the last
// two. The paired rows change that one condition and expect the timer to stand still.
INSTANTIATE_TEST_SUITE_P(
    Routines, Cpu0ReleaseTimer,
    ::testing::Values(ReleaseCase{"crouch", MOVE_CROUCH, 0, 12, 10, true},
                      ReleaseCase{"crouch_with_a_plan", MOVE_CROUCH, 12, 12, 10, false},
                      ReleaseCase{"stand_a_plan_0", MOVE_A, 0, 9, 23, true},
                      ReleaseCase{"stand_a_plan_1", MOVE_A, 1, 9, 23, true},
                      ReleaseCase{"stand_a_with_an_attack", MOVE_A, 12, 12, 23, false},
                      ReleaseCase{"forward_a", MOVE_FORWARD_A, 9, 0, 12, true},
                      ReleaseCase{"forward_a_with_a_choice", MOVE_FORWARD_A, 9, 9, 12, false},
                      ReleaseCase{"crouch_b", MOVE_CROUCH_B, 9, 0, 41, true},
                      ReleaseCase{"crouch_b_with_a_choice", MOVE_CROUCH_B, 9, 9, 41, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cpu0ReleaseTimer, ANewPlayerMoveRestartsTheCount)
{
    setUp({.playerMove = MOVE_CROUCH, .busy = 1, .timer = 8, .cpuMove = 9, .cpuLocked = 1});
    // Overrides what setUp stored, so the crouch looks like a change from standing. With the timer
    // at 8 and busy set, an unchanged move would count on to 9 instead.
    gAiSeenPlayerMove = MOVE_STAND;
    reactCpu0();
    EXPECT_EQ(gAiTimer, 0);  // re-armed: busy clear, so the crouch's timer does not count
    EXPECT_EQ(gAiBusy, 0);
}

// ---- Chained jump attack ----------------------------------------------------------

struct ChainCase {
    const char* name;
    int playerMove;
    // The row of the CPU's own jump animation, not of the player's move; the jump B is allowed in
    // a window of these rows.
    int jumpRow;
    // Matters when the player's move is the special: variant 1 lets the jump B through and variant
    // 0 does not.
    int variant = 0;
    // The defaults describe a jump that may still attack: free of the lock, off the ground and
    // with its air move unspent. The last three rows of the table take these conditions away one
    // at a time.
    int locked = 0, airborne = 1, airMoveUsed = 0;
    bool attacks = true;
};

class Cpu0ChainJumpAttack : public ::testing::TestWithParam<ChainCase> {};

// Checks the step that follows a jump already under way. The CPU starts in move 6 with plan 6, and
// either both become the jump B and the CPU is locked, or nothing changes, including a lock that
// was set before.
TEST_P(Cpu0ChainJumpAttack, JumpBInTheWindowOfThePlayersMove)
{
    const ChainCase& c = GetParam();
    freshFight();
    gMv1 = c.playerMove;
    gMv2 = Cpu.move = MOVE_JUMP;
    // The window is tested against this row, so it stands for how far the CPU's jump has come when
    // the step runs.
    F_num2 = c.jumpRow;
    gSpecialVariant = c.variant;
    Cpu.moveLocked = uint8_t(c.locked);
    Cpu.airborne = uint8_t(c.airborne);
    gCpuAirMoveUsed = uint8_t(c.airMoveUsed);
    gAiPlan = MOVE_JUMP;
    cpu0ChainJumpAttack();
    EXPECT_EQ(gMv2, c.attacks ? MOVE_JUMP_B : MOVE_JUMP);
    EXPECT_EQ(gAiPlan, c.attacks ? MOVE_JUMP_B : MOVE_JUMP);
    // An attack must lock the CPU, or a later step could replace the jump B in mid-air. Without an
    // attack the expected lock is the one the case started with, which covers locked_jump.
    EXPECT_EQ(Cpu.moveLocked, c.attacks ? 1 : c.locked);
}

// The window depends on the player's move. Against a stand it is rows 3 and 4, with 2 and 5
// refused; against a jump it widens to 2 through 5; against a jump B row 2 is in and row 5 out. A
// player who is landing, stunned, hit or knocked down gets no jump B even in row 3, where a
// standing one does.
INSTANTIATE_TEST_SUITE_P(
    Windows, Cpu0ChainJumpAttack,
    ::testing::Values(ChainCase{.name = "stand_row_3", .playerMove = 0, .jumpRow = 3},
                      ChainCase{.name = "stand_row_4", .playerMove = 0, .jumpRow = 4},
                      ChainCase{.name = "stand_row_2", .playerMove = 0, .jumpRow = 2, .attacks = false},
                      ChainCase{.name = "stand_row_5", .playerMove = 0, .jumpRow = 5, .attacks = false},
                      ChainCase{.name = "dash_back_row_3", .playerMove = 5, .jumpRow = 3},
                      ChainCase{.name = "forward_a_row_3", .playerMove = 11, .jumpRow = 3},
                      ChainCase{.name = "crouch_b_row_4", .playerMove = 12, .jumpRow = 4},
                      ChainCase{.name = "jump_row_2", .playerMove = 6, .jumpRow = 2},
                      ChainCase{.name = "jump_row_5", .playerMove = 6, .jumpRow = 5},
                      ChainCase{.name = "jump_row_1", .playerMove = 6, .jumpRow = 1, .attacks = false},
                      ChainCase{.name = "jump_b_row_2", .playerMove = 14, .jumpRow = 2},
                      ChainCase{.name = "jump_b_row_5", .playerMove = 14, .jumpRow = 5, .attacks = false},
                      ChainCase{.name = "special_variant_1", .playerMove = 17, .jumpRow = 3, .variant = 1},
                      ChainCase{.name = "special_variant_0", .playerMove = 17, .jumpRow = 3, .variant = 0, .attacks = false},
                      ChainCase{.name = "player_landing", .playerMove = 7, .jumpRow = 3, .attacks = false},
                      ChainCase{.name = "player_air_hit", .playerMove = 8, .jumpRow = 3, .attacks = false},
                      ChainCase{.name = "player_jump_a", .playerMove = 13, .jumpRow = 3, .attacks = false},
                      ChainCase{.name = "player_stunned", .playerMove = 15, .jumpRow = 3, .attacks = false},
                      ChainCase{.name = "player_low_hit", .playerMove = 16, .jumpRow = 3, .attacks = false},
                      ChainCase{.name = "player_knocked_down", .playerMove = 18, .jumpRow = 3, .attacks = false},
                      ChainCase{.name = "player_projectile_hit", .playerMove = 20, .jumpRow = 3, .attacks = false},
                      ChainCase{.name = "locked_jump", .playerMove = 0, .jumpRow = 3, .locked = 1, .attacks = false},
                      ChainCase{.name = "on_the_ground", .playerMove = 0, .jumpRow = 3, .airborne = 0, .attacks = false},
                      ChainCase{.name = "air_move_used", .playerMove = 0, .jumpRow = 3, .airMoveUsed = 1, .attacks = false}),
    [](const auto& info) { return std::string(info.param.name); });

// The same step also ends a held answer when the CPU itself is hit, since the move it was holding
// has been broken off. Three of the hit moves clear busy; MOVE_HIT and an ordinary A are listed to
// show that other CPU moves leave it set.
TEST(Cpu0ChainJumpAttack, TheCpusHitReactionsRearmIt)
{
    struct Row {
        int cpuMove;
        int busyAfter;
    } rows[] = {{MOVE_HIT_BUSY, 0}, {MOVE_HIT_AIR, 0}, {MOVE_HIT_LOW, 0}, {MOVE_HIT, 1}, {MOVE_A, 1}};
    for (const Row& row : rows) {
        // Reset for each row, because a busy flag cleared by one hit move would otherwise make the
        // next row start from the wrong state.
        freshFight();
        gMv2 = row.cpuMove;
        gAiBusy = 1;
        cpu0ChainJumpAttack();
        EXPECT_EQ(gAiBusy, row.busyAfter) << "CPU move " << row.cpuMove;
    }
}

TEST(Cpu0ChainJumpAttack, AnUnlockedJumpChainsThroughTheFrame)
{
    // Close range's vertical jump is unlocked, so the post step can chain
    // from it once the jump row reaches the window.
    freshFight();
    // Against a jumping player the window opens at row 2 and not at row 3 as against a standing
    // one, which is why row 2 is enough further down.
    gMv1 = MOVE_JUMP;
    Cpu.airState = AIR_JUMP_UP;
    // UNLOCKED is what matters here: the chain step refuses a locked jump, so a jump committed
    // with the lock could not turn into a jump B. The first call after it also shows that the
    // commit alone is not enough.
    commitCpuMove(MOVE_JUMP, UNLOCKED, AI_KEEP, MOVE_JUMP, AI_KEEP);
    cpu0ChainJumpAttack();
    EXPECT_EQ(gMv2, MOVE_JUMP);  // row 0
    // Moves the jump on by hand to the first row of the window. The earlier call in row 0 left
    // everything as it was, so the step can run in each frame of a jump and wait for its moment.
    F_num2 = 2;
    cpu0ChainJumpAttack();
    EXPECT_EQ(gMv2, MOVE_JUMP_B);
}

// ---- Initiative --------------------------------------------------------------------

struct InitiativeCase {
    const char* name;
    double x;
    int roll = -1;  // (c1000 + c17 + c10) mod 20; -1 for c1000 0
    int playerMove = MOVE_STAND;
    // Engaged means that the CPU has used its roll and waits before rolling again; the engage
    // count measures that wait. Retreating means that it walks back for the number of frames in
    // retreatLeft.
    int engaged = 0, retreating = 0, engageCount = 0, retreatLeft = 0;
    int dashLatch = 0, backLatch = 0;
    int cpuLocked = 0;
    // Standing by default, so a move of 2 or 3 afterwards was written by the initiative.
    int cpuMove = MOVE_STAND;
    // Afterwards.
    int move, locked = 0, busy = 0, choice = 0, plan = 0;
    // The expected internal state defaults to 0, so a case that leaves a field out still demands
    // that it is clear. The rows about a shut gate and a finished retreat depend on that.
    int wantEngaged = 0, wantRetreating = 0, wantEngageCount = 0, wantRetreatLeft = 0;
};

class Cpu0Initiative : public ::testing::TestWithParam<InitiativeCase> {};

// Calls the initiative directly, without the reaction before it, so busy, choice and plan show its
// own writes. Several steps can act in one call and the last one decides the move: with roll 0 at
// 100 a retreat of 15 starts, and the dash that follows replaces the walk back.
TEST_P(Cpu0Initiative, WalksInRetreatsAndEngages)
{
    const InitiativeCase& c = GetParam();
    freshFight();
    place(OPEN, c.x);
    gMv1 = c.playerMove;
    // The two short counters are fixed at 3 and 4, so c1000 alone steers the roll. For roll 2,
    // setRoll gives (2 - 7) mod 20 = 15, and 15 + 3 + 4 = 22 rolls 2. They are set before setRoll
    // for that reason.
    gCycle17 = 3;
    gCycle10 = 4;
    gCycle1000 = 0;
    if (c.roll >= 0) setRoll(c.roll, 20, true);
    gCpu0Engaged = uint8_t(c.engaged);
    gCpu0Retreating = uint8_t(c.retreating);
    gCpu0EngageCount = c.engageCount;
    gCpu0RetreatLeft = c.retreatLeft;
    gCpuDashFwdLatch = uint8_t(c.dashLatch);
    gCpuDashBackLatch = uint8_t(c.backLatch);
    // The lock shuts the gate. The initiative then leaves the move alone but clears its engage and
    // retreat state, as the first row of the table shows.
    Cpu.moveLocked = uint8_t(c.cpuLocked);
    Cpu.move = gMv2 = c.cpuMove;
    cpu0Initiative();
    EXPECT_EQ(Cpu.move, c.move);
    EXPECT_EQ(gMv2, c.move);
    EXPECT_EQ(Cpu.moveLocked, c.locked);
    // The initiative sets busy for its attacks A, B and crouch-B. Its walks, dashes and jumps
    // leave it at 0, so a reaction to the player can follow as soon as the CPU is free.
    EXPECT_EQ(gAiBusy, c.busy);
    EXPECT_EQ(gAiChoice, c.choice);
    // The plan need not match the move. A forward jump from roll 5 keeps plan 3 from the retreat
    // started earlier in the same call, and the dash of roll 2 stores nothing at all.
    EXPECT_EQ(gAiPlan, c.plan);
    EXPECT_EQ(gCpu0Engaged, c.wantEngaged);
    EXPECT_EQ(gCpu0Retreating, c.wantRetreating);
    // Counts up while the CPU is engaged: 18 becomes 19, and the step to 20 clears both count and
    // flag so that a new roll is possible, even in that same call. A retreat under way, or both
    // dash latches together, stop the count.
    EXPECT_EQ(gCpu0EngageCount, c.wantEngageCount);
    // A retreat under way loses one frame per call, 5 to 4. Stepping from 1 to 0 ends it and
    // clears engaged too, though the CPU still walks back in that call. Spacing beyond 181 ends it
    // early in the same way.
    EXPECT_EQ(gCpu0RetreatLeft, c.wantRetreatLeft);
}

// The spacings mark where the steps begin and end. From 152 on the CPU just walks in; below that
// and down to 31 it engages and rolls, and at 30.5 it can retreat but not engage. The attacks have
// their own reach: A below 62, B up to 61 and crouch-B up to 93, with a walk in beyond. While the
// player uses A, rolls 0 and 2 do not bring the dash they bring otherwise.
INSTANTIATE_TEST_SUITE_P(
    Steps, Cpu0Initiative,
    ::testing::Values(
        InitiativeCase{.name = "gate_shut_clears_its_state", .x = 100, .engaged = 1, .retreating = 1, .engageCount = 5, .retreatLeft = 5, .cpuLocked = 1, .cpuMove = 9, .move = 9, .locked = 1},
        InitiativeCase{.name = "far_walks_in", .x = 200, .move = 2, .choice = 2, .plan = 2},
        InitiativeCase{.name = "at_152_only_walks_in", .x = 152, .roll = 0, .move = 2, .choice = 2, .plan = 2},
        InitiativeCase{.name = "engage_dash_keeps_nothing", .x = 151, .roll = 2, .move = 4, .locked = 1, .wantEngaged = 1},
        InitiativeCase{.name = "at_31_engages", .x = 31, .roll = 4, .move = 4, .locked = 1, .wantEngaged = 1},
        InitiativeCase{.name = "below_31_retreats_without_engaging", .x = 30.5, .roll = 0, .move = 3, .choice = 3, .plan = 3, .wantRetreating = 1, .wantRetreatLeft = 15},
        InitiativeCase{.name = "retreat_and_engage_dash_in_one_frame", .x = 100, .roll = 0, .move = 4, .locked = 1, .choice = 4, .plan = 4, .wantEngaged = 1, .wantRetreating = 1, .wantRetreatLeft = 15},
        InitiativeCase{.name = "latched_dash_leaves_the_retreat", .x = 100, .roll = 0, .dashLatch = 1, .move = 3, .choice = 3, .plan = 3, .wantEngaged = 1, .wantRetreating = 1, .wantRetreatLeft = 15},
        InitiativeCase{.name = "short_retreat_and_back_dash", .x = 100, .roll = 1, .move = 5, .locked = 1, .choice = 5, .plan = 3, .wantEngaged = 1, .wantRetreating = 1, .wantRetreatLeft = 10},
        InitiativeCase{.name = "back_dash_as_plan", .x = 100, .roll = 3, .move = 5, .locked = 1, .choice = 5, .plan = 5, .wantEngaged = 1},
        InitiativeCase{.name = "player_a_roll_0_walks_in", .x = 100, .roll = 0, .playerMove = MOVE_A, .retreating = 1, .retreatLeft = 5, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1, .wantRetreating = 1, .wantRetreatLeft = 4},
        InitiativeCase{.name = "player_a_roll_2_no_dash", .x = 100, .roll = 2, .playerMove = MOVE_A, .retreating = 1, .retreatLeft = 5, .move = 3, .choice = 3, .plan = 3, .wantEngaged = 1, .wantRetreating = 1, .wantRetreatLeft = 4},
        InitiativeCase{.name = "jump_forward_locked", .x = 100, .roll = 5, .move = 6, .locked = 1, .choice = 6, .plan = 3, .wantEngaged = 1, .wantRetreating = 1, .wantRetreatLeft = 15},
        InitiativeCase{.name = "no_jump_from_85", .x = 85, .roll = 5, .move = 3, .choice = 3, .plan = 3, .wantEngaged = 1, .wantRetreating = 1, .wantRetreatLeft = 15},
        InitiativeCase{.name = "a_below_62", .x = 61.5, .roll = 6, .move = 9, .locked = 1, .busy = 1, .choice = 9, .plan = 9, .wantEngaged = 1, .wantRetreating = 1, .wantRetreatLeft = 10},
        InitiativeCase{.name = "a_at_62_walks_in", .x = 62, .roll = 6, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1, .wantRetreating = 1, .wantRetreatLeft = 10},
        InitiativeCase{.name = "a_without_a_plan", .x = 40, .roll = 7, .move = 9, .locked = 1, .busy = 1, .wantEngaged = 1},
        InitiativeCase{.name = "b_at_61", .x = 61, .roll = 8, .move = 10, .locked = 1, .busy = 1, .wantEngaged = 1},
        InitiativeCase{.name = "b_at_61_5_walks_in", .x = 61.5, .roll = 13, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1},
        InitiativeCase{.name = "crouch_b_at_93", .x = 93, .roll = 14, .move = 12, .locked = 1, .busy = 1, .wantEngaged = 1},
        InitiativeCase{.name = "crouch_b_far_walks_in", .x = 93.5, .roll = 19, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1},
        InitiativeCase{.name = "engaged_counts", .x = 200, .engaged = 1, .engageCount = 18, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1, .wantEngageCount = 19},
        InitiativeCase{.name = "engaged_rearms_at_20", .x = 200, .engaged = 1, .engageCount = 19, .move = 2, .choice = 2, .plan = 2},
        InitiativeCase{.name = "rearmed_rolls_again", .x = 100, .roll = 3, .engaged = 1, .engageCount = 19, .move = 5, .locked = 1, .choice = 5, .plan = 5, .wantEngaged = 1},
        InitiativeCase{.name = "both_latches_stop_the_count", .x = 200, .engaged = 1, .engageCount = 19, .dashLatch = 1, .backLatch = 1, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1, .wantEngageCount = 19},
        InitiativeCase{.name = "retreat_stops_the_count", .x = 160, .engaged = 1, .retreating = 1, .engageCount = 19, .retreatLeft = 5, .move = 3, .choice = 3, .plan = 3, .wantEngaged = 1, .wantRetreating = 1, .wantEngageCount = 19, .wantRetreatLeft = 4},
        InitiativeCase{.name = "retreat_runs_out", .x = 160, .engaged = 1, .retreating = 1, .retreatLeft = 1, .move = 3, .choice = 3, .plan = 3},
        InitiativeCase{.name = "retreat_goes_on_at_181", .x = 181, .retreating = 1, .retreatLeft = 5, .move = 3, .choice = 3, .plan = 3, .wantRetreating = 1, .wantRetreatLeft = 4},
        InitiativeCase{.name = "retreat_ends_past_181", .x = 181.5, .engaged = 1, .retreating = 1, .retreatLeft = 5, .move = 3, .choice = 3, .plan = 3}),
    [](const auto& info) { return std::string(info.param.name); });

// At a spacing of 0.5 the call goes to the close-range ladder, and the engaged flag is dropped so
// that the next approach starts with a fresh roll.
TEST(Cpu0Initiative, TouchingRunsCloseRangeInstead)
{
    freshFight();
    place(OPEN, 0.5);
    // These give 1 + 6 = 7. The close range rolls modulo 22 with c17 and c1000 alone, so c10 needs
    // no value here.
    gCycle17 = 1;
    gCycle1000 = 6;  // close range roll 7: A
    gCpu0Engaged = 1;
    cpu0Initiative();
    EXPECT_EQ(gMv2, MOVE_A);
    EXPECT_EQ(gCpu0Engaged, 0);
}

// ---- Close range --------------------------------------------------------------------

struct CloseCase {
    const char* name;
    int roll;  // (c1000 + c17) mod 22
    int playerMove = MOVE_STAND;
    int backLatch = 0;
    // While holding is set, each call counts holdLeft down and the CPU stands. Busy is set in
    // those rows as well, because the hold itself put it there; busy without holding means that a
    // reaction is under way and the ladder must not interfere.
    int holding = 0, holdLeft = 0, busy = 0;
    // A walk by default, so that the rows expecting a stand prove that it was written. In
    // busy_reaction_walks_on the walk has to survive.
    int cpuMove = MOVE_WALK_FORWARD;
    // Afterwards.
    int move, locked = 0, airborne = 0, wantBusy = 0, choice = 0, plan = 0;
    int wantHolding = 0, wantHoldLeft = 0;
};

class Cpu0CloseRange : public ::testing::TestWithParam<CloseCase> {};

// Runs one step of the ladder with the fighters touching. Rolls 0 and 6 hold still, 7 and 12 use
// A, 13 uses B, 15 crouch-B, 16 jumps and 19 dashes back. Against the player's B or forward A, the
// jump rungs 17 and 18 just stand.
TEST_P(Cpu0CloseRange, LadderWhileTheFightersTouch)
{
    const CloseCase& c = GetParam();
    freshFight();
    place(OPEN, 0.0);
    gMv1 = c.playerMove;
    gCycle17 = 3;
    // For roll 0, (0 - 3) mod 22 is 19, and adding 44 gives 63; 63 + 3 = 66 rolls 0 again. The 44
    // is a multiple of 22 and leaves the roll alone, but lifts c1000 past 60 here, so the hold of
    // 3 + 3 + 5 = 11 also checks the modulo 60.
    gCycle1000 = ((c.roll - 3) % 22 + 22) % 22 + 22 * 2;  // c1000 mod 60 shows in the hold
    gCpuDashBackLatch = uint8_t(c.backLatch);
    gCpu0Holding = uint8_t(c.holding);
    gCpu0HoldLeft = c.holdLeft;
    gAiBusy = uint8_t(c.busy);
    // 77 is no move of the table, so it tells three outcomes apart: a plan written by the rung, a
    // plan cleared to 0 as in the hold of roll 0, and a plan left alone while a hold or reaction
    // is running.
    gAiPlan = 77;
    Cpu.move = gMv2 = c.cpuMove;
    cpu0CloseRange();
    EXPECT_EQ(Cpu.move, c.move);
    EXPECT_EQ(gMv2, c.move);
    // The vertical jump of roll 16 is the committed move that must stay unlocked, because the
    // chain step can turn an unlocked jump into a jump B. The attacks and the back dash lock the
    // CPU.
    EXPECT_EQ(Cpu.moveLocked, c.locked);
    EXPECT_EQ(Cpu.airborne, c.airborne);
    EXPECT_EQ(gAiBusy, c.wantBusy);
    EXPECT_EQ(gAiChoice, c.choice);
    EXPECT_EQ(gAiPlan, c.plan);
    EXPECT_EQ(gCpu0Holding, c.wantHolding);
    // The A of roll 7 clears a leftover count of 9, while the back dash of roll 19 and the A that
    // replaces it when latched leave the 9 in place. The value has no effect until holding is set
    // again.
    EXPECT_EQ(gCpu0HoldLeft, c.wantHoldLeft);
}

// c1000 is 44 + (r - 3) mod 22, so the hold c17 + c1000 mod 60 + 5 shows it.
INSTANTIATE_TEST_SUITE_P(
    Rungs, Cpu0CloseRange,
    ::testing::Values(
        CloseCase{.name = "r0_holds_still", .roll = 0, .move = 0, .wantBusy = 1, .wantHolding = 1, .wantHoldLeft = 3 + 3 + 5},
        CloseCase{.name = "r6_holds_still", .roll = 6, .move = 0, .wantBusy = 1, .wantHolding = 1, .wantHoldLeft = 3 + 47 + 5},
        CloseCase{.name = "r7_a", .roll = 7, .holdLeft = 9, .move = 9, .locked = 1, .wantBusy = 1, .choice = 9, .plan = 9},
        CloseCase{.name = "r12_a_without_a_plan", .roll = 12, .move = 9, .locked = 1, .wantBusy = 1, .choice = 9},
        CloseCase{.name = "r13_b", .roll = 13, .move = 10, .locked = 1, .wantBusy = 1, .choice = 10, .plan = 10},
        CloseCase{.name = "r15_crouch_b", .roll = 15, .move = 12, .locked = 1, .wantBusy = 1, .choice = 12, .plan = 12},
        CloseCase{.name = "r16_jumps_up_unlocked", .roll = 16, .move = 6, .airborne = 1, .choice = 6},
        CloseCase{.name = "r18_against_b_only_stands", .roll = 18, .playerMove = MOVE_B, .move = 0},
        CloseCase{.name = "r17_against_forward_a_only_stands", .roll = 17, .playerMove = MOVE_FORWARD_A, .move = 0},
        CloseCase{.name = "r19_back_dash", .roll = 19, .holdLeft = 9, .move = 5, .locked = 1, .wantBusy = 1, .choice = 5, .plan = 5, .wantHoldLeft = 9},
        CloseCase{.name = "r21_latched_a", .roll = 21, .backLatch = 1, .holdLeft = 9, .move = 9, .locked = 1, .wantBusy = 1, .choice = 9, .plan = 9},
        CloseCase{.name = "holding_counts_down", .roll = 7, .holding = 1, .holdLeft = 3, .busy = 1, .cpuMove = 0, .move = 0, .wantBusy = 1, .plan = 77, .wantHolding = 1, .wantHoldLeft = 2},
        CloseCase{.name = "hold_over_acts_at_once", .roll = 13, .holding = 1, .holdLeft = 0, .busy = 1, .cpuMove = 0, .move = 10, .locked = 1, .wantBusy = 1, .choice = 10, .plan = 10},
        CloseCase{.name = "busy_reaction_walks_on", .roll = 7, .busy = 1, .move = 2, .wantBusy = 1, .plan = 77}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one hold from start to end. The call that starts it stores 6 without counting, six
// further calls bring it down to 0 with the CPU still standing, and the one after that finds 0,
// drops the hold and acts.
TEST(Cpu0CloseRange, AHoldOfHFramesEndsInTheNextCallButOne)
{
    freshFight();
    place(OPEN, 0.0);
    gCycle17 = 1;
    gCycle1000 = 0;  // roll 1: hold 1 + 0 + 5 = 6
    cpu0CloseRange();
    // ASSERT, because the loop below counts on a running hold of exactly 6; with another length
    // its messages would mislead.
    ASSERT_EQ(gCpu0Holding, 1);
    ASSERT_EQ(gCpu0HoldLeft, 6);
    gCycle1000 = 6;  // roll 7: A, once the hold is over
    for (int call = 1; call <= 6; ++call) {
        cpu0CloseRange();
        EXPECT_EQ(gCpu0Holding, 1) << "call " << call;
        EXPECT_EQ(gMv2, MOVE_STAND) << "call " << call;
    }
    // The seventh call ends the hold and rolls in the same step, so no idle frame lies between the
    // last standing frame and the A.
    cpu0CloseRange();
    EXPECT_EQ(gCpu0Holding, 0);
    EXPECT_EQ(gMv2, MOVE_A);
}

// ---- A fight --------------------------------------------------------------------------

// The player's A at crouch-B range: the CPU ducks under it with its own
// crouch-B in the same frame and holds that answer for the rest of the A.
TEST(Cpu0Fight, AnswersThePlayersAttack)
{
    // The fight runs through the real frame loop, and a failed boot or entry ends the test here
    // because the steps after it need a running battle.
    ASSERT_TRUE(harnessBoot());
    ASSERT_TRUE(harnessEnterFight(0, 1, PHASE_PRACTICE, true));
    gUseKeyboard = 1;
    ASSERT_TRUE(harnessFrames(2));
    gCpuAiNoInitiative = 1;  // the reaction alone answers
    harnessHoldKeys({"J"});  // A, read after this frame's flip
    ASSERT_TRUE(harnessFrame());
    // The key was held during this frame but is not yet acted on. If the A had started already,
    // the counters and spacing set below would come too late for the CPU's answer.
    ASSERT_NE(gMv1, MOVE_A);

    // The next frame takes the A; the counters tick once at its start.
    place(OPEN, 40.0);
    gLastPlayerFacing = 0;
    gLastCpuFacing = 1;
    // A step of 1 makes the ticks predictable, so the values written here are one below those that
    // the AI will see.
    gCycle17Step = gCycle1000Step = gCycle10Step = 1;
    // Ticks to 2, which is the 2 in the sum explained at c1000. Changing one of the two counters
    // means changing the other as well.
    gCycle17 = 1;
    gCycle1000 = 6 - 1;  // ticks to 6: (6 + 2) mod 25 = 8, the crouch-B rung
    // The press has been read already, so the A still starts. Letting go keeps the player from
    // starting further attacks while the loop below waits for this one to end.
    harnessReleaseKeys();
    ASSERT_TRUE(harnessFrame());
    ASSERT_EQ(gMv1, MOVE_A);
    EXPECT_EQ(gMv2, MOVE_CROUCH_B);
    // The loaded move matches as well, so the answer took hold in the very frame in which the
    // player's A began and not one frame later.
    EXPECT_EQ(gLoadedMv2, MOVE_CROUCH_B);
    EXPECT_EQ(Cpu.moveLocked, 1);
    EXPECT_EQ(gAiBusy, 1);
    EXPECT_EQ(gAiPlan, MOVE_CROUCH_B);

    // Held for the rest of the A: no second answer while it lasts.
    int frames = 0;
    // The bound of 60 keeps a player's A that does not end from hanging the test; the check after
    // the loop then reports it. The release timer does not free the answer meanwhile, since with
    // plan 12 it does not count against an A.
    while (gMv1 == MOVE_A && frames < 60) {
        ASSERT_TRUE(harnessFrame());
        ++frames;
        // Asked again because the frame just run may have ended the A. The player's next move is
        // then a new one, and the AI is free to store something else.
        if (gMv1 == MOVE_A) {
            EXPECT_EQ(gAiSeenPlayerMove, MOVE_A);
            EXPECT_EQ(gAiChoice, MOVE_CROUCH_B) << "frame " << frames;
        }
    }
    EXPECT_LT(frames, 60);
}

}  // namespace
