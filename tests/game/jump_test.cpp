// Jumps: the sequence's timing over whole frames, the trajectory with the
// ground line and the vertical camera, both fighters in the air, air attacks
// and air hits, the drifts, and jumps started after a jump ended in a hit.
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
#include "battle/scroll.h"
#include "opponent/opponent.h"
#include "platform/input.h"

namespace {

// Leaves both fighters standing. resetBattle keeps airState, so without the explicit AIR_GROUND a
// kind left by an earlier jump would still be there in the first frame. The opponent's own
// decisions are off, so the CPU jumps here just when a test calls startCpuJump.
void freshBout()
{
    resetBattle(Pyer, Cpu);
    Pyer.airState = Cpu.airState = AIR_GROUND;  // as after a fight's first frame
    gCpuAiOn = 0;
    gInGamePhase = PHASE_PRACTICE;
}

// Runs one frame in a fixed order: the player's control first, then the battle step, then the move
// latches. Directions are laid out like a number pad: 5 is neutral, 8 is up and 9 is up and
// forward. The entries of held are button indexes and must be below BUTTON_COUNT, since they index
// the array unchecked.
void fightFrame(int direction, std::initializer_list<int> held = {})
{
    uint8_t buttons[BUTTON_COUNT] = {};
    for (int b : held) buttons[b] = 1;
    updatePlayerControl(direction, buttons, Pyer);
    updateBattle(Pyer, Cpu);
    tickMoveLatches();
}

// What one fighter did in each frame of a run.
struct JumpTrace {
    double lowestY = 1e9;  // the highest point reached (smallest y)
    // In the frame fields -1 means "not seen yet", which is how traceFrame knows to record a first
    // occurrence.
    int peakFrame = -1;
    int firstMotionFrame = -1;
    int landingFrame = -1;  // the first frame that ends on the ground
    // The first frame in which moveLocked is clear, and the first locked frame after that one.
    // Between them lies the window in which an air attack can start.
    int unlockedFrom = -1, relockedFrom = -1;
    int maxGroundLine = 0, maxScrollY = 0;
};

// Call it after fightFrame, once per frame and with rising frame numbers, and only when the jump
// has already started: a fighter still on the ground would be recorded as having landed at once.
void traceFrame(JumpTrace& trace, int frame, const Fighter& fighter)
{
    // Compares with the fixed rest line, not with the moving Grand_Line. A fighter carried down by
    // the camera gets a larger y, so that does not count as the start of a jump.
    if (fighter.cy_Y < GROUND_LINE && trace.firstMotionFrame < 0) trace.firstMotionFrame = frame;
    // The comparison is strict, so peakFrame is the first frame at the highest point.
    if (fighter.cy_Y < trace.lowestY) {
        trace.lowestY = fighter.cy_Y;
        trace.peakFrame = frame;
    }
    if (!fighter.airborne && trace.landingFrame < 0) trace.landingFrame = frame;
    if (!fighter.moveLocked && trace.unlockedFrom < 0) trace.unlockedFrom = frame;
    // Needs an unlocked frame first, so the lock that comes with the start of the jump is not
    // taken for the second one.
    if (fighter.moveLocked && trace.unlockedFrom >= 0 && trace.relockedFrom < 0) trace.relockedFrom = frame;
    if (Grand_Line > trace.maxGroundLine) trace.maxGroundLine = Grand_Line;
    if (gScrollY > trace.maxScrollY) trace.maxScrollY = gScrollY;
}

// ---- An undisturbed jump -----------------------------------------------------------

TEST(PlayerJump, TimelineTrajectoryAndCamera)
{
    freshBout();
    JumpTrace trace;
    for (int frame = 0; frame < 60; ++frame) {
        // Up is given in frame 0 alone. Neutral afterwards keeps a second jump from starting when
        // the first one lands within the 60 frames.
        fightFrame(frame == 0 ? 8 : 5);
        if (frame > 0) traceFrame(trace, frame, Pyer);
        if (frame <= 1) {
            EXPECT_EQ(Pyer.cy_Y, 435.0) << "step 0 does not move, frame " << frame;
        }
        if (Pyer.airborne) {
            EXPECT_EQ(gMv1, MOVE_JUMP) << "frame " << frame;
        }
        // The ground line is back at rest in the first frame with nobody in the air.
        if (frame == 54) {
            EXPECT_EQ(Grand_Line, 435);
            EXPECT_EQ(gScrollY, 0);
            EXPECT_EQ(Pyer.cy_Y, 435.0);
        }
        if (frame == 48) {
            EXPECT_EQ(Pyer.cy_Y, Grand_Line) << "step 5 stands on the ground line";
        }
    }
    EXPECT_EQ(trace.firstMotionFrame, 2);
    EXPECT_EQ(trace.peakFrame, 24);  // 23 rising frames
    // The speed starts at 18 and loses 0.8111235 per frame, so the 23 rising frames add up to 23 *
    // 18 - 0.8111235 * (0 + 1 + ... + 22) = 414 - 205.214 = 208.786. The last of them still rises
    // by about 0.16; the next one would fall.
    EXPECT_NEAR(435.0 - trace.lowestY, 208.78, 0.01);
    EXPECT_EQ(trace.unlockedFrom, 11);   // step 2: one air attack may start
    EXPECT_EQ(trace.relockedFrom, 35);   // step 4
    EXPECT_EQ(trace.landingFrame, 53);
    // The line is capped at 555, which is 120 below its rest at 435. The scroll is that same
    // distance, hence 120 in the next check.
    EXPECT_EQ(trace.maxGroundLine, 555);
    EXPECT_EQ(trace.maxScrollY, 120);
    // Landing rewinds the step and restores both starting speeds, which the next jump relies on.
    EXPECT_EQ(gPlayerJumpStep, 0);
    EXPECT_EQ(gPlayerJumpVx, 5.01);
    EXPECT_EQ(gPlayerJumpVy, 18.0);
    EXPECT_EQ(Pyer.airState, AIR_GROUND);
}

// Frame 0 starts the jump, frame 1 is the still step 0, and frame 2 moves by the full starting
// speed: the player goes from 435 to 417 while the line goes from 435 to 453.
TEST(PlayerJump, TheGroundLineFollowsTheJumpLineWhileTheCpuStands)
{
    freshBout();
    fightFrame(8);
    fightFrame(5);
    fightFrame(5);  // the first motion frame: the line follows by 18
    EXPECT_EQ(Grand_Line, 453);
    EXPECT_EQ(gScrollY, 18);
    EXPECT_EQ(gPlayerJumpLine, 453);
    EXPECT_EQ(gPlayerJumpScroll, 18);
    EXPECT_EQ(Pyer.cy_Y, 417.0);
    EXPECT_EQ(Cpu.cy_Y, 453.0);  // the standing CPU goes down with the ground
}

// The opponent is switched off, so the jump is started by a direct call before frame 0. That puts
// it level with a player who presses up in frame 0, and the same frame numbers are expected as in
// the player's timeline.
TEST(CpuJump, TimelineAndCameraOfAJumpStartedByTheOpponent)
{
    freshBout();
    JumpTrace trace;
    startCpuJump(Cpu, AIR_JUMP_UP);
    EXPECT_EQ(gCpuJumpCount, 3);
    for (int frame = 0; frame < 60; ++frame) {
        fightFrame(5);
        if (frame > 0) traceFrame(trace, frame, Cpu);
        if (Cpu.airborne) {
            EXPECT_EQ(gMv2, MOVE_JUMP) << "frame " << frame;
        }
    }
    EXPECT_EQ(trace.firstMotionFrame, 2);
    EXPECT_EQ(trace.peakFrame, 24);
    EXPECT_NEAR(435.0 - trace.lowestY, 208.78, 0.01);
    EXPECT_EQ(trace.unlockedFrom, 11);
    EXPECT_EQ(trace.relockedFrom, 35);
    EXPECT_EQ(trace.landingFrame, 53);
    EXPECT_EQ(trace.maxGroundLine, 555);
    EXPECT_EQ(trace.maxScrollY, 120);
    EXPECT_EQ(Grand_Line, 435);
    EXPECT_EQ(gCpuJumpVy, 18.0);
    EXPECT_EQ(gCpuJumpVx, 5.01);
}

// A jump started with the ground as its kind sets the airborne state, but the first frame takes it
// back: the CPU stands again without having left 435.
TEST(CpuJump, AStartLeftOnTheGroundIsUndoneInTheSameFrame)
{
    freshBout();
    startCpuJump(Cpu, AIR_GROUND);
    fightFrame(5);
    EXPECT_EQ(Cpu.airborne, 0);
    EXPECT_EQ(gMv2, MOVE_STAND);
    EXPECT_EQ(Cpu.cy_Y, 435.0);
}

TEST(CpuJump, StartSetsTheSameFieldsAsThePlayers)
{
    freshBout();
    gCpuCharacter = 2;
    applyCpuParameters(2);
    // The fields are filled with leftovers of an earlier jump, so each check below proves that the
    // start wrote the field. The scroll of 9 is the exception: it has to turn up in
    // gCpuJumpScroll, as the scroll at the moment of the start.
    gScrollY = 9;
    gCpuAirMoveUsed = 1;
    gCpuJumpStep = 5;
    F_num2 = 4;
    // No frame is run after this call, so the checks see what the start alone has set.
    startCpuJump(Cpu, AIR_JUMP_BACK);
    EXPECT_EQ(Cpu.airborne, 1);
    EXPECT_EQ(Cpu.moveLocked, 1);
    EXPECT_EQ(Cpu.move, MOVE_JUMP);
    EXPECT_EQ(Cpu.airState, AIR_JUMP_BACK);
    EXPECT_EQ(gMv2, MOVE_JUMP);
    EXPECT_EQ(gLoadedMv2, MOVE_JUMP);
    EXPECT_EQ(F_num2, 0);
    EXPECT_EQ(gCpuAirMoveUsed, 0);
    EXPECT_EQ(gCpuJumpScroll, 9);
    EXPECT_EQ(gCpuJumpStep, 0);
    EXPECT_EQ(gCpuJumpCount, 3);
}

TEST(PlayerJump, AResetInTheAirStandsBothOnTheGroundAndTheNextJumpIsWhole)
{
    freshBout();
    startCpuJump(Cpu, AIR_JUMP_FORWARD);
    // Up and forward, so the player's kind differs from that of a plain upward jump and can be
    // recognised after the reset.
    fightFrame(9);
    for (int frame = 1; frame < 20; ++frame) fightFrame(5);
    ASSERT_EQ(Pyer.airborne, 1);
    resetBattle(Pyer, Cpu);
    EXPECT_EQ(Pyer.cy_Y, 435.0);
    EXPECT_EQ(Pyer.airState, AIR_JUMP_FORWARD);  // kept by the reset
    // The reset leaves the old kind in airState; it takes one neutral frame to bring both fighters
    // back to AIR_GROUND.
    fightFrame(5);
    EXPECT_EQ(Pyer.airState, AIR_GROUND);
    EXPECT_EQ(Cpu.airState, AIR_GROUND);
    EXPECT_EQ(gMv2, MOVE_STAND);
    JumpTrace trace;
    // The new jump must show the usual timing although the last one was cut off in mid-air, so no
    // step or speed of the old one may survive.
    fightFrame(8);
    for (int frame = 1; frame < 60; ++frame) {
        fightFrame(5);
        traceFrame(trace, frame, Pyer);
    }
    EXPECT_EQ(trace.firstMotionFrame, 2);
    EXPECT_EQ(trace.landingFrame, 53);
}

// ---- Both fighters in the air --------------------------------------------------------

TEST(BothJump, InTheSameFrameThePlayerLiftsTheLineAndTheCpuRidesAlong)
{
    freshBout();
    startCpuJump(Cpu, AIR_JUMP_UP);
    fightFrame(8);
    fightFrame(5);
    fightFrame(5);  // the first motion frame of both
    EXPECT_EQ(Pyer.cy_Y, 417.0);
    // The player moves before the CPU within a frame. By the time the CPU moves, the player's
    // speed has already dropped from 18 to 17.1888765, which is the value in the sum below.
    EXPECT_EQ(Grand_Line, 453);  // the CPU is airborne: the line goes up by vy, 18
    // Level with the player, the CPU is not higher: it rises 18 + 18 - 17.1888765.
    EXPECT_NEAR(435.0 - Cpu.cy_Y, 18.8111235, 1e-9);

    JumpTrace player, cpu;
    for (int frame = 3; frame < 60; ++frame) {
        fightFrame(5);
        traceFrame(player, frame, Pyer);
        traceFrame(cpu, frame, Cpu);
        EXPECT_GE(Grand_Line, 435);
        EXPECT_LE(Grand_Line, 555);
        // The scroll has to stay equal to the line's distance from rest in each frame, also while
        // both jumps act on the camera.
        EXPECT_EQ(gScrollY, Grand_Line - 435) << "frame " << frame;
    }
    EXPECT_EQ(player.landingFrame, 53);
    EXPECT_EQ(cpu.landingFrame, 53);
    EXPECT_EQ(Grand_Line, 435);
    EXPECT_EQ(gScrollY, 0);
    EXPECT_EQ(Pyer.cy_Y, 435.0);
    EXPECT_EQ(Cpu.cy_Y, 435.0);
}

// The player starts six frames after the CPU, so its trace counts from frame 6. Each must still
// land in its own frame 53 although the two share one ground line.
TEST(BothJump, OneAfterTheOtherEachLandsOnTimeAndTheCameraComesBack)
{
    freshBout();
    startCpuJump(Cpu, AIR_JUMP_UP);
    JumpTrace player, cpu;
    for (int frame = 0; frame < 70; ++frame) {
        fightFrame(frame == 6 ? 8 : 5);
        if (frame > 0) traceFrame(cpu, frame, Cpu);
        if (frame > 6) traceFrame(player, frame - 6, Pyer);
        EXPECT_GE(Grand_Line, 435);
        EXPECT_LE(Grand_Line, 555);
        // An undisturbed jump peaks at 435 - 208.79 = 226.21, so 220 leaves a small margin for
        // what the other jumper adds.
        EXPECT_GE(Pyer.cy_Y, 220.0);
        EXPECT_LE(Pyer.cy_Y, Grand_Line);
        EXPECT_LE(Cpu.cy_Y, Grand_Line);
    }
    EXPECT_EQ(cpu.landingFrame, 53);
    EXPECT_EQ(player.landingFrame, 53);
    EXPECT_EQ(Grand_Line, 435);
    EXPECT_EQ(gScrollY, 0);
}

// ---- One motion frame, every branch -------------------------------------------------

struct MotionCase {
    const char* name;
    bool cpuJumps;  // the CPU is the jumper
    // The jumper's height and speed before the step. A positive speed rises, which makes y
    // smaller: 400 with a speed of 10 becomes 390.
    double y, vy;
    double otherY, otherVy;
    bool otherAirborne;
    // jumpLine is the jumper's own line, which moves on by its whole-number speed each frame.
    // groundLine is the shared Grand_Line before the step.
    int jumpLine, groundLine;
    // The value of gPlayerPassedAbove before the step; wantPassedAbove is the one after it.
    bool passedAbove;
    double wantY;
    int wantGroundLine;
    int wantPassedAbove;
};

class JumpMotion : public ::testing::TestWithParam<MotionCase> {};

// Calls the jump update directly, without the rest of a frame, so nothing but the motion under
// test touches the fields. The jumper may be either fighter, and each pair of globals is chosen to
// match.
TEST_P(JumpMotion, MovesTheJumperAndTheCamera)
{
    const MotionCase& c = GetParam();
    freshBout();
    Fighter& jumper = c.cpuJumps ? Cpu : Pyer;
    Fighter& other = c.cpuJumps ? Pyer : Cpu;
    jumper.airborne = 1;
    jumper.airState = AIR_JUMP_UP;
    jumper.cy_Y = c.y;
    other.cy_Y = c.otherY;
    other.airborne = c.otherAirborne ? 1 : 0;
    (c.cpuJumps ? gCpuJumpVy : gPlayerJumpVy) = c.vy;
    (c.cpuJumps ? gPlayerJumpVy : gCpuJumpVy) = c.otherVy;
    (c.cpuJumps ? gCpuJumpLine : gPlayerJumpLine) = c.jumpLine;
    (c.cpuJumps ? gCpuJumpStep : gPlayerJumpStep) = 2;
    Grand_Line = c.groundLine;
    // The scroll must agree with the line before the step, since the result is checked against the
    // same distance of 435.
    gScrollY = c.groundLine - 435;
    gPlayerPassedAbove = c.passedAbove ? 1 : 0;
    if (c.cpuJumps)
        updateCpuJump(Cpu, Pyer);
    else
        updatePlayerJump(Pyer, Cpu);
    EXPECT_NEAR(jumper.cy_Y, c.wantY, 1e-9);
    EXPECT_EQ(Grand_Line, c.wantGroundLine);
    EXPECT_EQ(gScrollY, c.wantGroundLine - 435);
    EXPECT_EQ(gPlayerPassedAbove, c.wantPassedAbove);
    // Gravity is taken off once in each case, whichever branch moved the jumper, and after the old
    // speed has been used.
    EXPECT_NEAR(c.cpuJumps ? gCpuJumpVy : gPlayerJumpVy, c.vy - 0.8111235, 1e-12);
    // The jump line advances by the speed cut to a whole number: 10.5 takes 455 to 465, not 465.5.
    EXPECT_EQ(c.cpuJumps ? gCpuJumpLine : gPlayerJumpLine, c.jumpLine + int(c.vy));
}

// The speed lost per frame. The expected heights use it where the player is below the CPU: the CPU
// moves later in the frame, so its speed is first lowered by one step.
constexpr double G = 0.8111235;

// The player takes the jump line when it equals the ground line or lies below it on screen (440 +
// 10 = 450 is taken), while for the CPU an equal line fails and the ground line adds the speed
// instead: 450 + 10 = 460. Below the other jumper the line stays and the jumper's own speed counts
// twice, less the other's: 400 - 10 - 10 + 12 = 392 for the CPU. Falling at 20, a CPU at 305
// brings the player to 320 - 20.81 = 299.19, above it, so the flag is set.
INSTANTIATE_TEST_SUITE_P(
    Branches, JumpMotion,
    ::testing::Values(
        // Rising above a standing opponent: the line follows the jump line.
        MotionCase{"player_rising_takes_the_jump_line", false, 400, 10.5, 450, 18, false, 455, 450, false, 389.5, 465, 0},
        MotionCase{"player_rising_equal_line_is_taken", false, 400, 10, 450, 18, false, 440, 450, false, 390, 450, 0},
        MotionCase{"cpu_rising_equal_line_is_not_taken", true, 400, 10, 450, 18, false, 440, 450, false, 390, 460, 0},
        MotionCase{"rising_behind_the_line_adds_vy", false, 400, 10, 450, 18, false, 430, 450, false, 390, 460, 0},
        MotionCase{"rising_over_an_airborne_cpu_adds_vy", false, 400, 10, 420, 18, true, 500, 450, false, 390, 460, 0},
        MotionCase{"rising_caps_at_555", false, 300, 10, 420, 18, true, 600, 550, false, 290, 555, 0},
        // Below the other jumper: its rise instead of the camera.
        MotionCase{"player_rising_below", false, 400, 10, 300, 12, true, 500, 450, false, 380 + (12 - G), 450, 0},
        MotionCase{"cpu_rising_below", true, 400, 10, 300, 12, true, 500, 450, false, 392, 450, 0},
        // Falling from above: the line comes back, not below 435.
        MotionCase{"falling_above_lowers_the_line", false, 300, -10, 420, -5, true, 0, 470, false, 310, 460, 0},
        MotionCase{"falling_floors_at_435", false, 300, -10, 420, -5, true, 0, 440, false, 310, 435, 0},
        // The other falls faster: the jumper comes out above it.
        MotionCase{"player_falling_below_passes_above", false, 300, -10, 305, -20, true, 0, 470, false, 320 + (-20 - G), 470, 1},
        MotionCase{"player_falling_below_stays_below", false, 300, -10, 290, 5, true, 0, 470, true, 320 + (5 - G), 470, 0},
        // The CPU lowers the line from above, or when the player came out above it.
        MotionCase{"cpu_falling_above", true, 300, -10, 420, -5, true, 0, 470, true, 310, 460, 0},
        MotionCase{"cpu_falling_after_the_player_passed", true, 300, -10, 250, -5, true, 0, 470, true, 310, 460, 0},
        MotionCase{"cpu_falling_below", true, 300, -10, 250, -5, true, 0, 470, false, 315, 470, 0},
        // At or below the rest line nothing but the ground line counts.
        MotionCase{"below_rest_is_held_by_the_line", false, 430, -10, 435, 18, false, 0, 437, false, 437, 437, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Drifts ---------------------------------------------------------------------------

struct DriftCase {
    const char* name;
    bool cpuJumps;
    int airState;
    // Goes into lr_Nu: with 0 forward is towards larger x, with 1 towards smaller x. A backward
    // jump goes the other way.
    int facing;
    double vx;
    double wantDx;
    double wantVx;
};

class JumpDrift : public ::testing::TestWithParam<DriftCase> {};

// One update in step 3, with the sideways result alone being checked. The step uses the speed as
// it was before its own decay.
TEST_P(JumpDrift, ByTheKindAndTheFacing)
{
    const DriftCase& c = GetParam();
    freshBout();
    Pyer.cy_X = 100.0;
    Cpu.cy_X = 500.0;
    Fighter& jumper = c.cpuJumps ? Cpu : Pyer;
    jumper.airborne = 1;
    jumper.airState = c.airState;
    jumper.lr_Nu = c.facing;
    // Well above the rest line, so the jumper is still in flight after the step.
    jumper.cy_Y = 300.0;
    double before = jumper.cy_X;
    (c.cpuJumps ? gCpuJumpStep : gPlayerJumpStep) = 3;
    (c.cpuJumps ? gCpuJumpVx : gPlayerJumpVx) = c.vx;
    if (c.cpuJumps)
        updateCpuJump(Cpu, Pyer);
    else
        updatePlayerJump(Pyer, Cpu);
    EXPECT_NEAR(jumper.cy_X - before, c.wantDx, 1e-12);
    EXPECT_NEAR(c.cpuJumps ? gCpuJumpVx : gPlayerJumpVx, c.wantVx, 1e-12);
}

// A drift loses 0.1018 per frame but never goes below 0: from 0.05 the player still moves 0.05 and
// then stands at 0. The CPU covers one and a half times its speed, 5.0 * 1.5 = 7.5. An upward jump
// neither moves nor uses up its speed.
INSTANTIATE_TEST_SUITE_P(
    Kinds, JumpDrift,
    ::testing::Values(DriftCase{"player_forward_plus", false, AIR_JUMP_FORWARD, 0, 5.01, 5.01, 5.01 - 0.1018},
                      DriftCase{"player_forward_minus", false, AIR_JUMP_FORWARD, 1, 5.01, -5.01, 5.01 - 0.1018},
                      DriftCase{"player_back_plus", false, AIR_JUMP_BACK, 0, 5.01, -5.01, 5.01 - 0.1018},
                      DriftCase{"player_up_does_not_drift", false, AIR_JUMP_UP, 0, 5.01, 0.0, 5.01},
                      DriftCase{"player_drift_runs_out", false, AIR_JUMP_FORWARD, 0, 0.05, 0.05, 0.0},
                      DriftCase{"cpu_forward_minus_half_again", true, AIR_JUMP_FORWARD, 1, 5.0, -7.5, 5.0 - 0.1018},
                      DriftCase{"cpu_back_minus", true, AIR_JUMP_BACK, 1, 5.0, 7.5, 5.0 - 0.1018},
                      DriftCase{"cpu_up_does_not_drift", true, AIR_JUMP_UP, 1, 5.0, 0.0, 5.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Facing 0 backs towards smaller x and facing 1 towards larger x, so both outer walls are tried.
// Each start is closer to its wall than one step of about 7, so an unchecked step would go past:
// -290 - 7.5 = -297.5.
TEST(JumpDrift, ACpuBackJumpStopsAtItsOuterWall)
{
    freshBout();
    Cpu.airborne = 1;
    Cpu.airState = AIR_JUMP_BACK;
    Cpu.lr_Nu = 0;
    Cpu.cy_X = -290.0;  // outer wall -160 - 35 - 100 = -295
    Cpu.cy_Y = 300.0;
    gCpuJumpStep = 3;
    updateCpuJump(Cpu, Pyer);
    EXPECT_EQ(Cpu.cy_X, -295.0);

    Cpu.lr_Nu = 1;
    Cpu.cy_X = 932.0;  // outer wall 1060 - 160 + 35 = 935
    updateCpuJump(Cpu, Pyer);
    EXPECT_EQ(Cpu.cy_X, 935.0);
}

// The step goes through the wall to 36 - 7.515 = 28.485, and the later clamp brings the CPU back
// to 35. The clamp must therefore run after the jump update in a frame.
TEST(JumpDrift, ACpuForwardJumpDoesNotConsultTheWalls)
{
    freshBout();
    Cpu.airborne = 1;
    Cpu.airState = AIR_JUMP_FORWARD;
    Cpu.lr_Nu = 1;
    Cpu.cy_X = 36.0;  // the jumping left wall is 35
    Cpu.cy_Y = 300.0;
    Cpu.move = MOVE_JUMP;
    gCpuJumpStep = 3;
    updateCpuJump(Cpu, Pyer);
    EXPECT_DOUBLE_EQ(Cpu.cy_X, 36.0 - 5.01 * 1.5);
    clampFightersToStage(Pyer, Cpu);  // later in the frame
    EXPECT_DOUBLE_EQ(Cpu.cy_X, 35.0);
}

// ---- Air attacks and air hits --------------------------------------------------------------

TEST(AirAttack, OnceInStepsTwoAndThreeThenBackToTheJump)
{
    freshBout();
    fightFrame(8);
    int jumpAFrames = 0;
    for (int frame = 1; frame < 60; ++frame) {
        // Hold A all the way: it starts once, as soon as step 2 frees the player.
        fightFrame(5, {0});
        if (gMv1 == MOVE_JUMP_A) {
            ++jumpAFrames;
            if (jumpAFrames == 1) {
                EXPECT_EQ(frame, 12) << "the frame after the unlock";
            }
        }
        // Locked until frame 21, whose animation step ends it and rejoins the jump.
        if (frame >= 12 && frame <= 20) {
            EXPECT_EQ(Pyer.moveLocked, 1) << "frame " << frame;
        }
        if (frame == 22) {
            EXPECT_EQ(gMv1, MOVE_JUMP) << "rejoined the jump";
            // Back in the jump, the animation row is taken from the jump's current step, so the
            // sequence goes on where the jump is and not where the attack began.
            EXPECT_EQ(F_num1, gPlayerJumpStep);
        }
        if (frame == 52) {
            EXPECT_EQ(Pyer.airborne, 1);
        }
        if (frame == 53) {
            EXPECT_EQ(Pyer.airborne, 0) << "lands on time";
        }
    }
    // Frames 12 to 20. The player stays free to act until frame 34 and A is still held, so the
    // count also shows that a jump allows one attack.
    EXPECT_EQ(jumpAFrames, 9);
    EXPECT_EQ(gPlayerAirMoveUsed, 0);  // cleared by the landing
}

TEST(AirHit, StillRunningAtStepFiveStandsOnTheLineInTheBusyReaction)
{
    freshBout();
    int rows = 0;
    playerMoveTable(MOVE_HIT_AIR, 0, &rows)[0].hold = 40;  // the stun a hit wrote
    fightFrame(8);
    for (int frame = 1; frame < 25; ++frame) fightFrame(5);
    // The hit has to arrive in the middle of the flight; the reaction is written after frame 24.
    ASSERT_EQ(gPlayerJumpStep, 3);
    Pyer.move = gMv1 = MOVE_HIT_AIR;  // as the reactions write it
    Pyer.moveLocked = 1;
    // A hold of 40 frames from frame 25 outlasts step 5, which comes in frame 48, so the air
    // reaction cannot end by itself before it.
    for (int frame = 25; frame < 48; ++frame) fightFrame(5);
    EXPECT_EQ(gMv1, MOVE_HIT_AIR);
    fightFrame(5);  // frame 48: step 5
    EXPECT_EQ(gMv1, MOVE_HIT_BUSY);
    EXPECT_EQ(Pyer.move, MOVE_HIT_BUSY);
    EXPECT_EQ(Pyer.cy_Y, Grand_Line);
    // Step 5 keeps the fighter on the line but still counted as airborne, up to and including
    // frame 53. The jump ends in frame 54, one frame later than an undisturbed one.
    for (int frame = 49; frame < 55; ++frame) {
        fightFrame(5);
        EXPECT_EQ(Pyer.cy_Y, Grand_Line) << "frame " << frame;
        EXPECT_EQ(Pyer.airborne, frame < 54 ? 1 : 0) << "frame " << frame;
    }
    EXPECT_EQ(gMv1, MOVE_HIT_BUSY);  // row 5 ran out in the busy reaction
}

// A jump that ended in the busy reaction leaves its sequence at the last
// row; the next jump must still rise and land like any other.
TEST(AirHit, TheNextPlayerJumpRisesAndLandsAsAFreshOne)
{
    freshBout();
    int rows = 0;
    playerMoveTable(MOVE_HIT_AIR, 0, &rows)[0].hold = 40;
    fightFrame(8);
    for (int frame = 1; frame < 25; ++frame) fightFrame(5);
    Pyer.move = gMv1 = MOVE_HIT_AIR;
    Pyer.moveLocked = 1;
    int frame = 25;
    // Waits for both the jump and the reaction to end, since a locked player could not start the
    // next jump. The bound of 200 turns a state that never ends into a failure instead of an
    // endless loop.
    for (; frame < 200 && (Pyer.airborne || Pyer.moveLocked); ++frame) fightFrame(5);
    ASSERT_LT(frame, 200);
    ASSERT_EQ(gPlayerJumpStep, 5);  // left where the hit ended the jump

    // Starting the jump is what sets the step back from 5 to 0; without that the sequence would
    // begin at its last row.
    fightFrame(8);
    EXPECT_EQ(gPlayerJumpStep, 0);
    JumpTrace trace;
    for (int n = 1; n < 60; ++n) {
        fightFrame(5);
        traceFrame(trace, n, Pyer);
    }
    EXPECT_EQ(trace.firstMotionFrame, 2);
    EXPECT_NEAR(435.0 - trace.lowestY, 208.78, 0.01);
    EXPECT_EQ(trace.landingFrame, 53);
}

TEST(AirHit, TheNextCpuJumpRisesAndLandsAsAFreshOne)
{
    freshBout();
    int rows = 0;
    cpuMoveTable(0, MOVE_HIT_AIR, &rows)[0].hold = 40;
    startCpuJump(Cpu, AIR_JUMP_UP);
    for (int frame = 0; frame < 25; ++frame) fightFrame(5);
    Cpu.move = gMv2 = MOVE_HIT_AIR;
    Cpu.moveLocked = 1;
    int frame = 25;
    // The CPU counts as done when it is on the ground and standing again, which also covers the
    // busy reaction after the landing.
    for (; frame < 200 && (Cpu.airborne || gMv2 != MOVE_STAND); ++frame) fightFrame(5);
    ASSERT_LT(frame, 200);
    ASSERT_EQ(gCpuJumpStep, 5);

    // The step is checked before a frame has run: for the CPU the call itself rewinds the
    // sequence.
    startCpuJump(Cpu, AIR_JUMP_UP);
    EXPECT_EQ(gCpuJumpStep, 0);
    EXPECT_EQ(gCpuJumpCount, 3);
    JumpTrace trace;
    for (int n = 0; n < 60; ++n) {
        fightFrame(5);
        traceFrame(trace, n, Cpu);
    }
    EXPECT_EQ(trace.firstMotionFrame, 2);
    EXPECT_NEAR(435.0 - trace.lowestY, 208.78, 0.01);
    EXPECT_EQ(trace.landingFrame, 53);
}

// The hit is written after frame 14 and is over by frame 26, far ahead of step 5 in frame 48. The
// jump's own count goes on under the reaction, so the landing stays in frame 53.
TEST(AirHit, EndingBeforeStepFiveReturnsToTheJumpAndLandsNormally)
{
    freshBout();
    fightFrame(8);
    for (int frame = 1; frame < 15; ++frame) fightFrame(5);
    Pyer.move = gMv1 = MOVE_HIT_AIR;  // the table's own hold: 10 frames
    Pyer.moveLocked = 1;
    int landing = -1;
    for (int frame = 15; frame < 60; ++frame) {
        fightFrame(5);
        if (frame == 26) {
            EXPECT_EQ(gMv1, MOVE_JUMP);
        }
        if (!Pyer.airborne && landing < 0) landing = frame;
    }
    EXPECT_EQ(landing, 53);
    EXPECT_EQ(gPlayerJumpVx, 5.01);  // a proper landing
}

}  // namespace
