// The fighter record, the screen clip, the bout reset and the battle frame's
// own steps: the CPU's air-state repair, facing shifts, latches, the zoom and
// the presentation.
#include <gtest/gtest.h>

#include "assets/asset_sets.h"
#include "battle/animation.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/hit_reactions.h"
#include "battle/hud.h"
#include "battle/jump.h"
#include "battle/scroll.h"
#include "frontend/menu.h"
#include "frontend/scene_kit.h"
#include "frontend/story.h"
#include "frontend/title.h"
#include "host/scripted/scripted.h"
#include "opponent/opponent.h"
#include "platform/cycle_counters.h"
#include "platform/display.h"
#include "support/harness.h"

namespace {

// ---- clipBlitRects -------------------------------------------------------------

struct ClipCase {
    const char* name;
    int mirrored;
    int dst[4], src[4];              // left, top, right, bottom before
    int wantDst[4], wantSrc[4];      // after
};

class Clip : public ::testing::TestWithParam<ClipCase> {};

// clipBlitRects edits eight globals in place, so the test loads them from the case first and reads
// the result back from the same globals.
TEST_P(Clip, MovesTheSourceByTheCut)
{
    const ClipCase& c = GetParam();
    gDstLeft = c.dst[0], gDstTop = c.dst[1], gDstRight = c.dst[2], gDstBottom = c.dst[3];
    gSrcLeft = c.src[0], gSrcTop = c.src[1], gSrcRight = c.src[2], gSrcBottom = c.src[3];
    clipBlitRects(c.mirrored);
    EXPECT_EQ(gDstLeft, c.wantDst[0]);
    EXPECT_EQ(gDstTop, c.wantDst[1]);
    EXPECT_EQ(gDstRight, c.wantDst[2]);
    EXPECT_EQ(gDstBottom, c.wantDst[3]);
    EXPECT_EQ(gSrcLeft, c.wantSrc[0]);
    EXPECT_EQ(gSrcTop, c.wantSrc[1]);
    EXPECT_EQ(gSrcRight, c.wantSrc[2]);
    EXPECT_EQ(gSrcBottom, c.wantSrc[3]);
}

// The screen is 640 by 480. A cut normally comes off the same side of the source: 30 pixels lost
// on the left turn source 100-180 into 130-180. Mirrored, they come off the other side and leave
// 100-150. A rectangle wholly off screen is left unchanged, but one that ends exactly at 0 is
// clipped to zero width. Mirroring does not affect the bottom cut.
INSTANTIATE_TEST_SUITE_P(
    Edges, Clip,
    ::testing::Values(
        ClipCase{"inside", 0, {10, 20, 90, 120}, {0, 0, 80, 100}, {10, 20, 90, 120}, {0, 0, 80, 100}},
        ClipCase{"left", 0, {-30, 0, 50, 10}, {100, 0, 180, 10}, {0, 0, 50, 10}, {130, 0, 180, 10}},
        ClipCase{"left_mirrored", 1, {-30, 0, 50, 10}, {100, 0, 180, 10}, {0, 0, 50, 10}, {100, 0, 150, 10}},
        ClipCase{"left_touching_zero", 0, {-5, 0, 0, 10}, {0, 0, 5, 10}, {0, 0, 0, 10}, {5, 0, 5, 10}},
        ClipCase{"wholly_left", 0, {-80, 0, -1, 10}, {0, 0, 79, 10}, {-80, 0, -1, 10}, {0, 0, 79, 10}},
        ClipCase{"right", 0, {600, 0, 700, 10}, {0, 0, 100, 10}, {600, 0, 640, 10}, {0, 0, 40, 10}},
        ClipCase{"right_mirrored", 1, {600, 0, 700, 10}, {0, 0, 100, 10}, {600, 0, 640, 10}, {60, 0, 100, 10}},
        ClipCase{"wholly_right", 0, {641, 0, 700, 10}, {0, 0, 59, 10}, {641, 0, 700, 10}, {0, 0, 59, 10}},
        ClipCase{"both_sides", 0, {-10, 0, 650, 10}, {0, 0, 660, 10}, {0, 0, 640, 10}, {10, 0, 650, 10}},
        ClipCase{"both_sides_mirrored", 1, {-10, 0, 650, 10}, {0, 0, 660, 10}, {0, 0, 640, 10}, {10, 0, 650, 10}},
        ClipCase{"top", 0, {0, -25, 10, 30}, {0, 100, 10, 155}, {0, 0, 10, 30}, {0, 125, 10, 155}},
        ClipCase{"bottom_either_facing", 1, {0, 450, 10, 500}, {0, 0, 10, 50}, {0, 450, 10, 480}, {0, 0, 10, 30}},
        ClipCase{"wholly_below", 0, {0, 481, 10, 500}, {0, 0, 10, 19}, {0, 481, 10, 500}, {0, 0, 10, 19}},
        // A stretched piece: the source moves by the destination pixels cut.
        ClipCase{"stretched", 0, {-20, 0, 180, 10}, {0, 0, 100, 5}, {0, 0, 180, 10}, {20, 0, 100, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- resetBattle -----------------------------------------------------------------

TEST(ResetBattle, WritesStartOfBoutValuesAndKeepsTheRest)
{
    // Values such as scroll 300 and timer 3 differ from what the reset writes, so a missed write
    // shows. Kept ones such as score 4321 are nonzero, so a stray clear shows too.
    Pyer = Fighter{5, 9, AIR_JUMP_UP, 1, 10.0, 300.0, 1, 1};
    Cpu = Fighter{2, 12, AIR_JUMP_BACK, 0, 20.0, 250.0, 1, 1};
    gMv1 = gLoadedMv1 = 13;
    gMv2 = gLoadedMv2 = 1012;
    F_num1 = F_count1 = F_num2 = F_count2 = 3;
    gPlayerJumpStep = gCpuJumpStep = 4;
    gScrollX = 300;
    gScrollY = 77;
    Grand_Line = 512;
    gRoundTimer = 3;
    gPlayerDamage = 150;
    gCpuGauge = 1.0;
    gCpuGaugeFull = 0;
    gPlayerHitRecent = 1;
    gZoomIdle = 0;
    gZoom = 48;
    gCpuWidth = 330;
    gCpuCharacter = 2;
    gScore = 4321;
    gPlayerDashFwdLatch = 1;
    gPlayerDashFwdCount = 12;
    gCycle17 = 9;
    gAiBusy = 1;
    gMenuCursor = 3;
    gStoryStep = 7;
    gStoryScene[5][1] = 99;
    gTitleDone = 1;
    gTitleFrame = 525.0;

    resetBattle(Pyer, Cpu);

    EXPECT_EQ(Pyer.cy_X, 70.0);
    EXPECT_EQ(Cpu.cy_X, 600.0);
    EXPECT_EQ(Pyer.cy_Y, 435.0);
    EXPECT_EQ(Cpu.cy_Y, 435.0);
    EXPECT_EQ(Pyer.lr_Nu, 0);
    EXPECT_EQ(Cpu.lr_Nu, 1);
    EXPECT_EQ(Cpu.cy_Nu, 0);
    // The OR is zero when each operand is zero, so one line checks them all, though a failure does
    // not say which one was left.
    EXPECT_EQ(Pyer.move | Cpu.move | Pyer.moveLocked | Cpu.moveLocked | Pyer.airborne | Cpu.airborne, 0);
    EXPECT_EQ(Pyer.airState, AIR_JUMP_UP);  // kept
    EXPECT_EQ(Cpu.airState, AIR_JUMP_BACK);  // kept
    EXPECT_EQ(gMv1 | gLoadedMv1 | gMv2 | gLoadedMv2, 0);
    EXPECT_EQ(F_num1 | F_count1 | F_num2 | F_count2 | gPlayerJumpStep | gCpuJumpStep, 0);
    EXPECT_EQ(gScrollX, 160);
    EXPECT_EQ(gScrollY, 0);
    EXPECT_EQ(Grand_Line, 435);
    EXPECT_EQ(gRoundTimer, 90);
    EXPECT_EQ(gPlayerDamage, 0);
    EXPECT_EQ(gCpuGauge, 60.0);
    EXPECT_EQ(gCpuGaugeFull, 1);
    EXPECT_EQ(gPlayerHitRecent, 0);
    EXPECT_EQ(gZoomIdle, 1);
    EXPECT_EQ(gZoom, 0);
    EXPECT_EQ(gCpuWidth, 400);  // character 0's parameters...
    EXPECT_EQ(gCpuCharacter, 2);  // ...while the character stays
    EXPECT_EQ(gScore, 4321);
    // Dash latches, the cycle counter and the opponent's busy flag carry over from one bout to the
    // next.
    EXPECT_EQ(gPlayerDashFwdLatch, 1);
    EXPECT_EQ(gPlayerDashFwdCount, 12);
    EXPECT_EQ(gCycle17, 9);
    EXPECT_EQ(gAiBusy, 1);
    // The reset reaches beyond the fight and also restarts the menu, scene, story and title state.
    EXPECT_EQ(gMenuCursor, 0);
    EXPECT_EQ(gMenuRepeatTimer, 25);
    EXPECT_EQ(gSceneInputDelay, 25);
    EXPECT_EQ(gTextRevealTimer, 15);
    EXPECT_EQ(gStoryStep, 0);
    EXPECT_EQ(gStoryScene[5][1], 0);
    EXPECT_EQ(gTitleDone, 0);
    EXPECT_EQ(gTitleFrame, 0.0);
}

// ---- The battle update's own steps ------------------------------------------------

TEST(BattleUpdate, CpuJumpOnTheGroundIsMadeIdleBeforeItsAnimationLoads)
{
    resetBattle(Pyer, Cpu);
    // A jump move with a ground air state contradicts itself. The update must replace the move
    // with standing, release the lock and drop the opponent's plan; 5 is just a nonzero mark for
    // the three plan fields.
    Cpu.move = MOVE_JUMP;
    Cpu.airState = AIR_GROUND;
    gMv2 = MOVE_JUMP;
    Cpu.moveLocked = 1;
    gAiBusy = gAiChoice = gAiPlan = 5;
    updateBattle(Pyer, Cpu);
    EXPECT_EQ(gMv2, MOVE_STAND);
    EXPECT_EQ(Cpu.moveLocked, 0);
    EXPECT_EQ(gAiBusy | gAiChoice | gAiPlan, 0);
}

TEST(BattleUpdate, AirStateRepair)
{
    resetBattle(Pyer, Cpu);
    Cpu.airborne = 1;
    Cpu.airState = AIR_GROUND;
    updateBattle(Pyer, Cpu);
    EXPECT_EQ(Cpu.airState, AIR_JUMP_FORWARD);

    // The second half tests the opposite mismatch, an air state without being airborne.
    // resetBattle keeps airState, so it has to be set by hand after each reset.
    resetBattle(Pyer, Cpu);
    Cpu.airborne = 0;
    Cpu.airState = AIR_JUMP_BACK;
    Cpu.move = MOVE_B;
    updateBattle(Pyer, Cpu);
    EXPECT_EQ(Cpu.airState, AIR_GROUND);
    EXPECT_EQ(gMv2, MOVE_STAND);
}

TEST(BattleUpdate, TurningShiftsTheBackEdgeByTheWidth)
{
    // Both fighters have just turned to face each other at their start
    // places; locked fighters keep the facing they have.
    resetBattle(Pyer, Cpu);
    Pyer.airState = Cpu.airState = AIR_GROUND;
    // Set after resetBattle, which writes 400; 350 also differs from the player's width of 300, so
    // mixing up the two widths would fail.
    gCpuWidth = 350;
    Pyer.cy_X = 370.0;
    // The reset leaves the player's facing at 0 and the CPU's at 1. The opposite last facings make
    // the update see a turn for both: the player moves from 370 to 70, and the CPU from 250 to
    // 600.
    gLastPlayerFacing = 1;
    Cpu.cy_X = 250.0;
    gLastCpuFacing = 0;
    Pyer.moveLocked = Cpu.moveLocked = 1;
    updateBattle(Pyer, Cpu);
    EXPECT_EQ(Pyer.cy_X, 370.0 - 300.0);
    EXPECT_EQ(Cpu.cy_X, 250.0 + 350.0);
    EXPECT_EQ(gLastPlayerFacing, 0);
    EXPECT_EQ(gLastCpuFacing, 1);
    // The first update stored the new facings as the last ones, so this one sees no turn.
    updateBattle(Pyer, Cpu);  // no second shift
    EXPECT_EQ(Pyer.cy_X, 70.0);
}

TEST(BattleUpdate, ViewTakesTruncatedPositionsAndWritesTheMoveBack)
{
    resetBattle(Pyer, Cpu);
    // Fractions above one half tell truncation from rounding: 70.9 must give 70, where rounding
    // would give 71.
    Pyer.cy_X = 70.9;
    Cpu.cy_X = 600.7;
    Pyer.move = MOVE_CROUCH;
    updateBattle(Pyer, Cpu);
    EXPECT_EQ(gView.pos[0].x, 70);
    EXPECT_EQ(gView.pos[1].x, 600);
    EXPECT_EQ(gView.pos[0].y, 435);
    EXPECT_EQ(gView.move[0], MOVE_CROUCH);
    EXPECT_EQ(gView.facing[1], 1);
    EXPECT_EQ(Pyer.move, gMv1);
}

TEST(BattleUpdate, HitWindowsCloseWhenTheirTimerRunsOut)
{
    resetBattle(Pyer, Cpu);
    gPlayerHitRecent = 1;
    // The first update leaves one frame on the timer and the window open; the second uses it up
    // and closes the window.
    gPlayerHitTimer = 2;
    updateBattle(Pyer, Cpu);
    EXPECT_EQ(gPlayerHitRecent, 1);
    updateBattle(Pyer, Cpu);
    EXPECT_EQ(gPlayerHitRecent, 0);
}

TEST(BattleUpdate, MoveStartResetsTheHopAndTheFreshHit)
{
    resetBattle(Pyer, Cpu);
    gFreshCpuHit = 1;
    // The reset left gLoadedMv1 at 0, so this move counts as newly started. Its start clears the
    // old hit flag and, because the fighter is inside the jump's attack window, uses up the air
    // attack.
    Pyer.move = MOVE_B;
    Pyer.airborne = 1;
    gPlayerJumpStep = 2;  // in the jump's air-attack window
    gPlayerJumpCount = 10;
    gPlayerAirMoveUsed = 0;
    updateBattle(Pyer, Cpu);
    EXPECT_EQ(gFreshCpuHit, 0);
    EXPECT_EQ(gLoadedMv1, MOVE_B);
    EXPECT_EQ(gPlayerAirMoveUsed, 1);  // one air attack a jump
}

TEST(DashLatches, ADashStartedInFrameNCanStartAgainFromFrameN35)
{
    gPlayerDashFwdLatch = 1;  // set in frame N, before the frame's tick
    gCpuDashBackLatch = 1;
    int frame = 0;
    // The latch is tested before each tick, so frame ends as the number of ticks needed, 35. The
    // tick of frame N is the first of them, which makes N+35 the earliest new start. The limit of
    // 40 ends the loop if the latch stays set.
    for (; frame < 40 && gPlayerDashFwdLatch; ++frame) tickMoveLatches();
    EXPECT_EQ(frame, 35);
    EXPECT_EQ(gCpuDashBackLatch, 0);
    EXPECT_EQ(gPlayerDashFwdCount, 0);
    // The push flags last for a single tick, unlike the latches above.
    gPlayerPushed = gCpuPushed = 1;
    tickMoveLatches();
    EXPECT_EQ(gPlayerPushed | gCpuPushed, 0);
}

// ---- Presentation and the knock-down zoom ----------------------------------------

struct Presented : ::testing::Test {
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body, so the tests can rely on a booted game, a
        // running fight and a painted canvas.
        ASSERT_TRUE(harnessBoot());
        ASSERT_TRUE(harnessEnterFight(0, 1));
        // A canvas with a gradient so that every zoom rectangle shows.
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) hostSetPixel(gCanvasSurface, x, y, uint16_t(x * 97 + y * 31));
    }
};

TEST_F(Presented, ZoomCycleRunsInHoldsOutAndEnds)
{
    gZoomIdle = 0;
    std::vector<int> zooms, crops;
    std::vector<bool> drawn;
    for (int call = 1; call <= 23; ++call) {
        drawn.push_back(drawKnockDownZoom());
        zooms.push_back(gZoom);
        crops.push_back(gZoomCrop);
    }
    // The zoom grows by 16 a call, reaches 80 on call 5 and holds there through call 21. It then
    // drops straight to 0 instead of stepping back.
    EXPECT_EQ(std::vector<int>(zooms.begin(), zooms.begin() + 6), (std::vector<int>{16, 32, 48, 64, 80, 80}));
    // The crop is three quarters of the zoom, which keeps the 4:3 shape: 640 - 2 * 80 = 480 wide
    // and 480 - 2 * 60 = 360 high.
    EXPECT_EQ(crops[4], 60);
    for (int call = 7; call <= 21; ++call) EXPECT_EQ(zooms[call - 1], 80) << "call " << call;
    EXPECT_EQ(zooms[21], 0);  // call 22 shows the whole canvas
    EXPECT_TRUE(drawn[21]);
    EXPECT_FALSE(drawn[22]);  // call 23 ends the cycle
    EXPECT_EQ(gZoomIdle, 1);
}

TEST_F(Presented, ZoomSourceStaysInsideTheCanvas)
{
    struct Row {
        int scrollX;
        int left, right;
    } rows[] = {{0, 0, 480}, {160, 80, 560}, {320, 160, 640}};
    // The expected left edge is half the scroll, so 0 and 320 are the extremes where the 480-wide
    // source touches the canvas edges at 0 and 640.
    for (const Row& r : rows) {
        gScrollX = r.scrollX;
        gZoom = 80;
        gZoomCrop = 60;
        // Puts the cycle straight into its hold at full zoom, so one call draws the picture
        // without the five steps in.
        gZoomHold = 1;
        gZoomHoldCount = 0;
        gZoomOut = 0;
        ASSERT_TRUE(drawKnockDownZoom());
        // The back buffer is the source (left, 60)-(right, 420) stretched 4:3.
        int srcWidth = r.right - r.left;
        for (int x : {0, 333, 639})
            for (int y : {0, 200, 479}) {
                // Integer division picks the source pixel: at scroll 160, x = 639 gives 80 + 479 =
                // 559, still inside the right edge of 560.
                int sx = r.left + x * srcWidth / 640;
                int sy = 60 + y * 360 / 480;
                EXPECT_EQ(hostGetPixel(gBackBuffer, x, y), hostGetPixel(gCanvasSurface, sx, sy))
                    << "scroll " << r.scrollX << " at " << x << "," << y;
            }
    }
}

TEST_F(Presented, PlainPresentationShowsNoZoomAndLeavesItsState)
{
    gPlainPresent = 1;
    // A knock-down with the zoom armed would normally zoom, so a zoom still at 0 shows that plain
    // presentation skips the cycle.
    gMv1 = MOVE_KNOCKDOWN;
    gZoomIdle = 0;
    presentFight();
    EXPECT_EQ(gZoom, 0);
    EXPECT_EQ(hostGetPixel(gBackBuffer, 123, 45), hostGetPixel(gCanvasSurface, 123, 45));
}

TEST_F(Presented, WithoutAnArmedKnockDownTheZoomRunsHidden)
{
    gMv2 = MOVE_KNOCKDOWN;
    gZoomIdle = 1;
    presentFight();
    EXPECT_EQ(gZoom, 16);  // advancing...
    EXPECT_EQ(hostGetPixel(gBackBuffer, 10, 10), hostGetPixel(gCanvasSurface, 10, 10));  // ...but hidden
    // Arming does not restart the cycle: the hidden call already took it to 16, so the first
    // visible zoom is 32.
    gZoomIdle = 0;  // a knock-down arms it
    presentFight();
    EXPECT_EQ(gZoom, 32);
    // The zoomed corner shows a canvas point from further in, and the gradient gives that point
    // another colour.
    EXPECT_NE(hostGetPixel(gBackBuffer, 0, 0), hostGetPixel(gCanvasSurface, 0, 0));
    gMv2 = MOVE_STAND;  // leaving the knock-down resets it
    presentFight();
    EXPECT_EQ(gZoom, 0);
    EXPECT_EQ(gZoomIdle, 1);
}

TEST(PresentationKeys, QAndWSwitchThePresentationAndResetTheZoom)
{
    ASSERT_TRUE(harnessBoot());
    // These values imitate a zoom under way, so the switch to plain presentation has something to
    // reset.
    gZoom = 48;
    gZoomIdle = 0;
    harnessHoldKeys({"W"});
    harnessFrame();
    EXPECT_EQ(gPlainPresent, 1);
    EXPECT_EQ(gZoom, 0);
    EXPECT_EQ(gZoomIdle, 1);
    harnessHoldKeys({"Q"});
    harnessFrame();
    EXPECT_EQ(gPlainPresent, 0);
}

}  // namespace
