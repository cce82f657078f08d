// The opponent's core: the dispatch by character, the re-arm, the gate
// between initiative and close range, the predicates, commits, stands and
// give-ups, the release timer and the rule tables the deciders read.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "assets/asset_sets.h"
#include "battle/animation.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/jump.h"
#include "battle/motion.h"
#include "battle/scroll.h"
#include "opponent/cpu0_ai.h"
#include "opponent/opponent.h"
#include "opponent/rule_tables.h"
#include "platform/cycle_counters.h"

namespace {

// Fight and opponent state lives in globals that outlast a test, so the tests here start with this
// call, before any setup of their own. After the reset it puts both fighters on the ground and
// selects character 0 with its AI switched on.
void freshFight()
{
    resetBattle(Pyer, Cpu);
    Pyer.airState = Cpu.airState = AIR_GROUND;
    gCpuCharacter = 0;
    gCpuAiOn = 1;
    gCpuAiNoInitiative = 0;
}

// The player at 70 facing +X, character 0 facing it with `x` between the fronts.
void placeApart(double x)
{
    // Runs after freshFight wherever it is used. The CPU's position is the spacing formula solved
    // backwards, so getSpacingX must return exactly `x`. A failed ASSERT only leaves this helper,
    // and the calling test carries on with the bad spacing.
    Pyer.lr_Nu = 0;
    Pyer.cy_X = 70.0;
    Cpu.lr_Nu = 1;
    Cpu.cy_X = 70.0 + PLAYER_SPACING_OFFSET + x + gCpuSpacingOffset;
    ASSERT_EQ(getSpacingX(Pyer, Cpu), x);
}

// ---- Dispatch ------------------------------------------------------------------

struct DispatchCase {
    const char* name;
    int character;
    // True expects the re-arm, the busy flag and the stand together; false expects none of them to
    // be written.
    bool reacts;
};

class RunCpuAi : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(RunCpuAi, RunsCharacterZeroAndIgnoresUnknownCharacters)
{
    const DispatchCase& c = GetParam();
    freshFight();
    placeApart(200.0);
    gMv1 = MOVE_SPECIAL;  // character 0 stands still against it
    // Differs from gMv1 on purpose: if the dispatch reaches character 0, the re-arm has to replace
    // it with MOVE_SPECIAL.
    gAiSeenPlayerMove = MOVE_B;
    gCpuAiNoInitiative = 1;
    // Starts the CPU walking so that a stand shows up as a change, and so that an ignored
    // character can be seen to leave the walk alone.
    Cpu.move = gMv2 = MOVE_WALK_FORWARD;
    runCpuAi(c.character);
    if (c.reacts) {
        EXPECT_EQ(gAiSeenPlayerMove, MOVE_SPECIAL);
        EXPECT_EQ(gAiBusy, 1);
        EXPECT_EQ(Cpu.move, MOVE_STAND);
    } else {
        // The remembered player move is untouched too, so an unknown character does not even get
        // the re-arm.
        EXPECT_EQ(gAiSeenPlayerMove, MOVE_B);
        EXPECT_EQ(gAiBusy, 0);
        EXPECT_EQ(Cpu.move, MOVE_WALK_FORWARD);
        EXPECT_EQ(gMv2, MOVE_WALK_FORWARD);
    }
}

// The values -1 and 1000 lie far outside the known characters, so the dispatch must not use the
// number as an unchecked index. The case names become part of the test names, so they must be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Characters, RunCpuAi,
    ::testing::Values(DispatchCase{"character_0", 0, true}, DispatchCase{"character_3", 3, false},
                      DispatchCase{"negative", -1, false}, DispatchCase{"large", 1000, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Re-arm --------------------------------------------------------------------

TEST(Rearm, ANewPlayerMoveClearsTheHoldButNotThePlan)
{
    freshFight();
    gMv1 = MOVE_B;
    gAiSeenPlayerMove = MOVE_A;
    gAiBusy = 1;
    gAiChoice = MOVE_CROUCH_B;
    gAiTimer = 9;
    gAiPlan = MOVE_CROUCH_B;
    rearmCpuAi();
    EXPECT_EQ(gAiSeenPlayerMove, MOVE_B);
    // The OR is 0 only when all three fields are 0, so one line checks them together.
    EXPECT_EQ(gAiBusy | gAiChoice | gAiTimer, 0);
    EXPECT_EQ(gAiPlan, MOVE_CROUCH_B);

    // The same move again: nothing to re-arm.
    gAiBusy = 1;
    // The first call left the seen move equal to gMv1. Nonzero values go back in here, so a second
    // clearing would show.
    gAiChoice = MOVE_A;
    gAiTimer = 4;
    rearmCpuAi();
    EXPECT_EQ(gAiBusy, 1);
    EXPECT_EQ(gAiChoice, MOVE_A);
    EXPECT_EQ(gAiTimer, 4);
}

// ---- The gate ------------------------------------------------------------------

struct GateCase {
    const char* name;
    double x;
    int playerMove;
    int cpuLocked, cpuAirborne, playerAirborne;
    int character;
    // The expected return value. It is false both when close range takes over and when the CPU may
    // do nothing, and closeRangeRan tells the two apart.
    bool open;
    bool closeRangeRan;
};

class FreeToAct : public ::testing::TestWithParam<GateCase> {};

// isCpuFreeToAct is more than a query: with the fighters touching it runs the character's close
// range code itself and then returns false. Calling it twice in a frame could therefore act twice.
TEST_P(FreeToAct, OpensApartAndRunsCloseRangeWhileTouching)
{
    const GateCase& c = GetParam();
    freshFight();
    placeApart(c.x);
    gCpuCharacter = c.character;
    gMv1 = c.playerMove;
    Cpu.moveLocked = uint8_t(c.cpuLocked);
    Cpu.airborne = uint8_t(c.cpuAirborne);
    Pyer.airborne = uint8_t(c.playerAirborne);
    // A roll of 0 makes character 0's close range hold the CPU still.
    gCycle17 = 1;
    // Both counters are pinned so that the roll comes out the same on each run; otherwise the
    // holding flag could not serve as proof that close range ran.
    gCycle1000 = 21;
    EXPECT_EQ(isCpuFreeToAct(), c.open);
    EXPECT_EQ(gCpu0Holding != 0, c.closeRangeRan);
}

// The boundary is a spacing of 1: 1.5 opens the gate, while exactly 1.0 counts as touching. A
// locked CPU, either fighter in the air, or the player's MOVE_FORWARD_A or MOVE_CROUCH_B shuts the
// gate without running close range. Character 5 has no close range to run, so touching gives false
// and nothing else.
INSTANTIATE_TEST_SUITE_P(
    Cases, FreeToAct,
    ::testing::Values(GateCase{"apart", 20.0, MOVE_STAND, 0, 0, 0, 0, true, false},
                      GateCase{"just_apart", 1.5, MOVE_STAND, 0, 0, 0, 0, true, false},
                      GateCase{"touching_exactly_1", 1.0, MOVE_STAND, 0, 0, 0, 0, false, true},
                      GateCase{"overlapping", 0.0, MOVE_A, 0, 0, 0, 0, false, true},
                      GateCase{"player_forward_a", 0.0, MOVE_FORWARD_A, 0, 0, 0, 0, false, false},
                      GateCase{"player_crouch_b", 20.0, MOVE_CROUCH_B, 0, 0, 0, 0, false, false},
                      GateCase{"cpu_locked", 0.0, MOVE_STAND, 1, 0, 0, 0, false, false},
                      GateCase{"cpu_airborne", 20.0, MOVE_STAND, 0, 1, 0, 0, false, false},
                      GateCase{"player_airborne", 0.0, MOVE_JUMP, 0, 0, 1, 0, false, false},
                      GateCase{"unknown_character_touching", 0.0, MOVE_STAND, 0, 0, 0, 5, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Predicates ----------------------------------------------------------------

struct CornerCase {
    const char* name;
    int facing, scrollX;
    double playerX;
    // Wide is the stricter of the two despite its name: in these cases, whenever it holds, narrow
    // holds as well.
    bool wide, narrow;
};

class PlayerCornered : public ::testing::TestWithParam<CornerCase> {};

// Facing 0 has the left end behind the player: with scroll 0, wide holds up to -100 and narrow up
// to -50, limits included. Facing 1 mirrors this at scroll 320, from 740 and 690 upwards. One
// pixel of scroll left, 1 or 319, makes both false whatever the position.
TEST_P(PlayerCornered, BackAtAStageEndWithTheCameraAtItsLimit)
{
    const CornerCase& c = GetParam();
    freshFight();
    Pyer.lr_Nu = c.facing;
    Pyer.cy_X = c.playerX;
    gScrollX = c.scrollX;
    EXPECT_EQ(playerCorneredWide(), c.wide);
    EXPECT_EQ(playerCorneredNarrow(), c.narrow);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, PlayerCornered,
    ::testing::Values(CornerCase{"left_at_minus_100", 0, 0, -100.0, true, true},
                      CornerCase{"left_just_inside", 0, 0, -99.5, false, true},
                      CornerCase{"left_at_minus_50", 0, 0, -50.0, false, true},
                      CornerCase{"left_past_narrow", 0, 0, -49.5, false, false},
                      CornerCase{"left_camera_can_scroll", 0, 1, -100.0, false, false},
                      CornerCase{"right_at_740", 1, 320, 740.0, true, true},
                      CornerCase{"right_just_inside", 1, 320, 739.5, false, true},
                      CornerCase{"right_at_690", 1, 320, 690.0, false, true},
                      CornerCase{"right_past_narrow", 1, 320, 689.5, false, false},
                      CornerCase{"right_camera_can_scroll", 1, 319, 800.0, false, false},
                      CornerCase{"facing_away_from_the_end", 1, 0, -100.0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Worked limits: scroll 160 and margin 35 give -160 - 35 - 15 = -210 on the left and 975 - 160 +
// 35 = 850 on the right. At scroll 320 the right limit drops to 690.
struct WallCase {
    const char* name;
    int facing, scrollX, margin;
    double cpuX;
    bool atWall;
};

class CpuAtWall : public ::testing::TestWithParam<WallCase> {};

// Unlike the cornered checks, the limit itself does not count: -210.0 is false and -210.5 is true.
// The facing picks which wall is tested, so a CPU far beyond the wall in front of it still gets
// false.
TEST_P(CpuAtWall, Within85PixelsOfTheWallBehind)
{
    const WallCase& c = GetParam();
    freshFight();
    Cpu.lr_Nu = c.facing;
    Cpu.cy_X = c.cpuX;
    gScrollX = c.scrollX;
    gCpuWallMargin = c.margin;
    EXPECT_EQ(cpuBackAtWall(), c.atWall);
}

// Left limit -scroll - margin - 15, right 975 - scroll + margin.
INSTANTIATE_TEST_SUITE_P(
    Edges, CpuAtWall,
    ::testing::Values(WallCase{"left_beyond", 0, 160, 35, -210.5, true},
                      WallCase{"left_on_the_limit", 0, 160, 35, -210.0, false},
                      WallCase{"left_other_margin", 0, 0, 10, -25.5, true},
                      WallCase{"left_other_margin_on_limit", 0, 0, 10, -25.0, false},
                      WallCase{"right_beyond", 1, 160, 35, 850.5, true},
                      WallCase{"right_on_the_limit", 1, 160, 35, 850.0, false},
                      WallCase{"right_camera_at_end", 1, 320, 35, 690.5, true},
                      WallCase{"wall_ahead_not_behind", 1, 160, 35, -400.0, false},
                      WallCase{"left_wall_ahead", 0, 160, 35, 900.0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Crossed, BothFacingTheSameWay)
{
    freshFight();
    Pyer.lr_Nu = 0;
    Cpu.lr_Nu = 1;
    EXPECT_FALSE(fightersCrossed());
    Cpu.lr_Nu = 0;
    EXPECT_TRUE(fightersCrossed());
    // Both shared facings are tried, since the check is for equal facings and not for one
    // particular side.
    Pyer.lr_Nu = Cpu.lr_Nu = 1;
    EXPECT_TRUE(fightersCrossed());
}

// ---- Commits, stands and give-ups ----------------------------------------------

struct CommitCase {
    const char* name;
    // The arguments of commitCpuMove in call order. AI_KEEP in busy, choice or plan means that the
    // field keeps its old value.
    int move, lock, busy, choice, plan;
    int wantLocked, wantBusy, wantChoice, wantPlan;
    int wantFwdLatch, wantBackLatch;
};

class Commit : public ::testing::TestWithParam<CommitCase> {};

TEST_P(Commit, WritesTheMoveAndOnlyTheFieldsItNames)
{
    const CommitCase& c = GetParam();
    freshFight();
    // Marker values that show whether a field was kept: an AI_KEEP case must end with 1, 77 or 88,
    // and any other case with the value it passed.
    gAiBusy = 1;
    gAiChoice = 77;
    gAiPlan = 88;
    commitCpuMove(c.move, c.lock, c.busy, c.choice, c.plan);
    EXPECT_EQ(Cpu.move, c.move);
    EXPECT_EQ(gMv2, c.move);
    EXPECT_EQ(Cpu.moveLocked, c.wantLocked);
    EXPECT_EQ(gAiBusy, c.wantBusy);
    EXPECT_EQ(gAiChoice, c.wantChoice);
    EXPECT_EQ(gAiPlan, c.wantPlan);
    // Each dash sets the latch for its own direction and leaves the other at 0; the attacks and
    // the walk set neither.
    EXPECT_EQ(gCpuDashFwdLatch, c.wantFwdLatch);
    EXPECT_EQ(gCpuDashBackLatch, c.wantBackLatch);
    EXPECT_EQ(Cpu.airborne, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Commit,
    ::testing::Values(CommitCase{"attack_locked", MOVE_A, LOCKED, 1, 9, 9, 1, 1, 9, 9, 0, 0},
                      CommitCase{"walk_unlocked_keeps_busy", MOVE_WALK_FORWARD, UNLOCKED, AI_KEEP, 2, 2, 0, 1, 2, 2, 0, 0},
                      CommitCase{"keeps_choice_and_plan", MOVE_B, LOCKED, 0, AI_KEEP, AI_KEEP, 1, 0, 77, 88, 0, 0},
                      CommitCase{"dash_sets_its_latch", MOVE_DASH_FORWARD, LOCKED, 0, 4, 4, 1, 0, 4, 4, 1, 0},
                      CommitCase{"back_dash_sets_its_latch", MOVE_DASH_BACK, LOCKED, AI_KEEP, 5, AI_KEEP, 1, 1, 5, 88, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain TEST that shares its name with the fixture above. The parameterised cases run under the
// prefix Kinds/, so a filter of Commit.* selects this test without them.
TEST(Commit, ADashLatchAlreadySetKeepsItsCount)
{
    freshFight();
    gCpuDashFwdLatch = 1;
    // A count already in progress. Committing the dash again while the latch is set must not
    // restart it.
    gCpuDashFwdCount = 20;
    commitCpuMove(MOVE_DASH_FORWARD, LOCKED, 1, 4, 4);
    EXPECT_EQ(gCpuDashFwdLatch, 1);
    EXPECT_EQ(gCpuDashFwdCount, 20);
}

class JumpCommit : public ::testing::TestWithParam<int> {};

TEST_P(JumpCommit, StartsTheJumpOfTheKindAlreadyWritten)
{
    int lock = GetParam();
    freshFight();
    gScrollY = 37;
    // This and the next two fields start with values the commit must replace: 4 becomes 0, the
    // jump count goes from 0 to 3, and the used air move is cleared.
    F_num2 = 4;
    gCpuJumpCount = 0;
    gCpuAirMoveUsed = 1;
    gMv2 = gLoadedMv2 = MOVE_WALK_FORWARD;
    Cpu.airState = AIR_JUMP_FORWARD;
    gAiPlan = 88;
    commitCpuMove(MOVE_JUMP, lock, 1, MOVE_JUMP, AI_KEEP);
    // The vertical scroll at take-off is stored with the jump.
    EXPECT_EQ(gCpuJumpScroll, 37);
    EXPECT_EQ(F_num2, 0);
    EXPECT_EQ(gMv2, MOVE_JUMP);
    EXPECT_EQ(gLoadedMv2, MOVE_JUMP);  // the battle update does not restart the animation
    EXPECT_EQ(Cpu.move, MOVE_JUMP);
    EXPECT_EQ(Cpu.airborne, 1);
    EXPECT_EQ(Cpu.airState, AIR_JUMP_FORWARD);
    EXPECT_EQ(gCpuJumpCount, 3);  // the hold of the jump's first row
    EXPECT_EQ(gCpuAirMoveUsed, 0);
    // The lock argument changes this flag alone; the rest of the jump start is the same for both
    // parameters.
    EXPECT_EQ(Cpu.moveLocked, lock == LOCKED ? 1 : 0);
    EXPECT_EQ(gAiBusy, 1);
    EXPECT_EQ(gAiChoice, MOVE_JUMP);
    EXPECT_EQ(gAiPlan, 88);
}

INSTANTIATE_TEST_SUITE_P(Locks, JumpCommit, ::testing::Values(int(LOCKED), int(UNLOCKED)),
                         [](const auto& info) { return std::string(info.param == LOCKED ? "locked" : "unlocked"); });

// Shows what happens when the jump kind was never written: the commit goes through, but the next
// battle update puts the CPU back to a stand and clears busy, choice and plan as well.
TEST(JumpCommit, OneLeftOnTheGroundIsUndoneByTheBattleUpdate)
{
    freshFight();
    placeApart(300.0);
    // With the AI off, the stand seen after the update comes from the battle update and not from a
    // new decision.
    gCpuAiOn = 0;
    Cpu.airState = AIR_GROUND;
    commitCpuMove(MOVE_JUMP, UNLOCKED, 1, MOVE_JUMP, MOVE_JUMP);
    updateBattle(Pyer, Cpu);
    EXPECT_EQ(gMv2, MOVE_STAND);
    EXPECT_EQ(Cpu.airborne, 0);
    EXPECT_EQ(gAiBusy | gAiChoice | gAiPlan, 0);
}

struct GiveUpCase {
    const char* name;
    // Selects what happens to gAiBusy and gAiDeclined; the move, lock, air state, choice and plan
    // are reset alike under each rule.
    int rule;
    int busyBefore, declinedBefore;
    int wantBusy, wantDeclined;
};

class GiveUp : public ::testing::TestWithParam<GiveUpCase> {};

TEST_P(GiveUp, StandsWithTheRulesBusyFlag)
{
    const GiveUpCase& c = GetParam();
    freshFight();
    Cpu.move = gMv2 = MOVE_WALK_FORWARD;
    Cpu.moveLocked = 1;
    // A jump kind left over from a jump that was accepted but never started. Giving up must return
    // it to the ground state.
    Cpu.airState = AIR_JUMP_UP;
    gAiChoice = 9;
    gAiPlan = 9;
    gAiBusy = uint8_t(c.busyBefore);
    gAiDeclined = uint8_t(c.declinedBefore);
    giveUpCpu(c.rule);
    EXPECT_EQ(Cpu.move, MOVE_STAND);
    EXPECT_EQ(gMv2, MOVE_STAND);
    EXPECT_EQ(Cpu.moveLocked, 0);
    EXPECT_EQ(Cpu.airState, AIR_GROUND);
    EXPECT_EQ(gAiChoice | gAiPlan, 0);
    // GIVE_UP_BUSY_0 clears busy and GIVE_UP_BUSY_KEPT leaves it, and neither touches the declined
    // flag. GIVE_UP_DECLINED moves that flag into busy and clears it: declined 1 ends as busy 1,
    // declined 0 as busy 0. The flag is the one judgeCandidate raises for VERDICT_DECLINE.
    EXPECT_EQ(gAiBusy, c.wantBusy);
    EXPECT_EQ(gAiDeclined, c.wantDeclined);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, GiveUp,
    ::testing::Values(GiveUpCase{"busy_0", GIVE_UP_BUSY_0, 1, 1, 0, 1},
                      GiveUpCase{"busy_kept_set", GIVE_UP_BUSY_KEPT, 1, 0, 1, 0},
                      GiveUpCase{"busy_kept_clear", GIVE_UP_BUSY_KEPT, 0, 1, 0, 1},
                      GiveUpCase{"declined_after_a_roll_holds", GIVE_UP_DECLINED, 0, 1, 1, 0},
                      GiveUpCase{"declined_without_a_roll_arms", GIVE_UP_DECLINED, 1, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Stand, CanKeepThePlan)
{
    freshFight();
    gAiPlan = MOVE_A;
    gAiChoice = MOVE_A;
    // The first argument is the new busy flag, the second the plan. The choice is cleared even
    // when the plan is kept.
    standCpu(0, AI_KEEP);
    EXPECT_EQ(gAiPlan, MOVE_A);
    EXPECT_EQ(gAiChoice, 0);
    // Without a second argument the plan is cleared too.
    standCpu(1);
    EXPECT_EQ(gAiPlan, 0);
    EXPECT_EQ(gAiBusy, 1);
}

TEST(Ask, PresetWritesTheCandidateAndPlainLeavesTheMove)
{
    freshFight();
    gMv1 = MOVE_STAND;
    gMv2 = MOVE_WALK_FORWARD;
    // Static so that the lambda can write them without a capture; only a lambda with no captures
    // converts to a plain function pointer.
    static int seenPlayerMove, seenCandidate;
    CpuDecider refuse = [](int playerMove, int candidate) {
        seenPlayerMove = playerMove;
        seenCandidate = candidate;
        return false;
    };
    EXPECT_FALSE(thenCpuMove(refuse, MOVE_B));
    // thenCpuMove hands the candidate to the decider alone, so after a refusal gMv2 still holds
    // the earlier move.
    EXPECT_EQ(gMv2, MOVE_WALK_FORWARD);
    EXPECT_EQ(seenCandidate, MOVE_B);
    gMv1 = MOVE_CROUCH;
    EXPECT_FALSE(askCpuMove(refuse, MOVE_A));
    // askCpuMove writes the candidate to gMv2 as well, and a refusal does not take it back.
    EXPECT_EQ(gMv2, MOVE_A);
    // The decider's player move is gMv1 as it stands at the time of the call: it was changed to
    // MOVE_CROUCH between the two calls.
    EXPECT_EQ(seenPlayerMove, MOVE_CROUCH);
}

// With a limit of 10, ten counted calls bring the timer to 10 and the reaction is still held. A
// call with false neither counts nor resets. The eleventh counted call goes past the limit and
// clears both the timer and the busy flag.
TEST(ReleaseTimer, FreesTheReactionPastItsLimit)
{
    freshFight();
    gAiBusy = 1;
    for (int call = 1; call <= 10; ++call) runReleaseTimer(true, 10);
    EXPECT_EQ(gAiTimer, 10);
    EXPECT_EQ(gAiBusy, 1);
    runReleaseTimer(false, 10);
    EXPECT_EQ(gAiTimer, 10);
    runReleaseTimer(true, 10);
    EXPECT_EQ(gAiTimer, 0);
    EXPECT_EQ(gAiBusy, 0);
}

TEST(AirAttack, ChainsAJumpBAndKeepsBusyAndChoice)
{
    freshFight();
    Cpu.airborne = 1;
    Cpu.moveLocked = 0;
    gCpuAirMoveUsed = 0;
    EXPECT_TRUE(cpuCanAttackInAir());
    gAiBusy = 1;
    gAiChoice = MOVE_JUMP;
    // Locks the CPU and writes the plan but leaves busy and choice alone, so the reaction that
    // started the jump goes on.
    attackCpuInAir();
    EXPECT_EQ(Cpu.move, MOVE_JUMP_B);
    EXPECT_EQ(gMv2, MOVE_JUMP_B);
    EXPECT_EQ(Cpu.moveLocked, 1);
    EXPECT_EQ(gAiPlan, MOVE_JUMP_B);
    EXPECT_EQ(gAiBusy, 1);
    EXPECT_EQ(gAiChoice, MOVE_JUMP);
    EXPECT_FALSE(cpuCanAttackInAir());  // now locked
    // From here one condition is broken at a time: first the air move is used up while unlocked,
    // then the CPU is on the ground with the air move free again.
    Cpu.moveLocked = 0;
    gCpuAirMoveUsed = 1;
    EXPECT_FALSE(cpuCanAttackInAir());
    gCpuAirMoveUsed = 0;
    Cpu.airborne = 0;
    EXPECT_FALSE(cpuCanAttackInAir());
}

// ---- Rule tables ---------------------------------------------------------------

const DeciderRule kTestRules[] = {
    {MOVE_A, MOVE_B, ANY_AIR, {X_ABOVE, 50}, {}, VERDICT_REFUSE},
    {MOVE_A, MOVE_B, ANY_AIR, {C17_MOD_IS, 2, 0}, {}, VERDICT_DECLINE},
    {MOVE_A, MOVE_JUMP, ANY_AIR, {X_ABOVE, 150}, {}, VERDICT_ACCEPT},
    {MOVE_A, MOVE_JUMP, ANY_AIR, {}, {}, VERDICT_REFUSE},
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_UP, {ROW_AT_LEAST, 2}, {COUNT_BELOW, 3}, VERDICT_REFUSE},
    {MOVE_JUMP, MOVE_CROUCH_B, ANY_AIR, {C17_MOD_ISNT, 7, 6}, {}, VERDICT_DECLINE},
    {MOVE_CROUCH, MOVE_CROUCH, ANY_AIR, {C17_MOD_IS, 0, 0}, {}, VERDICT_REFUSE},  // a bad row
};

// Effects apply only to an accepted candidate, and the first matching row writes Cpu.airState, the
// kind a later jump commit starts. The row with the spacing test must come before the
// unconditional one: at 210 it gives AIR_JUMP_UP, while 160 falls through to AIR_JUMP_FORWARD.
const DeciderEffect kTestEffects[] = {
    {MOVE_A, MOVE_JUMP, ANY_AIR, {X_ABOVE, 200}, AIR_JUMP_UP},
    {MOVE_A, MOVE_JUMP, ANY_AIR, {}, AIR_JUMP_FORWARD},
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_BACK, {}, AIR_JUMP_BACK},
};

// The row counts are taken from the arrays, so adding a test row cannot leave a stale length
// behind.
const DeciderTable kTestTable = {kTestRules, int(std::size(kTestRules)), kTestEffects, int(std::size(kTestEffects))};

struct JudgeCase {
    const char* name;
    int playerMove, candidate;
    double x;
    // These feed the rule tests: gCycle17 for the rolls, the player's air state for the row
    // filter, and F_num1 and F_count1 for the row and count tests.
    int c17, playerAir, row, count;
    bool accepted;
    int wantDeclined;
    int wantAirState;
};

class JudgeCandidate : public ::testing::TestWithParam<JudgeCase> {};

// Rows are tried in order, and a candidate that no row decides is accepted. For MOVE_A against
// MOVE_B, spacing 51 is refused by the first row before the roll is looked at, so declined stays
// 0. At 50 that row fails, and 2 % 2 = 0 declines; a counter of 3 leaves remainder 1 and the
// candidate passes.
TEST_P(JudgeCandidate, FirstRuleThatHoldsDecides)
{
    const JudgeCase& c = GetParam();
    freshFight();
    placeApart(c.x);
    gCycle17 = c.c17;
    Pyer.airState = c.playerAir;
    F_num1 = c.row;
    F_count1 = c.count;
    EXPECT_EQ(judgeCandidate(kTestTable, c.playerMove, c.candidate), c.accepted);
    EXPECT_EQ(gAiDeclined, c.wantDeclined);
    // A refusal writes no effect: at spacing 150, MOVE_JUMP fails the strict test for more than
    // 150, the unconditional row refuses it, and the CPU stays in its ground state.
    EXPECT_EQ(Cpu.airState, c.wantAirState);
}

// For the row that declines unless the remainder by 7 is 6, a counter of 5 declines while 13 % 7 =
// 6 lets the candidate through. A rule with two tests needs both, so row 2 with count 3 is
// accepted. The modulus of 0 must count as a test that does not hold, since dividing by it would
// be undefined.
INSTANTIATE_TEST_SUITE_P(
    Cases, JudgeCandidate,
    ::testing::Values(
        JudgeCase{"unlisted_candidate", MOVE_A, MOVE_CROUCH_B, 100, 2, AIR_GROUND, 0, 0, true, 0, AIR_GROUND},
        JudgeCase{"unlisted_player_move", MOVE_B, MOVE_JUMP, 10, 2, AIR_GROUND, 0, 0, true, 0, AIR_GROUND},
        JudgeCase{"spacing_refusal_first", MOVE_A, MOVE_B, 51, 2, AIR_GROUND, 0, 0, false, 0, AIR_GROUND},
        JudgeCase{"roll_refusal_declines", MOVE_A, MOVE_B, 50, 2, AIR_GROUND, 0, 0, false, 1, AIR_GROUND},
        JudgeCase{"no_rule_holds", MOVE_A, MOVE_B, 50, 3, AIR_GROUND, 0, 0, true, 0, AIR_GROUND},
        JudgeCase{"accepted_at_once", MOVE_A, MOVE_JUMP, 160, 3, AIR_GROUND, 0, 0, true, 0, AIR_JUMP_FORWARD},
        JudgeCase{"first_effect_that_holds", MOVE_A, MOVE_JUMP, 210, 3, AIR_GROUND, 0, 0, true, 0, AIR_JUMP_UP},
        JudgeCase{"always_refused", MOVE_A, MOVE_JUMP, 150, 3, AIR_GROUND, 0, 0, false, 0, AIR_GROUND},
        JudgeCase{"both_tests_hold", MOVE_JUMP, MOVE_JUMP, 100, 3, AIR_JUMP_UP, 2, 2, false, 0, AIR_GROUND},
        JudgeCase{"second_test_fails", MOVE_JUMP, MOVE_JUMP, 100, 3, AIR_JUMP_UP, 2, 3, true, 0, AIR_GROUND},
        JudgeCase{"other_air_state_skips_the_rule", MOVE_JUMP, MOVE_JUMP, 100, 3, AIR_JUMP_FORWARD, 2, 2, true, 0, AIR_GROUND},
        JudgeCase{"effect_by_air_state", MOVE_JUMP, MOVE_JUMP, 100, 3, AIR_JUMP_BACK, 2, 2, true, 0, AIR_JUMP_BACK},
        JudgeCase{"remainder_other_than", MOVE_JUMP, MOVE_CROUCH_B, 100, 5, AIR_GROUND, 0, 0, false, 1, AIR_GROUND},
        JudgeCase{"remainder_matches", MOVE_JUMP, MOVE_CROUCH_B, 100, 13, AIR_GROUND, 0, 0, true, 0, AIR_GROUND},
        JudgeCase{"bad_modulus_never_decides", MOVE_CROUCH, MOVE_CROUCH, 100, 2, AIR_GROUND, 0, 0, true, 0, AIR_GROUND}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JudgeCandidate, AnEmptyTableAcceptsEverything)
{
    freshFight();
    placeApart(0.0);
    // The judge looks at the table and not at the lock, so a locked CPU still gets an accepted
    // candidate.
    Cpu.moveLocked = 1;
    // Null arrays are valid as long as their counts are 0, because no row is then read.
    DeciderTable empty = {nullptr, 0, nullptr, 0};
    EXPECT_TRUE(judgeCandidate(empty, MOVE_A, MOVE_JUMP));
    EXPECT_EQ(Cpu.airState, AIR_GROUND);
}

}  // namespace
