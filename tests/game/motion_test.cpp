// Facing, the stage walls, the pushes, the spacing and walk limits, the CPU's
// ground motion and CPU 0's bounce.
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
#include "opponent/opponent.h"
#include "platform/input.h"
#include "sprites/fighter_sprites.h"

namespace {

void freshBout()
{
    resetBattle(Pyer, Cpu);
    Pyer.airState = Cpu.airState = AIR_GROUND;  // as after a fight's first frame
    gCpuAiOn = 0;
    gInGamePhase = PHASE_PRACTICE;
}

void place(Fighter& fighter, double x, int facing)
{
    fighter.cy_X = x;
    fighter.lr_Nu = facing;
}

// ---- Facing -------------------------------------------------------------------

struct FacingCase {
    const char* name;
    double playerX;
    int playerFacing, playerMove, playerLocked;
    double cpuX;
    int cpuFacing, cpuMove, cpuLocked;
    int wantPlayer, wantCpu;
};

class FighterFacing : public ::testing::TestWithParam<FacingCase> {};

TEST_P(FighterFacing, CentresDecideAndTheBackEdgesSettle)
{
    const FacingCase& c = GetParam();
    freshBout();
    place(Pyer, c.playerX, c.playerFacing);
    Pyer.move = c.playerMove;
    Pyer.moveLocked = uint8_t(c.playerLocked);
    place(Cpu, c.cpuX, c.cpuFacing);
    Cpu.move = c.cpuMove;
    Cpu.moveLocked = uint8_t(c.cpuLocked);
    faceFighters(Pyer, Cpu);
    EXPECT_EQ(Pyer.lr_Nu, c.wantPlayer);
    EXPECT_EQ(Cpu.lr_Nu, c.wantCpu);
}

// CPU 0 after a reset: centre 200 and front 235 ahead of cy_X.
INSTANTIATE_TEST_SUITE_P(
    Cases, FighterFacing,
    ::testing::Values(
        FacingCase{"start_places_keep", 100, 0, MOVE_STAND, 0, 600, 1, MOVE_STAND, 0, 0, 1},
        // Centre 450 past the CPU's 400, but the back edge 300 is not past 600.
        FacingCase{"player_centre_past_keeps_while_back_edge_behind", 300, 0, MOVE_STAND, 0, 600, 1, MOVE_STAND, 0, 0, 1},
        // Past the CPU both turn: the CPU by the player's centre, now behind it.
        FacingCase{"player_back_edge_past_turns_both", 601, 0, MOVE_STAND, 0, 600, 1, MOVE_STAND, 0, 1, 0},
        // A tie of the back edges goes against the centre test.
        FacingCase{"equal_back_edges_go_against_the_centres", 600, 0, MOVE_STAND, 0, 600, 1, MOVE_STAND, 0, 0, 1},
        // While the CPU is in the air only the centres count for the player.
        FacingCase{"cpu_jumping_centres_only", 300, 0, MOVE_STAND, 0, 600, 1, MOVE_JUMP, 1, 1, 1},
        FacingCase{"cpu_air_hit_centres_only", 300, 0, MOVE_STAND, 0, 600, 1, MOVE_HIT_AIR, 1, 1, 1},
        FacingCase{"locked_player_keeps", 900, 0, MOVE_A, 1, 600, 1, MOVE_STAND, 0, 0, 0},
        FacingCase{"jumping_player_keeps", 900, 0, MOVE_JUMP, 0, 600, 1, MOVE_STAND, 0, 0, 0},
        FacingCase{"jump_a_player_keeps", 900, 0, MOVE_JUMP_A, 0, 600, 1, MOVE_STAND, 0, 0, 0},
        FacingCase{"jump_b_player_keeps", 900, 0, MOVE_JUMP_B, 0, 600, 1, MOVE_STAND, 0, 0, 0},
        // The CPU by its centre against the player's; the back edges settle.
        FacingCase{"cpu_turns_to_a_player_behind", 100, 0, MOVE_A, 1, -200, 1, MOVE_STAND, 0, 0, 0},
        FacingCase{"locked_cpu_keeps", 100, 0, MOVE_A, 1, -200, 1, MOVE_B, 1, 0, 1},
        FacingCase{"cpu_jump_b_keeps", 100, 0, MOVE_A, 1, -200, 1, MOVE_JUMP_B, 0, 0, 1},
        // The player's JUMP_A counts as in the air for the CPU's tie-break,
        // not for its own: centres only for the CPU.
        FacingCase{"player_jump_a_cpu_centres_only", 100, 0, MOVE_JUMP_A, 0, 150, 1, MOVE_STAND, 0, 0, 0},
        FacingCase{"player_grounded_cpu_back_edges", 100, 0, MOVE_A, 1, 150, 1, MOVE_STAND, 0, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FighterFacing, TheBattleUpdateShiftsATurnedFighterByItsWidth)
{
    freshBout();
    place(Pyer, 601.0, 0);
    updateBattle(Pyer, Cpu);
    EXPECT_EQ(Pyer.lr_Nu, 1);
    EXPECT_EQ(gLastPlayerFacing, 1);
    EXPECT_DOUBLE_EQ(Pyer.cy_X, 740.0);  // 901, held by the player's right wall
    EXPECT_EQ(Cpu.lr_Nu, 0);
    EXPECT_EQ(gLastCpuFacing, 0);
    EXPECT_DOUBLE_EQ(Cpu.cy_X, 600.0 - 400.0);
}

// ---- Stage walls ------------------------------------------------------------------

struct WallCase {
    const char* name;
    int who;  // 0 the player, 1 the CPU
    int facing;
    int move;
    int scrollX;
    double x;
    double wantX;
};

class StageWalls : public ::testing::TestWithParam<WallCase> {};

TEST_P(StageWalls, HoldTheFighterOnTheStage)
{
    const WallCase& c = GetParam();
    freshBout();
    gScrollX = c.scrollX;
    // The other fighter well out of the way.
    place(Pyer, 200.0, 1);
    place(Cpu, 600.0, 1);
    Fighter& fighter = c.who == 0 ? Pyer : Cpu;
    place(fighter, c.x, c.facing);
    fighter.move = c.move;
    Pyer.airborne = 1;  // no push after a CPU wall
    clampFightersToStage(Pyer, Cpu);
    EXPECT_DOUBLE_EQ(fighter.cy_X, c.wantX);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StageWalls,
    ::testing::Values(
        WallCase{"player_plus_left", 0, 0, MOVE_STAND, 160, -150, -100},
        WallCase{"player_plus_right", 0, 0, MOVE_STAND, 160, 500, 440},
        WallCase{"player_minus_left", 0, 1, MOVE_STAND, 160, 150, 200},
        WallCase{"player_minus_right", 0, 1, MOVE_STAND, 160, 800, 740},
        WallCase{"player_inside", 0, 1, MOVE_STAND, 0, 300, 300},
        // CPU 0: margin 35, jump wall offset 295. The walls move with the camera.
        WallCase{"cpu_plus_left", 1, 0, MOVE_STAND, 160, -400, -295},
        WallCase{"cpu_plus_left_camera_0", 1, 0, MOVE_STAND, 0, -400, -135},
        WallCase{"cpu_plus_right", 1, 0, MOVE_STAND, 160, 700, 600},
        WallCase{"cpu_plus_right_jumping", 1, 0, MOVE_JUMP, 160, 700, 605},
        WallCase{"cpu_minus_left", 1, 1, MOVE_STAND, 160, -100, 40},
        WallCase{"cpu_minus_left_jumping", 1, 1, MOVE_JUMP, 160, -100, 35},
        WallCase{"cpu_minus_right", 1, 1, MOVE_STAND, 160, 1000, 935},
        WallCase{"cpu_minus_right_camera_320", 1, 1, MOVE_STAND, 320, 1000, 775}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StageWalls, HeightsStayBetweenTheTopLimitAndTheGroundLine)
{
    freshBout();
    Grand_Line = 470;
    Pyer.cy_Y = 100.0;
    Cpu.cy_Y = 600.0;
    clampFightersToStage(Pyer, Cpu);
    EXPECT_EQ(Pyer.cy_Y, 220.0);
    EXPECT_EQ(Cpu.cy_Y, 470.0);
    Pyer.cy_Y = 500.0;
    Cpu.cy_Y = 10.0;
    clampFightersToStage(Pyer, Cpu);
    EXPECT_EQ(Pyer.cy_Y, 470.0);
    EXPECT_EQ(Cpu.cy_Y, 220.0);
}

TEST(StageWalls, ACpuOnTheLeftWallShovesThePlayer)
{
    // Knocked to its left wall facing +X, with the player right of it and
    // the fronts overlapping by 25: the CPU stays, the player gives way.
    freshBout();
    gScrollX = 0;
    place(Cpu, -200.0, 0);  // wall -135, front 100
    place(Pyer, 250.0, 1);  // front 75
    clampFightersToStage(Pyer, Cpu);
    EXPECT_DOUBLE_EQ(Cpu.cy_X, -135.0);
    EXPECT_DOUBLE_EQ(Pyer.cy_X, 275.0);
}

TEST(StageWalls, ACpuOnTheRightWallShovesThePlayer)
{
    freshBout();
    gScrollX = 320;
    place(Cpu, 1000.0, 1);  // wall 775, front 540
    place(Pyer, 440.0, 0);  // front 615
    clampFightersToStage(Pyer, Cpu);
    EXPECT_DOUBLE_EQ(Cpu.cy_X, 775.0);
    EXPECT_DOUBLE_EQ(Pyer.cy_X, 365.0);
}

TEST(StageWalls, AWallPushesNothingWhileThePlayerIsInTheAir)
{
    freshBout();
    gScrollX = 0;
    place(Cpu, -200.0, 0);
    place(Pyer, 250.0, 1);
    Pyer.airborne = 1;
    clampFightersToStage(Pyer, Cpu);
    EXPECT_DOUBLE_EQ(Cpu.cy_X, -135.0);
    EXPECT_DOUBLE_EQ(Pyer.cy_X, 250.0);
}

TEST(StageWalls, ACpuOnTheWallLeftOfWhichThePlayerStandsIsPushedBack)
{
    // CPU facing -X on its left wall (40), the player further left facing
    // +X with its front beyond the CPU's: the CPU is pushed off the wall.
    freshBout();
    place(Cpu, 20.0, 1);     // wall 40, front -195
    place(Pyer, -100.0, 0);  // front 75
    clampFightersToStage(Pyer, Cpu);
    EXPECT_DOUBLE_EQ(Pyer.cy_X, -100.0);
    EXPECT_DOUBLE_EQ(Cpu.cy_X, 40.0 + 270.0);
}

// ---- Spacing and the step limits ---------------------------------------------------

TEST(FrontSpacing, IsTheGapBetweenTheFronts)
{
    freshBout();
    EXPECT_DOUBLE_EQ(getSpacingX(Pyer, Cpu), (600.0 - 235.0) - (70.0 + 175.0));
    // Fronts 325 and 330: passed through each other, still a gap of 5.
    place(Pyer, 500.0, 1);
    place(Cpu, 95.0, 0);
    EXPECT_DOUBLE_EQ(getSpacingX(Pyer, Cpu), 5.0);
    gCpuSpacingOffset = 215;
    EXPECT_DOUBLE_EQ(getSpacingX(Pyer, Cpu), 15.0);
}

struct LimitCase {
    const char* name;
    bool walk;
    double gap;  // CPU front - player front, facing each other
    int playerFacing;
    bool cpuAirborne;
    double step;
    double want;
    bool wantPushed;
};

class StepLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(StepLimits, CutTheStepAtContact)
{
    const LimitCase& c = GetParam();
    freshBout();
    // Fronts `gap` apart with the player behind its front toward its facing.
    if (c.playerFacing == 0) {
        place(Pyer, 100.0, 0);                  // front 275
        place(Cpu, 275.0 + c.gap + 235.0, 1);   // front 275 + gap
    } else {
        place(Pyer, 600.0, 1);                  // front 425
        place(Cpu, 425.0 - c.gap - 235.0, 0);   // front 425 - gap
    }
    Cpu.airborne = c.cpuAirborne ? 1 : 0;
    double got = c.walk ? limitWalkStep(c.step) : limitDashStep(c.step);
    EXPECT_NEAR(got, c.want, 1e-12);
    EXPECT_EQ(gPlayerPushed, c.wantPushed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StepLimits,
    ::testing::Values(
        // The advanced fronts overlap by 1.6; half of it comes off.
        LimitCase{"walk_4_apart", true, 4.0, 0, false, 2.8, 2.0, true},
        LimitCase{"walk_4_apart_facing_minus", true, 4.0, 1, false, 2.8, 2.0, true},
        LimitCase{"walk_far", true, 100.0, 0, false, 2.8, 2.8, false},
        LimitCase{"walk_meets_exactly", true, 5.0, 0, false, 2.5, 0.0, false},
        LimitCase{"walk_touching", true, 0.0, 0, false, 2.8, 0.0, true},
        LimitCase{"walk_overlapping", true, -20.0, 1, false, 2.8, 0.0, true},
        LimitCase{"walk_cpu_in_the_air", true, 0.0, 0, true, 2.8, 2.8, false},
        LimitCase{"dash_touching", false, 0.0, 0, false, 12.95, 0.0, true},
        LimitCase{"dash_overlapping", false, -3.0, 1, false, 12.95, 0.0, true},
        LimitCase{"dash_5_apart", false, 5.0, 0, false, 12.95, 5.0, true},
        LimitCase{"dash_5_apart_facing_minus", false, 5.0, 1, false, 12.95, 5.0, true},
        LimitCase{"dash_far", false, 50.0, 0, false, 12.95, 12.95, false},
        LimitCase{"dash_exactly_to_the_front", false, 12.5, 0, false, 12.5, 0.0, false},
        LimitCase{"dash_cpu_in_the_air", false, -30.0, 1, true, 12.95, 12.95, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Pushes ----------------------------------------------------------------------------

TEST(PushApart, PushCpuOutMovesTheCpuBackByTheOverlap)
{
    freshBout();
    place(Pyer, 100.0, 0);  // front 275
    place(Cpu, 500.0, 1);   // front 265
    pushCpuOut(Pyer, Cpu);
    EXPECT_DOUBLE_EQ(Cpu.cy_X, 510.0);
    place(Pyer, 400.0, 1);  // front 225
    place(Cpu, 0.0, 0);     // front 235
    pushCpuOut(Pyer, Cpu);
    EXPECT_DOUBLE_EQ(Cpu.cy_X, -10.0);
    pushCpuOut(Pyer, Cpu);  // touching: nothing more
    EXPECT_DOUBLE_EQ(Cpu.cy_X, -10.0);
}

TEST(PushApart, PushPlayerOutMovesThePlayerBackByTheOverlap)
{
    freshBout();
    place(Pyer, 100.0, 0);  // front 275
    place(Cpu, 500.0, 1);   // front 265
    pushPlayerOut(Pyer, Cpu);
    EXPECT_DOUBLE_EQ(Pyer.cy_X, 90.0);
    place(Pyer, 400.0, 1);  // front 225
    place(Cpu, 0.0, 0);     // front 235
    pushPlayerOut(Pyer, Cpu);
    EXPECT_DOUBLE_EQ(Pyer.cy_X, 410.0);
}

TEST(PushApart, AfterItsOwnMoveTheCpuGivesWayOnlyFacingThePlayer)
{
    freshBout();
    place(Pyer, 100.0, 0);  // front 275
    place(Cpu, 500.0, 1);   // front 265
    pushCpuOutAfterMove(Pyer, Cpu);
    EXPECT_DOUBLE_EQ(Cpu.cy_X, 510.0);
    EXPECT_EQ(gCpuPushed, 1);

    // Facing the same way: flagged, not moved.
    gCpuPushed = 0;
    place(Pyer, 400.0, 1);  // front 225
    place(Cpu, 450.0, 1);   // front 215
    pushCpuOutAfterMove(Pyer, Cpu);
    EXPECT_DOUBLE_EQ(Cpu.cy_X, 450.0);
    EXPECT_EQ(gCpuPushed, 1);

    // The player in the air: nothing.
    gCpuPushed = 0;
    place(Pyer, 100.0, 0);
    place(Cpu, 500.0, 1);
    Pyer.airborne = 1;
    pushCpuOutAfterMove(Pyer, Cpu);
    EXPECT_DOUBLE_EQ(Cpu.cy_X, 500.0);
    EXPECT_EQ(gCpuPushed, 0);
}

struct LandingPushCase {
    const char* name;
    double playerX;
    int playerFacing;
    double cpuX;
    int cpuFacing;
    double wantPlayerX, wantCpuX;
};

class LandingPush : public ::testing::TestWithParam<LandingPushCase> {};

TEST_P(LandingPush, MovesThePlayerByTheOverlap)
{
    const LandingPushCase& c = GetParam();
    freshBout();
    place(Pyer, c.playerX, c.playerFacing);
    place(Cpu, c.cpuX, c.cpuFacing);
    pushPlayerOutAtLanding(Pyer, Cpu);
    EXPECT_DOUBLE_EQ(Pyer.cy_X, c.wantPlayerX);
    EXPECT_DOUBLE_EQ(Cpu.cy_X, c.wantCpuX);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LandingPush,
    ::testing::Values(
        // Facing each other: back by the overlap.
        LandingPushCase{"plus_facing_apart", 100, 0, 500, 1, 90, 500},
        LandingPushCase{"minus_facing_apart", 400, 1, 0, 0, 410, 0},
        // Facing the same way: on through by the overlap.
        LandingPushCase{"plus_same_way", 100, 0, 30, 0, 110, 30},     // fronts 275 and 265
        LandingPushCase{"minus_same_way", 400, 1, 470, 1, 390, 470},  // fronts 225 and 235
        // Pushed back past the left margin, the player shoves the CPU on.
        LandingPushCase{"plus_beyond_the_left_margin", -95, 0, 300, 1, -110, 310},
        LandingPushCase{"minus_beyond_the_right_edge", 735, 1, 335, 0, 745, 330},
        LandingPushCase{"apart_nothing", 100, 0, 700, 1, 100, 700}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Contact stops ------------------------------------------------------------------------

TEST(ContactStops, ACpuDashEndsWhenPushed)
{
    freshBout();
    gMv2 = MOVE_DASH_FORWARD;
    Cpu.moveLocked = 1;
    F_count2 = 4;
    gCpuPushed = 1;
    stopMovesOnContact(Pyer, Cpu);
    EXPECT_EQ(gMv2, MOVE_STAND);
    EXPECT_EQ(Cpu.moveLocked, 0);
    EXPECT_EQ(F_count2, 0);
    EXPECT_EQ(gCpuPushed, 0);
}

TEST(ContactStops, ACpuDashGoesOnWhileThePlayerIsInTheAir)
{
    freshBout();
    gMv2 = MOVE_DASH_FORWARD;
    Cpu.moveLocked = 1;
    gCpuPushed = 1;
    Pyer.airborne = 1;
    stopMovesOnContact(Pyer, Cpu);
    EXPECT_EQ(gMv2, MOVE_DASH_FORWARD);
    EXPECT_EQ(Cpu.moveLocked, 1);
}

struct WalkStopCase {
    const char* name;
    double gap;
    bool playerAirborne;
    bool wantStops;
};

class CpuWalkStop : public ::testing::TestWithParam<WalkStopCase> {};

TEST_P(CpuWalkStop, AtASpacingOf1OrLessOnTheGround)
{
    const WalkStopCase& c = GetParam();
    freshBout();
    place(Pyer, 100.0, 0);
    place(Cpu, 275.0 + c.gap + 235.0, 1);
    Pyer.airborne = c.playerAirborne ? 1 : 0;
    gMv2 = MOVE_WALK_FORWARD;
    F_count2 = 5;
    stopMovesOnContact(Pyer, Cpu);
    EXPECT_EQ(gMv2, c.wantStops ? MOVE_STAND : MOVE_WALK_FORWARD);
    EXPECT_EQ(F_count2, c.wantStops ? 0 : 5);
}

INSTANTIATE_TEST_SUITE_P(Cases, CpuWalkStop,
                         ::testing::Values(WalkStopCase{"gap_1", 1.0, false, true},
                                           WalkStopCase{"gap_0_5", 0.5, false, true},
                                           WalkStopCase{"gap_1_5", 1.5, false, false},
                                           WalkStopCase{"player_in_the_air", 0.5, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ContactStops, APlayerDashPushedEndsAtOnce)
{
    freshBout();
    gMv1 = MOVE_DASH_FORWARD;
    Pyer.moveLocked = 1;
    F_count1 = 3;
    gPlayerPushed = 1;
    stopMovesOnContact(Pyer, Cpu);
    EXPECT_EQ(gMv1, MOVE_STAND);
    EXPECT_EQ(Pyer.moveLocked, 0);
    EXPECT_EQ(F_count1, 0);
}

TEST(ContactStops, APushedRushJumpsToItsNextRowAndStops)
{
    freshBout();
    gSpecialVariant = 0;
    gMv1 = gLoadedMv1 = MOVE_SPECIAL;
    F_num1 = 1;
    F_count1 = 2;
    gRushActive = 1;
    gRushSpeed = 9.0;
    gPlayerPushed = 1;
    stopMovesOnContact(Pyer, Cpu);
    EXPECT_EQ(F_num1, 2);
    EXPECT_EQ(F_count1, 5);  // row 2 of the rush: hold 5
    EXPECT_EQ(gRushActive, 0);
    EXPECT_EQ(gRushSpeed, 0.0);
    EXPECT_EQ(gPlayerPushed, 0);
    // Never beyond row 5.
    F_num1 = 5;
    gPlayerPushed = 1;
    stopMovesOnContact(Pyer, Cpu);
    EXPECT_EQ(F_num1, 5);
    EXPECT_EQ(F_count1, 13);
}

TEST(ContactStops, APlayerDashIntoTheCpuIsOnlyShortenedInAFight)
{
    // The push flag is set after this step in the frame and cleared at the
    // end of it, so the dash runs its five frames, shortened at contact.
    freshBout();
    place(Pyer, 100.0, 0);  // front 275
    place(Cpu, 540.0, 1);   // front 305
    gScrollX = 320;         // the camera cannot follow: every pixel shows
    uint8_t buttons[BUTTON_COUNT] = {};
    buttons[3] = 1;
    int frames = 0;
    for (; frames < 10; ++frames) {
        updatePlayerControl(5, buttons, Pyer);
        buttons[3] = 0;
        updateBattle(Pyer, Cpu);
        tickMoveLatches();
        if (gMv1 != MOVE_DASH_FORWARD) break;
        EXPECT_LE(playerFront(Pyer), cpuFront(Cpu) + 1e-9);
    }
    EXPECT_EQ(frames, 5);
    EXPECT_DOUBLE_EQ(playerFront(Pyer), cpuFront(Cpu));
}

// ---- The CPU's own ground motion --------------------------------------------------------

struct CpuWalkCase {
    const char* name;
    int facing;
    int move;
    bool aiOn;
    double wantDx;
};

class CpuWalk : public ::testing::TestWithParam<CpuWalkCase> {};

TEST_P(CpuWalk, MovesByItsFacingWhileTheOpponentRuns)
{
    const CpuWalkCase& c = GetParam();
    freshBout();
    applyCpuParameters(1);  // character 1's own walk speeds
    gCpuAiOn = c.aiOn ? 1 : 0;
    // The player far from the CPU's front, on the side the CPU faces.
    place(Pyer, c.facing == 1 ? 0.0 : 640.0, c.facing == 1 ? 0 : 1);
    place(Cpu, c.facing == 1 ? 600.0 : -200.0, c.facing);
    Cpu.move = c.move;
    double speed = c.move == MOVE_WALK_FORWARD ? gCpuWalkFwdSpeed : gCpuWalkBackSpeed;
    double before = Cpu.cy_X;
    stepCpuWalk(Cpu, Pyer);
    EXPECT_DOUBLE_EQ(Cpu.cy_X, before + c.wantDx * speed);
}

INSTANTIATE_TEST_SUITE_P(Cases, CpuWalk,
                         ::testing::Values(CpuWalkCase{"forward_facing_minus", 1, MOVE_WALK_FORWARD, true, -1.0},
                                           CpuWalkCase{"back_facing_minus", 1, MOVE_WALK_BACK, true, 1.0},
                                           CpuWalkCase{"forward_facing_plus", 0, MOVE_WALK_FORWARD, true, 1.0},
                                           CpuWalkCase{"back_facing_plus", 0, MOVE_WALK_BACK, true, -1.0},
                                           CpuWalkCase{"opponent_off", 1, MOVE_WALK_FORWARD, false, 0.0},
                                           CpuWalkCase{"standing", 1, MOVE_STAND, true, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CpuWalk, AWalkIntoThePlayerIsPushedBackAndStopsTheWalk)
{
    freshBout();
    gCpuAiOn = 1;
    place(Pyer, 100.0, 0);  // front 275
    place(Cpu, 511.0, 1);   // front 276
    Cpu.move = gMv2 = MOVE_WALK_FORWARD;
    stepCpuWalk(Cpu, Pyer);
    EXPECT_NEAR(cpuFront(Cpu), playerFront(Pyer), 1e-9);
    EXPECT_EQ(gCpuPushed, 1);
    stopMovesOnContact(Pyer, Cpu);
    EXPECT_EQ(gMv2, MOVE_STAND);
}

TEST(CpuWalk, AWalkBackStopsAtTheWall)
{
    freshBout();
    gCpuAiOn = 1;
    place(Cpu, 934.0, 1);  // right wall 935
    Cpu.move = MOVE_WALK_BACK;
    stepCpuWalk(Cpu, Pyer);
    EXPECT_DOUBLE_EQ(Cpu.cy_X, 935.0);
}

TEST(CpuDash, MovesByTheDashSpeedsAndEndsOnContactInAFight)
{
    freshBout();
    gMv2 = MOVE_DASH_FORWARD;
    moveCpuDash(Cpu);
    EXPECT_DOUBLE_EQ(Cpu.cy_X, 600.0 - 12.575);
    gMv2 = MOVE_DASH_BACK;
    moveCpuDash(Cpu);
    EXPECT_DOUBLE_EQ(Cpu.cy_X, 600.0 - 12.575 + 14.07);

    // Dashed into the player: pushed back, and the dash ends in the same frame.
    freshBout();
    place(Pyer, 100.0, 0);  // front 275
    place(Cpu, 515.0, 1);   // front 280
    Cpu.move = gMv2 = MOVE_DASH_FORWARD;
    Cpu.moveLocked = 1;
    updateBattle(Pyer, Cpu);
    EXPECT_NEAR(cpuFront(Cpu), playerFront(Pyer), 1e-9);
    EXPECT_EQ(gMv2, MOVE_STAND);
    EXPECT_EQ(Cpu.moveLocked, 0);
}

struct KnockCase {
    const char* name;
    int move;
    int cpuNumber;
    int playerFacing, cpuFacing;
    double wantDx;
};

class CpuKnockBack : public ::testing::TestWithParam<KnockCase> {};

TEST_P(CpuKnockBack, GoesTheWayThePlayerFaces)
{
    const KnockCase& c = GetParam();
    freshBout();
    place(Pyer, 300.0, c.playerFacing);
    place(Cpu, 500.0, c.cpuFacing);
    Pyer.airborne = 1;  // no pushes
    Cpu.move = c.move;
    Cpu.cy_Nu = c.cpuNumber;
    gCpuKnockBack = 6.0;
    gCpuKnockDecay = 1.0;
    knockBackCpu(Cpu);
    EXPECT_DOUBLE_EQ(Cpu.cy_X, 500.0 + c.wantDx);
    EXPECT_EQ(gCpuKnockBack, c.wantDx != 0.0 ? 5.0 : 6.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CpuKnockBack,
    ::testing::Values(KnockCase{"busy", MOVE_HIT_BUSY, 0, 0, 1, 6.0}, KnockCase{"air", MOVE_HIT_AIR, 1, 0, 1, 6.0},
                      KnockCase{"clean", MOVE_HIT, 2, 1, 0, -6.0},
                      KnockCase{"special_hit", MOVE_HIT_SPECIAL, 0, 1, 0, -6.0},
                      // Both facing the same way: still the player's way.
                      KnockCase{"same_facing", MOVE_HIT, 0, 0, 0, 6.0},
                      KnockCase{"low_hit_does_not_move", MOVE_HIT_LOW, 0, 0, 1, 0.0},
                      KnockCase{"standing", MOVE_STAND, 0, 0, 1, 0.0},
                      KnockCase{"unknown_opponent", MOVE_HIT, 3, 0, 1, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CpuKnockBack, DecaysToZeroAndStopsAtTheWall)
{
    freshBout();
    place(Cpu, 930.0, 1);  // right wall 935
    Cpu.move = MOVE_HIT;
    gCpuKnockBack = 3.0;
    gCpuKnockDecay = 2.0;
    Pyer.airborne = 1;
    knockBackCpu(Cpu);
    EXPECT_DOUBLE_EQ(Cpu.cy_X, 933.0);
    EXPECT_EQ(gCpuKnockBack, 1.0);
    knockBackCpu(Cpu);
    EXPECT_DOUBLE_EQ(Cpu.cy_X, 934.0);
    EXPECT_EQ(gCpuKnockBack, 0.0);  // not below 0
    gCpuKnockBack = 5.0;
    knockBackCpu(Cpu);
    EXPECT_DOUBLE_EQ(Cpu.cy_X, 935.0);
}

// ---- CPU 0's bounce ---------------------------------------------------------------------

TEST(Cpu0Bounce, LiftsTheDrawnCpuAndFallsBack)
{
    freshBout();
    gCpuHopSpeed = 7.0;
    gCpuHopHeight = 0.0;
    // The first lifts: 6.65, 6.3 and 5.95 more, the drawn y truncated.
    const double lifts[] = {6.65, 6.65 + 6.3, 6.65 + 6.3 + 5.95};
    for (double lift : lifts) {
        gView.pos[1].y = 435;
        bounceCpu0Sprite();
        EXPECT_NEAR(gCpuHopHeight, lift, 1e-12);
        EXPECT_EQ(gView.pos[1].y, 435 - int32_t(lift));
    }
    // The speed runs out in the 20th frame; then the sprite comes back down.
    double peak = 0.0;
    int peakCall = 0;
    for (int call = 4; call <= 40; ++call) {
        bounceCpu0Sprite();
        if (gCpuHopHeight > peak + 1e-9) {
            peak = gCpuHopHeight;
            peakCall = call;
        }
    }
    EXPECT_EQ(peakCall, 19);  // the 20th adds a speed of 0
    EXPECT_LT(gCpuHopHeight, 1.0);
    // Below -7 the speed starts over at 7.
    bounceCpu0Sprite();
    EXPECT_EQ(gCpuHopSpeed, 7.0);
    EXPECT_EQ(Cpu.cy_Y, 435.0);  // the fighter itself is not moved
}

TEST(Cpu0Bounce, TheBattleUpdateBouncesCpu0InItsBAfterRow1)
{
    freshBout();
    Cpu.move = MOVE_B;
    int lifted = 0;
    for (int frame = 0; frame < 40; ++frame) {
        updateBattle(Pyer, Cpu);
        bool bouncing = gMv2 == MOVE_B && F_num2 != 0 && F_num2 != 1 && F_num2 != 7;
        if (bouncing && gView.pos[1].y < 435) ++lifted;
        if (!bouncing) {
            EXPECT_EQ(gView.pos[1].y, 435) << "frame " << frame;
        }
    }
    EXPECT_GT(lifted, 10);
}

// ---- Landings ----------------------------------------------------------------------------

TEST(Landings, ThePlayerFacesByTheCentresAndTurnsItsBackEdge)
{
    freshBout();
    place(Pyer, 500.0, 0);  // centre 650
    place(Cpu, 800.0, 1);   // centre 600
    gLastPlayerFacing = 0;
    landPlayer(Pyer);
    EXPECT_EQ(Pyer.lr_Nu, 1);
    EXPECT_EQ(gLastPlayerFacing, 1);
    EXPECT_DOUBLE_EQ(Pyer.cy_X, 800.0);  // front 625, clear of the CPU's 565

    // Landing with the fronts overlapping by 10, facing each other: back by 10.
    place(Pyer, 500.0, 0);  // centre 650, front 675
    place(Cpu, 900.0, 1);   // centre 700, front 665
    gLastPlayerFacing = 0;
    landPlayer(Pyer);
    EXPECT_EQ(Pyer.lr_Nu, 0);
    EXPECT_DOUBLE_EQ(Pyer.cy_X, 490.0);
}

TEST(Landings, TheCpuFacesByCentresWithTheTieBreakAndIsPushedOut)
{
    freshBout();
    place(Pyer, 300.0, 0);  // centre 450, front 475
    place(Cpu, 250.0, 0);   // centre 450: not less, so -X ...
    gLastCpuFacing = 0;
    landCpu(Cpu);
    // ... and the player's back edge 300 is not less than 250: +X again.
    EXPECT_EQ(Cpu.lr_Nu, 0);
    EXPECT_DOUBLE_EQ(Cpu.cy_X, 250.0);
    EXPECT_EQ(gCpuPushed, 1);  // fronts 485 and 475, the same way: flagged only

    // A CPU landing right of the player turns round its back edge.
    gCpuPushed = 0;
    place(Cpu, 400.0, 0);  // centre 600
    landCpu(Cpu);
    EXPECT_EQ(Cpu.lr_Nu, 1);
    EXPECT_EQ(gLastCpuFacing, 1);
    EXPECT_DOUBLE_EQ(Cpu.cy_X, 800.0);  // front 565, clear of the player's 475
    EXPECT_EQ(gCpuPushed, 0);
}

}  // namespace
