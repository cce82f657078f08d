// Player control: buttons, specials, dashes, the way back to the title, the
// stick's walks and jump starts, over whole fight frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "assets/asset_sets.h"
#include "battle/animation.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/hit_reactions.h"
#include "battle/hud.h"
#include "battle/items.h"
#include "battle/jump.h"
#include "battle/motion.h"
#include "battle/player_control.h"
#include "battle/scroll.h"
#include "frontend/title.h"
#include "host/scripted/scripted.h"
#include "opponent/opponent.h"
#include "platform/cycle_counters.h"
#include "platform/input.h"
#include "platform/music.h"
#include "platform/shell.h"
#include "support/harness.h"

namespace {

void freshBout()
{
    resetBattle(Pyer, Cpu);
    Pyer.airState = Cpu.airState = AIR_GROUND;  // as after a fight's first frame
    gCpuAiOn = 0;
    gInGamePhase = PHASE_PRACTICE;
    gCycle10Step = gCycle17Step = gCycle1000Step = 1;
}

// Held buttons as a mask, bit k for gButton[k].
constexpr unsigned held(std::initializer_list<int> buttons)
{
    unsigned mask = 0;
    for (int b : buttons) mask |= 1u << b;
    return mask;
}

void fillButtons(uint8_t (&buttons)[BUTTON_COUNT], unsigned mask)
{
    for (int k = 0; k < BUTTON_COUNT; ++k) buttons[k] = (mask >> k) & 1u;
}

// A fight frame as the game runs it, without the pad reading and the presentation.
void fightFrame(int direction, unsigned mask = 0)
{
    uint8_t buttons[BUTTON_COUNT];
    fillButtons(buttons, mask);
    updatePlayerControl(direction, buttons, Pyer);
    updateBattle(Pyer, Cpu);
    tickMoveLatches();
}

// ---- Buttons on the ground and in the air ------------------------------------

struct ButtonCase {
    const char* name;
    int facing;
    int direction;
    unsigned buttons;             // held(...)
    int wantMove;                 // gMv1 after the frame's battle update
    int wantStep10, wantStep17, wantStep1000;  // cycle steps after (each starts at +1)
};

class PlayerButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(PlayerButtons, StartTheMoveAndReverseTheirSteps)
{
    const ButtonCase& c = GetParam();
    freshBout();
    // Facing +X at the left, or -X at the right: the fighters stay apart.
    if (c.facing == 1) {
        Pyer.cy_X = 640.0;
        Cpu.cy_X = -200.0;
        Pyer.lr_Nu = 1;
        Cpu.lr_Nu = 0;
        gLastPlayerFacing = 1;
        gLastCpuFacing = 0;
    }
    gPlayerGauge = 0.0;
    fightFrame(c.direction, c.buttons);
    EXPECT_EQ(gMv1, c.wantMove);
    EXPECT_EQ(Pyer.move, c.wantMove);  // written back by the battle update
    EXPECT_EQ(gCycle10Step, c.wantStep10);
    EXPECT_EQ(gCycle17Step, c.wantStep17);
    EXPECT_EQ(gCycle1000Step, c.wantStep1000);
}

INSTANTIATE_TEST_SUITE_P(
    OnTheGround, PlayerButtons,
    ::testing::Values(
        ButtonCase{"A_neutral", 0, 5, held({0}), MOVE_A, -1, 1, 1},
        ButtonCase{"A_toward_facing_plus", 0, 6, held({0}), MOVE_FORWARD_A, -1, 1, 1},
        ButtonCase{"A_away_facing_plus", 0, 4, held({0}), MOVE_A, -1, 1, 1},
        ButtonCase{"A_toward_facing_minus", 1, 4, held({0}), MOVE_FORWARD_A, -1, 1, 1},
        ButtonCase{"A_away_facing_minus", 1, 6, held({0}), MOVE_A, -1, 1, 1},
        // No attack down or up: the stick crouches or jumps instead.
        ButtonCase{"A_down_crouches", 0, 2, held({0}), MOVE_CROUCH, -1, 1, 1},
        ButtonCase{"A_up_jumps", 0, 8, held({0}), MOVE_JUMP, -1, 1, 1},
        ButtonCase{"B_neutral", 0, 5, held({1}), MOVE_B, 1, -1, 1},
        ButtonCase{"B_down", 0, 3, held({1}), MOVE_CROUCH_B, 1, -1, 1},
        ButtonCase{"B_up_jumps", 0, 9, held({1}), MOVE_JUMP, 1, -1, 1},
        // Button 1 is taken after button 0, so B wins; both steps turn.
        ButtonCase{"A_and_B_together", 0, 5, held({0, 1}), MOVE_B, -1, -1, 1},
        ButtonCase{"B_and_dash_together", 0, 5, held({1, 3}), MOVE_DASH_FORWARD, 1, -1, -1},
        ButtonCase{"dash_button_3", 0, 5, held({3}), MOVE_DASH_FORWARD, 1, 1, -1},
        ButtonCase{"dash_button_4", 0, 5, held({4}), MOVE_DASH_FORWARD, 1, 1, -1},
        ButtonCase{"dash_buttons_3_and_4_turn_once", 0, 5, held({3, 4}), MOVE_DASH_FORWARD, 1, 1, -1},
        ButtonCase{"back_dash_button_5", 0, 5, held({5}), MOVE_DASH_BACK, 1, -1, 1},
        ButtonCase{"back_dash_buttons_5_and_6", 0, 5, held({5, 6}), MOVE_DASH_BACK, 1, -1, 1},
        // Without item A or a full gauge the special button starts nothing.
        ButtonCase{"special_without_gauge", 0, 5, held({2}), MOVE_STAND, 1, 1, -1},
        ButtonCase{"button_8_does_nothing", 0, 5, held({8}), MOVE_STAND, 1, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerButtons, BackDashAddsTheSmallCountersToCycle1000)
{
    freshBout();
    gCycle10 = 4;
    gCycle17 = 9;
    gCycle1000 = 995;
    fightFrame(5, held({5}));
    EXPECT_EQ(gCycle1000, 1008);  // beyond its range until the next tick wraps it
}

TEST(PlayerButtons, AButtonMoveStandsAgainstTheStickOfTheSameFrame)
{
    // The stick runs after the buttons and writes the request again; the
    // lock keeps the button's move.
    freshBout();
    uint8_t buttons[BUTTON_COUNT] = {};
    buttons[0] = 1;
    updatePlayerControl(4, buttons, Pyer);
    EXPECT_EQ(gMv1, MOVE_A);
    EXPECT_EQ(Pyer.move, MOVE_WALK_BACK);
    EXPECT_EQ(Pyer.moveLocked, 1);
    EXPECT_EQ(Pyer.cy_X, 70.0);  // locked: the walk moves nothing
    updateBattle(Pyer, Cpu);
    EXPECT_EQ(gMv1, MOVE_A);
    EXPECT_EQ(gLoadedMv1, MOVE_A);
}

TEST(PlayerButtons, ALockedPlayerReadsNoButtonAndDoesNotJump)
{
    freshBout();
    fightFrame(5, held({0}));  // MOVE_A: 28 frames
    ASSERT_EQ(gMv1, MOVE_A);
    gCycle10Step = 1;
    fightFrame(9, held({0, 1, 3}));
    EXPECT_EQ(gMv1, MOVE_A);
    EXPECT_EQ(Pyer.airborne, 0);  // a locked player does not jump
    EXPECT_EQ(gCycle10Step, 1);
    EXPECT_EQ(gCycle17Step, 1);
    EXPECT_EQ(gCycle1000Step, 1);
    EXPECT_EQ(gPlayerDashFwdLatch, 0);
    EXPECT_EQ(Pyer.cy_X, 70.0);
}

TEST(PlayerButtons, AMoveEndsAndTheSameButtonStartsItAgain)
{
    // MOVE_A lasts 28 frames; held, it starts again in the frame after.
    freshBout();
    int starts = 0;
    for (int frame = 0; frame < 57; ++frame) {
        int before = gLoadedMv1;
        fightFrame(5, held({0}));
        if (gLoadedMv1 == MOVE_A && before != MOVE_A) ++starts;
        if (frame == 27) {
            EXPECT_EQ(Pyer.moveLocked, 0) << "ends in its 28th frame";
        }
        if (frame == 28) {
            EXPECT_EQ(F_num1, 0) << "row 0 again";
        }
    }
    EXPECT_EQ(starts, 3);
}

// ---- The special: by the gauge and by item A ----------------------------------

struct SpecialCase {
    const char* name;
    int direction;
    double gauge;
    bool itemHeld;
    int itemVariant;
    int wantMove;
    int wantVariant;
    double wantGauge;
    bool wantRush;
};

class PlayerSpecial : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(PlayerSpecial, ComesFromTheGaugeOrTheItem)
{
    const SpecialCase& c = GetParam();
    freshBout();
    gPlayerGauge = c.gauge;
    gItemAHeld = c.itemHeld ? 1 : 0;
    gSpecialVariant = c.itemVariant;
    gRushSpeed = 0.0;
    fightFrame(c.direction, held({2}));
    EXPECT_EQ(gMv1, c.wantMove);
    EXPECT_EQ(gSpecialVariant, c.wantVariant);
    // The HUD then fills the gauge by its step of the frame, up to full.
    EXPECT_EQ(gPlayerGauge, std::min(60.0, c.wantGauge + 0.33));
    EXPECT_EQ(gItemAHeld, 0);  // a press always uses the item up
    EXPECT_EQ(gCycle1000Step, -1);
    EXPECT_EQ(gRushActive, c.wantRush ? 1 : 0);
    if (c.wantMove == MOVE_SPECIAL) {
        EXPECT_EQ(gLoadedMv1, MOVE_SPECIAL);
    }
}

INSTANTIATE_TEST_SUITE_P(
    GaugeAndItem, PlayerSpecial,
    ::testing::Values(
        SpecialCase{"full_gauge", 5, 60.0, false, 0, MOVE_SPECIAL, 2, 0.0, false},
        SpecialCase{"gauge_59_9", 5, 59.9, false, 0, MOVE_STAND, 0, 59.9, false},
        SpecialCase{"gauge_crouching", 2, 60.0, false, 1, MOVE_SPECIAL, 2, 0.0, false},
        // The held item is spent before the gauge: the gauge stays full.
        SpecialCase{"item_rush", 5, 60.0, true, 0, MOVE_SPECIAL, 0, 60.0, true},
        SpecialCase{"item_variant_1", 4, 10.0, true, 1, MOVE_SPECIAL, 1, 10.0, false},
        SpecialCase{"item_variant_2_down", 1, 10.0, true, 2, MOVE_SPECIAL, 2, 10.0, false},
        // Up with the item: no special, the item is gone and the stick jumps.
        SpecialCase{"item_up_wastes_it", 8, 10.0, true, 0, MOVE_JUMP, 0, 10.0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerSpecial, TheItemRushStartsAtItsSpeed)
{
    freshBout();
    gItemAHeld = 1;
    gSpecialVariant = 0;
    gRushSpeed = 0.0;
    uint8_t buttons[BUTTON_COUNT] = {};
    buttons[2] = 1;
    updatePlayerControl(5, buttons, Pyer);
    EXPECT_EQ(gRushSpeed, 11.55);
    EXPECT_EQ(gRushActive, 1);
}

// ---- Dashes and their latches --------------------------------------------------

TEST(PlayerDashes, ALatchBlocksTheSameDashFor35Frames)
{
    freshBout();
    Cpu.cy_X = 900.0;  // out of reach, so the dash is not cut short
    int startedAt[2] = {-1, -1};
    int starts = 0;
    for (int frame = 0; frame < 60 && starts < 2; ++frame) {
        int before = gLoadedMv1;
        fightFrame(5, held({3}));
        if (gLoadedMv1 == MOVE_DASH_FORWARD && before != MOVE_DASH_FORWARD) startedAt[starts++] = frame;
    }
    ASSERT_EQ(starts, 2);
    EXPECT_EQ(startedAt[0], 0);
    EXPECT_EQ(startedAt[1], 35);
}

TEST(PlayerDashes, TheBackDashHasALatchOfItsOwn)
{
    freshBout();
    gPlayerDashFwdLatch = 1;
    fightFrame(5, held({5}));
    EXPECT_EQ(gMv1, MOVE_DASH_BACK);
    EXPECT_EQ(gPlayerDashBackLatch, 1);
    freshBout();
    gPlayerDashBackLatch = 1;
    fightFrame(5, held({6}));
    EXPECT_EQ(gMv1, MOVE_STAND);
}

// ---- In the air -------------------------------------------------------------------

struct AirCase {
    const char* name;
    unsigned buttons;
    bool airMoveUsed;
    int wantMove;  // gMv1 right after player control
};

class PlayerAirButtons : public ::testing::TestWithParam<AirCase> {};

TEST_P(PlayerAirButtons, OneAirAttackAJump)
{
    const AirCase& c = GetParam();
    freshBout();
    Pyer.airborne = 1;
    Pyer.airState = AIR_JUMP_FORWARD;
    gMv1 = gLoadedMv1 = MOVE_JUMP;
    gPlayerAirMoveUsed = c.airMoveUsed ? 1 : 0;
    uint8_t buttons[BUTTON_COUNT];
    fillButtons(buttons, c.buttons);
    updatePlayerControl(5, buttons, Pyer);
    EXPECT_EQ(gMv1, c.wantMove);
    EXPECT_EQ(Pyer.airState, AIR_JUMP_FORWARD);  // the stick does not run in the air
    EXPECT_EQ(Pyer.moveLocked, c.wantMove != MOVE_JUMP ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Jumping, PlayerAirButtons,
    ::testing::Values(AirCase{"A", held({0}), false, MOVE_JUMP_A}, AirCase{"B", held({1}), false, MOVE_JUMP_B},
                      AirCase{"A_and_B", held({0, 1}), false, MOVE_JUMP_B},
                      AirCase{"A_after_an_air_attack", held({0}), true, MOVE_JUMP},
                      AirCase{"special_only_on_the_ground", held({2}), false, MOVE_JUMP},
                      AirCase{"dash_only_on_the_ground", held({3}), false, MOVE_JUMP},
                      AirCase{"back_dash_only_on_the_ground", held({5}), false, MOVE_JUMP}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerAirButtons, AGaugeSpecialIsNotTakenInTheAir)
{
    freshBout();
    Pyer.airborne = 1;
    Pyer.airState = AIR_JUMP_UP;
    gPlayerGauge = 60.0;
    uint8_t buttons[BUTTON_COUNT] = {};
    buttons[2] = 1;
    updatePlayerControl(5, buttons, Pyer);
    EXPECT_EQ(gPlayerGauge, 60.0);
    EXPECT_EQ(Pyer.moveLocked, 0);
}

TEST(PlayerAirButtons, AResetMidJumpStandsTheFighterOnTheGroundAgain)
{
    freshBout();
    Pyer.airState = AIR_JUMP_BACK;  // a reset keeps the air state
    fightFrame(5, held({0}));
    EXPECT_EQ(Pyer.airState, AIR_GROUND);
    EXPECT_EQ(gMv1, MOVE_A);  // so a ground attack starts
}

// ---- Leaving for the title ----------------------------------------------------------

class LeaveForTitle : public ::testing::TestWithParam<int> {};

TEST_P(LeaveForTitle, ReturnToTheTitleAndKeepThePhaseAndTheBout)
{
    freshBout();
    gGameMode = MODE_IN_GAME;
    gAssetSet = 2;
    gStage = 3;
    gTitleState = TITLE_LOGO;
    gTitleImageSet = 0;
    gBgmNumber = 6;
    gCpuAiNoInitiative = 1;
    Pyer.cy_X = 123.0;
    gPlayerDamage = 17;
    uint8_t buttons[BUTTON_COUNT] = {};
    buttons[GetParam()] = 1;
    updatePlayerControl(5, buttons, Pyer);
    EXPECT_EQ(gGameMode, MODE_TITLE);
    EXPECT_EQ(gAssetSet, 0);
    EXPECT_EQ(gStage, 0);
    EXPECT_EQ(gTitleState, TITLE_MENU);
    EXPECT_EQ(gTitleImageSet, 1);
    EXPECT_EQ(gReloadAssets, 1);
    EXPECT_EQ(gBgmNumber, 1);
    EXPECT_EQ(gCpuAiNoInitiative, 0);
    EXPECT_EQ(gInGamePhase, PHASE_PRACTICE);
    EXPECT_EQ(Pyer.cy_X, 123.0);
    EXPECT_EQ(gPlayerDamage, 17);
}

INSTANTIATE_TEST_SUITE_P(JoystickButtons8And10, LeaveForTitle, ::testing::Values(7, 9));

TEST(LeaveForTitle, ThePracticeFightLeavesOnTheJoystickFor10)
{
    ASSERT_TRUE(harnessBoot());
    ASSERT_TRUE(harnessEnterFight(0, 1, PHASE_PRACTICE));
    gUseKeyboard = 0;
    scriptedSetJoystick(HostJoystick{32767, 32767, 1u << 9});
    ASSERT_TRUE(harnessFrame());
    EXPECT_EQ(gGameMode, MODE_TITLE);
    EXPECT_EQ(gInGamePhase, PHASE_PRACTICE);
    EXPECT_EQ(gTitleState, TITLE_MENU);
    EXPECT_EQ(gAssetSet, 0);
    EXPECT_EQ(gReloadAssets, 0);  // the harness served the title's load
}

// ---- The stick: walks, crouch, stand ------------------------------------------------

struct StickCase {
    const char* name;
    int facing;
    int direction;
    bool locked;
    int wantMove;  // Pyer.move after player control
    double wantDx;
};

class PlayerStick : public ::testing::TestWithParam<StickCase> {};

TEST_P(PlayerStick, WalksByTheFacing)
{
    const StickCase& c = GetParam();
    freshBout();
    // The opponent far ahead of the player, so no walk meets it.
    Pyer.cy_X = 300.0;
    Pyer.lr_Nu = c.facing;
    Cpu.cy_X = c.facing == 0 ? 900.0 : -300.0;
    Cpu.lr_Nu = c.facing == 0 ? 1 : 0;
    Pyer.moveLocked = c.locked ? 1 : 0;
    Pyer.airState = AIR_JUMP_UP;
    gWalkStep = -1.0;
    handlePlayerStick(c.direction, Pyer);
    EXPECT_EQ(Pyer.move, c.wantMove);
    EXPECT_EQ(Pyer.cy_X, 300.0 + c.wantDx);
    EXPECT_EQ(Pyer.airState, AIR_GROUND);
    EXPECT_EQ(Pyer.airborne, 0);
    bool forwardStep = c.wantMove == MOVE_WALK_FORWARD && !c.locked;
    EXPECT_EQ(gWalkStep, forwardStep ? 2.8 : -1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, PlayerStick,
    ::testing::Values(StickCase{"left_facing_plus_walks_back", 0, 4, false, MOVE_WALK_BACK, -2.5},
                      StickCase{"right_facing_plus_walks_forward", 0, 6, false, MOVE_WALK_FORWARD, 2.8},
                      StickCase{"left_facing_minus_walks_forward", 1, 4, false, MOVE_WALK_FORWARD, -2.8},
                      StickCase{"right_facing_minus_walks_back", 1, 6, false, MOVE_WALK_BACK, 2.5},
                      StickCase{"locked_walk_moves_nothing", 0, 6, true, MOVE_WALK_FORWARD, 0.0},
                      StickCase{"locked_back_walk_moves_nothing", 1, 6, true, MOVE_WALK_BACK, 0.0},
                      StickCase{"locked_up_only_stands", 0, 8, true, MOVE_STAND, 0.0},
                      StickCase{"down_left_crouches", 0, 1, false, MOVE_CROUCH, 0.0},
                      StickCase{"down_crouches", 1, 2, false, MOVE_CROUCH, 0.0},
                      StickCase{"down_right_crouches", 0, 3, false, MOVE_CROUCH, 0.0},
                      StickCase{"neutral_stands", 0, 5, false, MOVE_STAND, 0.0},
                      StickCase{"no_direction_stands", 0, 0, false, MOVE_STAND, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerStick, WalkingIntoTheOpponentShortensTheStepAndRecordsIt)
{
    // Fronts 4 apart: the walk takes off half the overlap of the advanced fronts.
    freshBout();
    Pyer.cy_X = 100.0;  // front 275
    Cpu.cy_X = 514.0;   // CPU 0 facing -X: front 514 - 235 = 279
    handlePlayerStick(6, Pyer);
    EXPECT_NEAR(Pyer.cy_X, 102.0, 1e-9);
    EXPECT_NEAR(gWalkStep, 2.0, 1e-9);
    EXPECT_EQ(gPlayerPushed, 1);
}

TEST(PlayerStick, AWalkCreepsUpToTheOpponentAndStopsAtItsFront)
{
    freshBout();
    Pyer.cy_X = 100.0;
    Cpu.cy_X = 531.0;  // fronts 21 apart
    gScrollX = 320;    // the camera at its limit: the player's walk is all on the screen
    double last = Pyer.cy_X;
    for (int frame = 0; frame < 120; ++frame) {
        fightFrame(6);
        EXPECT_GE(Pyer.cy_X, last);
        last = Pyer.cy_X;
    }
    EXPECT_LE(playerFront(Pyer), cpuFront(Cpu));
    EXPECT_NEAR(getSpacingX(Pyer, Cpu), 0.0, 1e-6);
}

TEST(PlayerStick, KeyboardWalkMovesThePlayerAndTheCamera)
{
    ASSERT_TRUE(harnessBoot());
    ASSERT_TRUE(harnessEnterFight(0, 1, PHASE_PRACTICE));
    gUseKeyboard = 1;
    harnessHoldKeys({"F"});
    ASSERT_TRUE(harnessFrames(11));  // the keys read after the first frame act from the second
    EXPECT_EQ(gMv1, MOVE_WALK_FORWARD);
    EXPECT_NEAR(Pyer.cy_X, 70.0 + 10 * 2.8, 1e-9);
    EXPECT_EQ(gScrollX, 160 + 10 * 2);
    EXPECT_DOUBLE_EQ(Cpu.cy_X, 600.0 - 10 * 2);
}

TEST(PlayerStick, KeyboardAttackButtonsTogether)
{
    ASSERT_TRUE(harnessBoot());
    ASSERT_TRUE(harnessEnterFight(0, 1, PHASE_PRACTICE));
    gUseKeyboard = 1;
    harnessHoldKeys({"J", "K"});
    ASSERT_TRUE(harnessFrames(2));
    EXPECT_EQ(gMv1, MOVE_B);
    EXPECT_EQ(Pyer.moveLocked, 1);
}

// ---- Jump starts -----------------------------------------------------------------------

struct JumpCase {
    const char* name;
    int facing;
    int direction;
    int wantAirState;
};

class PlayerJumpStart : public ::testing::TestWithParam<JumpCase> {};

TEST_P(PlayerJumpStart, SetsTheJumpAndItsKindByTheFacing)
{
    const JumpCase& c = GetParam();
    freshBout();
    Pyer.cy_X = 300.0;
    Pyer.lr_Nu = c.facing;
    gScrollY = 7;
    gPlayerAirMoveUsed = 1;
    F_num1 = 3;
    handlePlayerStick(c.direction, Pyer);
    EXPECT_EQ(Pyer.airState, c.wantAirState);
    EXPECT_EQ(Pyer.move, MOVE_JUMP);
    EXPECT_EQ(Pyer.airborne, 1);
    EXPECT_EQ(Pyer.moveLocked, 1);
    EXPECT_EQ(gMv1, MOVE_JUMP);
    EXPECT_EQ(gLoadedMv1, MOVE_JUMP);
    EXPECT_EQ(F_num1, 0);
    EXPECT_EQ(gPlayerAirMoveUsed, 0);
    EXPECT_EQ(gPlayerJumpScroll, 7);
    EXPECT_EQ(gPlayerJumpStep, 0);
    EXPECT_EQ(gPlayerJumpCount, 3);
    EXPECT_EQ(Pyer.cy_X, 300.0);  // the jump sequence moves it, not the start
}

INSTANTIATE_TEST_SUITE_P(
    UpLeftUpRight, PlayerJumpStart,
    ::testing::Values(JumpCase{"up", 0, 8, AIR_JUMP_UP}, JumpCase{"up_facing_minus", 1, 8, AIR_JUMP_UP},
                      JumpCase{"up_left_facing_plus", 0, 7, AIR_JUMP_BACK},
                      JumpCase{"up_left_facing_minus", 1, 7, AIR_JUMP_FORWARD},
                      JumpCase{"up_right_facing_plus", 0, 9, AIR_JUMP_FORWARD},
                      JumpCase{"up_right_facing_minus", 1, 9, AIR_JUMP_BACK}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerJumpStart, TheBattleUpdateDoesNotRestartTheJump)
{
    freshBout();
    fightFrame(8);
    EXPECT_EQ(gMv1, MOVE_JUMP);
    EXPECT_EQ(F_num1, 0);
    // Started and stepped once in the same frame: row 0 shows hold - 1 frames.
    EXPECT_EQ(F_count1, 1);
    EXPECT_EQ(gPlayerJumpCount, 2);
    // Held up, the stick is not read again until the landing.
    for (int frame = 0; frame < 20; ++frame) fightFrame(8);
    EXPECT_EQ(Pyer.airborne, 1);
    EXPECT_EQ(gMv1, MOVE_JUMP);
}

}  // namespace
