// The player's horizontal motion and the camera: each motion block in the
// camera form and alone, the exemptions of the CPU, both camera limits.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "assets/asset_sets.h"
#include "battle/animation.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/jump.h"
#include "battle/motion.h"
#include "battle/player_control.h"
#include "battle/projectile.h"
#include "battle/scroll.h"
#include "opponent/opponent.h"
#include "platform/input.h"

namespace {

// Puts both fighters and the battle globals into a known state, so a test has to set only what it
// examines. The battle state is global and outlives a test, so this has to run before a test
// writes its own values. The whole-frame tests also rely on the start it leaves: the player at 70
// and the camera at 160.
void freshBout()
{
    resetBattle(Pyer, Cpu);
    Pyer.airState = Cpu.airState = AIR_GROUND;  // as after a fight's first frame
    // With the AI off, the CPU's move and position stay under the test's control, which the exact
    // position checks need.
    gCpuAiOn = 0;
    gInGamePhase = PHASE_PRACTICE;
}

// Plays one whole frame with a numpad-style direction (5 neutral, 6 toward +X, 9 up and toward +X)
// and the indices of the buttons held. The button array is rebuilt on each call, so a button left
// out of the list counts as released. Each index must be below BUTTON_COUNT, as nothing checks it.
void fightFrame(int direction, std::initializer_list<int> held = {})
{
    uint8_t buttons[BUTTON_COUNT] = {};
    for (int b : held) buttons[b] = 1;
    // Player control has to come first: it makes the walk step itself, and the motion step then
    // only lets the camera follow.
    updatePlayerControl(direction, buttons, Pyer);
    updateBattle(Pyer, Cpu);
    tickMoveLatches();
}

// One call of the motion step. The defaults: the player at 200 facing +X
// (front 375) and CPU 0 at 700 facing -X (front 465), 90 apart.
struct ScrollCase {
    // Becomes the test's suffix, so it must be unique within its group and use only letters,
    // digits and underscores. The cases name their fields with designated initializers, which C++
    // accepts only in declaration order, so moving a field here breaks them.
    const char* name;
    int scrollX = 160;
    int mv1 = MOVE_STAND;
    // Facing +X, a fighter's front lies 175 to the right of its x: 200 + 175 = 375.
    double x = 200.0;
    // 0 faces +X and 1 faces -X, for the CPU's field as well.
    int facing = 0;
    bool airborne = false;
    int airState = AIR_GROUND;
    // Facing -X, the front lies 235 to the right of x less the mirrored width, in effect x - 235
    // from the case's numbers: 700 - 235 = 465.
    double cpuX = 700.0;
    int cpuFacing = 1;
    int cpuMove = MOVE_STAND;
    int cpuAirState = AIR_GROUND;
    // Matters only while the CPU is in a jump. An exemption for a jumping CPU holds in the cases
    // at steps 1, 2 and 4, and is gone at 0 and at 5.
    int cpuJumpStep = 0;
    double walkStep = 2.8;
    // A positive knock-back pushes the player the way the CPU faces and a negative one pulls the
    // other way. The decay is given as a positive amount in both cases.
    double knockBack = 0.0, knockDecay = 0.0;
    // Any value other than 0 also switches the rush on, see gRushActive in the test body.
    double rushSpeed = 0.0;
    int variant = 0;
    // The change made by the motion step alone. For a walk or a jump drift inside the limits it
    // stays 0, because the player was already moved before this step.
    double wantDx = 0.0;
    int wantScroll = 160;
    // The CPU's shift on the screen, opposite to the camera's move. 0 means that the CPU is
    // exempt, that a limit stopped the camera, or that the camera did not move.
    double wantCpuDx = 0.0;
};

class ScrollMotion : public ::testing::TestWithParam<ScrollCase> {};

// Loads one case into the fighters and globals, runs a single motion step and compares the
// changes. Positions are doubles and get a small tolerance, while the camera is a whole number and
// must match exactly.
TEST_P(ScrollMotion, MovesThePlayerTheCameraAndTheCpu)
{
    const ScrollCase& c = GetParam();
    freshBout();
    gScrollX = c.scrollX;
    gMv1 = c.mv1;
    Pyer.cy_X = c.x;
    Pyer.lr_Nu = c.facing;
    Pyer.airborne = c.airborne ? 1 : 0;
    Pyer.airState = c.airState;
    Cpu.cy_X = c.cpuX;
    Cpu.lr_Nu = c.cpuFacing;
    Cpu.move = c.cpuMove;
    Cpu.airState = c.cpuAirState;
    gCpuJumpStep = c.cpuJumpStep;
    gWalkStep = c.walkStep;
    gPlayerKnockBack = c.knockBack;
    gPlayerKnockDecay = c.knockDecay;
    gRushSpeed = c.rushSpeed;
    // The flag follows from the speed, so a case without a rush cannot inherit an active one.
    gRushActive = c.rushSpeed != 0.0 ? 1 : 0;
    gSpecialVariant = c.variant;
    gProjectileX = 100.0;
    movePlayerAndScroll(Pyer, Cpu);
    EXPECT_NEAR(Pyer.cy_X - c.x, c.wantDx, 1e-9);
    EXPECT_EQ(gScrollX, c.wantScroll);
    EXPECT_NEAR(Cpu.cy_X - c.cpuX, c.wantCpuDx, 1e-9);
    EXPECT_NEAR(gProjectileX - 100.0, c.wantCpuDx, 1e-9);  // the projectile keeps its stage place too
}

constexpr int JUMP = MOVE_JUMP;
constexpr int FWD = AIR_JUMP_FORWARD;
constexpr int BACK = AIR_JUMP_BACK;

// The camera takes the whole part of the walk step: 2.8 gives 2 and 0.8 gives 0. When that would
// carry it past a limit, it stops there, the player gets the full 2 pixels and the CPU is not
// shifted. From 319, 319 + 2 passes 320, so the camera moves 1 but the player still gets 2.
INSTANTIATE_TEST_SUITE_P(
    Walks, ScrollMotion,
    ::testing::Values(
        // Player control has walked the player; the camera follows by whole pixels.
        ScrollCase{.name = "walk", .mv1 = MOVE_WALK_FORWARD, .wantScroll = 162, .wantCpuDx = -2},
        ScrollCase{.name = "walk_cpu_walking_back", .mv1 = MOVE_WALK_FORWARD, .cpuMove = MOVE_WALK_BACK, .wantScroll = 162},
        ScrollCase{.name = "walk_cpu_back_dashing", .mv1 = MOVE_WALK_FORWARD, .cpuMove = MOVE_DASH_BACK, .wantScroll = 162},
        ScrollCase{.name = "walk_cpu_walking_in", .mv1 = MOVE_WALK_FORWARD, .cpuMove = MOVE_WALK_FORWARD, .wantScroll = 162, .wantCpuDx = -2},
        ScrollCase{.name = "walk_at_320", .scrollX = 320, .mv1 = MOVE_WALK_FORWARD, .wantDx = 2, .wantScroll = 320},
        ScrollCase{.name = "walk_at_319", .scrollX = 319, .mv1 = MOVE_WALK_FORWARD, .wantDx = 2, .wantScroll = 320},
        ScrollCase{.name = "walk_shortened", .mv1 = MOVE_WALK_FORWARD, .walkStep = 0.8, .wantScroll = 160},
        ScrollCase{.name = "walk_minus", .mv1 = MOVE_WALK_FORWARD, .x = 500, .facing = 1, .cpuX = 0, .cpuFacing = 0, .wantScroll = 158, .wantCpuDx = 2},
        ScrollCase{.name = "walk_minus_at_0", .scrollX = 0, .mv1 = MOVE_WALK_FORWARD, .x = 500, .facing = 1, .cpuX = 0, .cpuFacing = 0, .wantDx = -2, .wantScroll = 0},
        // Back walks: 2 a frame; exempt a CPU coming the same way.
        ScrollCase{.name = "back_walk_minus", .mv1 = MOVE_WALK_BACK, .x = 500, .facing = 1, .cpuX = 0, .cpuFacing = 0, .wantScroll = 162, .wantCpuDx = -2},
        ScrollCase{.name = "back_walk_cpu_walking_in", .mv1 = MOVE_WALK_BACK, .x = 500, .facing = 1, .cpuX = 0, .cpuFacing = 0, .cpuMove = MOVE_WALK_FORWARD, .wantScroll = 162},
        ScrollCase{.name = "back_walk_cpu_dashing_in", .mv1 = MOVE_WALK_BACK, .x = 500, .facing = 1, .cpuX = 0, .cpuFacing = 0, .cpuMove = MOVE_DASH_FORWARD, .wantScroll = 162},
        ScrollCase{.name = "back_walk_cpu_back_jump_step_2", .mv1 = MOVE_WALK_BACK, .x = 500, .facing = 1, .cpuX = 0, .cpuFacing = 0, .cpuMove = JUMP, .cpuAirState = BACK, .cpuJumpStep = 2, .wantScroll = 162},
        ScrollCase{.name = "back_walk_cpu_back_jump_step_5", .mv1 = MOVE_WALK_BACK, .x = 500, .facing = 1, .cpuX = 0, .cpuFacing = 0, .cpuMove = JUMP, .cpuAirState = BACK, .cpuJumpStep = 5, .wantScroll = 162, .wantCpuDx = -2},
        ScrollCase{.name = "back_walk_cpu_forward_jump", .mv1 = MOVE_WALK_BACK, .x = 500, .facing = 1, .cpuX = 0, .cpuFacing = 0, .cpuMove = JUMP, .cpuAirState = FWD, .cpuJumpStep = 2, .wantScroll = 162, .wantCpuDx = -2},
        ScrollCase{.name = "back_walk_plus", .mv1 = MOVE_WALK_BACK, .wantScroll = 158, .wantCpuDx = 2},
        ScrollCase{.name = "back_walk_plus_at_0", .scrollX = 1, .mv1 = MOVE_WALK_BACK, .wantDx = -2, .wantScroll = 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike a walk, a dash is moved by this step, so wantDx holds the whole speed. From 160 the
// camera goes by 12 of 12.95, to 172. From 315 it would reach 327, so it stops at 320 and the
// player steps a second time: 2 * 12.95 = 25.9. In contact, (25.9 - 11) / 2 = 7.45 comes off,
// leaving 5.5, of which the camera takes 5.
INSTANTIATE_TEST_SUITE_P(
    Dashes, ScrollMotion,
    ::testing::Values(
        ScrollCase{.name = "dash", .mv1 = MOVE_DASH_FORWARD, .cpuX = 900, .wantDx = 12.95, .wantScroll = 172, .wantCpuDx = -12},
        ScrollCase{.name = "dash_cpu_walking_back", .mv1 = MOVE_DASH_FORWARD, .cpuX = 900, .cpuMove = MOVE_WALK_BACK, .wantDx = 12.95, .wantScroll = 172},
        // Fronts 90 apart: the walk limit lets the whole step through; at the
        // limit the extra step is the dash limit's.
        ScrollCase{.name = "dash_at_the_limit", .scrollX = 315, .mv1 = MOVE_DASH_FORWARD, .cpuX = 900, .wantDx = 25.9, .wantScroll = 320},
        // Fronts 11 apart with the CPU standing: the walk limit takes off half
        // the overlap of both advanced fronts.
        ScrollCase{.name = "dash_into_contact", .mv1 = MOVE_DASH_FORWARD, .cpuX = 621, .wantDx = 12.95 - (2 * 12.95 - 11) / 2, .wantScroll = 165, .wantCpuDx = -5},
        ScrollCase{.name = "dash_minus", .mv1 = MOVE_DASH_FORWARD, .x = 700, .facing = 1, .cpuX = -200, .cpuFacing = 0, .wantDx = -12.95, .wantScroll = 148, .wantCpuDx = 12},
        // The back dash scrolls 11 and at the limit moves the player twice its speed.
        ScrollCase{.name = "back_dash_minus", .mv1 = MOVE_DASH_BACK, .x = 500, .facing = 1, .cpuX = 0, .cpuFacing = 0, .wantDx = 11.75, .wantScroll = 171, .wantCpuDx = -11},
        ScrollCase{.name = "back_dash_at_315", .scrollX = 315, .mv1 = MOVE_DASH_BACK, .x = 500, .facing = 1, .cpuX = 0, .cpuFacing = 0, .wantDx = 23.5, .wantScroll = 320},
        ScrollCase{.name = "back_dash_cpu_dashing_in", .mv1 = MOVE_DASH_BACK, .x = 500, .facing = 1, .cpuX = 0, .cpuFacing = 0, .cpuMove = MOVE_DASH_FORWARD, .wantDx = 11.75, .wantScroll = 171},
        ScrollCase{.name = "back_dash_plus_at_5", .scrollX = 5, .mv1 = MOVE_DASH_BACK, .wantDx = -23.5, .wantScroll = 0}),
    [](const auto& info) { return std::string(info.param.name); });

// These cases leave mv1 at MOVE_STAND: the drift is chosen by airborne together with airState, and
// without airborne nothing moves. The direction comes from the jump and the facing, so a back jump
// facing -X drifts toward +X. A walking CPU is exempt only if its own facing carries it the same
// way as the drift. Past a limit the player gets a second 5.01, as from 318, where 318 + 5 exceeds
// 320.
INSTANTIATE_TEST_SUITE_P(
    JumpDrifts, ScrollMotion,
    ::testing::Values(
        // The jump has drifted the player; the camera follows by 5 of 5.01.
        ScrollCase{.name = "forward_drift", .airborne = true, .airState = FWD, .wantScroll = 165, .wantCpuDx = -5},
        ScrollCase{.name = "forward_drift_at_318", .scrollX = 318, .airborne = true, .airState = FWD, .wantDx = 5.01, .wantScroll = 320},
        ScrollCase{.name = "forward_drift_cpu_back_dashing", .airborne = true, .airState = FWD, .cpuMove = MOVE_DASH_BACK, .wantScroll = 165},
        ScrollCase{.name = "forward_drift_cpu_walking_back_facing_minus", .airborne = true, .airState = FWD, .cpuMove = MOVE_WALK_BACK, .wantScroll = 165},
        ScrollCase{.name = "forward_drift_cpu_walking_back_facing_plus", .airborne = true, .airState = FWD, .cpuX = 900, .cpuFacing = 0, .cpuMove = MOVE_WALK_BACK, .wantScroll = 165, .wantCpuDx = -5},
        ScrollCase{.name = "forward_drift_cpu_back_jump", .airborne = true, .airState = FWD, .cpuMove = JUMP, .cpuAirState = BACK, .cpuJumpStep = 4, .wantScroll = 165},
        ScrollCase{.name = "forward_drift_cpu_back_jump_step_0", .airborne = true, .airState = FWD, .cpuMove = JUMP, .cpuAirState = BACK, .cpuJumpStep = 0, .wantScroll = 165, .wantCpuDx = -5},
        ScrollCase{.name = "forward_drift_cpu_up_jump", .airborne = true, .airState = FWD, .cpuMove = JUMP, .cpuAirState = AIR_JUMP_UP, .cpuJumpStep = 2, .wantScroll = 165, .wantCpuDx = -5},
        ScrollCase{.name = "forward_drift_not_airborne", .airborne = false, .airState = FWD},
        // The back drift toward +X, facing -X.
        ScrollCase{.name = "back_drift", .x = 500, .facing = 1, .airborne = true, .airState = BACK, .cpuX = 0, .cpuFacing = 0, .wantScroll = 165, .wantCpuDx = -5},
        ScrollCase{.name = "back_drift_cpu_dashing", .x = 500, .facing = 1, .airborne = true, .airState = BACK, .cpuX = 0, .cpuFacing = 0, .cpuMove = MOVE_DASH_FORWARD, .wantScroll = 165},
        ScrollCase{.name = "back_drift_cpu_walking_in_facing_plus", .x = 500, .facing = 1, .airborne = true, .airState = BACK, .cpuX = 0, .cpuFacing = 0, .cpuMove = MOVE_WALK_FORWARD, .wantScroll = 165},
        ScrollCase{.name = "back_drift_cpu_walking_facing_minus", .x = 500, .facing = 1, .airborne = true, .airState = BACK, .cpuX = 700, .cpuFacing = 1, .cpuMove = MOVE_WALK_FORWARD, .wantScroll = 165, .wantCpuDx = -5},
        ScrollCase{.name = "back_drift_cpu_forward_jump", .x = 500, .facing = 1, .airborne = true, .airState = BACK, .cpuX = 0, .cpuFacing = 0, .cpuMove = JUMP, .cpuAirState = FWD, .cpuJumpStep = 1, .wantScroll = 165},
        // Toward -X the facing conditions of the exemptions swap.
        ScrollCase{.name = "forward_drift_minus", .x = 500, .facing = 1, .airborne = true, .airState = FWD, .cpuX = 0, .cpuFacing = 0, .wantScroll = 155, .wantCpuDx = 5},
        ScrollCase{.name = "forward_drift_minus_cpu_walking_back_facing_plus", .x = 500, .facing = 1, .airborne = true, .airState = FWD, .cpuX = 0, .cpuFacing = 0, .cpuMove = MOVE_WALK_BACK, .wantScroll = 155},
        ScrollCase{.name = "forward_drift_minus_cpu_walking_back_facing_minus", .x = 500, .facing = 1, .airborne = true, .airState = FWD, .cpuX = 0, .cpuFacing = 1, .cpuMove = MOVE_WALK_BACK, .wantScroll = 155, .wantCpuDx = 5},
        ScrollCase{.name = "back_drift_minus_at_2", .scrollX = 2, .airborne = true, .airState = BACK, .wantDx = -5.01, .wantScroll = 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A knock-back moves by its current speed and decays afterwards, while a rush slows first and then
// moves: 11.55 - 0.9595 = 10.5905, so the camera takes 10. A rush of 0.5 has nothing left after
// slowing and stays put. In the contact case the fronts start at 275 and 269; the step of 10
// brings the player's to 265, 4 short of the CPU's, so the extra 9 is cut to 4 and the total is
// -14.
INSTANTIATE_TEST_SUITE_P(
    KnockBackAndRush, ScrollMotion,
    ::testing::Values(
        // Knocked the way the CPU faces, the speed decaying after the step.
        ScrollCase{.name = "knock_plus", .mv1 = MOVE_HIT, .x = 500, .facing = 1, .cpuX = 0, .cpuFacing = 0, .knockBack = 9.5, .knockDecay = 1.0, .wantDx = 9.5, .wantScroll = 169, .wantCpuDx = -9},
        ScrollCase{.name = "knock_plus_cpu_walking_in", .mv1 = MOVE_HIT_BUSY, .x = 500, .facing = 1, .cpuX = 0, .cpuFacing = 0, .cpuMove = MOVE_WALK_FORWARD, .knockBack = 9.5, .knockDecay = 1.0, .wantDx = 9.5, .wantScroll = 169},
        ScrollCase{.name = "knock_minus", .mv1 = MOVE_HIT_AIR, .knockBack = 6.0, .knockDecay = 1.0, .wantDx = -6, .wantScroll = 154, .wantCpuDx = 6},
        ScrollCase{.name = "knock_minus_projectile", .mv1 = MOVE_HIT_PROJECTILE, .knockBack = 6.0, .knockDecay = 1.0, .wantDx = -6, .wantScroll = 154, .wantCpuDx = 6},
        ScrollCase{.name = "knock_low_hit_does_not_move", .mv1 = MOVE_HIT_LOW, .knockBack = 6.0, .knockDecay = 1.0},
        // At 0, knocked toward -X from fronts 6 into each other: the extra step,
        // the decayed speed 9, is cut by contact as toward +X, to 4.
        ScrollCase{.name = "knock_minus_at_0_shortened_by_contact", .scrollX = 0, .mv1 = MOVE_HIT, .x = 100, .cpuX = 504, .knockBack = 10.0, .knockDecay = 1.0, .wantDx = -14, .wantScroll = 0},
        // Rush: slowed by 0.9595 each frame, twice at the limit.
        ScrollCase{.name = "rush", .mv1 = MOVE_SPECIAL, .cpuX = 900, .rushSpeed = 11.55, .wantDx = 11.55 - 0.9595, .wantScroll = 170, .wantCpuDx = -10},
        ScrollCase{.name = "rush_at_320", .scrollX = 320, .mv1 = MOVE_SPECIAL, .cpuX = 900, .rushSpeed = 11.55, .wantDx = (11.55 - 0.9595) + (11.55 - 2 * 0.9595), .wantScroll = 320},
        ScrollCase{.name = "rush_spent", .mv1 = MOVE_SPECIAL, .cpuX = 900, .rushSpeed = 0.5},
        ScrollCase{.name = "rush_other_variant", .mv1 = MOVE_SPECIAL, .cpuX = 900, .rushSpeed = 11.55, .variant = 1},
        ScrollCase{.name = "rush_cpu_back_dashing", .mv1 = MOVE_SPECIAL, .cpuX = 900, .cpuMove = MOVE_DASH_BACK, .rushSpeed = 11.55, .wantDx = 11.55 - 0.9595, .wantScroll = 170}),
    [](const auto& info) { return std::string(info.param.name); });

// With the player at -50 its front is at 125, and a CPU at 385 has its front at 150, only 25 away,
// so the player moves without the camera. With the CPU at 900 the gap is 540 and the camera
// follows again. In contact the step is cut to the whole gap, 130 - 125 = 5, not by half the
// overlap as in the camera form.
INSTANTIATE_TEST_SUITE_P(
    Alone, ScrollMotion,
    ::testing::Values(
        // Off the left edge and within 70 of the CPU: the camera stays, the CPU is not shifted.
        ScrollCase{.name = "dash_off_the_left_edge", .mv1 = MOVE_DASH_FORWARD, .x = -50, .cpuX = 385, .wantDx = 12.95},
        ScrollCase{.name = "dash_off_the_left_edge_into_contact", .mv1 = MOVE_DASH_FORWARD, .x = -50, .cpuX = 365, .wantDx = 5},
        ScrollCase{.name = "walk_off_the_left_edge", .mv1 = MOVE_WALK_FORWARD, .x = -50, .cpuX = 385},
        ScrollCase{.name = "drift_off_the_left_edge", .x = -50, .airborne = true, .airState = FWD, .cpuX = 385, .wantDx = 5.01},
        ScrollCase{.name = "knock_off_the_left_edge", .mv1 = MOVE_HIT, .x = -50, .cpuX = -110, .cpuFacing = 0, .knockBack = 3.0, .knockDecay = 1.0, .wantDx = 3.0},
        ScrollCase{.name = "rush_off_the_left_edge", .mv1 = MOVE_SPECIAL, .x = -50, .cpuX = 385, .rushSpeed = 11.55, .wantDx = 11.55 - 0.9595},
        // Far from the CPU the camera form holds even off the edge.
        ScrollCase{.name = "dash_off_the_left_edge_far", .mv1 = MOVE_DASH_FORWARD, .x = -50, .cpuX = 900, .wantDx = 12.95, .wantScroll = 172, .wantCpuDx = -12},
        ScrollCase{.name = "back_dash_off_the_right_edge", .mv1 = MOVE_DASH_BACK, .x = 650, .cpuX = 1060, .wantDx = -11.75},
        ScrollCase{.name = "dash_off_the_right_edge", .mv1 = MOVE_DASH_FORWARD, .x = 700, .facing = 1, .cpuX = 250, .cpuFacing = 0, .wantDx = -12.95}),
    [](const auto& info) { return std::string(info.param.name); });

// A projectile's pull is a negative knock-back: toward the CPU, against the
// camera's direction of the half. The camera must stay within 0-320.
INSTANTIATE_TEST_SUITE_P(
    PullsAcrossTheOtherLimit, ScrollMotion,
    ::testing::Values(
        ScrollCase{.name = "pull_toward_minus_at_3", .scrollX = 3, .mv1 = MOVE_HIT_PROJECTILE, .x = 500, .facing = 1, .cpuX = 0, .cpuFacing = 0, .knockBack = -4.1, .knockDecay = 0.11, .wantDx = -4.1, .wantScroll = 0},
        ScrollCase{.name = "pull_toward_plus_at_318", .scrollX = 318, .mv1 = MOVE_HIT_PROJECTILE, .knockBack = -4.1, .knockDecay = 0.11, .wantDx = 4.1, .wantScroll = 320},
        ScrollCase{.name = "pull_inside_the_limits", .scrollX = 160, .mv1 = MOVE_HIT_PROJECTILE, .knockBack = -4.1, .knockDecay = 0.11, .wantDx = 4.1, .wantScroll = 164, .wantCpuDx = -4}),
    [](const auto& info) { return std::string(info.param.name); });

// The decay always works toward 0, whatever the sign of the speed, and stops exactly there.
// Otherwise a finished knock-back would turn into a small push the other way.
TEST(PlayerKnockBack, DecaysTowardZeroFromEitherSide)
{
    freshBout();
    gMv1 = MOVE_HIT;
    Cpu.cy_X = 900.0;  // far, facing -X: the knock-back goes toward -X
    Pyer.cy_X = 300.0;
    gPlayerKnockBack = 2.5;
    gPlayerKnockDecay = 1.0;
    movePlayerAndScroll(Pyer, Cpu);
    EXPECT_EQ(gPlayerKnockBack, 1.5);
    // These two steps go from 1.5 to 0.5 and then to 0, where plain subtraction would give -0.5.
    movePlayerAndScroll(Pyer, Cpu);
    movePlayerAndScroll(Pyer, Cpu);
    EXPECT_EQ(gPlayerKnockBack, 0.0);  // does not cross 0
    gPlayerKnockBack = -0.3;
    gPlayerKnockDecay = 0.11;
    movePlayerAndScroll(Pyer, Cpu);
    EXPECT_NEAR(gPlayerKnockBack, -0.19, 1e-12);
    // From -0.19 the speed goes to -0.08, and the next step would overshoot to 0.03, so it ends at
    // 0.
    movePlayerAndScroll(Pyer, Cpu);
    movePlayerAndScroll(Pyer, Cpu);
    EXPECT_EQ(gPlayerKnockBack, 0.0);
}

TEST(PlayerKnockBack, APullNearTheLeftLimitKeepsTheCameraInRangeEveryFrame)
{
    // The CPU facing +X pulls the player toward it with the camera near 0.
    freshBout();
    gMv1 = MOVE_HIT_PROJECTILE;
    Pyer.cy_X = 500.0;
    Pyer.lr_Nu = 1;
    Cpu.cy_X = 0.0;
    Cpu.lr_Nu = 0;
    gScrollX = 10;
    gPlayerKnockBack = -4.1;
    gPlayerKnockDecay = 0.11;
    // At 0.11 a frame, 4.1 is used up after 38 steps, so 40 frames cover the whole pull. The
    // camera takes the whole parts 4, 3 and 3 of the first speeds 4.1, 3.99 and 3.88, going 10, 6,
    // 3, 0, and the remaining frames press against the limit.
    for (int frame = 0; frame < 40; ++frame) {
        movePlayerAndScroll(Pyer, Cpu);
        ASSERT_GE(gScrollX, 0) << "frame " << frame;
        ASSERT_LE(gScrollX, 320) << "frame " << frame;
    }
    EXPECT_EQ(gScrollX, 0);
}

// ---- Over whole frames -------------------------------------------------------------

TEST(CameraFrames, WalkingForwardScrollsTwoAFrameUntilTheLimit)
{
    // The camera starts at 160, so the walk has 160 pixels of scrolling ahead of it.
    freshBout();
    Cpu.cy_X = 935.0;  // on its right wall, out of reach for the whole walk
    int reachedLimit = -1;
    for (int frame = 0; frame < 86; ++frame) {
        double player = Pyer.cy_X, cpu = Cpu.cy_X;
        int scroll = gScrollX;
        fightFrame(6);
        // Uses the camera's place before the frame, so the frame that goes from 318 to 320 still
        // counts as an ordinary one.
        if (scroll < 320) {
            EXPECT_NEAR(Pyer.cy_X - player, 2.8, 1e-9) << "frame " << frame;
            EXPECT_EQ(gScrollX, scroll + 2);
            EXPECT_NEAR(Cpu.cy_X - cpu, -2.0, 1e-9);
        } else {
            if (reachedLimit < 0) reachedLimit = frame;
            // 2.8 from player control plus the 2 pixels that the camera can no longer take.
            EXPECT_NEAR(Pyer.cy_X - player, 4.8, 1e-9) << "frame " << frame;
            EXPECT_NEAR(Cpu.cy_X, cpu, 1e-9);
        }
    }
    // (320 - 160) / 2 = 80 frames of scrolling, numbered 0 to 79, so frame 80 is the first to
    // begin at the limit.
    EXPECT_EQ(reachedLimit, 80);
}

// Runs the limit case through real input: 5 - 11 falls below 0, so the camera stops at 0 and the
// player covers 2 * 11.75 = 23.5 from its start at 70.
TEST(CameraFrames, ABackDashIntoTheLeftLimitMovesThePlayerTwice)
{
    freshBout();
    gScrollX = 5;
    Cpu.cy_X = 900.0;
    // The first 5 is the neutral direction, the one in braces a button index.
    fightFrame(5, {5});  // back dash toward -X, facing +X
    EXPECT_EQ(gScrollX, 0);
    EXPECT_NEAR(Pyer.cy_X, 70.0 - 23.5, 1e-9);
    EXPECT_NEAR(Cpu.cy_X, 900.0, 1e-9);
}

TEST(CameraFrames, AForwardJumpCarriesTheCameraAndLeavesTheCpuInPlace)
{
    freshBout();
    Cpu.cy_X = 900.0;
    // A place on the stage is the screen x plus the camera, so it does not change when the
    // camera's move and the shift on the screen cancel out.
    double stage = Pyer.cy_X + gScrollX;
    double cpuStage = Cpu.cy_X + gScrollX;
    // One frame of the jump direction is enough to start the jump. The neutral frames after it let
    // the arc finish, which the airborne check below confirms.
    for (int frame = 0; frame < 60; ++frame) fightFrame(frame == 0 ? 9 : 5);
    EXPECT_EQ(Pyer.airborne, 0);
    EXPECT_GT(Pyer.cy_X + gScrollX, stage + 100.0);
    EXPECT_NEAR(Cpu.cy_X + gScrollX, cpuStage, 1e-9);  // the CPU kept its stage place
    EXPECT_GE(gScrollX, 0);
    EXPECT_LE(gScrollX, 320);
}

}  // namespace
