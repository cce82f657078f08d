// CPU character 2: its decider (no refusal on a roll), every rung of its
// reactions, the jump B it chains onto its jumps, its initiative and close
// range, and a fight in which it answers the player's attack.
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
#include "opponent/cpu2_ai.h"
#include "opponent/opponent.h"
#include "platform/cycle_counters.h"
#include "platform/input.h"
#include "platform/shell.h"
#include "support/harness.h"

namespace {

// Where the fighters stand; the spacing between their fronts is set apart.
enum Where {
    // With x = 7 the player's front is at 70 + PLAYER_SPACING_OFFSET, the CPU's front 7 further
    // on, and the CPU's cy_X another gCpuSpacingOffset beyond that, because its front lies on the
    // -X side of it.
    OPEN,           // the player at 70 facing +X, the CPU facing it
    CROSSED_OVER,   // both facing +X, the CPU ahead
    CORNER_WIDE,    // the player's back at the left end, the camera at 0
    // The jump over a cornered player is accepted here, at cy_X -60, and
    // vertical_cornered_jumps_over gets the same answer at CORNER_WIDE, at -100. The walk and dash
    // rows for a cornered player use CORNER_WIDE, where being cornered is what refuses them.
    CORNER_NARROW,  // the same 40 pixels further in: narrow only
    CPU_WALL,       // the CPU's back at the right wall
    // The room behind the CPU in the back-dash rows is this gap plus the truncated spacing: 94
    // gives 94 + 5 = 99 and is accepted, 93.9 gives 93 + 5 = 98 and is refused, 94.9 truncates to
    // 94 and is accepted again.
    WALL_GAP_5,     // the CPU's back edge 5 pixels short of its wall limit
};

// These two shorten the tables. The quick one appears as an answer to many player moves; the slow
// one is expected as an answer in the PlayerStunned table alone, and elsewhere serves as a given
// plan or as a candidate against the stunned player.
constexpr int SPECIAL = MOVE_CPU2_SPECIAL;
constexpr int SLOW = MOVE_CPU2_SPECIAL_SLOW;

// Common start of the tests that call the opponent's routines directly. It does not choose the
// counters, the player's move or the row, so a test that depends on those has to write them after
// this call.
void freshFight()
{
    // Has to come first: the lines below overwrite what it leaves, and a later reset could undo
    // them.
    resetBattle(Pyer, Cpu);
    Pyer.airState = Cpu.airState = AIR_GROUND;
    gCpuCharacter = 2;
    gCpuAiOn = 1;
    // The initiative is left open here because the close-range and initiative tests call those
    // routines straight after this. The reaction tables shut it again at the end of setUp.
    gCpuAiNoInitiative = 0;
    // Nothing of the opponent's own is reset by the bout reset.
    gAiBusy = gAiDeclined = 0;
    gAiChoice = gAiPlan = gAiTimer = 0;
    // A latch left at 1 by an earlier test would refuse a dash here and send the ladder to its
    // next rung, as the "latched" rows show, so both have to start at 0.
    gCpuDashFwdLatch = gCpuDashBackLatch = 0;
    // The three flags and the three counters below belong together: engaged with its count,
    // retreating with the frames left, holding with the frames left. Clearing a flag but not its
    // counter would let an old count show up in the expected values of the next test.
    gCpu2Engaged = gCpu2Retreating = gCpu2Holding = 0;
    gCpu2EngageCount = gCpu2RetreatLeft = gCpu2HoldLeft = 0;
}

// Puts both fighters so that the gap between their fronts is exactly x in one of the Where
// situations. It returns void because ASSERT_NEAR leaves the enclosing function on failure; that
// ends this helper, not the test which called it.
void place(int where, double x)
{
    // The scroll has to be known before the wall positions are worked out, since the limit in
    // WALL_GAP_5 subtracts gScrollX. The two corner cases then replace it with 0, which puts the
    // camera at the left end.
    gScrollX = SCROLL_X_START;
    Pyer.lr_Nu = 0;
    Pyer.cy_X = 70.0;
    Cpu.lr_Nu = 1;
    switch (where) {
    // Only the facing changes here. The spacing is still x, but the CPU's centre now lies on the
    // other side of its front, which the last branch of this function handles.
    case CROSSED_OVER: Cpu.lr_Nu = 0; break;
    case CORNER_WIDE:
        gScrollX = 0;
        Pyer.cy_X = -100.0;
        break;
    case CORNER_NARROW:
        gScrollX = 0;
        Pyer.cy_X = -60.0;
        break;
    default: break;
    }
    // The player's front is its position plus the offset in each of these placements, because
    // lr_Nu stays 0 for the player throughout this function.
    double playerFrontX = Pyer.cy_X + PLAYER_SPACING_OFFSET;
    double cpuFrontX = playerFrontX + x;
    // At the wall the sum runs backwards. The CPU is pinned first, its front is derived from that,
    // and the player is then set x short of that front, replacing the 70 written above. Starting
    // from the player would let the distance to the wall change with x.
    if (where == CPU_WALL || where == WALL_GAP_5) {
        // The gap row starts from the furthest cy_X that the scroll and the CPU's margin allow and
        // steps 5 back from it. The plain wall row uses a fixed 900, where the back dash is
        // refused for lack of room.
        Cpu.cy_X = where == CPU_WALL ? 900.0 : CPU_WALL_SPAN - gScrollX + gCpuWallMargin - 5;
        cpuFrontX = Cpu.cy_X - gCpuSpacingOffset;
        Pyer.cy_X = cpuFrontX - x - PLAYER_SPACING_OFFSET;
    } else {
        // Inverts the spacing formula for either facing. With lr_Nu 0 the front is cy_X +
        // gCpuSpacingOffset, so the offset is subtracted from the wanted front; with lr_Nu 1 the
        // front is cy_X - gCpuSpacingOffset, so it is added.
        Cpu.cy_X = Cpu.lr_Nu == 0 ? cpuFrontX - gCpuSpacingOffset : cpuFrontX + gCpuSpacingOffset;
    }
    // Whole and half pixels come out exact; tenths to within rounding.
    ASSERT_NEAR(getSpacingX(Pyer, Cpu), x, 1e-9);
}

// The counter sums that the rolls take remainders of.
enum RollSum {
    // The reaction tables use this sum modulo 7, 10 or 11. As no other counter takes part, c1000
    // is simply the roll itself: roll 6 of 10 gives c1000 = 6.
    C1000,          // c1000 alone
    // Used by the idle rows that follow a dash in, modulo 7. Those rows vary c10 too, to show that
    // it is the sum that counts and not c1000 alone.
    C1000_C10,      // c1000 + c10
    // Used against the player's A (modulo 17), B (modulo 12) and crouching B (modulo 10).
    C1000_C17,      // c1000 + c17
};

// c1000 for a roll r of a sum modulo n, the other counters as they are.
void setRoll(int r, int n, int sum)
{
    // Reads the other counters as they are at this moment, so gCycle10 and gCycle17 must already
    // hold their final values. Changing one of them after this call would shift the roll.
    int others = sum == C1000_C10 ? gCycle10 : sum == C1000_C17 ? gCycle17 : 0;
    // C++ keeps the sign of the dividend in %, hence the second n. For r = 0, n = 7 and c10 = 3:
    // (0 - 3) % 7 is -3, plus 7 is 4, and 4 % 7 stays 4. The routine then sees (4 + 3) mod 7 = 0,
    // as wanted. The result lies in 0 to n - 1.
    gCycle1000 = ((r - others) % n + n) % n;
}

// Default of Want::airState. expectOutcome skips the comparison for it, so rows that stay on the
// ground need not mention a jump kind, while the rows that expect a jump name theirs.
constexpr int UNCHECKED = -1;

// ---- Decider ---------------------------------------------------------------------

struct DeciderCase {
    // Becomes part of the GoogleTest name, so it has to be unique within its table and made of
    // letters, digits and underscores.
    const char* name;
    int playerMove, candidate;
    double x;
    int where = OPEN;
    int playerAir = AIR_GROUND;
    // The player's animation position, written to F_num1 and F_count1. The defaults matter: row 0
    // with count 5 passes the "count at least 4" test of the B against an A, but fails the "count
    // at most 3" test of the crouching B, so such rows set the count themselves.
    int row = 0, count = 5;
    // A 1 means that this dash is already used up. forward_a_dash_latched and b_back_dash_latched
    // repeat situations in which the dash is otherwise accepted and expect a refusal.
    int dashLatch = 0, backLatch = 0;
    int cpuLocked = 0;
    bool accepted = true;
    // The decider writes the kind of an accepted jump as a side effect. The default AIR_GROUND
    // therefore checks two more things: that a refusal writes no kind, and that some accepted
    // jumps, such as the one against a grounded "jump", leave it unwritten.
    int airState = AIR_GROUND;  // what Cpu.airState holds afterwards
};

// Fixture of the table-driven tests, which GoogleTest runs as Rows/Cpu2Decider. The plain TEST
// further down shares the name but runs as the separate suite Cpu2Decider.
class Cpu2Decider : public ::testing::TestWithParam<DeciderCase> {};

// Asks the decider about one candidate move and checks the answer, the jump kind it may write, and
// that a refusal is not recorded in gAiDeclined. Nothing is committed: the decider judges, and the
// reaction routines act on its answer.
TEST_P(Cpu2Decider, JudgesTheCandidate)
{
    const DeciderCase& c = GetParam();
    freshFight();
    place(c.where, c.x);
    // Must follow freshFight, which puts both fighters on the ground. The same player move 6 is
    // judged differently for a vertical, a forward and a backward jump, so this value picks the
    // rule set.
    Pyer.airState = c.playerAir;
    F_num1 = c.row;
    F_count1 = c.count;
    gCpuDashFwdLatch = uint8_t(c.dashLatch);
    gCpuDashBackLatch = uint8_t(c.backLatch);
    Cpu.moveLocked = uint8_t(c.cpuLocked);
    // No answer depends on the rolls: try a few counter values.
    for (int c17 : {1, 2, 6, 17}) {
        // The passes give quite different remainders: c17 of 1, 2, 6 and 17 go with c10 of 1, 2, 6
        // and 7 and c1000 of 37, 74, 222 and 629. An answer that used a roll would very likely
        // differ between them.
        gCycle17 = c17;
        gCycle10 = c17 % 10;
        gCycle1000 = c17 * 37;
        // An accepted jump overwrites this. Without the reset, the second pass would start from
        // the kind written by the first, and a pass that failed to write it would go unnoticed.
        Cpu.airState = AIR_GROUND;
        EXPECT_EQ(cpu2Accepts(c.playerMove, c.candidate), c.accepted) << "c17 " << c17;
        EXPECT_EQ(gAiDeclined, 0);
        EXPECT_EQ(Cpu.airState, c.airState);
    }
}

using D = DeciderCase;

INSTANTIATE_TEST_SUITE_P(
    Rows, Cpu2Decider,
    ::testing::Values(
        // Player stands.
        D{.name = "stand_a_at_7", .playerMove = 0, .candidate = 9, .x = 7},
        D{.name = "stand_a_past_7", .playerMove = 0, .candidate = 9, .x = 7.5, .accepted = false},
        D{.name = "stand_b_at_8", .playerMove = 0, .candidate = 10, .x = 8},
        D{.name = "stand_b_past_8", .playerMove = 0, .candidate = 10, .x = 8.5, .accepted = false},
        D{.name = "stand_crouch_b_at_112", .playerMove = 0, .candidate = 12, .x = 112},
        D{.name = "stand_crouch_b_past_112", .playerMove = 0, .candidate = 12, .x = 112.5, .accepted = false},
        D{.name = "stand_special_at_50", .playerMove = 0, .candidate = SPECIAL, .x = 50},
        D{.name = "stand_special_past_50", .playerMove = 0, .candidate = SPECIAL, .x = 50.5, .accepted = false},
        D{.name = "stand_jump_unjudged", .playerMove = 0, .candidate = 6, .x = 300, .cpuLocked = 1},
        // Player crouches.
        D{.name = "crouch_stand_at_51", .playerMove = 1, .candidate = 0, .x = 51},
        D{.name = "crouch_stand_past_51", .playerMove = 1, .candidate = 0, .x = 51.5, .accepted = false},
        D{.name = "crouch_crouch_at_51", .playerMove = 1, .candidate = 1, .x = 51},
        D{.name = "crouch_crouch_past_51", .playerMove = 1, .candidate = 1, .x = 51.5, .accepted = false},
        D{.name = "crouch_walk_anywhere", .playerMove = 1, .candidate = 2, .x = 500},
        D{.name = "crouch_jump_vertical", .playerMove = 1, .candidate = 6, .x = 51, .airState = AIR_JUMP_UP},
        D{.name = "crouch_jump_far", .playerMove = 1, .candidate = 6, .x = 51.5, .accepted = false},
        D{.name = "crouch_jump_locked", .playerMove = 1, .candidate = 6, .x = 10, .cpuLocked = 1, .accepted = false},
        D{.name = "crouch_crouch_b_at_112", .playerMove = 1, .candidate = 12, .x = 112},
        D{.name = "crouch_crouch_b_past_112", .playerMove = 1, .candidate = 12, .x = 112.5, .accepted = false},
        D{.name = "crouch_special_below_51", .playerMove = 1, .candidate = SPECIAL, .x = 50.5},
        D{.name = "crouch_special_at_51", .playerMove = 1, .candidate = SPECIAL, .x = 51, .accepted = false},
        // Player dashes in.
        D{.name = "dash_in_jump_vertical", .playerMove = 4, .candidate = 6, .x = 66, .airState = AIR_JUMP_UP},
        D{.name = "dash_in_jump_far", .playerMove = 4, .candidate = 6, .x = 66.5, .accepted = false},
        D{.name = "dash_in_a_at_66", .playerMove = 4, .candidate = 9, .x = 66},
        D{.name = "dash_in_b_far", .playerMove = 4, .candidate = 10, .x = 66.5, .accepted = false},
        D{.name = "dash_in_crouch_b_far", .playerMove = 4, .candidate = 12, .x = 66.5, .accepted = false},
        D{.name = "dash_in_special_at_66", .playerMove = 4, .candidate = SPECIAL, .x = 66},
        D{.name = "dash_in_special_far", .playerMove = 4, .candidate = SPECIAL, .x = 66.5, .accepted = false},
        // Player dashes back.
        D{.name = "dash_back_dash_at_2", .playerMove = 5, .candidate = 4, .x = 2},
        D{.name = "dash_back_dash_at_1_9", .playerMove = 5, .candidate = 4, .x = 1.9, .accepted = false},
        D{.name = "dash_back_dash_at_53", .playerMove = 5, .candidate = 4, .x = 53},
        D{.name = "dash_back_dash_at_53_1", .playerMove = 5, .candidate = 4, .x = 53.1, .accepted = false},
        D{.name = "dash_back_crouch_b_touching", .playerMove = 5, .candidate = 12, .x = 1.9, .accepted = false},
        D{.name = "dash_back_crouch_b_got_away", .playerMove = 5, .candidate = 12, .x = 53.1, .accepted = false},
        D{.name = "dash_back_crouch_b_between", .playerMove = 5, .candidate = 12, .x = 30},
        // Player jumps: walks.
        D{.name = "jump_walk_in_under_cornered_vertical", .playerMove = 6, .candidate = 2, .x = 150, .where = CORNER_WIDE, .playerAir = AIR_JUMP_UP, .accepted = false},
        D{.name = "jump_walk_in_cornered_vertical_far", .playerMove = 6, .candidate = 2, .x = 150.5, .where = CORNER_WIDE, .playerAir = AIR_JUMP_UP},
        D{.name = "jump_walk_in_cornered_forward", .playerMove = 6, .candidate = 2, .x = 100, .where = CORNER_WIDE, .playerAir = AIR_JUMP_FORWARD},
        D{.name = "jump_walk_in_back_jump_near", .playerMove = 6, .candidate = 2, .x = 79.5, .playerAir = AIR_JUMP_BACK, .accepted = false},
        D{.name = "jump_walk_in_back_jump_at_80", .playerMove = 6, .candidate = 2, .x = 80, .playerAir = AIR_JUMP_BACK},
        D{.name = "jump_walk_in_crossed", .playerMove = 6, .candidate = 2, .x = 200, .where = CROSSED_OVER, .playerAir = AIR_JUMP_FORWARD, .accepted = false},
        D{.name = "jump_walk_back_crossed", .playerMove = 6, .candidate = 3, .x = 150, .where = CROSSED_OVER, .playerAir = AIR_JUMP_UP},
        D{.name = "jump_walk_back_crossed_far", .playerMove = 6, .candidate = 3, .x = 150.5, .where = CROSSED_OVER, .playerAir = AIR_JUMP_UP, .accepted = false},
        D{.name = "jump_walk_back_facing", .playerMove = 6, .candidate = 3, .x = 100, .playerAir = AIR_JUMP_UP, .accepted = false},
        // Player jumps: dashes.
        D{.name = "jump_dash_cornered", .playerMove = 6, .candidate = 4, .x = 160, .where = CORNER_WIDE, .playerAir = AIR_JUMP_FORWARD, .row = 1, .accepted = false},
        D{.name = "jump_dash_cornered_far", .playerMove = 6, .candidate = 4, .x = 161, .where = CORNER_WIDE, .playerAir = AIR_JUMP_FORWARD, .row = 1},
        D{.name = "jump_dash_crossed", .playerMove = 6, .candidate = 4, .x = 100, .where = CROSSED_OVER, .playerAir = AIR_JUMP_BACK, .accepted = false},
        D{.name = "vertical_jump_dash_at_80", .playerMove = 6, .candidate = 4, .x = 80, .playerAir = AIR_JUMP_UP, .row = 1},
        D{.name = "vertical_jump_dash_far", .playerMove = 6, .candidate = 4, .x = 80.5, .playerAir = AIR_JUMP_UP, .row = 1, .accepted = false},
        D{.name = "vertical_jump_dash_row_0", .playerMove = 6, .candidate = 4, .x = 60, .playerAir = AIR_JUMP_UP, .accepted = false},
        D{.name = "forward_jump_dash_at_180", .playerMove = 6, .candidate = 4, .x = 180, .playerAir = AIR_JUMP_FORWARD, .row = 1},
        D{.name = "forward_jump_dash_far", .playerMove = 6, .candidate = 4, .x = 180.5, .playerAir = AIR_JUMP_FORWARD, .accepted = false},
        D{.name = "forward_jump_dash_row_2", .playerMove = 6, .candidate = 4, .x = 100, .playerAir = AIR_JUMP_FORWARD, .row = 2, .accepted = false},
        D{.name = "back_jump_dash_at_80", .playerMove = 6, .candidate = 4, .x = 80, .playerAir = AIR_JUMP_BACK, .row = 6},
        D{.name = "back_jump_dash_near", .playerMove = 6, .candidate = 4, .x = 79.5, .playerAir = AIR_JUMP_BACK, .accepted = false},
        // Player jumps: the CPU's jump.
        D{.name = "vertical_jump_jump_open", .playerMove = 6, .candidate = 6, .x = 100, .playerAir = AIR_JUMP_UP, .row = 5, .accepted = false},
        D{.name = "vertical_jump_jump_cornered_late", .playerMove = 6, .candidate = 6, .x = 100, .where = CORNER_NARROW, .playerAir = AIR_JUMP_UP, .row = 5, .airState = AIR_JUMP_FORWARD},
        D{.name = "vertical_jump_jump_cornered_row_4", .playerMove = 6, .candidate = 6, .x = 100, .where = CORNER_NARROW, .playerAir = AIR_JUMP_UP, .row = 4, .accepted = false},
        D{.name = "vertical_jump_jump_cornered_locked", .playerMove = 6, .candidate = 6, .x = 100, .where = CORNER_NARROW, .playerAir = AIR_JUMP_UP, .row = 5, .cpuLocked = 1, .accepted = false},
        D{.name = "forward_jump_jump_at_80", .playerMove = 6, .candidate = 6, .x = 80, .playerAir = AIR_JUMP_FORWARD, .row = 1, .airState = AIR_JUMP_UP},
        D{.name = "forward_jump_jump_near", .playerMove = 6, .candidate = 6, .x = 79.5, .playerAir = AIR_JUMP_FORWARD, .accepted = false},
        D{.name = "forward_jump_jump_at_180", .playerMove = 6, .candidate = 6, .x = 180, .playerAir = AIR_JUMP_FORWARD, .airState = AIR_JUMP_UP},
        D{.name = "forward_jump_jump_far", .playerMove = 6, .candidate = 6, .x = 180.5, .playerAir = AIR_JUMP_FORWARD, .accepted = false},
        D{.name = "forward_jump_jump_row_2", .playerMove = 6, .candidate = 6, .x = 100, .playerAir = AIR_JUMP_FORWARD, .row = 2, .accepted = false},
        D{.name = "forward_jump_jump_crossed", .playerMove = 6, .candidate = 6, .x = 100, .where = CROSSED_OVER, .playerAir = AIR_JUMP_FORWARD, .accepted = false},
        D{.name = "back_jump_jump_follows", .playerMove = 6, .candidate = 6, .x = 70, .playerAir = AIR_JUMP_BACK, .row = 2, .airState = AIR_JUMP_FORWARD},
        D{.name = "back_jump_jump_at_120", .playerMove = 6, .candidate = 6, .x = 120, .playerAir = AIR_JUMP_BACK, .airState = AIR_JUMP_FORWARD},
        D{.name = "back_jump_jump_row_3", .playerMove = 6, .candidate = 6, .x = 100, .playerAir = AIR_JUMP_BACK, .row = 3, .accepted = false},
        D{.name = "back_jump_jump_near", .playerMove = 6, .candidate = 6, .x = 69.5, .playerAir = AIR_JUMP_BACK, .accepted = false},
        D{.name = "back_jump_jump_far", .playerMove = 6, .candidate = 6, .x = 120.5, .playerAir = AIR_JUMP_BACK, .accepted = false},
        D{.name = "grounded_jump_jump_kind_unwritten", .playerMove = 6, .candidate = 6, .x = 10},
        // Player jumps: the special.
        D{.name = "jump_special_crossed_at_40", .playerMove = 6, .candidate = SPECIAL, .x = 40, .where = CROSSED_OVER, .accepted = false},
        D{.name = "jump_special_crossed_past_40", .playerMove = 6, .candidate = SPECIAL, .x = 40.5, .where = CROSSED_OVER},
        D{.name = "jump_special_crossed_below_100", .playerMove = 6, .candidate = SPECIAL, .x = 99.5, .where = CROSSED_OVER},
        D{.name = "jump_special_crossed_at_100", .playerMove = 6, .candidate = SPECIAL, .x = 100, .where = CROSSED_OVER, .accepted = false},
        D{.name = "jump_special_facing", .playerMove = 6, .candidate = SPECIAL, .x = 60, .accepted = false},
        // Player lands after a hit.
        D{.name = "landing_back_dash_at_wall", .playerMove = 7, .candidate = 5, .x = 10, .where = CPU_WALL, .accepted = false},
        D{.name = "landing_back_dash_open", .playerMove = 7, .candidate = 5, .x = 10},
        D{.name = "landing_jump_forward", .playerMove = 7, .candidate = 6, .x = 300, .airState = AIR_JUMP_FORWARD},
        D{.name = "landing_jump_locked", .playerMove = 7, .candidate = 6, .x = 10, .cpuLocked = 1, .accepted = false},
        D{.name = "landing_special_anywhere", .playerMove = 7, .candidate = SPECIAL, .x = 500},
        D{.name = "landing_a_anywhere", .playerMove = 7, .candidate = 9, .x = 500},
        // Player's A.
        D{.name = "a_stand_at_16", .playerMove = 9, .candidate = 0, .x = 16},
        D{.name = "a_stand_past_16", .playerMove = 9, .candidate = 0, .x = 16.5, .accepted = false},
        D{.name = "a_crouch_at_16", .playerMove = 9, .candidate = 1, .x = 16},
        D{.name = "a_crouch_past_16", .playerMove = 9, .candidate = 1, .x = 16.5, .accepted = false},
        D{.name = "a_walk_in_touching", .playerMove = 9, .candidate = 2, .x = 1, .accepted = false},
        D{.name = "a_walk_in_apart", .playerMove = 9, .candidate = 2, .x = 1.5},
        D{.name = "a_dash_row_4", .playerMove = 9, .candidate = 4, .x = 100, .row = 4, .accepted = false},
        D{.name = "a_dash_row_5", .playerMove = 9, .candidate = 4, .x = 100, .row = 5},
        D{.name = "a_back_dash_row_0", .playerMove = 9, .candidate = 5, .x = 16},
        D{.name = "a_back_dash_row_1", .playerMove = 9, .candidate = 5, .x = 10, .row = 1, .accepted = false},
        D{.name = "a_back_dash_far", .playerMove = 9, .candidate = 5, .x = 16.5, .accepted = false},
        D{.name = "a_back_dash_at_wall", .playerMove = 9, .candidate = 5, .x = 10, .where = CPU_WALL, .accepted = false},
        D{.name = "a_jump_vertical_below_45", .playerMove = 9, .candidate = 6, .x = 44.9, .row = 2, .airState = AIR_JUMP_UP},
        D{.name = "a_jump_forward_at_45", .playerMove = 9, .candidate = 6, .x = 45, .row = 2, .airState = AIR_JUMP_FORWARD},
        D{.name = "a_jump_at_190", .playerMove = 9, .candidate = 6, .x = 190, .row = 3, .airState = AIR_JUMP_FORWARD},
        D{.name = "a_jump_far", .playerMove = 9, .candidate = 6, .x = 190.5, .row = 3, .accepted = false},
        D{.name = "a_jump_row_0", .playerMove = 9, .candidate = 6, .x = 100, .accepted = false},
        D{.name = "a_jump_row_1", .playerMove = 9, .candidate = 6, .x = 20, .row = 1, .accepted = false},
        D{.name = "a_jump_locked", .playerMove = 9, .candidate = 6, .x = 100, .row = 2, .cpuLocked = 1, .accepted = false},
        D{.name = "a_b_row_0_count_4", .playerMove = 9, .candidate = 10, .x = 13, .count = 4},
        D{.name = "a_b_row_0_count_3", .playerMove = 9, .candidate = 10, .x = 13, .count = 3, .accepted = false},
        D{.name = "a_b_far", .playerMove = 9, .candidate = 10, .x = 13.5, .count = 9, .accepted = false},
        D{.name = "a_b_row_1", .playerMove = 9, .candidate = 10, .x = 5, .row = 1, .accepted = false},
        D{.name = "a_crouch_b_row_0_count_3", .playerMove = 9, .candidate = 12, .x = 13, .count = 3},
        D{.name = "a_crouch_b_row_0_count_4", .playerMove = 9, .candidate = 12, .x = 13, .count = 4, .accepted = false},
        D{.name = "a_crouch_b_row_1", .playerMove = 9, .candidate = 12, .x = 13, .row = 1},
        D{.name = "a_crouch_b_row_2", .playerMove = 9, .candidate = 12, .x = 5, .row = 2, .accepted = false},
        D{.name = "a_crouch_b_far", .playerMove = 9, .candidate = 12, .x = 13.5, .row = 1, .accepted = false},
        D{.name = "a_special_anywhere", .playerMove = 9, .candidate = SPECIAL, .x = 500},
        // Player's B.
        D{.name = "b_walk_in_never", .playerMove = 10, .candidate = 2, .x = 200, .row = 6, .accepted = false},
        D{.name = "b_dash_row_6", .playerMove = 10, .candidate = 4, .x = 50.5, .row = 6},
        D{.name = "b_dash_row_5", .playerMove = 10, .candidate = 4, .x = 100, .row = 5, .accepted = false},
        D{.name = "b_dash_near", .playerMove = 10, .candidate = 4, .x = 50, .row = 6, .accepted = false},
        D{.name = "b_back_dash_at_99", .playerMove = 10, .candidate = 5, .x = 99, .count = 3},
        D{.name = "b_back_dash_latched", .playerMove = 10, .candidate = 5, .x = 50, .count = 3, .backLatch = 1, .accepted = false},
        D{.name = "b_back_dash_row_1", .playerMove = 10, .candidate = 5, .x = 50, .row = 1, .accepted = false},
        D{.name = "b_back_dash_count_2", .playerMove = 10, .candidate = 5, .x = 50, .count = 2, .accepted = false},
        D{.name = "b_back_dash_far", .playerMove = 10, .candidate = 5, .x = 99.5, .count = 3, .accepted = false},
        D{.name = "b_back_dash_room_99", .playerMove = 10, .candidate = 5, .x = 94, .where = WALL_GAP_5, .count = 3},
        D{.name = "b_back_dash_room_98", .playerMove = 10, .candidate = 5, .x = 93.9, .where = WALL_GAP_5, .count = 3, .accepted = false},
        D{.name = "b_back_dash_room_truncates", .playerMove = 10, .candidate = 5, .x = 94.9, .where = WALL_GAP_5, .count = 3},
        D{.name = "b_back_dash_no_room_at_wall", .playerMove = 10, .candidate = 5, .x = 50, .where = CPU_WALL, .count = 3, .accepted = false},
        D{.name = "b_jump_forward_at_45", .playerMove = 10, .candidate = 6, .x = 45, .row = 5, .airState = AIR_JUMP_FORWARD},
        D{.name = "b_jump_vertical_near", .playerMove = 10, .candidate = 6, .x = 44.5, .row = 5, .airState = AIR_JUMP_UP},
        D{.name = "b_jump_row_1", .playerMove = 10, .candidate = 6, .x = 100, .row = 1, .accepted = false},
        D{.name = "b_jump_row_4", .playerMove = 10, .candidate = 6, .x = 100, .row = 4, .accepted = false},
        D{.name = "b_jump_row_0_count_1", .playerMove = 10, .candidate = 6, .x = 100, .count = 1, .accepted = false},
        D{.name = "b_jump_row_0_count_2", .playerMove = 10, .candidate = 6, .x = 100, .count = 2, .airState = AIR_JUMP_FORWARD},
        D{.name = "b_jump_far", .playerMove = 10, .candidate = 6, .x = 190.5, .row = 5, .accepted = false},
        D{.name = "b_jump_locked", .playerMove = 10, .candidate = 6, .x = 100, .row = 5, .cpuLocked = 1, .accepted = false},
        D{.name = "b_a_at_80", .playerMove = 10, .candidate = 9, .x = 80, .count = 3},
        D{.name = "b_a_far", .playerMove = 10, .candidate = 9, .x = 80.5, .count = 3, .accepted = false},
        D{.name = "b_a_row_1", .playerMove = 10, .candidate = 9, .x = 10, .row = 1, .accepted = false},
        D{.name = "b_a_row_4", .playerMove = 10, .candidate = 9, .x = 10, .row = 4, .accepted = false},
        D{.name = "b_a_row_5", .playerMove = 10, .candidate = 9, .x = 10, .row = 5},
        D{.name = "b_a_count_2", .playerMove = 10, .candidate = 9, .x = 10, .count = 2, .accepted = false},
        D{.name = "b_special_at_80", .playerMove = 10, .candidate = SPECIAL, .x = 80, .count = 3},
        D{.name = "b_special_far", .playerMove = 10, .candidate = SPECIAL, .x = 80.5, .count = 3, .accepted = false},
        D{.name = "b_special_row_3", .playerMove = 10, .candidate = SPECIAL, .x = 10, .row = 3, .accepted = false},
        D{.name = "b_special_count_2", .playerMove = 10, .candidate = SPECIAL, .x = 10, .count = 2, .accepted = false},
        // Player's forward A.
        D{.name = "forward_a_walk_in_touching", .playerMove = 11, .candidate = 2, .x = 1, .accepted = false},
        D{.name = "forward_a_walk_in_apart", .playerMove = 11, .candidate = 2, .x = 1.5},
        D{.name = "forward_a_dash_count_11", .playerMove = 11, .candidate = 4, .x = 50, .count = 11},
        D{.name = "forward_a_dash_count_10", .playerMove = 11, .candidate = 4, .x = 50, .count = 10, .accepted = false},
        D{.name = "forward_a_dash_row_1", .playerMove = 11, .candidate = 4, .x = 100, .row = 1, .accepted = false},
        D{.name = "forward_a_dash_row_2", .playerMove = 11, .candidate = 4, .x = 100, .row = 2, .accepted = false},
        D{.name = "forward_a_dash_row_3_at_137", .playerMove = 11, .candidate = 4, .x = 137, .row = 3},
        D{.name = "forward_a_dash_far", .playerMove = 11, .candidate = 4, .x = 137.5, .row = 3, .accepted = false},
        D{.name = "forward_a_dash_near", .playerMove = 11, .candidate = 4, .x = 49.5, .row = 3, .accepted = false},
        D{.name = "forward_a_dash_latched", .playerMove = 11, .candidate = 4, .x = 100, .row = 3, .dashLatch = 1, .accepted = false},
        D{.name = "forward_a_a_count_12", .playerMove = 11, .candidate = 9, .x = 50, .count = 12},
        D{.name = "forward_a_a_count_11", .playerMove = 11, .candidate = 9, .x = 50, .count = 11, .accepted = false},
        D{.name = "forward_a_a_row_2", .playerMove = 11, .candidate = 9, .x = 10, .row = 2, .accepted = false},
        D{.name = "forward_a_a_far", .playerMove = 11, .candidate = 9, .x = 50.5, .row = 3, .accepted = false},
        D{.name = "forward_a_b_never", .playerMove = 11, .candidate = 10, .x = 0, .count = 20, .accepted = false},
        // Player's crouching B.
        D{.name = "crouch_b_walk_in_never", .playerMove = 12, .candidate = 2, .x = 100, .row = 6, .accepted = false},
        D{.name = "crouch_b_dash_row_5_at_200", .playerMove = 12, .candidate = 4, .x = 200, .row = 5},
        D{.name = "crouch_b_dash_row_4", .playerMove = 12, .candidate = 4, .x = 100, .row = 4, .accepted = false},
        D{.name = "crouch_b_dash_far", .playerMove = 12, .candidate = 4, .x = 200.5, .row = 5, .accepted = false},
        D{.name = "crouch_b_jump_150_forward_any_row", .playerMove = 12, .candidate = 6, .x = 150, .row = 3, .airState = AIR_JUMP_FORWARD},
        D{.name = "crouch_b_jump_145_row_3", .playerMove = 12, .candidate = 6, .x = 145, .row = 3, .accepted = false},
        D{.name = "crouch_b_jump_120_row_3", .playerMove = 12, .candidate = 6, .x = 120, .row = 3, .accepted = false},
        D{.name = "crouch_b_jump_120_row_5", .playerMove = 12, .candidate = 6, .x = 120, .row = 5, .airState = AIR_JUMP_FORWARD},
        D{.name = "crouch_b_jump_90_row_1", .playerMove = 12, .candidate = 6, .x = 90, .row = 1, .airState = AIR_JUMP_UP},
        D{.name = "crouch_b_jump_100_vertical", .playerMove = 12, .candidate = 6, .x = 100, .row = 1, .airState = AIR_JUMP_UP},
        D{.name = "crouch_b_jump_locked", .playerMove = 12, .candidate = 6, .x = 150, .cpuLocked = 1, .accepted = false},
        D{.name = "crouch_b_crouch_b_row_3", .playerMove = 12, .candidate = 12, .x = 10, .row = 3, .accepted = false},
        D{.name = "crouch_b_crouch_b_row_4", .playerMove = 12, .candidate = 12, .x = 300, .row = 4},
        D{.name = "crouch_b_special_row_0_at_120", .playerMove = 12, .candidate = SPECIAL, .x = 120},
        D{.name = "crouch_b_special_row_0_far", .playerMove = 12, .candidate = SPECIAL, .x = 120.5, .accepted = false},
        D{.name = "crouch_b_special_row_2_count_10", .playerMove = 12, .candidate = SPECIAL, .x = 50, .row = 2, .count = 10},
        D{.name = "crouch_b_special_row_2_count_9", .playerMove = 12, .candidate = SPECIAL, .x = 50, .row = 2, .count = 9, .accepted = false},
        D{.name = "crouch_b_special_row_3", .playerMove = 12, .candidate = SPECIAL, .x = 10, .row = 3, .accepted = false},
        D{.name = "crouch_b_special_row_4", .playerMove = 12, .candidate = SPECIAL, .x = 10, .row = 4, .accepted = false},
        D{.name = "crouch_b_special_row_5_at_100", .playerMove = 12, .candidate = SPECIAL, .x = 100, .row = 5},
        D{.name = "crouch_b_special_row_5_far", .playerMove = 12, .candidate = SPECIAL, .x = 100.5, .row = 5, .accepted = false},
        // Player's jump B.
        D{.name = "jump_b_walk_in_never", .playerMove = 14, .candidate = 2, .x = 100, .playerAir = AIR_JUMP_UP, .accepted = false},
        D{.name = "jump_b_walk_back_never", .playerMove = 14, .candidate = 3, .x = 100, .where = CROSSED_OVER, .playerAir = AIR_JUMP_UP, .accepted = false},
        D{.name = "jump_b_dash_crossed", .playerMove = 14, .candidate = 4, .x = 60, .where = CROSSED_OVER, .playerAir = AIR_JUMP_UP, .row = 1, .accepted = false},
        D{.name = "vertical_jump_b_dash_at_80", .playerMove = 14, .candidate = 4, .x = 80, .playerAir = AIR_JUMP_UP, .row = 1},
        D{.name = "vertical_jump_b_dash_far", .playerMove = 14, .candidate = 4, .x = 80.5, .playerAir = AIR_JUMP_UP, .row = 1, .accepted = false},
        D{.name = "vertical_jump_b_dash_row_0", .playerMove = 14, .candidate = 4, .x = 60, .playerAir = AIR_JUMP_UP, .accepted = false},
        D{.name = "forward_jump_b_dash_at_180", .playerMove = 14, .candidate = 4, .x = 180, .playerAir = AIR_JUMP_FORWARD, .row = 1},
        D{.name = "forward_jump_b_dash_row_2", .playerMove = 14, .candidate = 4, .x = 100, .playerAir = AIR_JUMP_FORWARD, .row = 2, .accepted = false},
        D{.name = "back_jump_b_dash_near_early", .playerMove = 14, .candidate = 4, .x = 179.5, .playerAir = AIR_JUMP_BACK, .row = 3, .accepted = false},
        D{.name = "back_jump_b_dash_near_late", .playerMove = 14, .candidate = 4, .x = 179.5, .playerAir = AIR_JUMP_BACK, .row = 4},
        D{.name = "back_jump_b_dash_from_180", .playerMove = 14, .candidate = 4, .x = 180, .playerAir = AIR_JUMP_BACK},
        D{.name = "vertical_jump_b_jump_never", .playerMove = 14, .candidate = 6, .x = 100, .where = CORNER_NARROW, .playerAir = AIR_JUMP_UP, .row = 5, .accepted = false},
        D{.name = "forward_jump_b_jump_vertical", .playerMove = 14, .candidate = 6, .x = 80, .playerAir = AIR_JUMP_FORWARD, .row = 1, .airState = AIR_JUMP_UP},
        D{.name = "forward_jump_b_jump_near", .playerMove = 14, .candidate = 6, .x = 79.5, .playerAir = AIR_JUMP_FORWARD, .accepted = false},
        D{.name = "forward_jump_b_jump_far", .playerMove = 14, .candidate = 6, .x = 180.5, .playerAir = AIR_JUMP_FORWARD, .accepted = false},
        D{.name = "forward_jump_b_jump_row_2", .playerMove = 14, .candidate = 6, .x = 100, .playerAir = AIR_JUMP_FORWARD, .row = 2, .accepted = false},
        D{.name = "forward_jump_b_jump_crossed", .playerMove = 14, .candidate = 6, .x = 100, .where = CROSSED_OVER, .playerAir = AIR_JUMP_FORWARD, .accepted = false},
        D{.name = "back_jump_b_jump_follows", .playerMove = 14, .candidate = 6, .x = 70, .playerAir = AIR_JUMP_BACK, .row = 2, .airState = AIR_JUMP_FORWARD},
        D{.name = "back_jump_b_jump_row_3", .playerMove = 14, .candidate = 6, .x = 100, .playerAir = AIR_JUMP_BACK, .row = 3, .accepted = false},
        D{.name = "back_jump_b_jump_far", .playerMove = 14, .candidate = 6, .x = 120.5, .playerAir = AIR_JUMP_BACK, .accepted = false},
        D{.name = "grounded_jump_b_jump_kind_unwritten", .playerMove = 14, .candidate = 6, .x = 500},
        D{.name = "jump_b_jump_locked", .playerMove = 14, .candidate = 6, .x = 100, .playerAir = AIR_JUMP_BACK, .cpuLocked = 1, .accepted = false},
        D{.name = "jump_b_special_crossed", .playerMove = 14, .candidate = SPECIAL, .x = 99.5, .where = CROSSED_OVER},
        D{.name = "jump_b_special_crossed_at_100", .playerMove = 14, .candidate = SPECIAL, .x = 100, .where = CROSSED_OVER, .accepted = false},
        D{.name = "jump_b_special_crossed_close", .playerMove = 14, .candidate = SPECIAL, .x = 0, .where = CROSSED_OVER},
        D{.name = "jump_b_special_facing", .playerMove = 14, .candidate = SPECIAL, .x = 50, .accepted = false},
        // Player stunned.
        D{.name = "stunned_dash_at_30", .playerMove = 15, .candidate = 4, .x = 30},
        D{.name = "stunned_dash_near", .playerMove = 15, .candidate = 4, .x = 29.5, .accepted = false},
        D{.name = "stunned_b_anywhere", .playerMove = 15, .candidate = 10, .x = 500},
        D{.name = "stunned_slow_special_anywhere", .playerMove = 15, .candidate = SLOW, .x = 500},
        D{.name = "stunned_jump_kind_unwritten", .playerMove = 15, .candidate = 6, .x = 0},
        // Rows without rules.
        D{.name = "walk_forward_row", .playerMove = 2, .candidate = 9, .x = 500},
        D{.name = "walk_back_row", .playerMove = 3, .candidate = 6, .x = 500, .cpuLocked = 1},
        D{.name = "air_hit_row", .playerMove = 8, .candidate = 4, .x = 500, .dashLatch = 1},
        D{.name = "jump_a_row", .playerMove = 13, .candidate = 2, .x = 0},
        D{.name = "low_hit_row", .playerMove = 16, .candidate = 12, .x = 500},
        D{.name = "special_row", .playerMove = 17, .candidate = 5, .x = 500, .where = CPU_WALL, .backLatch = 1},
        D{.name = "projectile_hit_row", .playerMove = 20, .candidate = SPECIAL, .x = 500}),
    [](const auto& info) { return std::string(info.param.name); });

// Mirror image of the WALL_GAP_5 rows. Here the CPU is left of the player, so the room behind it
// runs towards the left end of the stage and is worked out from a different limit with a different
// sign.
TEST(Cpu2Decider, RoomIsCountedFromEitherWall)
{
    // With the CPU facing -X its wall is on the left; 5 pixels of gap and
    // a spacing of 94 make room 99 exactly.
    freshFight();
    // B at row 0 and count 3 is the moment at which the back dash passes its timing rules; with
    // count 2 or row 1 it would be refused whatever the room, and the test would prove nothing
    // about the wall.
    gMv1 = MOVE_B;
    F_num1 = 0;
    F_count1 = 3;
    gScrollX = SCROLL_X_START;
    // With these facings the fronts point at each other: the CPU's front is right of its position
    // and the player's front is left of its own. That is why both offsets are added when the
    // player is placed below.
    Cpu.lr_Nu = 0;
    Pyer.lr_Nu = 1;
    // The CPU's leftmost position for this scroll and margin, plus the 5 pixels of gap. The limit
    // is made up differently from the one on the right, which place() uses.
    Cpu.cy_X = -gScrollX - gCpuWallMargin + STAGE_LEFT_MARGIN + 5.0;
    double cpuFrontX = Cpu.cy_X + gCpuSpacingOffset;
    Pyer.cy_X = cpuFrontX + 94.0 + PLAYER_SPACING_OFFSET;
    ASSERT_EQ(getSpacingX(Pyer, Cpu), 94.0);
    // 94 of spacing plus 5 of gap is 99, the smallest room that is accepted.
    EXPECT_TRUE(cpu2Accepts(MOVE_B, MOVE_DASH_BACK));
    Pyer.cy_X -= 0.5;  // 93.5: truncated to 93, room 98
    EXPECT_FALSE(cpu2Accepts(MOVE_B, MOVE_DASH_BACK));
    // The position truncates toward zero: half a pixel nearer the wall on
    // the negative side still counts 5 pixels of gap.
    Cpu.cy_X -= 0.5;
    // The player is placed anew from the moved CPU, so the spacing is 94 again and the half pixel
    // changes nothing but the gap to the wall. A failure here can then come only from how the
    // position is truncated.
    Pyer.cy_X = Cpu.cy_X + gCpuSpacingOffset + 94.0 + PLAYER_SPACING_OFFSET;
    ASSERT_EQ(getSpacingX(Pyer, Cpu), 94.0);
    EXPECT_TRUE(cpu2Accepts(MOVE_B, MOVE_DASH_BACK));
}

// ---- Reactions -------------------------------------------------------------------

constexpr int SAME_AS_PLAYER = -2;

// Everything that a reaction reads, with defaults for the ordinary case. The tables use designated
// initialisers, which C++ wants in declaration order, so a new field has to go where the rows can
// still name it in sequence.
struct Given {
    int playerMove;
    // Also decides Pyer.airborne in setUp: it is 1 for anything but AIR_GROUND, so a row cannot
    // give a kind of jump and leave the player on the ground.
    int playerAir = AIR_GROUND;
    int row = 0, count = 5;
    double x = 40.0;
    int where = OPEN;
    // setUp stores these before it works out c1000, because some rolls add one of them. Several
    // routines also look at one of them on its own: against the crouching B, c17 of 1 leads to a
    // crouching B where c17 of 5 only stands.
    int c17 = 1, c10 = 0;
    // Both entries receive the same number, so a row need not know which of the two its routine
    // reads.
    int table = 0;             // gCycleTable[7] and [8]
    // The modulus has to be the one its routine uses. With a wrong one, c1000 would still be a
    // valid counter but would land on another rung than the row's name says.
    int roll = -1, mod = 1;    // the reaction's roll; -1 leaves c1000 at 0
    int sum = C1000;
    int plan = 0, choice = 0, busy = 0, timer = 0;
    // By default the player's move counts as already seen, so the given busy flag and timer stand
    // as written. Another value makes it look like a new move, which is what re-arms the reaction.
    int seen = SAME_AS_PLAYER;
    // A row that sets one of these usually repeats an accepted dash and expects the fallback, such
    // as walking in, an A, or just standing.
    int dashLatch = 0, backLatch = 0;
    int cpuMove = 0, cpuLocked = 0;
    // A single call starting from timer 0 stays far below this, so a held reaction is not freed by
    // accident. Rows about the release itself replace it with a small number.
    int release = 99;  // every routine's release limit
};

struct Want {
    // The requested move and the current one are kept apart because a held crouch or stand writes
    // Cpu.move alone: holds_its_crouch starts with both at 2 and ends with move 1 and mv2 still 2.
    // The rows list these seven values by position, so their order here must not change.
    int move, mv2, locked, airborne, busy, choice, plan;
    int airState = UNCHECKED;
};

struct ReactionCase {
    const char* name;
    Given given;
    Want want;
};

// Puts the globals into the state a row describes. The order matters: freshFight clears what
// follows, the counters precede setRoll, and the initiative is shut last because freshFight opens
// it.
void setUp(const Given& g)
{
    freshFight();
    place(g.where, g.x);
    gMv1 = Pyer.move = g.playerMove;
    Pyer.airState = g.playerAir;
    // Derived from the air state and not given separately, since the jump routines pick their
    // branch by the kind of jump.
    Pyer.airborne = g.playerAir != AIR_GROUND;
    F_num1 = g.row;
    F_count1 = g.count;
    gCycle17 = g.c17;
    gCycle10 = g.c10;
    gCycleTable[7] = gCycleTable[8] = g.table;
    // Rows without a roll then see c1000 = 0, which is not the same as having no roll: with the
    // default c17 of 1, a sum with c17 comes out as 1.
    gCycle1000 = 0;
    if (g.roll >= 0) setRoll(g.roll, g.mod, g.sum);
    gAiPlan = g.plan;
    gAiChoice = g.choice;
    gAiBusy = uint8_t(g.busy);
    gAiTimer = g.timer;
    gAiDeclined = 0;
    // Equal to the player's move, this keeps the reaction from being treated as new. The rows that
    // start busy depend on it; a re-arm would clear the flag and the timer they are about.
    gAiSeenPlayerMove = g.seen == SAME_AS_PLAYER ? g.playerMove : g.seen;
    gCpuDashFwdLatch = uint8_t(g.dashLatch);
    gCpuDashBackLatch = uint8_t(g.backLatch);
    // The three copies start equal, so a row that expects no action wants its own cpuMove back,
    // and a commit shows up as a change.
    Cpu.move = gMv2 = gLoadedMv2 = g.cpuMove;
    Cpu.moveLocked = uint8_t(g.cpuLocked);
    // Each routine has a limit of its own. Setting all three alike lets a row give one number
    // without knowing which limit its routine compares with.
    gCpu2CrouchRelease = gCpu2JumpRelease = gCpu2StandARelease = g.release;
    // Tests that want both halves put it back to 0 after setUp has returned.
    gCpuAiNoInitiative = 1;  // the reaction alone
}

// Compares the whole outcome with EXPECT instead of ASSERT, so a failing row reports every field
// that is off; one wrong rung usually shows in several of them at once.
void expectOutcome(const Want& w)
{
    EXPECT_EQ(Cpu.move, w.move);
    EXPECT_EQ(gMv2, w.mv2);
    EXPECT_EQ(Cpu.moveLocked, w.locked);
    EXPECT_EQ(Cpu.airborne, w.airborne);
    // Whether the reaction is still held. Attacks mostly want 1, so that the routine does not act
    // again during the same player move; walks want 0, which leaves the next frame free to choose
    // afresh.
    EXPECT_EQ(gAiBusy, w.busy);
    EXPECT_EQ(gAiChoice, w.choice);
    // The plan outlives the reaction: the idle, landing and stunned routines choose their
    // follow-up by it. That is why many rows give a plan of 9 and then check whether it was kept,
    // replaced or cleared to 0.
    EXPECT_EQ(gAiPlan, w.plan);
    if (w.airState != UNCHECKED) {
        EXPECT_EQ(Cpu.airState, w.airState);
    }
    EXPECT_EQ(gAiDeclined, 0);  // character 2 never marks a refusal
}

class Cpu2Reaction : public ::testing::TestWithParam<ReactionCase> {};

// One row is one call of reactCpu2 from a prepared state, so what is checked is the answer of a
// single frame. Behaviour over several calls, such as timers and held crouches, has tests of its
// own further down.
TEST_P(Cpu2Reaction, RungCommits)
{
    const ReactionCase& c = GetParam();
    setUp(c.given);
    reactCpu2();
    expectOutcome(c.want);
}

using R = ReactionCase;
// Shared by the reaction tables below. It is a generic lambda, so the type of GoogleTest's
// parameter info need not be spelled out.
auto caseName = [](const auto& info) { return std::string(info.param.name); };

// Want: Cpu.move, gMv2, locked, airborne, busy, choice, plan [, air state].
INSTANTIATE_TEST_SUITE_P(
    Idle, Cpu2Reaction,
    ::testing::Values(
        R{"clears_the_hold", {.playerMove = 0, .choice = 5, .busy = 1, .timer = 7}, {0, 0, 0, 0, 0, 0, 0}},
        R{"after_dash_in_r0_a", {.playerMove = 0, .x = 5, .c10 = 3, .roll = 0, .mod = 7, .sum = C1000_C10, .plan = 4}, {9, 9, 1, 0, 1, 9, 9}},
        R{"after_dash_in_r4_a", {.playerMove = 0, .x = 5, .roll = 4, .mod = 7, .sum = C1000_C10, .plan = 4}, {9, 9, 1, 0, 1, 9, 9}},
        R{"after_dash_in_r5_b", {.playerMove = 0, .x = 5, .c10 = 6, .roll = 5, .mod = 7, .sum = C1000_C10, .plan = 4}, {10, 10, 1, 0, 1, 10, 10}},
        R{"after_dash_in_r6_special", {.playerMove = 0, .x = 50, .roll = 6, .mod = 7, .sum = C1000_C10, .plan = 4}, {SPECIAL, SPECIAL, 1, 0, 1, SPECIAL, SPECIAL}},
        R{"after_dash_in_out_of_reach", {.playerMove = 0, .x = 30, .roll = 0, .mod = 7, .sum = C1000_C10, .plan = 4, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        R{"after_dash_in_still_dashing", {.playerMove = 0, .x = 5, .plan = 4, .cpuMove = 4, .cpuLocked = 1}, {4, 4, 1, 0, 0, 0, 4}},
        R{"after_back_dash_r0_dashes_in", {.playerMove = 0, .x = 300, .roll = 0, .mod = 7, .plan = 5}, {4, 4, 1, 0, 1, 4, 4}},
        R{"after_back_dash_r5_latched_stands", {.playerMove = 0, .x = 300, .roll = 5, .mod = 7, .plan = 5, .dashLatch = 1, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        R{"after_back_dash_r6_a", {.playerMove = 0, .x = 7, .roll = 6, .mod = 7, .plan = 5}, {9, 9, 1, 0, 1, 9, 9}},
        R{"after_back_dash_r6_far_stands", {.playerMove = 0, .x = 8, .roll = 6, .mod = 7, .plan = 5, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        R{"keeps_the_plan_of_a_walk", {.playerMove = 0, .plan = 3, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 3}},
        R{"keeps_the_plan_of_an_a", {.playerMove = 0, .plan = 9, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 9}},
        R{"keeps_the_plan_of_a_crouch_b", {.playerMove = 0, .plan = 12, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 12}},
        R{"forgets_a_b", {.playerMove = 0, .plan = 10, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 0}},
        R{"forgets_a_special", {.playerMove = 0, .plan = SPECIAL, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 0}},
        R{"walking_player", {.playerMove = 3, .x = 5, .roll = 0, .mod = 7, .sum = C1000_C10, .plan = 4, .seen = 0}, {9, 9, 1, 0, 1, 9, 9}}),
    caseName);

// Roll modulo 11. Rolls 0 to 2 let a walking or near CPU go on, and make one that stands beyond 51
// wait with busy set. Roll 3 tries the special, roll 6 the crouch and roll 9 the jump; when the
// decider refuses, the CPU stands unheld. The limits differ by half a pixel: the special needs
// less than 51, so roll 3 works at 50.5 and roll 5 fails at 51, while the crouch and the jump
// still pass at 51. The last three rows start busy: a choice of 0 or 1 is repeated into Cpu.move,
// an attack is left alone.
INSTANTIATE_TEST_SUITE_P(
    Crouch, Cpu2Reaction,
    ::testing::Values(
        R{"r0_walking_cpu_goes_on", {.playerMove = 1, .x = 200, .roll = 0, .mod = 11, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 0}},
        R{"r1_near_standing_cpu_goes_on", {.playerMove = 1, .x = 51, .roll = 1, .mod = 11, .plan = 9}, {0, 0, 0, 0, 0, 0, 9}},
        R{"r2_far_standing_cpu_waits", {.playerMove = 1, .x = 51.5, .roll = 2, .mod = 11, .plan = 9}, {0, 0, 0, 0, 1, 0, 9}},
        R{"r3_special", {.playerMove = 1, .x = 50.5, .roll = 3, .mod = 11}, {SPECIAL, SPECIAL, 1, 0, 1, SPECIAL, SPECIAL}},
        R{"r5_far_stands", {.playerMove = 1, .x = 51, .roll = 5, .mod = 11, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        R{"r6_crouches_keeping_the_plan", {.playerMove = 1, .x = 51, .roll = 6, .mod = 11, .plan = 9}, {1, 1, 0, 0, 1, 1, 9}},
        R{"r8_far_stands", {.playerMove = 1, .x = 52, .roll = 8, .mod = 11, .plan = 9, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        R{"r9_jumps_up", {.playerMove = 1, .x = 51, .roll = 9, .mod = 11, .plan = 9}, {6, 6, 0, 1, 0, 6, 0, AIR_JUMP_UP}},
        R{"r10_far_stands", {.playerMove = 1, .x = 60, .roll = 10, .mod = 11, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        R{"holds_its_crouch", {.playerMove = 1, .roll = 3, .mod = 11, .choice = 1, .busy = 1, .cpuMove = 2}, {1, 2, 0, 0, 1, 1, 0}},
        R{"holds_its_stand", {.playerMove = 1, .roll = 3, .mod = 11, .choice = 0, .busy = 1, .cpuMove = 2}, {0, 2, 0, 0, 1, 0, 0}},
        R{"an_attack_is_not_held", {.playerMove = 1, .choice = 12, .busy = 1, .cpuMove = 12, .cpuLocked = 1}, {12, 12, 1, 0, 1, 12, 0}}),
    caseName);

// Roll modulo 10. Rolls 0 and 2 stand still on purpose, which sets busy and keeps the plan. Roll 3
// is the A, 6 the B, 7 the crouching B, 8 the special and 9 the jump straight up, all within 66.
// Out of reach the CPU stands as well, but with busy 0 and the plan cleared, so it may try again
// in the next frame; "armed" in the row names means this. In the last row roll 3 would hit from
// 60, yet the busy flag holds it back.
INSTANTIATE_TEST_SUITE_P(
    DashIn, Cpu2Reaction,
    ::testing::Values(
        R{"r0_stands_still_keeping_the_plan", {.playerMove = 4, .roll = 0, .mod = 10, .plan = 9, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 9}},
        R{"r2_stands_still", {.playerMove = 4, .roll = 2, .mod = 10, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 0}},
        R{"r3_a", {.playerMove = 4, .x = 66, .roll = 3, .mod = 10}, {9, 9, 1, 0, 1, 9, 9}},
        R{"r5_far_stands_armed", {.playerMove = 4, .x = 66.5, .roll = 5, .mod = 10, .plan = 9, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        R{"r6_b", {.playerMove = 4, .x = 66, .roll = 6, .mod = 10}, {10, 10, 1, 0, 1, 10, 10}},
        R{"r7_crouch_b", {.playerMove = 4, .x = 66, .roll = 7, .mod = 10}, {12, 12, 1, 0, 1, 12, 12}},
        R{"r8_special", {.playerMove = 4, .x = 66, .roll = 8, .mod = 10}, {SPECIAL, SPECIAL, 1, 0, 1, SPECIAL, SPECIAL}},
        R{"r9_jumps_up", {.playerMove = 4, .x = 66, .roll = 9, .mod = 10, .plan = 9}, {6, 6, 0, 1, 0, 6, 0, AIR_JUMP_UP}},
        R{"r9_far_stands", {.playerMove = 4, .x = 67, .roll = 9, .mod = 10, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        R{"busy_waits", {.playerMove = 4, .x = 60, .roll = 3, .mod = 10, .busy = 1, .cpuMove = 2}, {2, 2, 0, 0, 1, 0, 0}}),
    caseName);

// Roll modulo 10. Rolls 0 and 5 stand still and hold; 6 and 7 dash after the player if the spacing
// is between 2 and 53; 8 does nothing; 9 is the crouching B in the same range. The failures differ
// in small ways that are easy to lose: a player who got away makes the CPU stand and keeps plan 9,
// a used dash leaves even its walk as it was, and a refused crouching B stands and clears the
// plan.
INSTANTIATE_TEST_SUITE_P(
    DashBack, Cpu2Reaction,
    ::testing::Values(
        R{"r0_stands_still_keeping_the_plan", {.playerMove = 5, .roll = 0, .mod = 10, .plan = 9, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 9}},
        R{"r5_stands_still", {.playerMove = 5, .roll = 5, .mod = 10, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 0}},
        R{"r6_dashes_after", {.playerMove = 5, .x = 53, .roll = 6, .mod = 10}, {4, 4, 1, 0, 1, 4, 4}},
        R{"r7_got_away_stands_keeping_the_plan", {.playerMove = 5, .x = 53.5, .roll = 7, .mod = 10, .plan = 9, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 9}},
        R{"r6_latched_does_nothing", {.playerMove = 5, .x = 30, .roll = 6, .mod = 10, .dashLatch = 1, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 0}},
        R{"r8_does_nothing", {.playerMove = 5, .x = 30, .roll = 8, .mod = 10, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 0}},
        R{"r9_crouch_b", {.playerMove = 5, .x = 30, .roll = 9, .mod = 10}, {12, 12, 1, 0, 1, 12, 12}},
        R{"r9_touching_stands", {.playerMove = 5, .x = 1.5, .roll = 9, .mod = 10, .plan = 9, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}}),
    caseName);

// Branches on the kind of jump first. A vertical one takes no roll: dash under, otherwise walk in,
// walk back once the player has passed, or from row 4 the special. The other two roll modulo 10. A
// dash is re-armed while still locked, after row 2 for a vertical and after row 3 for a forward
// jump, so that the special can follow. vertical_rearmed_row_3_no_anti_air_yet shows the frame
// between: busy is cleared at row 3, but the special waits for row 4. Against a forward jump the
// special is recorded as a B.
INSTANTIATE_TEST_SUITE_P(
    Jump, Cpu2Reaction,
    ::testing::Values(
        // Vertical jump.
        R{"vertical_dashes_under", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 1, .x = 80}, {4, 4, 1, 0, 1, 4, 4}},
        R{"vertical_too_far_walks_in", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .x = 100}, {2, 2, 0, 0, 0, 2, 2}},
        R{"vertical_latched_walks_in", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 1, .x = 60, .dashLatch = 1}, {2, 2, 0, 0, 0, 2, 2}},
        R{"vertical_passed_walks_back", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 1, .x = 100, .where = CROSSED_OVER}, {3, 3, 0, 0, 0, 3, 3}},
        R{"vertical_passed_far_stands", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 1, .x = 200, .where = CROSSED_OVER, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        R{"vertical_cornered_jumps_over", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 5, .x = 100, .where = CORNER_WIDE}, {6, 6, 0, 1, 1, 6, 0, AIR_JUMP_FORWARD}},
        R{"vertical_late_anti_air", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 4, .x = 60, .where = CROSSED_OVER}, {SPECIAL, SPECIAL, 1, 0, 1, SPECIAL, SPECIAL}},
        R{"vertical_dash_rearms_past_row_2", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 3, .plan = 4, .choice = 4, .busy = 1, .cpuMove = 4, .cpuLocked = 1}, {4, 4, 1, 0, 0, 4, 4}},
        R{"vertical_dash_held_at_row_2", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 2, .plan = 4, .choice = 4, .busy = 1, .cpuMove = 4, .cpuLocked = 1}, {4, 4, 1, 0, 1, 4, 4}},
        R{"vertical_rearmed_anti_air", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 4, .x = 60, .where = CROSSED_OVER, .plan = 4, .choice = 4, .busy = 1}, {SPECIAL, SPECIAL, 1, 0, 1, SPECIAL, SPECIAL}},
        R{"vertical_rearmed_row_3_no_anti_air_yet", {.playerMove = 6, .playerAir = AIR_JUMP_UP, .row = 3, .x = 60, .where = CROSSED_OVER, .plan = 4, .choice = 4, .busy = 1}, {0, 0, 0, 0, 0, 4, 4}},
        // Forward jump.
        R{"forward_r0_meets_it", {.playerMove = 6, .playerAir = AIR_JUMP_FORWARD, .row = 1, .x = 100, .roll = 0, .mod = 10, .plan = 9}, {6, 6, 0, 1, 1, 6, 0, AIR_JUMP_UP}},
        R{"forward_r4_near_walks_in", {.playerMove = 6, .playerAir = AIR_JUMP_FORWARD, .row = 1, .x = 70, .roll = 4, .mod = 10}, {2, 2, 0, 0, 0, 2, 2}},
        R{"forward_r5_dashes_under", {.playerMove = 6, .playerAir = AIR_JUMP_FORWARD, .row = 1, .x = 100, .roll = 5, .mod = 10}, {4, 4, 1, 0, 1, 4, 4}},
        R{"forward_r9_latched_jumps_keeping_the_plan", {.playerMove = 6, .playerAir = AIR_JUMP_FORWARD, .row = 1, .x = 100, .roll = 9, .mod = 10, .plan = 9, .dashLatch = 1}, {6, 6, 0, 1, 1, 6, 9, AIR_JUMP_UP}},
        R{"forward_r5_passed_walks_back", {.playerMove = 6, .playerAir = AIR_JUMP_FORWARD, .row = 1, .x = 100, .where = CROSSED_OVER, .roll = 5, .mod = 10}, {3, 3, 0, 0, 0, 3, 3}},
        R{"forward_late_anti_air_as_a_b", {.playerMove = 6, .playerAir = AIR_JUMP_FORWARD, .row = 4, .x = 60, .where = CROSSED_OVER, .roll = 0, .mod = 10}, {SPECIAL, SPECIAL, 1, 0, 1, 10, 10}},
        R{"forward_dash_rearms_past_row_3", {.playerMove = 6, .playerAir = AIR_JUMP_FORWARD, .row = 4, .plan = 4, .choice = 4, .busy = 1, .cpuMove = 4, .cpuLocked = 1}, {4, 4, 1, 0, 0, 4, 4}},
        R{"forward_dash_held_at_row_3", {.playerMove = 6, .playerAir = AIR_JUMP_FORWARD, .row = 3, .plan = 4, .choice = 4, .busy = 1, .cpuMove = 4, .cpuLocked = 1}, {4, 4, 1, 0, 1, 4, 4}},
        // Backward jump.
        R{"back_r0_follows_it", {.playerMove = 6, .playerAir = AIR_JUMP_BACK, .row = 2, .x = 70, .roll = 0, .mod = 10, .plan = 9}, {6, 6, 0, 1, 1, 6, 0, AIR_JUMP_FORWARD}},
        R{"back_r2_refused_stands_still", {.playerMove = 6, .playerAir = AIR_JUMP_BACK, .row = 2, .x = 200, .roll = 2, .mod = 10, .plan = 9, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 9}},
        R{"back_r3_far_walks_in", {.playerMove = 6, .playerAir = AIR_JUMP_BACK, .x = 200, .roll = 3, .mod = 10}, {2, 2, 0, 0, 0, 2, 2}},
        R{"back_r4_near_stands_armed", {.playerMove = 6, .playerAir = AIR_JUMP_BACK, .x = 60, .roll = 4, .mod = 10, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        R{"back_r5_dashes_armed", {.playerMove = 6, .playerAir = AIR_JUMP_BACK, .x = 100, .roll = 5, .mod = 10}, {4, 4, 1, 0, 0, 4, 4}},
        R{"back_r7_latched_jumps_keeping_the_plan", {.playerMove = 6, .playerAir = AIR_JUMP_BACK, .row = 1, .x = 100, .roll = 7, .mod = 10, .plan = 9, .dashLatch = 1}, {6, 6, 0, 1, 1, 6, 9, AIR_JUMP_FORWARD}},
        R{"back_r9_near_stands_armed", {.playerMove = 6, .playerAir = AIR_JUMP_BACK, .x = 60, .roll = 9, .mod = 10, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}}),
    caseName);

// Here the plan picks the ladder and the roll modulo 10 the rung, so the follow-up depends on what
// led to the hit. Roll 0 gives an A after a dash in (plan 4), but a dash in after a back dash (5).
// Plans 9, 10, 12 and 14 show one ladder between them: dash at 0 and 2, jump at 3 and 5, crouching
// B at 6, special at 9. The jump keeps its old plan, whereas the attacks and the dash replace it.
// A special or slow special as plan is just cleared to 0.
INSTANTIATE_TEST_SUITE_P(
    PlayerLanding, Cpu2Reaction,
    ::testing::Values(
        R{"plan4_r0_a", {.playerMove = 7, .x = 100, .roll = 0, .mod = 10, .plan = 4}, {9, 9, 1, 0, 1, 9, 9}},
        R{"plan4_r3_b", {.playerMove = 7, .x = 100, .roll = 3, .mod = 10, .plan = 4}, {10, 10, 1, 0, 1, 10, 10}},
        R{"plan4_r5_crouch_b", {.playerMove = 7, .x = 100, .roll = 5, .mod = 10, .plan = 4}, {12, 12, 1, 0, 1, 12, 12}},
        R{"plan4_r9_special", {.playerMove = 7, .x = 100, .roll = 9, .mod = 10, .plan = 4}, {SPECIAL, SPECIAL, 1, 0, 1, SPECIAL, SPECIAL}},
        R{"plan5_r0_dashes_in", {.playerMove = 7, .x = 100, .roll = 0, .mod = 10, .plan = 5}, {4, 4, 1, 0, 1, 4, 4}},
        R{"plan5_r4_latched_walks_in", {.playerMove = 7, .x = 100, .roll = 4, .mod = 10, .plan = 5, .dashLatch = 1}, {2, 2, 0, 0, 0, 2, 2}},
        R{"plan5_r5_a", {.playerMove = 7, .x = 100, .roll = 5, .mod = 10, .plan = 5}, {9, 9, 1, 0, 1, 9, 9}},
        R{"plan5_r6_crouch_b", {.playerMove = 7, .x = 100, .roll = 6, .mod = 10, .plan = 5}, {12, 12, 1, 0, 1, 12, 12}},
        R{"plan5_r7_special", {.playerMove = 7, .x = 100, .roll = 7, .mod = 10, .plan = 5}, {SPECIAL, SPECIAL, 1, 0, 1, SPECIAL, SPECIAL}},
        R{"plan9_r2_dashes_in", {.playerMove = 7, .x = 100, .roll = 2, .mod = 10, .plan = 9}, {4, 4, 1, 0, 1, 4, 4}},
        R{"plan12_r0_latched_walks_in", {.playerMove = 7, .x = 100, .roll = 0, .mod = 10, .plan = 12, .dashLatch = 1}, {2, 2, 0, 0, 0, 2, 2}},
        R{"plan10_r3_jumps_onto_keeping_the_plan", {.playerMove = 7, .x = 100, .roll = 3, .mod = 10, .plan = 10}, {6, 6, 0, 1, 1, 6, 10, AIR_JUMP_FORWARD}},
        R{"plan14_r5_jumps_onto", {.playerMove = 7, .x = 100, .roll = 5, .mod = 10, .plan = 14}, {6, 6, 0, 1, 1, 6, 14, AIR_JUMP_FORWARD}},
        R{"plan9_r6_crouch_b", {.playerMove = 7, .x = 100, .roll = 6, .mod = 10, .plan = 9}, {12, 12, 1, 0, 1, 12, 12}},
        R{"plan10_r9_special", {.playerMove = 7, .x = 100, .roll = 9, .mod = 10, .plan = 10}, {SPECIAL, SPECIAL, 1, 0, 1, SPECIAL, SPECIAL}},
        R{"plan20_is_forgotten", {.playerMove = 7, .roll = 0, .mod = 10, .plan = SPECIAL, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 0}},
        R{"plan22_is_forgotten", {.playerMove = 7, .roll = 0, .mod = 10, .plan = SLOW, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 0}},
        R{"locked_waits", {.playerMove = 7, .roll = 0, .mod = 10, .plan = 4, .cpuMove = 9, .cpuLocked = 1}, {9, 9, 1, 0, 0, 0, 4}}),
    caseName);

// The first rows are the counter: a held crouch, row 3 or later and a spacing up to 50 give the
// special, recorded as an A. The others roll (c1000 + c17) modulo 17. Beyond 16 the CPU walks in
// on many rungs. Within reach, rolls 5 and 6 try the B, which needs count 4, and then the
// crouching B, which takes count 3 at most; so at row 0 just one of them can pass. c10 is outside
// the sum and acts separately: at 0 it turns the crouching B into a crouch, as a plan of 1 does
// too.
INSTANTIATE_TEST_SUITE_P(
    StandA, Cpu2Reaction,
    ::testing::Values(
        R{"counters_from_a_held_crouch", {.playerMove = 9, .row = 3, .x = 50, .choice = 1, .busy = 1, .cpuMove = 1}, {SPECIAL, SPECIAL, 1, 0, 1, 9, 9}},
        R{"no_counter_before_row_3", {.playerMove = 9, .row = 2, .x = 50, .choice = 1, .busy = 1, .cpuMove = 1}, {1, 1, 0, 0, 1, 1, 0}},
        R{"no_counter_past_50", {.playerMove = 9, .row = 3, .x = 50.5, .choice = 1, .busy = 1, .cpuMove = 1}, {1, 1, 0, 0, 1, 1, 0}},
        R{"no_counter_standing", {.playerMove = 9, .row = 3, .x = 50, .busy = 1, .cpuMove = 0}, {0, 0, 0, 0, 1, 0, 0}},
        R{"rearms_after_its_b", {.playerMove = 9, .choice = 10, .busy = 1, .cpuMove = 10, .cpuLocked = 1}, {10, 10, 1, 0, 0, 10, 0}},
        R{"r0_close_stands_still_keeping_the_plan", {.playerMove = 9, .x = 16, .roll = 0, .mod = 17, .sum = C1000_C17, .plan = 9, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 9}},
        R{"r4_far_walks_in", {.playerMove = 9, .x = 16.5, .roll = 4, .mod = 17, .sum = C1000_C17}, {2, 2, 0, 0, 0, 2, 2}},
        R{"r5_b", {.playerMove = 9, .count = 4, .x = 13, .roll = 5, .mod = 17, .sum = C1000_C17}, {10, 10, 1, 0, 1, 10, 10}},
        R{"r6_b_refused_crouch_b", {.playerMove = 9, .count = 3, .x = 13, .c10 = 1, .roll = 6, .mod = 17, .sum = C1000_C17}, {12, 12, 1, 0, 1, 12, 12}},
        R{"r7_low_r2_crouches", {.playerMove = 9, .count = 3, .x = 13, .c10 = 0, .roll = 7, .mod = 17, .sum = C1000_C17}, {1, 1, 0, 0, 1, 1, 1}},
        R{"r8_after_a_crouch_crouches", {.playerMove = 9, .count = 3, .x = 13, .c10 = 1, .roll = 8, .mod = 17, .sum = C1000_C17, .plan = 1}, {1, 1, 0, 0, 1, 1, 1}},
        R{"r9_both_out_of_reach_crouches", {.playerMove = 9, .count = 4, .x = 14, .c10 = 5, .roll = 9, .mod = 17, .sum = C1000_C17}, {1, 1, 0, 0, 1, 1, 1}},
        R{"r9_far_walks_in", {.playerMove = 9, .x = 20, .c10 = 5, .roll = 9, .mod = 17, .sum = C1000_C17}, {2, 2, 0, 0, 0, 2, 2}},
        R{"r10_back_dash", {.playerMove = 9, .x = 16, .roll = 10, .mod = 17, .sum = C1000_C17}, {5, 5, 1, 0, 0, 5, 5}},
        R{"r12_latched_b", {.playerMove = 9, .count = 4, .x = 13, .roll = 12, .mod = 17, .sum = C1000_C17, .backLatch = 1}, {10, 10, 1, 0, 1, 10, 10}},
        R{"r14_late_crouches", {.playerMove = 9, .row = 1, .x = 10, .roll = 14, .mod = 17, .sum = C1000_C17}, {1, 1, 0, 0, 1, 1, 1}},
        R{"r13_far_walks_in", {.playerMove = 9, .x = 30, .roll = 13, .mod = 17, .sum = C1000_C17}, {2, 2, 0, 0, 0, 2, 2}},
        R{"r15_crouches", {.playerMove = 9, .x = 16, .roll = 15, .mod = 17, .sum = C1000_C17}, {1, 1, 0, 0, 1, 1, 1}},
        R{"r16_far_walks_in", {.playerMove = 9, .x = 17, .roll = 16, .mod = 17, .sum = C1000_C17}, {2, 2, 0, 0, 0, 2, 2}},
        R{"r0_touching_stands_still", {.playerMove = 9, .x = 0, .roll = 0, .mod = 17, .sum = C1000_C17, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 0}},
        R{"holds_its_crouch", {.playerMove = 9, .roll = 5, .mod = 17, .sum = C1000_C17, .plan = 1, .choice = 1, .busy = 1}, {1, 0, 0, 0, 1, 1, 1}}),
    caseName);

// Roll (c1000 + c17) modulo 12. Each rung falls through its alternatives in turn: roll 6 wants the
// special, at 80.5 it back-dashes instead, and late in the B with the back dash used up it dashes
// in. With both latches set it ends up standing with the plan cleared. The special is recorded as
// an A, and the jump clears the plan. The last two rows show that a busy CPU that stands is freed
// and answers at once, while one that walks stays held.
INSTANTIATE_TEST_SUITE_P(
    StandB, Cpu2Reaction,
    ::testing::Values(
        R{"r0_special_recorded_as_an_a", {.playerMove = 10, .count = 3, .x = 80, .roll = 0, .mod = 12, .sum = C1000_C17, .cpuMove = 2}, {SPECIAL, SPECIAL, 1, 0, 1, 9, 9}},
        R{"r6_special_far_back_dashes", {.playerMove = 10, .count = 3, .x = 80.5, .roll = 6, .mod = 12, .sum = C1000_C17, .cpuMove = 2}, {5, 5, 1, 0, 0, 5, 5}},
        R{"r6_late_far_dashes_in", {.playerMove = 10, .row = 6, .x = 80.5, .roll = 6, .mod = 12, .sum = C1000_C17, .backLatch = 1, .cpuMove = 2}, {4, 4, 1, 0, 0, 4, 4}},
        R{"r3_all_latched_stands_armed", {.playerMove = 10, .row = 1, .x = 80.5, .roll = 3, .mod = 12, .sum = C1000_C17, .plan = 9, .dashLatch = 1, .backLatch = 1, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        R{"r7_a", {.playerMove = 10, .count = 3, .x = 80, .roll = 7, .mod = 12, .sum = C1000_C17, .cpuMove = 2}, {9, 9, 1, 0, 1, 9, 9}},
        R{"r8_all_refused_stands_armed", {.playerMove = 10, .row = 1, .x = 50, .roll = 8, .mod = 12, .sum = C1000_C17, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        R{"r9_jumps_forward", {.playerMove = 10, .count = 2, .x = 100, .roll = 9, .mod = 12, .sum = C1000_C17, .plan = 9}, {6, 6, 0, 1, 0, 6, 0, AIR_JUMP_FORWARD}},
        R{"r9_near_jumps_up", {.playerMove = 10, .row = 5, .x = 40, .roll = 9, .mod = 12, .sum = C1000_C17}, {6, 6, 0, 1, 0, 6, 0, AIR_JUMP_UP}},
        R{"r10_back_dashes", {.playerMove = 10, .count = 3, .x = 99, .roll = 10, .mod = 12, .sum = C1000_C17}, {5, 5, 1, 0, 0, 5, 5}},
        R{"r11_latched_a", {.playerMove = 10, .count = 3, .x = 80, .roll = 11, .mod = 12, .sum = C1000_C17, .backLatch = 1}, {9, 9, 1, 0, 1, 9, 9}},
        R{"r10_late_jumps", {.playerMove = 10, .row = 5, .x = 85, .roll = 10, .mod = 12, .sum = C1000_C17}, {6, 6, 0, 1, 0, 6, 0, AIR_JUMP_FORWARD}},
        R{"frees_a_standing_cpu", {.playerMove = 10, .count = 3, .x = 80, .roll = 0, .mod = 12, .sum = C1000_C17, .busy = 1}, {SPECIAL, SPECIAL, 1, 0, 1, 9, 9}},
        R{"holds_a_walking_cpu", {.playerMove = 10, .count = 3, .x = 80, .roll = 0, .mod = 12, .sum = C1000_C17, .busy = 1, .cpuMove = 2}, {2, 2, 0, 0, 1, 0, 0}}),
    caseName);

// No roll takes part. The A is tried first and needs count 12 at row 0; at count 11 it is refused.
// The CPU then walks in, and the dash, which accepts count 11, replaces that walk within the same
// call, so the row wants 4 and not 2. With the dash used up the walk remains. At a spacing of 1
// even the walk is refused and the CPU stands.
INSTANTIATE_TEST_SUITE_P(
    ForwardA, Cpu2Reaction,
    ::testing::Values(
        R{"a_at_once", {.playerMove = 11, .count = 12, .x = 50}, {9, 9, 1, 0, 1, 9, 9}},
        R{"refused_walks_then_dashes_in", {.playerMove = 11, .count = 11, .x = 60, .plan = 9}, {4, 4, 1, 0, 0, 4, 4}},
        R{"latched_walks_in", {.playerMove = 11, .count = 11, .x = 60, .dashLatch = 1}, {2, 2, 0, 0, 0, 2, 2}},
        R{"touching_stands", {.playerMove = 11, .row = 1, .x = 1}, {0, 0, 0, 0, 0, 0, 0}},
        R{"busy_waits", {.playerMove = 11, .count = 12, .x = 50, .busy = 1, .cpuMove = 3}, {3, 3, 0, 0, 1, 0, 0}}),
    caseName);

// Roll (c1000 + c17) modulo 10. Busy is not uniform here: the special and the dash of rolls 0 and
// 3 leave it 0, the crouching B of roll 4 sets it, and the same crouching B reached through a
// refused jump does not. At row 4 and 120 the jump is refused; c17 of 1 then goes on to the
// crouching B, c17 of 5 stands instead. Since c17 is also part of the sum, these rows choose c1000
// to match.
INSTANTIATE_TEST_SUITE_P(
    CrouchB, Cpu2Reaction,
    ::testing::Values(
        R{"r0_special_busy_unwritten", {.playerMove = 12, .row = 5, .x = 100, .roll = 0, .mod = 10, .sum = C1000_C17}, {SPECIAL, SPECIAL, 1, 0, 0, SPECIAL, SPECIAL}},
        R{"r3_special_far_dashes_in", {.playerMove = 12, .row = 5, .x = 150, .roll = 3, .mod = 10, .sum = C1000_C17}, {4, 4, 1, 0, 0, 4, 4}},
        R{"r3_latched_stands", {.playerMove = 12, .row = 5, .x = 150, .roll = 3, .mod = 10, .sum = C1000_C17, .dashLatch = 1, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        R{"r4_crouch_b", {.playerMove = 12, .row = 4, .x = 300, .roll = 4, .mod = 10, .sum = C1000_C17}, {12, 12, 1, 0, 1, 12, 12}},
        R{"r6_early_stands", {.playerMove = 12, .row = 3, .roll = 6, .mod = 10, .sum = C1000_C17, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        R{"r7_jumps_over", {.playerMove = 12, .row = 3, .x = 150, .roll = 7, .mod = 10, .sum = C1000_C17}, {6, 6, 0, 1, 0, 6, 0, AIR_JUMP_FORWARD}},
        R{"r9_jump_refused_crouch_b", {.playerMove = 12, .row = 4, .x = 120, .c17 = 1, .roll = 9, .mod = 10, .sum = C1000_C17}, {12, 12, 1, 0, 0, 12, 12}},
        R{"r8_high_r2_skips_the_crouch_b", {.playerMove = 12, .row = 4, .x = 120, .c17 = 5, .roll = 8, .mod = 10, .sum = C1000_C17, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        R{"r9_crouch_b_refused_stands", {.playerMove = 12, .row = 3, .x = 120, .c17 = 1, .roll = 9, .mod = 10, .sum = C1000_C17, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}}),
    caseName);

// Decided by the kind of jump and the row, without a roll. The decider accepts no walk against
// this move, so the CPU stands where the plain jump would make it walk in. Everything comes a
// little earlier too: the special answers at row 3 instead of 4, and a dash is re-armed past row 2
// for the forward jump as well. That jump waits at row 0 and dashes at row 1. The dash after a
// backward jump starts with busy 0.
INSTANTIATE_TEST_SUITE_P(
    JumpB, Cpu2Reaction,
    ::testing::Values(
        R{"vertical_dashes_under", {.playerMove = 14, .playerAir = AIR_JUMP_UP, .row = 1, .x = 80}, {4, 4, 1, 0, 1, 4, 4}},
        R{"vertical_far_stands", {.playerMove = 14, .playerAir = AIR_JUMP_UP, .row = 1, .x = 100, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        R{"vertical_latched_stands", {.playerMove = 14, .playerAir = AIR_JUMP_UP, .row = 1, .x = 60, .dashLatch = 1, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        R{"vertical_late_anti_air", {.playerMove = 14, .playerAir = AIR_JUMP_UP, .row = 3, .x = 60, .where = CROSSED_OVER}, {SPECIAL, SPECIAL, 1, 0, 1, SPECIAL, SPECIAL}},
        R{"vertical_late_facing_stands", {.playerMove = 14, .playerAir = AIR_JUMP_UP, .row = 3, .x = 100, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        R{"vertical_dash_rearms_past_row_2", {.playerMove = 14, .playerAir = AIR_JUMP_UP, .row = 3, .plan = 4, .choice = 4, .busy = 1, .cpuMove = 4, .cpuLocked = 1}, {4, 4, 1, 0, 0, 4, 4}},
        R{"forward_row_0_waits", {.playerMove = 14, .playerAir = AIR_JUMP_FORWARD, .x = 100, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 0}},
        R{"forward_row_1_dashes_under", {.playerMove = 14, .playerAir = AIR_JUMP_FORWARD, .row = 1, .x = 100}, {4, 4, 1, 0, 1, 4, 4}},
        R{"forward_late_anti_air_as_a_b", {.playerMove = 14, .playerAir = AIR_JUMP_FORWARD, .row = 3, .x = 60, .where = CROSSED_OVER}, {SPECIAL, SPECIAL, 1, 0, 1, 10, 10}},
        R{"forward_dash_rearms_past_row_2", {.playerMove = 14, .playerAir = AIR_JUMP_FORWARD, .row = 3, .plan = 4, .choice = 4, .busy = 1, .cpuMove = 4, .cpuLocked = 1}, {4, 4, 1, 0, 0, 4, 4}},
        R{"back_row_1_dashes_armed", {.playerMove = 14, .playerAir = AIR_JUMP_BACK, .row = 1, .x = 180}, {4, 4, 1, 0, 0, 4, 4}},
        R{"back_row_2_near_stands", {.playerMove = 14, .playerAir = AIR_JUMP_BACK, .row = 2, .x = 100, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        R{"back_row_3_waits", {.playerMove = 14, .playerAir = AIR_JUMP_BACK, .row = 3, .x = 180, .cpuMove = 2}, {2, 2, 0, 0, 0, 0, 0}}),
    caseName);

// The plan selects one of three blocks: 0 or a special the first, 9 the second, 14 the third. The
// first two dash in from 100 and, at 20, where the dash is refused below 30, attack by the table
// value. The same value means different things: 8 is the slow special in the first block and the
// crouching B in the second. With the dash used up at 100, the first block walks and then attacks
// within the same call, so the row wants the B. The third block rolls modulo 10 instead.
INSTANTIATE_TEST_SUITE_P(
    PlayerStunned, Cpu2Reaction,
    ::testing::Values(
        R{"block1_dashes_in", {.playerMove = 15, .x = 100}, {4, 4, 1, 0, 1, 4, 4}},
        R{"block1_near_b", {.playerMove = 15, .x = 20, .table = 9}, {10, 10, 1, 0, 1, 10, 10}},
        R{"block1_near_crouch_b", {.playerMove = 15, .x = 20, .table = 2}, {12, 12, 1, 0, 1, 12, 12}},
        R{"block1_near_slow_special", {.playerMove = 15, .x = 20, .table = 8}, {SLOW, SLOW, 1, 0, 1, SLOW, SLOW}},
        R{"block1_latched_walk_then_b", {.playerMove = 15, .x = 100, .table = 1, .dashLatch = 1}, {10, 10, 1, 0, 1, 10, 10}},
        R{"block1_after_a_special", {.playerMove = 15, .x = 20, .table = 5, .plan = SPECIAL}, {SLOW, SLOW, 1, 0, 1, SLOW, SLOW}},
        R{"block2_dashes_in", {.playerMove = 15, .x = 100, .plan = 9}, {4, 4, 1, 0, 1, 4, 4}},
        R{"block2_slow_special", {.playerMove = 15, .x = 20, .table = 0, .plan = 9}, {SLOW, SLOW, 1, 0, 1, SLOW, SLOW}},
        R{"block2_special_as_an_a", {.playerMove = 15, .x = 20, .table = 1, .plan = 9}, {SPECIAL, SPECIAL, 1, 0, 1, 9, 9}},
        R{"block2_b", {.playerMove = 15, .x = 20, .table = 6, .plan = 9}, {10, 10, 1, 0, 1, 10, 10}},
        R{"block2_crouch_b", {.playerMove = 15, .x = 20, .table = 8, .plan = 9}, {12, 12, 1, 0, 1, 12, 12}},
        R{"block3_r0_stands_still", {.playerMove = 15, .x = 100, .roll = 0, .mod = 10, .plan = 14, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 0}},
        R{"block3_r1_crouch_b", {.playerMove = 15, .x = 100, .roll = 1, .mod = 10, .plan = 14}, {12, 12, 1, 0, 1, 12, 12}},
        R{"block3_r5_dashes_in", {.playerMove = 15, .x = 100, .roll = 5, .mod = 10, .plan = 14}, {4, 4, 1, 0, 1, 4, 4}},
        R{"block3_r9_near_stands_armed", {.playerMove = 15, .x = 20, .roll = 9, .mod = 10, .plan = 14, .cpuMove = 2}, {0, 0, 0, 0, 0, 0, 0}},
        R{"block3_r9_latched_walks_in", {.playerMove = 15, .x = 20, .roll = 9, .mod = 10, .plan = 14, .dashLatch = 1}, {2, 2, 0, 0, 0, 2, 2}},
        R{"busy_waits", {.playerMove = 15, .x = 100, .busy = 1, .cpuMove = 2}, {2, 2, 0, 0, 1, 0, 0}}),
    caseName);

// Against the player's special the CPU gives up its walk and stands, with busy 1 and choice 0, and
// the plan stays for later. A locked CPU keeps its move and does not become busy either.
INSTANTIATE_TEST_SUITE_P(
    Special, Cpu2Reaction,
    ::testing::Values(
        R{"stands_still_keeping_the_plan", {.playerMove = 17, .plan = 9, .cpuMove = 2}, {0, 0, 0, 0, 1, 0, 9}},
        R{"locked_waits", {.playerMove = 17, .cpuMove = 9, .cpuLocked = 1}, {9, 9, 1, 0, 0, 0, 0}}),
    caseName);

TEST(Cpu2Reaction, StoresTheSeenPlayerMove)
{
    // Each routine called on its own, after a re-arm for another move.
    struct Row {
        // The routines are called directly and not through reactCpu2, so the value found
        // afterwards is the one that the routine itself stored.
        void (*routine)();
        // The value expected afterwards. A 99 means that the routine leaves the field alone, as
        // for the forward A and the special; the idle routine stores 0 even for the walks 2 and 3.
        int playerMove, seen;
    } rows[] = {
        {cpu2ReactIdle, 0, 0}, {cpu2ReactIdle, 2, 0}, {cpu2ReactIdle, 3, 0},
        {cpu2ReactCrouch, 1, 1}, {cpu2ReactDashIn, 4, 4}, {cpu2ReactDashBack, 5, 5},
        {cpu2ReactJump, 6, 6}, {cpu2ReactPlayerLanding, 7, 7}, {cpu2ReactStandA, 9, 9},
        {cpu2ReactStandB, 10, 10}, {cpu2ReactForwardA, 11, 99}, {cpu2ReactCrouchB, 12, 12},
        {cpu2ReactJumpB, 14, 14}, {cpu2ReactPlayerStunned, 15, 15}, {cpu2ReactSpecial, 17, 99},
    };
    for (const Row& row : rows) {
        // 99 is none of the moves in this list, so a store is always visible, also for the routine
        // that stores 0. The whole state is rebuilt per row because the previous routine may have
        // committed a move.
        setUp({.playerMove = row.playerMove, .x = 200, .seen = 99});
        row.routine();
        EXPECT_EQ(gAiSeenPlayerMove, row.seen) << "player move " << row.playerMove;
    }
}

TEST(Cpu2Reaction, AWalkingPlayerRearmsEveryFrame)
{
    // The idle reaction stores 0, so during a walk each frame re-arms.
    setUp({.playerMove = MOVE_WALK_FORWARD, .x = 200, .timer = 3, .seen = 0, .cpuMove = 2});
    // Afterwards the stored move is 0 while the player's move is still the walk, so the two differ
    // again in the next frame. That difference is what the re-arm below reacts to.
    reactCpu2();
    EXPECT_EQ(gAiSeenPlayerMove, MOVE_STAND);
    // Put in by hand as if a reaction were being held, so that the re-arm has something to clear.
    gAiBusy = 1;
    gAiTimer = 5;
    rearmCpuAi();
    EXPECT_EQ(gAiBusy, 0);
    EXPECT_EQ(gAiTimer, 0);
    EXPECT_EQ(gAiSeenPlayerMove, MOVE_WALK_FORWARD);
}

TEST(Cpu2Reaction, UnlistedPlayerMovesStillRunTheInitiative)
{
    // None of these moves gets a reaction, so whatever changes below has to come from the
    // initiative.
    for (int move : {8, 13, 16, 18, 19, 20}) {
        // At 200 the CPU is too far off to engage, so the initiative can only walk in. The default
        // c17 of 1 makes that walk write its plan (1 mod 3 is 1), which is how the given 9 becomes
        // MOVE_WALK_FORWARD.
        setUp({.playerMove = move, .x = 200, .plan = 9, .cpuMove = MOVE_STAND});
        gCpuAiNoInitiative = 0;
        reactCpu2();
        EXPECT_EQ(gMv2, MOVE_WALK_FORWARD) << "player move " << move;
        EXPECT_EQ(gAiPlan, MOVE_WALK_FORWARD) << "player move " << move;
        EXPECT_EQ(gAiBusy, 0) << "player move " << move;
    }
}

TEST(Cpu2Reaction, ForwardAShutsTheGateSoItsWalkSurvives)
{
    // The state of the row latched_walks_in. At a spacing of 60 an open initiative could start a
    // retreat or a dash, which would replace the walk; that the walk is still there proves that it
    // was shut.
    setUp({.playerMove = MOVE_FORWARD_A, .count = 11, .x = 60, .dashLatch = 1});
    gCpuAiNoInitiative = 0;
    // The flags and counts start nonzero, since a shut initiative clears its own state and zeros
    // would hide whether it ran at all.
    gCpu2Engaged = gCpu2Retreating = 1;
    gCpu2EngageCount = gCpu2RetreatLeft = 7;
    reactCpu2();
    EXPECT_EQ(gMv2, MOVE_WALK_FORWARD);
    // Both have to be 0 for the combined value to be 0.
    EXPECT_EQ(gCpu2Engaged | gCpu2Retreating, 0);
    EXPECT_EQ(gCpu2EngageCount | gCpu2RetreatLeft, 0);
}

// A jump anti-air against a forward jump records a B, so when it lands the
// landing routine follows up as after a B; against a vertical jump it records
// the special, and the landing routine only drops the plan.
TEST(Cpu2Reaction, AntiAirPlansDecideTheFollowUp)
{
    // Row 4 with the player already past, 60 away: the special passes between 40 and 100 in this
    // position.
    setUp({.playerMove = MOVE_JUMP, .playerAir = AIR_JUMP_FORWARD, .row = 4, .x = 60, .where = CROSSED_OVER, .roll = 0, .mod = 10});
    reactCpu2();
    // These two are assertions because the rest only makes sense after a special with this very
    // plan.
    ASSERT_EQ(gMv2, SPECIAL);
    ASSERT_EQ(gAiPlan, MOVE_B);
    // The special hits: the player is in move 7; the special has ended.
    gMv1 = Pyer.move = MOVE_HIT_BUSY;
    Pyer.airborne = 0;
    Pyer.airState = AIR_GROUND;
    // What the end of the special would bring about is written by hand. The unlock matters most:
    // the landing routine does nothing while the CPU is locked.
    Cpu.moveLocked = 0;
    Cpu.move = gMv2 = MOVE_STAND;
    // Roll 6 of 10 is the crouching B on the ladder that plan 10 leads to. The second half uses
    // the same roll, so the plan alone makes the difference.
    setRoll(6, 10, C1000);
    reactCpu2();
    EXPECT_EQ(gMv2, MOVE_CROUCH_B);
    EXPECT_EQ(gAiPlan, MOVE_CROUCH_B);

    // The same picture with a vertical jump. It needs no roll, as that branch decides by row and
    // position.
    setUp({.playerMove = MOVE_JUMP, .playerAir = AIR_JUMP_UP, .row = 4, .x = 60, .where = CROSSED_OVER});
    reactCpu2();
    ASSERT_EQ(gMv2, SPECIAL);
    ASSERT_EQ(gAiPlan, SPECIAL);
    gMv1 = Pyer.move = MOVE_HIT_BUSY;
    Pyer.airborne = 0;
    Pyer.airState = AIR_GROUND;
    Cpu.moveLocked = 0;
    Cpu.move = gMv2 = MOVE_STAND;
    setRoll(6, 10, C1000);
    reactCpu2();
    // The plan held the special, so the routine clears it without acting and the CPU keeps
    // standing, although roll 6 gave an attack above.
    EXPECT_EQ(gMv2, MOVE_STAND);
    EXPECT_EQ(gAiPlan, 0);
}

TEST(Cpu2Reaction, StandAHeldCrouchArmsTheCounter)
{
    // Close in, a roll of 15 crouches; the crouch is held through the A's
    // early rows and the special answers once the A passes its third row.
    setUp({.playerMove = MOVE_A, .x = 10, .roll = 15, .mod = 17, .sum = C1000_C17});
    // Roll 15 with c17 of 1 means c1000 = 14. The spacing of 10 is within 16, so this rung
    // crouches instead of walking in.
    reactCpu2();
    ASSERT_EQ(Cpu.move, MOVE_CROUCH);
    ASSERT_EQ(gAiChoice, MOVE_CROUCH);
    // The crouch may be held for 25 counts. The few calls below stay well under that, so the
    // crouch ends through the counter and not through the timer.
    EXPECT_EQ(gCpu2StandARelease, 25);
    gMv2 = Cpu.move;  // the battle update takes the unlocked crouch
    // Rows 0 to 2 are too early for the counter. Each call has to write the crouch again, because
    // the loop hands Cpu.move on to gMv2 the way the battle would.
    for (int row = 0; row <= 2; ++row) {
        F_num1 = row;
        reactCpu2();
        EXPECT_EQ(Cpu.move, MOVE_CROUCH) << "row " << row;
        gMv2 = Cpu.move;
    }
    // Nothing changes but the row: the crouch is held and the spacing is 10, so the first row from
    // which the counter is allowed releases the special.
    F_num1 = 3;
    reactCpu2();
    EXPECT_EQ(gMv2, SPECIAL);
    EXPECT_EQ(Cpu.moveLocked, 1);
    // The counter is recorded as an A, not as a special. A plan of 9 leads to a follow-up once the
    // player is hit, where a special as plan would only be cleared.
    EXPECT_EQ(gAiPlan, MOVE_A);
}

TEST(Cpu2Reaction, StandANegativeReleaseFreesAtTheNextCall)
{
    // With c17 at 3, roll 0 needs c1000 = 14, since 14 + 3 = 17. That rung stands still and sets
    // the limit to c17 - 10.
    setUp({.playerMove = MOVE_A, .x = 10, .c17 = 3, .roll = 0, .mod = 17, .sum = C1000_C17, .cpuMove = 2});
    reactCpu2();
    ASSERT_EQ(gAiBusy, 1);
    // A limit of -7 is already exceeded by a timer that starts at 0. Small values of c17 thus turn
    // the wait into one of a single frame, while c17 = 16 would allow 6.
    EXPECT_EQ(gCpu2StandARelease, 3 - 10);
    // The next call frees the stand at once, and a new roll answers.
    F_count1 = 4;
    // c17 is still 3, so this sets c1000 = 2. Roll 5 is the B, which passes at count 4 and a
    // spacing of 10. The expected move shows that freeing and answering happen in the same call.
    setRoll(5, 17, C1000_C17);
    reactCpu2();
    EXPECT_EQ(gMv2, MOVE_B);
    EXPECT_EQ(gAiBusy, 1);
}

// ---- Release timers ----------------------------------------------------------------

struct ReleaseCase {
    const char* name;
    int playerMove, playerAir;
    // The timer runs for a held stand or crouch, choice 0 or 1. Where an attack or a dash is
    // recorded, it stands still.
    int choice;
    int limit;
    // Where this is false the reaction stays held however often it is called, and the timer keeps
    // its starting value.
    bool counts;
};

class Cpu2ReleaseTimer : public ::testing::TestWithParam<ReleaseCase> {};

// Checks the exact boundary with two calls. With limit 21 the timer starts at 20; the first call
// counts to 21, which is not yet past the limit, and the second frees the reaction and sets the
// timer back to 0.
TEST_P(Cpu2ReleaseTimer, FreesTheHeldReactionPastItsLimit)
{
    const ReleaseCase& c = GetParam();
    // The CPU is locked, so the freed reaction commits nothing this frame.
    Given given{.playerMove = c.playerMove, .playerAir = c.playerAir, .choice = c.choice, .busy = 1, .cpuMove = 9, .cpuLocked = 1};
    // One below the limit, so that a release at "reached" instead of "exceeded" would already fail
    // in the first call.
    given.timer = c.limit - 1;
    given.release = c.limit;
    // Has to come after the two lines above, because setUp copies the values out of the struct.
    setUp(given);
    reactCpu2();
    EXPECT_EQ(gAiTimer, c.counts ? c.limit : c.limit - 1);
    EXPECT_EQ(gAiBusy, 1);
    reactCpu2();
    EXPECT_EQ(gAiBusy, c.counts ? 0 : 1);
    EXPECT_EQ(gAiTimer, c.counts ? 0 : c.limit - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Routines, Cpu2ReleaseTimer,
    ::testing::Values(ReleaseCase{"crouch_stand", MOVE_CROUCH, AIR_GROUND, 0, 21, true},
                      ReleaseCase{"crouch_crouch", MOVE_CROUCH, AIR_GROUND, 1, 15, true},
                      ReleaseCase{"crouch_attack", MOVE_CROUCH, AIR_GROUND, 20, 15, false},
                      ReleaseCase{"jump_stand", MOVE_JUMP, AIR_JUMP_BACK, 0, 12, true},
                      ReleaseCase{"jump_dash", MOVE_JUMP, AIR_JUMP_BACK, 4, 12, false},
                      ReleaseCase{"stand_a_stand", MOVE_A, AIR_GROUND, 0, 5, true},
                      ReleaseCase{"stand_a_crouch", MOVE_A, AIR_GROUND, 1, 26, true},
                      ReleaseCase{"stand_a_attack", MOVE_A, AIR_GROUND, 12, 26, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct LimitCase {
    const char* name;
    Given given;
    // The address of the limit that the row is about. The row stores it before any test has run,
    // and the test reads through it after the reaction, so one test body serves all three
    // routines.
    const int32_t* limit;
    int want;
};

class Cpu2ReleaseLimit : public ::testing::TestWithParam<LimitCase> {};

// The rows start the limit at 5, so a routine that does not set it leaves a recognisable 5, as in
// crouch_walking_unchanged.
TEST_P(Cpu2ReleaseLimit, SetWhenTheReactionHolds)
{
    const LimitCase& c = GetParam();
    setUp(c.given);
    reactCpu2();
    EXPECT_EQ(*c.limit, c.want);
}

// How each limit is formed: against a crouch, c10 + 20 for a stand (7 + 20 = 27) and c10 + 15 for
// a crouch (22); after a backward jump c17 itself (13); against an A, c17 - 10 for a stand (16 -
// 10 = 6). A crouch against an A lasts 26 if it replaced a B and 25 otherwise.
INSTANTIATE_TEST_SUITE_P(
    Routines, Cpu2ReleaseLimit,
    ::testing::Values(
        LimitCase{"crouch_stand_c10_plus_20", {.playerMove = 1, .x = 60, .c10 = 7, .roll = 0, .mod = 11, .release = 5}, &gCpu2CrouchRelease, 27},
        LimitCase{"crouch_walking_unchanged", {.playerMove = 1, .x = 60, .c10 = 7, .roll = 0, .mod = 11, .cpuMove = 2, .release = 5}, &gCpu2CrouchRelease, 5},
        LimitCase{"crouch_crouch_c10_plus_15", {.playerMove = 1, .x = 40, .c10 = 7, .roll = 6, .mod = 11, .release = 5}, &gCpu2CrouchRelease, 22},
        LimitCase{"back_jump_stand_c17", {.playerMove = 6, .playerAir = AIR_JUMP_BACK, .x = 200, .c17 = 13, .roll = 1, .mod = 10, .release = 5}, &gCpu2JumpRelease, 13},
        LimitCase{"stand_a_stand_c17_minus_10", {.playerMove = 9, .x = 10, .c17 = 16, .roll = 2, .mod = 17, .sum = C1000_C17, .release = 5}, &gCpu2StandARelease, 6},
        LimitCase{"stand_a_crouch_after_b_26", {.playerMove = 9, .count = 3, .x = 14, .roll = 6, .mod = 17, .sum = C1000_C17, .release = 5}, &gCpu2StandARelease, 26},
        LimitCase{"stand_a_crouch_instead_of_back_dash_25", {.playerMove = 9, .row = 1, .x = 14, .roll = 11, .mod = 17, .sum = C1000_C17, .release = 5}, &gCpu2StandARelease, 25},
        LimitCase{"stand_a_crouch_25", {.playerMove = 9, .x = 14, .roll = 16, .mod = 17, .sum = C1000_C17, .release = 5}, &gCpu2StandARelease, 25}),
    [](const auto& info) { return std::string(info.param.name); });

// Two timers can meet here: the hold of close range has its own countdown, but shares the busy
// flag with the reactions. With busy 1 and choice 0 the crouch routine takes it for a held stand
// of its own and counts it.
TEST(Cpu2ReleaseTimer, ACloseRangeHoldIsFreedByTheCrouchTimer)
{
    // A hold sets busy with choice 0; the crouch's timer counts it.
    setUp({.playerMove = MOVE_CROUCH, .x = 300, .roll = 0, .mod = 11, .busy = 1, .cpuMove = 2, .release = 2});
    gCpu2Holding = 1;
    gCpu2HoldLeft = 50;
    reactCpu2();
    reactCpu2();
    EXPECT_EQ(gAiBusy, 1);
    reactCpu2();
    EXPECT_EQ(gAiBusy, 0);
    EXPECT_EQ(gCpu2Holding, 1);  // the hold's own countdown is untouched
}

// ---- Chained jump attack ----------------------------------------------------------

struct ChainCase {
    const char* name;
    int playerMove;
    // The row of the CPU's own jump, stored in F_num2; the player's row in F_num1 plays no part in
    // this table.
    int jumpRow;
    int variant = 0;
    // The defaults describe a jump that may still attack: unlocked, in the air, air move unused.
    // The last three rows of the table change one of them each and lose the attack.
    int locked = 0, airborne = 1, airMoveUsed = 0;
    bool attacks = true;
};

class Cpu2ChainJumpAttack : public ::testing::TestWithParam<ChainCase> {};

// Runs the step once on a CPU that is already jumping. An attack changes the move, the plan and
// the lock; busy and choice must stay as they were, since they belong to the reaction that started
// the jump.
TEST_P(Cpu2ChainJumpAttack, JumpBInTheWindowOfThePlayersMove)
{
    const ChainCase& c = GetParam();
    freshFight();
    gMv1 = c.playerMove;
    gMv2 = Cpu.move = MOVE_JUMP;
    F_num2 = c.jumpRow;
    gSpecialVariant = c.variant;
    Cpu.moveLocked = uint8_t(c.locked);
    Cpu.airborne = uint8_t(c.airborne);
    gCpuAirMoveUsed = uint8_t(c.airMoveUsed);
    // Plan and choice start at the same move, so that the checks can tell them apart afterwards:
    // after an attack the plan reads MOVE_JUMP_B, the choice still MOVE_JUMP.
    gAiPlan = MOVE_JUMP;
    gAiBusy = 1;
    gAiChoice = MOVE_JUMP;
    cpu2ChainJumpAttack();
    EXPECT_EQ(gMv2, c.attacks ? MOVE_JUMP_B : MOVE_JUMP);
    EXPECT_EQ(Cpu.move, c.attacks ? MOVE_JUMP_B : MOVE_JUMP);
    EXPECT_EQ(gAiPlan, c.attacks ? MOVE_JUMP_B : MOVE_JUMP);
    // Without an attack the lock must be what the row gave; in locked_jump it stays 1.
    EXPECT_EQ(Cpu.moveLocked, c.attacks ? 1 : c.locked);
    EXPECT_EQ(gAiBusy, 1);
    EXPECT_EQ(gAiChoice, MOVE_JUMP);
}

// The window depends on what the player is doing. Against a standing player rows 3 and 4 attack
// while 2 and 5 do not. Against a jump it is wider: 2 and 7 attack, 1 does not. Against a jump B,
// 2 attacks and 5 does not. The player's special counts only with variant 1. While the player is
// being hit, lands or is down, row 3 gives nothing, although it is inside the window of the other
// moves.
INSTANTIATE_TEST_SUITE_P(
    Windows, Cpu2ChainJumpAttack,
    ::testing::Values(ChainCase{.name = "stand_row_3", .playerMove = 0, .jumpRow = 3},
                      ChainCase{.name = "stand_row_4", .playerMove = 0, .jumpRow = 4},
                      ChainCase{.name = "stand_row_2", .playerMove = 0, .jumpRow = 2, .attacks = false},
                      ChainCase{.name = "stand_row_5", .playerMove = 0, .jumpRow = 5, .attacks = false},
                      ChainCase{.name = "dash_in_row_3", .playerMove = 4, .jumpRow = 3},
                      ChainCase{.name = "a_row_4", .playerMove = 9, .jumpRow = 4},
                      ChainCase{.name = "b_row_3", .playerMove = 10, .jumpRow = 3},
                      ChainCase{.name = "crouch_b_row_4", .playerMove = 12, .jumpRow = 4},
                      ChainCase{.name = "jump_row_2", .playerMove = 6, .jumpRow = 2},
                      ChainCase{.name = "jump_row_7", .playerMove = 6, .jumpRow = 7},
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

// The same step has a second duty: certain moves of the CPU itself end a held reaction. Being hit
// or knocked down does so, and a back dash does if the player is in an A or a B.
TEST(Cpu2ChainJumpAttack, TheCpusOwnMovesRearmIt)
{
    struct Row {
        int cpuMove, playerMove;
        // A 0 means re-armed. The back dash appears four times because it depends on the player's
        // move: an A or a B frees it, a stand or a crouching B does not.
        int busyAfter;
    } rows[] = {
        {MOVE_DASH_BACK, MOVE_A, 0}, {MOVE_DASH_BACK, MOVE_B, 0}, {MOVE_DASH_BACK, MOVE_STAND, 1},
        {MOVE_DASH_BACK, MOVE_CROUCH_B, 1}, {MOVE_HIT_BUSY, MOVE_A, 0}, {MOVE_HIT_AIR, MOVE_A, 0},
        {MOVE_HIT, MOVE_A, 0}, {MOVE_HIT_LOW, MOVE_A, 0}, {MOVE_SPECIAL, MOVE_A, 0},
        {MOVE_KNOCKDOWN, MOVE_A, 0}, {MOVE_KNOCKDOWN_ALT, MOVE_A, 1}, {MOVE_A, MOVE_A, 1},
        {MOVE_DASH_FORWARD, MOVE_A, 1}, {SPECIAL, MOVE_A, 1},
    };
    for (const Row& row : rows) {
        // The CPU's move differs from row to row and the flag is cleared by some of them, so every
        // row starts afresh and sets busy again.
        freshFight();
        gMv2 = row.cpuMove;
        gMv1 = row.playerMove;
        gAiBusy = 1;
        cpu2ChainJumpAttack();
        EXPECT_EQ(gAiBusy, row.busyAfter) << "CPU move " << row.cpuMove << " against " << row.playerMove;
    }
}

TEST(Cpu2ChainJumpAttack, CloseRangesUnlockedJumpChainsLater)
{
    // Touching the player's A, close range jumps up unlocked; the post step
    // chains the jump B once the jump row reaches the window.
    freshFight();
    // A spacing of 0 counts as touching, and the decider still accepts a jump against an A there
    // if the A has reached row 2; below 45 that jump goes straight up.
    place(OPEN, 0.0);
    gMv1 = MOVE_A;
    F_num1 = 2;
    gCycle17 = 1;
    gCycle1000 = 23;  // roll 24: the jump
    cpu2CloseRange();
    ASSERT_EQ(gMv2, MOVE_JUMP);
    ASSERT_EQ(Cpu.airState, AIR_JUMP_UP);
    // This is what allows the chain: the step skips a locked jump, as the row locked_jump shows.
    ASSERT_EQ(Cpu.moveLocked, 0);
    cpu2ChainJumpAttack();
    EXPECT_EQ(gMv2, MOVE_JUMP);  // row 0
    // Row 3 is inside the window against an A. Nothing else has changed since the previous call,
    // so the row alone makes the difference.
    F_num2 = 3;
    cpu2ChainJumpAttack();
    EXPECT_EQ(gMv2, MOVE_JUMP_B);
    EXPECT_EQ(gAiPlan, MOVE_JUMP_B);
}

// ---- Initiative --------------------------------------------------------------------

struct InitiativeCase {
    const char* name;
    double x;
    int c17 = 1, c10 = 0;  // r5 = c17 mod 5, r = c17 mod 7, the walk's plan on c17 mod 3
    int playerMove = MOVE_STAND;
    int row = 0;
    // State carried over from earlier frames. A count or time left has a meaning only while its
    // flag is set, so the rows that give one also set the flag.
    int engaged = 0, retreating = 0, engageCount = 0, retreatLeft = 0;
    int dashLatch = 0, backLatch = 0;
    int cpuLocked = 0;
    int cpuMove = MOVE_STAND;
    // Afterwards.
    int move, locked = 0, airborne = 0, choice = 0, plan = 0;
    // What the state must be after one call. The zero defaults assert that nothing was started, so
    // a row that expects to engage or retreat has to say so.
    int wantEngaged = 0, wantRetreating = 0, wantEngageCount = 0, wantRetreatLeft = 0;
    int airState = AIR_GROUND;
};

class Cpu2Initiative : public ::testing::TestWithParam<InitiativeCase> {};

// One call is one frame, but several steps can act in it, and a later one replaces the move of an
// earlier one. So the expected move is that of the last step, while plan and flags may come from
// one before it.
TEST_P(Cpu2Initiative, WalksInRetreatsAndEngages)
{
    const InitiativeCase& c = GetParam();
    freshFight();
    place(OPEN, c.x);
    gMv1 = c.playerMove;
    F_num1 = c.row;
    gCycle17 = c.c17;
    gCycle10 = c.c10;
    // Held at 0 because these steps are driven by c17 and c10 alone; c1000 is used once the
    // fighters touch, which none of these spacings do.
    gCycle1000 = 0;
    gCpu2Engaged = uint8_t(c.engaged);
    gCpu2Retreating = uint8_t(c.retreating);
    gCpu2EngageCount = c.engageCount;
    gCpu2RetreatLeft = c.retreatLeft;
    gCpuDashFwdLatch = uint8_t(c.dashLatch);
    gCpuDashBackLatch = uint8_t(c.backLatch);
    Cpu.moveLocked = uint8_t(c.cpuLocked);
    Cpu.move = gMv2 = c.cpuMove;
    cpu2Initiative();
    EXPECT_EQ(Cpu.move, c.move);
    EXPECT_EQ(gMv2, c.move);
    EXPECT_EQ(Cpu.moveLocked, c.locked);
    EXPECT_EQ(Cpu.airborne, c.airborne);
    EXPECT_EQ(Cpu.airState, c.airState);
    // The initiative does not claim the reaction, not even when it dashes or jumps. The player's
    // next attack can thus still be answered.
    EXPECT_EQ(gAiBusy, 0);
    EXPECT_EQ(gAiChoice, c.choice);
    // Can differ from the choice: a jump forward wants choice 6 with plan 2, the plan of the walk
    // that came before it in the same call.
    EXPECT_EQ(gAiPlan, c.plan);
    EXPECT_EQ(gCpu2Engaged, c.wantEngaged);
    EXPECT_EQ(gCpu2Retreating, c.wantRetreating);
    // The count rises by one per call while engaged: 26 becomes 27 and stays engaged, 27 becomes
    // 28 and clears both flag and count. It stands still while the CPU retreats or has both dashes
    // used up.
    EXPECT_EQ(gCpu2EngageCount, c.wantEngageCount);
    // Counts down in the same call that walks back, so 5 becomes 4. At 0 the retreat ends and the
    // engagement with it; a spacing beyond 160 ends both at once, whatever is left.
    EXPECT_EQ(gCpu2RetreatLeft, c.wantRetreatLeft);
}

using I = InitiativeCase;

// c17 drives two choices at once. For c17 = 5, 5 mod 5 is 0 and starts a long retreat of 30, 5 mod
// 7 is 5 and dashes, both in one frame. For c17 = 1 both remainders are 1: a short retreat of 10
// and a back dash, where plan 3 is still that of the walk back. Multiples such as c17 = 7 pick
// case 0 without a retreat, since 7 mod 5 is 2. Retreats start below 90 and engaging needs 30 or
// more and less than 95, so the rows at 90, 95 and 29.5 separate the steps.
INSTANTIATE_TEST_SUITE_P(
    Steps, Cpu2Initiative,
    ::testing::Values(
        I{.name = "gate_shut_clears_its_state", .x = 100, .engaged = 1, .retreating = 1, .engageCount = 5, .retreatLeft = 5, .cpuLocked = 1, .cpuMove = 9, .move = 9, .locked = 1},
        I{.name = "far_walks_in_with_a_plan", .x = 200, .c17 = 1, .move = 2, .choice = 2, .plan = 2},
        I{.name = "far_walks_in_without_a_plan", .x = 200, .c17 = 2, .move = 2},
        I{.name = "stops_before_a_near_b", .x = 104.5, .playerMove = MOVE_B, .row = 5, .cpuMove = 2, .move = 0},
        I{.name = "b_at_105_leaves_the_move", .x = 105, .playerMove = MOVE_B, .cpuMove = 3, .move = 3},
        I{.name = "b_row_6_leaves_the_move", .x = 100, .playerMove = MOVE_B, .row = 6, .cpuMove = 3, .move = 3},
        I{.name = "long_retreat_and_dash_in_one_frame", .x = 89.5, .c17 = 5, .move = 4, .locked = 1, .choice = 4, .plan = 4, .wantEngaged = 1, .wantRetreating = 1, .wantRetreatLeft = 30},
        I{.name = "short_retreat_and_back_dash", .x = 60, .c17 = 1, .move = 5, .locked = 1, .choice = 5, .plan = 3, .wantEngaged = 1, .wantRetreating = 1, .wantRetreatLeft = 10},
        I{.name = "no_retreat_from_90", .x = 90, .c17 = 5, .move = 4, .locked = 1, .choice = 4, .plan = 4, .wantEngaged = 1},
        I{.name = "case0_dash_with_a_plan", .x = 60, .c17 = 7, .c10 = 1, .move = 4, .locked = 1, .choice = 4, .plan = 4, .wantEngaged = 1},
        I{.name = "case0_dash_without_a_plan", .x = 60, .c17 = 7, .c10 = 2, .move = 4, .locked = 1, .wantEngaged = 1},
        I{.name = "case0_latched_walks_in", .x = 60, .c17 = 7, .dashLatch = 1, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1},
        I{.name = "case0_player_a_walks_in", .x = 60, .c17 = 7, .playerMove = MOVE_A, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1},
        I{.name = "case0_player_b_walks_back", .x = 60, .c17 = 7, .playerMove = MOVE_B, .row = 2, .cpuMove = 2, .move = 3, .choice = 3, .plan = 3, .wantEngaged = 1},
        I{.name = "case2_even_c10_dash_with_a_plan", .x = 60, .c17 = 2, .c10 = 4, .move = 4, .locked = 1, .choice = 4, .plan = 4, .wantEngaged = 1},
        I{.name = "case2_odd_c10_dash_without_a_plan", .x = 60, .c17 = 2, .c10 = 1, .move = 4, .locked = 1, .wantEngaged = 1},
        I{.name = "case2_player_a_dashes", .x = 60, .c17 = 2, .c10 = 4, .playerMove = MOVE_A, .move = 4, .locked = 1, .choice = 4, .plan = 4, .wantEngaged = 1},
        I{.name = "case3_back_dash_as_plan", .x = 60, .c17 = 3, .move = 5, .locked = 1, .choice = 5, .plan = 5, .wantEngaged = 1},
        I{.name = "case3_latched_walks_in", .x = 60, .c17 = 3, .backLatch = 1, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1},
        I{.name = "case4_dash_without_a_plan", .x = 60, .c17 = 4, .move = 4, .locked = 1, .wantEngaged = 1},
        I{.name = "case4_player_a_dashes", .x = 60, .c17 = 4, .playerMove = MOVE_A, .move = 4, .locked = 1, .wantEngaged = 1},
        I{.name = "case5_far_jumps_forward", .x = 90.5, .c17 = 12, .move = 6, .airborne = 1, .choice = 6, .plan = 2, .wantEngaged = 1, .airState = AIR_JUMP_FORWARD},
        I{.name = "case5_at_90_dashes_past_its_latch", .x = 90, .c17 = 12, .dashLatch = 1, .move = 4, .locked = 1, .choice = 4, .plan = 4, .wantEngaged = 1},
        I{.name = "case6_does_nothing", .x = 60, .c17 = 13, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1},
        I{.name = "case6_player_b_walks_back", .x = 60, .c17 = 13, .playerMove = MOVE_B, .row = 6, .move = 3, .choice = 3, .plan = 3, .wantEngaged = 1},
        I{.name = "at_95_no_engage_roll", .x = 95, .c17 = 7, .move = 2, .choice = 2, .plan = 2},
        I{.name = "at_30_engages", .x = 30, .c17 = 7, .c10 = 1, .move = 4, .locked = 1, .choice = 4, .plan = 4, .wantEngaged = 1},
        I{.name = "below_30_only_walks_in", .x = 29.5, .c17 = 7, .move = 2, .choice = 2, .plan = 2},
        I{.name = "engaged_counts", .x = 200, .engaged = 1, .engageCount = 26, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1, .wantEngageCount = 27},
        I{.name = "engaged_rearms_at_28", .x = 200, .engaged = 1, .engageCount = 27, .move = 2, .choice = 2, .plan = 2},
        I{.name = "rearmed_rolls_again", .x = 60, .c17 = 3, .engaged = 1, .engageCount = 27, .move = 5, .locked = 1, .choice = 5, .plan = 5, .wantEngaged = 1},
        I{.name = "both_latches_stop_the_count", .x = 200, .engaged = 1, .engageCount = 27, .dashLatch = 1, .backLatch = 1, .move = 2, .choice = 2, .plan = 2, .wantEngaged = 1, .wantEngageCount = 27},
        I{.name = "retreat_stops_the_count", .x = 100, .engaged = 1, .retreating = 1, .engageCount = 27, .retreatLeft = 5, .move = 3, .choice = 3, .plan = 3, .wantEngaged = 1, .wantRetreating = 1, .wantEngageCount = 27, .wantRetreatLeft = 4},
        I{.name = "retreat_runs_out", .x = 100, .engaged = 1, .retreating = 1, .retreatLeft = 1, .move = 3, .choice = 3, .plan = 3},
        I{.name = "retreat_goes_on_at_160", .x = 160, .retreating = 1, .retreatLeft = 5, .move = 3, .choice = 3, .plan = 3, .wantRetreating = 1, .wantRetreatLeft = 4},
        I{.name = "retreat_ends_past_160", .x = 160.5, .engaged = 1, .retreating = 1, .retreatLeft = 5, .move = 3, .choice = 3, .plan = 3},
        I{.name = "engages_while_retreating", .x = 60, .c17 = 7, .c10 = 1, .retreating = 1, .retreatLeft = 5, .move = 4, .locked = 1, .choice = 4, .plan = 4, .wantEngaged = 1, .wantRetreating = 1, .wantRetreatLeft = 4}),
    [](const auto& info) { return std::string(info.param.name); });

// The dash rung falls back to a walk against the player's A. That walk must not use up the dash,
// or the next opening would find it latched although the CPU never dashed.
TEST(Cpu2Initiative, TheEngageWalkInLeavesTheDashLatch)
{
    freshFight();
    place(OPEN, 60.0);
    gMv1 = MOVE_A;
    gCycle17 = 7;  // case 0
    cpu2Initiative();
    EXPECT_EQ(gMv2, MOVE_WALK_FORWARD);
    EXPECT_EQ(gCpuDashFwdLatch, 0);
    EXPECT_EQ(gCpuDashBackLatch, 0);
    // A dash from the table does set its latch.
    freshFight();
    place(OPEN, 60.0);
    gMv1 = MOVE_STAND;
    // Already 0 after freshFight; spelled out because an engaged CPU would not roll again and no
    // dash would follow. No counter is written in this half, so its roll depends on what the first
    // half and freshFight leave.
    gCpu2Engaged = 0;
    cpu2Initiative();
    EXPECT_EQ(gMv2, MOVE_DASH_FORWARD);
    EXPECT_EQ(gCpuDashFwdLatch, 1);
}

TEST(Cpu2Initiative, TouchingRunsCloseRangeInstead)
{
    freshFight();
    // A spacing of 1 still counts as touching. The walk against an A has the same limit, refused
    // at 1 and accepted at 1.5.
    place(OPEN, 1.0);
    gCycle17 = 1;
    gCycle1000 = 13;  // close range roll 14: the B, in reach of a standing player
    // Set so that the call has something to clear: handing over to close range also ends the
    // engagement.
    gCpu2Engaged = 1;
    cpu2Initiative();
    EXPECT_EQ(gCpu2Engaged, 0);
    EXPECT_EQ(gMv2, MOVE_B);
}

// ---- Close range --------------------------------------------------------------------

struct CloseCase {
    const char* name;
    // c1000 is worked out from this by closeC1000, with c17 fixed.
    int roll;  // (c1000 + c17) mod 25
    int playerMove = MOVE_STAND;
    int row = 0;
    // holdLeft may be given without holding, as in r8_a: an attack clears the stale 9 as well.
    int holding = 0, holdLeft = 0, busy = 0;
    int cpuMove = MOVE_WALK_FORWARD;
    // Afterwards.
    int move, locked = 0, airborne = 0, wantBusy = 0, choice = 0, plan = 0;
    int wantHolding = 0, wantHoldLeft = 0;
    int airState = AIR_GROUND;
};

class Cpu2CloseRange : public ::testing::TestWithParam<CloseCase> {};

// Not zero, so that leaving c17 out of the roll or out of the length of the hold would change the
// result.
constexpr int CLOSE_C17 = 3;
// c1000 for a close range roll, past 50 so that c1000 mod 60 shows in the hold.
int closeC1000(int roll)
{
    // For roll 0: (0 - 3) % 25 is -3, plus 25 is 22, plus 50 is 72, and (72 + 3) mod 25 is 0
    // again. Adding 50 does not move the roll because it is a multiple of 25, while 72 mod 60 = 12
    // differs from 72 and so shows whether the remainder was taken.
    return ((roll - CLOSE_C17) % 25 + 25) % 25 + 50;
}

// Rolls 0 and 7 hold still, 8 and 10 are the A, 14 and 18 the B, 19 and 20 the special, 21 to 24
// the jump. Some rungs commit without noting choice and plan, so rolls 8 and 10 give the same A
// with different bookkeeping. A refused move stands with busy 0. The jump takes its kind from the
// decider, which writes none against a standing player, hence AIR_GROUND in the air there.
TEST_P(Cpu2CloseRange, LadderWhileTheFightersTouch)
{
    const CloseCase& c = GetParam();
    freshFight();
    place(OPEN, 0.0);
    gMv1 = c.playerMove;
    // Matters against the A: the same jump is refused at row 0 and passes at row 2.
    F_num1 = c.row;
    gCycle17 = CLOSE_C17;
    gCycle1000 = closeC1000(c.roll);
    gCpu2Holding = uint8_t(c.holding);
    gCpu2HoldLeft = c.holdLeft;
    gAiBusy = uint8_t(c.busy);
    // A marker that is no row's own plan. Finding 77 afterwards means that the call left the plan
    // alone, as during a hold or a busy reaction; 0 means that it was cleared.
    gAiPlan = 77;
    Cpu.move = gMv2 = c.cpuMove;
    cpu2CloseRange();
    EXPECT_EQ(Cpu.move, c.move);
    EXPECT_EQ(gMv2, c.move);
    EXPECT_EQ(Cpu.moveLocked, c.locked);
    EXPECT_EQ(Cpu.airborne, c.airborne);
    EXPECT_EQ(Cpu.airState, c.airState);
    EXPECT_EQ(gAiBusy, c.wantBusy);
    EXPECT_EQ(gAiChoice, c.choice);
    EXPECT_EQ(gAiPlan, c.plan);
    EXPECT_EQ(gCpu2Holding, c.wantHolding);
    // For roll 0 this is 3 + 12 + 10 = 25 and for roll 7 it is 3 + 54 + 10 = 67. While a hold
    // runs, each call takes one off: 3 becomes 2.
    EXPECT_EQ(gCpu2HoldLeft, c.wantHoldLeft);
}

// The hold is c17 + c1000 mod 60 + 10.
INSTANTIATE_TEST_SUITE_P(
    Rungs, Cpu2CloseRange,
    ::testing::Values(
        CloseCase{.name = "r0_holds_still", .roll = 0, .move = 0, .wantBusy = 1, .wantHolding = 1, .wantHoldLeft = CLOSE_C17 + 72 % 60 + 10},
        CloseCase{.name = "r7_holds_still", .roll = 7, .move = 0, .wantBusy = 1, .wantHolding = 1, .wantHoldLeft = CLOSE_C17 + 54 % 60 + 10},
        CloseCase{.name = "r8_a", .roll = 8, .holdLeft = 9, .move = 9, .locked = 1, .wantBusy = 1, .choice = 9, .plan = 9},
        CloseCase{.name = "r10_a_without_a_plan", .roll = 10, .holdLeft = 9, .move = 9, .locked = 1, .wantBusy = 1},
        CloseCase{.name = "r14_b", .roll = 14, .move = 10, .locked = 1, .wantBusy = 1, .choice = 10, .plan = 10},
        CloseCase{.name = "r18_b_refused_stands", .roll = 18, .playerMove = MOVE_A, .row = 1, .move = 0},
        CloseCase{.name = "r19_special_as_an_a", .roll = 19, .move = SPECIAL, .locked = 1, .wantBusy = 1, .choice = 9, .plan = 9},
        CloseCase{.name = "r20_special_without_a_plan", .roll = 20, .move = SPECIAL, .locked = 1, .wantBusy = 1},
        CloseCase{.name = "r21_jump_unkinded_against_a_stand", .roll = 21, .move = 6, .airborne = 1, .choice = 6},
        CloseCase{.name = "r24_jump_up_against_an_a", .roll = 24, .playerMove = MOVE_A, .row = 2, .move = 6, .airborne = 1, .choice = 6, .airState = AIR_JUMP_UP},
        CloseCase{.name = "r22_jump_refused_early_in_an_a", .roll = 22, .playerMove = MOVE_A, .move = 0},
        CloseCase{.name = "r23_jump_unkinded_against_a_stun", .roll = 23, .playerMove = MOVE_HIT, .move = 6, .airborne = 1, .choice = 6},
        CloseCase{.name = "holding_counts_down", .roll = 8, .holding = 1, .holdLeft = 3, .busy = 1, .cpuMove = 0, .move = 0, .wantBusy = 1, .plan = 77, .wantHolding = 1, .wantHoldLeft = 2},
        CloseCase{.name = "hold_over_acts_at_once", .roll = 14, .holding = 1, .holdLeft = 0, .busy = 1, .cpuMove = 0, .move = 10, .locked = 1, .wantBusy = 1, .choice = 10, .plan = 10},
        CloseCase{.name = "busy_reaction_walks_on", .roll = 8, .busy = 1, .move = 2, .wantBusy = 1, .plan = 77}),
    [](const auto& info) { return std::string(info.param.name); });

// Pins the length of a hold from start to end. The call that starts it does not count; H further
// calls take it down to 0, and the one after those acts.
TEST(Cpu2CloseRange, AHoldOfHFramesEndsInTheCallAfterIt)
{
    freshFight();
    place(OPEN, 0.0);
    gCycle17 = 1;
    gCycle1000 = 0;  // roll 1: hold 1 + 0 + 10 = 11
    cpu2CloseRange();
    ASSERT_EQ(gCpu2Holding, 1);
    ASSERT_EQ(gCpu2HoldLeft, 11);
    // Changed right after the hold has begun, so each held call sees a roll that would attack.
    // Only the hold keeps the CPU standing.
    gCycle1000 = 7;  // roll 8: A, once the hold is over
    // The count goes from 11 to 0 in these eleven calls. In the last one it reaches 0 and the CPU
    // still stands, since the end is noticed on entry to the next call.
    for (int call = 1; call <= 11; ++call) {
        cpu2CloseRange();
        EXPECT_EQ(gCpu2Holding, 1) << "call " << call;
        EXPECT_EQ(gMv2, MOVE_STAND) << "call " << call;
        EXPECT_EQ(gAiBusy, 1) << "call " << call;
    }
    // Ends the hold and rolls in the same call, so no idle frame lies between the hold and the
    // attack.
    cpu2CloseRange();
    EXPECT_EQ(gCpu2Holding, 0);
    EXPECT_EQ(gMv2, MOVE_A);
}

// ---- A fight --------------------------------------------------------------------------

// The player's A with the CPU right in front of it: the CPU back-dashes out
// in the same frame, its post step re-arms the reaction at once, and the
// dash runs on locked while the A lasts.
TEST(Cpu2Fight, BackDashesOutOfThePlayersAttack)
{
    // Assertions throughout the start-up: without a running fight the checks further down would
    // read leftovers of earlier tests.
    ASSERT_TRUE(harnessBoot());
    ASSERT_TRUE(harnessEnterFight(2, 1, PHASE_PRACTICE, true));
    gUseKeyboard = 1;
    ASSERT_TRUE(harnessFrames(2));
    // An open initiative could move the CPU by itself, and its dash would be indistinguishable
    // from the answer to the attack.
    gCpuAiNoInitiative = 1;  // the reaction alone answers
    harnessHoldKeys({"J"});  // A, read after this frame's flip
    ASSERT_TRUE(harnessFrame());
    // Makes sure that the attack has not begun yet. The state set below must be in place before
    // the frame in which it does, as the CPU answers in that very frame.
    ASSERT_NE(gMv1, MOVE_A);

    // The next frame takes the A; the counters tick once at its start.
    place(OPEN, 10.0);
    // The remembered facings match those that place() has just written, 0 for the player and 1 for
    // the CPU.
    gLastPlayerFacing = 0;
    gLastCpuFacing = 1;
    // With the back dash used up, this rung of the ladder would answer with a B or a crouch
    // instead.
    gCpuDashFwdLatch = gCpuDashBackLatch = 0;
    // Fixed steps make the counters predictable across the tick: c17 goes from 1 to 2 and c1000
    // from 7 to 8 before the reaction adds them.
    gCycle17Step = gCycle1000Step = gCycle10Step = 1;
    gCycle17 = 1;
    gCycle1000 = 8 - 1;  // ticks to 8: (8 + 2) mod 17 = 10, the back-dash rung
    // Whatever the opponent began while it walked in is over.
    Cpu.move = gMv2 = MOVE_STAND;
    // A locked CPU commits nothing, and one in the air is no fair start for a ground dash. The
    // busy flag below is cleared for the same reason: a reaction still held would swallow the
    // roll.
    Cpu.moveLocked = Cpu.airborne = 0;
    Cpu.airState = AIR_GROUND;
    gAiBusy = 0;
    // The press has already been read, so the A still comes. Letting go keeps it from being read
    // as a further press while the test watches the dash.
    harnessReleaseKeys();
    double cpuXBefore = Cpu.cy_X;
    ASSERT_TRUE(harnessFrame());
    ASSERT_EQ(gMv1, MOVE_A);
    EXPECT_EQ(gMv2, MOVE_DASH_BACK);
    // Shows that the whole frame has run and the new move's animation is loaded, which the tests
    // calling the routines directly cannot see.
    EXPECT_EQ(gLoadedMv2, MOVE_DASH_BACK);
    EXPECT_EQ(Cpu.moveLocked, 1);
    EXPECT_EQ(gCpuDashBackLatch, 1);
    EXPECT_EQ(gAiBusy, 0);  // re-armed by the post step
    EXPECT_EQ(gAiPlan, MOVE_DASH_BACK);

    // The dash carries the CPU away while it is locked.
    int frames = 0;
    // Ends with the dash or with the A, whichever is over first, because after the A other answers
    // are allowed. The limit of 60 keeps a dash that never unlocks from hanging the test, and the
    // check after the loop reports it.
    while (Cpu.moveLocked && gMv1 == MOVE_A && frames < 60) {
        EXPECT_EQ(gMv2, MOVE_DASH_BACK) << "frame " << frames;
        ASSERT_TRUE(harnessFrame());
        ++frames;
    }
    EXPECT_LT(frames, 60);
    // The CPU stands right of the player and faces it, so backwards means a growing X.
    EXPECT_GT(Cpu.cy_X, cpuXBefore);
    // 10 is the spacing set before the attack, so the dash must have opened the gap whatever the
    // player moved in the meantime.
    EXPECT_GT(getSpacingX(Pyer, Cpu), 10.0);
}

}  // namespace
