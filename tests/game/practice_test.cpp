// The practice keys: the opponent's modes and their order, the round timer,
// the stage and opponent keys, the standing rule, the way back to the title
// menu and the score key; in a fight, the keys held over several frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "assets/asset_sets.h"
#include "assets/pictures.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/hit_reactions.h"
#include "battle/hud.h"
#include "battle/practice.h"
#include "battle/projectile.h"
#include "battle/stage.h"
#include "frontend/menu.h"
#include "frontend/title.h"
#include "host/keys.h"
#include "opponent/opponent.h"
#include "platform/input.h"
#include "platform/music.h"
#include "platform/shell.h"
#include "support/harness.h"

namespace {

// Holds exactly these keys in the keyboard state that the practice keys
// read, and reads them once.
void pressKeys(const std::vector<int>& codes)
{
    // Clearing the whole array first makes the list exact: a key from an earlier call is up again
    // unless it is listed, and an empty list is a read with no key down.
    std::memset(gKeyState, 0, sizeof gKeyState);
    for (int code : codes) gKeyState[code] = KEY_DOWN;
    // The handler is called directly, so no frame runs and nothing serves a reload. A request made
    // by a key is still in gReloadAssets when the test looks at it.
    handlePracticeKeys();
}

// ---- The opponent's mode and the timer ---------------------------------------

struct ModeCase {
    const char* what;
    std::vector<int> keys;
    // These are the values of gCpuAiOn and gCpuAiNoInitiative before the keys are read; the next
    // two are the values wanted after.
    int onBefore, reactBefore;
    int wantOn, wantReact;
};

// The pairs pin the test order 2, 1, 3, where each key writes both flags and the last one held
// wins. From 0/0, keys 2 and 1 together give 1/1 by key 2, then 1/0 by key 1. Key 3 ends at 0/0
// whichever key is held with it.
const ModeCase kModes[] = {
    {"2: reacting only", {HOST_KEY_2}, 0, 0, 1, 1},
    {"1: full", {HOST_KEY_1}, 0, 1, 1, 0},
    {"3: off", {HOST_KEY_3}, 1, 1, 0, 0},
    {"2 and 1: 1 is tested later", {HOST_KEY_2, HOST_KEY_1}, 0, 0, 1, 0},
    {"2 and 3: off", {HOST_KEY_2, HOST_KEY_3}, 1, 0, 0, 0},
    {"1 and 3: off", {HOST_KEY_1, HOST_KEY_3}, 1, 1, 0, 0},
    {"no key changes nothing", {}, 1, 1, 1, 1},
    {"no key changes nothing, off", {}, 0, 0, 0, 0},
};

TEST(PracticeKeys, OpponentModeKeysInTheirOrder)
{
    for (const ModeCase& c : kModes) {
        gCpuAiOn = uint8_t(c.onBefore);
        gCpuAiNoInitiative = uint8_t(c.reactBefore);
        pressKeys(c.keys);
        EXPECT_EQ(gCpuAiOn, c.wantOn) << c.what;
        EXPECT_EQ(gCpuAiNoInitiative, c.wantReact) << c.what;
    }
}

TEST(PracticeKeys, SevenRunsTheTimerAndEightStopsIt)
{
    struct TimerCase {
        std::vector<int> keys;
        int before, want;
    };
    // With 7 and 8 held together the timer ends up stopped, because 8 is tested after 7. The two
    // rows without a key show that the flag keeps its value once a key is released, so 7 need not
    // be held for the timer to run.
    const TimerCase cases[] = {{{HOST_KEY_7}, 0, 1}, {{HOST_KEY_8}, 1, 0}, {{HOST_KEY_7, HOST_KEY_8}, 1, 0},
                               {{}, 0, 0}, {{}, 1, 1}};
    for (const TimerCase& c : cases) {
        gTimerRunning = uint8_t(c.before);
        pressKeys(c.keys);
        EXPECT_EQ(gTimerRunning, c.want);
    }
}

// ---- Stage keys ----------------------------------------------------------------

struct StageCase {
    int key;
    int stage, music;
    // Set for the stages whose key puts both clouds back to their start; for the others the cloud
    // positions must come through untouched.
    bool cloudsReset;
};

// The stage keys are not consecutive: F5 to F7 choose the opponent, so stage 5 is on F8.
const StageCase kStages[] = {
    {HOST_KEY_F1, 1, 0, true},  {HOST_KEY_F2, 2, 3, false}, {HOST_KEY_F3, 3, 7, false},
    {HOST_KEY_F4, 4, 0, true},  {HOST_KEY_F8, 5, 0, true},
};

TEST(PracticeKeys, StageKeysStartTheRoundAfreshOnTheirStage)
{
    for (const StageCase& c : kStages) {
        std::string what = hostKeyName(c.key);
        // No row wants stage 9, so a key that failed to write the stage would show. The timer,
        // damage and music values below likewise differ from what the rows expect.
        gStage = 9;
        gSceneKind = SCENE_SECOND_STORY;
        gInGamePhase = PHASE_PRACTICE;
        gCloudSmallX = 12.5;
        gCloudLargeX = 13.5;
        gTimerFrames = 33;
        gRoundTimer = 40;
        gPlayerDamage = 50;
        gCpuDamage = 60;
        gBgmNumber = 6;
        gReloadAssets = 0;
        gAssetSet = 2;
        gScore = 777;
        Pyer.cy_X = 123.0;
        Cpu.cy_X = 456.0;
        // The lock keeps the standing rule away. That rule runs in the same call and would turn a
        // free CPU's move into MOVE_STAND, so the MOVE_B check at the end would fail.
        Cpu.moveLocked = 1;
        Cpu.move = MOVE_B;
        pressKeys({c.key});
        EXPECT_EQ(gStage, c.stage) << what;
        EXPECT_EQ(gSceneKind, SCENE_STORY) << what;
        EXPECT_EQ(gInGamePhase, PHASE_PRACTICE) << what;
        // Exact comparison of doubles works here because the positions are either assigned
        // constants or left alone, never computed.
        EXPECT_EQ(gCloudSmallX, c.cloudsReset ? 390.0 : 12.5) << what;
        EXPECT_EQ(gCloudLargeX, c.cloudsReset ? 550.0 : 13.5) << what;
        EXPECT_EQ(gTimerFrames, 0) << what;
        EXPECT_EQ(gRoundTimer, 90) << what;
        EXPECT_EQ(gPlayerDamage, 0) << what;
        EXPECT_EQ(gCpuDamage, 0) << what;
        EXPECT_EQ(gBgmNumber, c.music) << what;
        // The stage change needs a reload even though the asset set stays at 2.
        EXPECT_EQ(gReloadAssets, 1) << what;
        // The fighters, their sheets and the score stay.
        EXPECT_EQ(gAssetSet, 2) << what;
        EXPECT_EQ(gScore, 777) << what;
        EXPECT_EQ(Pyer.cy_X, 123.0) << what;
        EXPECT_EQ(Cpu.cy_X, 456.0) << what;
        EXPECT_EQ(Cpu.move, MOVE_B) << what;
    }
}

TEST(PracticeKeys, OfTwoStageKeysTheLaterTestedWins)
{
    // F8 is tested after F1, and F4 after F3, so the higher stage wins in both pairs. The second
    // call starts from cleared keys, so F8 is no longer down when F4 sets stage 4.
    pressKeys({HOST_KEY_F1, HOST_KEY_F8});
    EXPECT_EQ(gStage, 5);
    pressKeys({HOST_KEY_F3, HOST_KEY_F4});
    EXPECT_EQ(gStage, 4);
}

// ---- Opponent keys and the standing rule --------------------------------------

struct OpponentCase {
    int key;
    int opponent;
    int locked, airborne;
    bool switched;
};

// Each key appears once with a free CPU and once blocked. The blocked rows cover locked, airborne
// and both, so either flag alone is enough to refuse the switch.
const OpponentCase kOpponents[] = {
    {HOST_KEY_F5, 0, 0, 0, true},  {HOST_KEY_F6, 1, 0, 0, true},  {HOST_KEY_F7, 2, 0, 0, true},
    {HOST_KEY_F5, 0, 1, 0, false}, {HOST_KEY_F6, 1, 0, 1, false}, {HOST_KEY_F7, 2, 1, 1, false},
};

TEST(PracticeKeys, OpponentKeysActOnlyWhileTheCpuIsFree)
{
    for (const OpponentCase& c : kOpponents) {
        std::string what = std::string(hostKeyName(c.key)) + (c.locked ? " locked" : "") +
                           (c.airborne ? " airborne" : "");
        // Neither 7 here nor 5 below is a value that a switch writes, so an ignored key can be
        // told from one that acted.
        gAssetSet = 7;
        Cpu.cy_Nu = 5;
        gReloadAssets = 0;
        Cpu.moveLocked = uint8_t(c.locked);
        Cpu.airborne = uint8_t(c.airborne);
        pressKeys({c.key});
        // Asset sets for fights are the opponent's number plus one, since set 0 belongs to the
        // title: F7 picks opponent 2 and therefore set 3.
        EXPECT_EQ(gAssetSet, c.switched ? c.opponent + 1 : 7) << what;
        EXPECT_EQ(Cpu.cy_Nu, c.switched ? c.opponent : 5) << what;
        EXPECT_EQ(gReloadAssets, c.switched ? 1 : 0) << what;
    }
}

TEST(PracticeKeys, AFreeCpuIsStoodOnTheGroundEveryFrame)
{
    struct Stand {
        int locked, airborne;
        bool stood;
    };
    for (const Stand& s : {Stand{0, 0, true}, Stand{1, 0, false}, Stand{0, 1, false}, Stand{1, 1, false}}) {
        Cpu.moveLocked = uint8_t(s.locked);
        Cpu.airborne = uint8_t(s.airborne);
        Cpu.move = MOVE_DASH_FORWARD;
        Cpu.airState = AIR_JUMP_BACK;
        // No key is down, so the standing rule is shown to run on every read of the practice keys
        // and not as part of some key's action.
        pressKeys({});
        EXPECT_EQ(Cpu.move, s.stood ? MOVE_STAND : MOVE_DASH_FORWARD) << s.locked << s.airborne;
        EXPECT_EQ(Cpu.airState, s.stood ? AIR_GROUND : AIR_JUMP_BACK) << s.locked << s.airborne;
    }
}

// ---- Key 9, the music keys and key 6 ----------------------------------------

TEST(PracticeKeys, NineLeavesForTheTitleMenuWithABoutReset)
{
    gGameMode = MODE_IN_GAME;
    gInGamePhase = PHASE_PRACTICE;
    gAssetSet = 2;
    gStage = 3;
    gTitleState = 0;
    gTitleImageSet = 0;
    gBgmNumber = 7;
    gCpuAiOn = 1;
    gCpuAiNoInitiative = 1;
    gReloadAssets = 0;
    gTitleDone = 1;
    // The fighters begin on swapped sides with another opponent and some damage, so that each bout
    // value checked below has to be written by the reset.
    Pyer.cy_X = 300.0;
    Cpu.cy_X = 100.0;
    Cpu.cy_Nu = 2;
    gPlayerDamage = 80;
    pressKeys({HOST_KEY_9});
    EXPECT_EQ(gBgmNumber, 1);
    EXPECT_EQ(gCpuAiNoInitiative, 0);
    EXPECT_EQ(gCpuAiOn, 0);
    EXPECT_EQ(gGameMode, MODE_TITLE);
    EXPECT_EQ(gAssetSet, 0);
    EXPECT_EQ(gStage, 0);
    EXPECT_EQ(gTitleState, TITLE_MENU);
    EXPECT_EQ(gTitleImageSet, 1);
    // Key 9 also leaves the practice phase and resets the bout, whereas the joystick's way back to
    // the title keeps both.
    EXPECT_EQ(gInGamePhase, PHASE_SCENE);
    EXPECT_EQ(gReloadAssets, 1);
    // The bout reset: the fighters' start and the title animation afresh.
    EXPECT_EQ(Pyer.cy_X, 70.0);
    EXPECT_EQ(Cpu.cy_X, 600.0);
    EXPECT_EQ(Cpu.cy_Nu, 0);
    EXPECT_EQ(gPlayerDamage, 0);
    EXPECT_EQ(gTitleDone, 0);
}

TEST(PracticeKeys, NineAndOneTogetherLeaveWithTheOpponentOnAgain)
{
    // Nothing stops at key 9: keys tested after it still act.
    pressKeys({HOST_KEY_9, HOST_KEY_1});
    EXPECT_EQ(gGameMode, MODE_TITLE);
    // Key 9 clears this flag and key 1, tested later, sets it again. Tested the other way round,
    // the result would be 0.
    EXPECT_EQ(gCpuAiOn, 1);
}

TEST(PracticeKeys, SixClearsTheScoreAndNothingElse)
{
    gScore = 45678;
    gBgmNumber = 3;
    gStage = 2;
    gTimerRunning = 0;
    gCpuAiOn = 1;
    gCpuAiNoInitiative = 1;
    gReloadAssets = 0;
    gRoundTimer = 42;
    // Keys 4 and 5 are the music keys, held along with 6 to show that neither of them changes
    // gBgmNumber.
    pressKeys({HOST_KEY_6, HOST_KEY_4, HOST_KEY_5});
    EXPECT_EQ(gScore, 0);
    EXPECT_EQ(gBgmNumber, 3) << "the music keys only announce the number";
    EXPECT_EQ(gStage, 2);
    EXPECT_EQ(gTimerRunning, 0);
    EXPECT_EQ(gCpuAiOn, 1);
    EXPECT_EQ(gCpuAiNoInitiative, 1);
    EXPECT_EQ(gReloadAssets, 0);
    EXPECT_EQ(gRoundTimer, 42);
}

// ---- In a fight ------------------------------------------------------------------

TEST(PracticeInAFight, HoldingF2ReloadsTheStageEveryFrameAndHoldsTheTimer)
{
    ASSERT_TRUE(harnessBoot());
    ASSERT_TRUE(harnessEnterFight(1, 1));
    harnessHoldKeys({"F2"});
    for (int f = 0; f < 5; ++f) {
        // Damage is put back before every frame, so the zero below proves that the held key acted
        // in this very frame and not just in the first.
        gPlayerDamage = 30;
        // runFrame leaves the reload request standing where harnessFrame would serve it. The
        // request can therefore be checked first and is then served by hand at the end of the
        // pass.
        runFrame();
        EXPECT_EQ(gReloadAssets, 1) << "frame " << f;
        EXPECT_EQ(gStage, 2);
        EXPECT_EQ(gRoundTimer, 90);
        EXPECT_EQ(gTimerFrames, 0);
        EXPECT_EQ(gPlayerDamage, 0);
        EXPECT_EQ(gBgmNumber, 3);
        ASSERT_TRUE(serveReloadRequest());
    }
    EXPECT_EQ(gCpuCharacter, 1) << "the fight keeps its opponent";
    // Stage 2's hanging objects are in slots 6 and 7.
    ASSERT_NE(gSurface[6], nullptr);
    EXPECT_EQ(hostPictureWidth(gSurface[6]), 359);
    EXPECT_EQ(hostPictureHeight(gSurface[6]), 263);
    harnessReleaseKeys();
    ASSERT_TRUE(harnessFrame());
    EXPECT_EQ(gReloadAssets, 0);
    // One frame without the key counts exactly one, starting from the zero that the held key kept
    // writing.
    EXPECT_EQ(gTimerFrames, 1) << "the timer runs again";
}

TEST(PracticeInAFight, F5WaitsUntilTheCpuIsFreeThenSwitchesTheOpponent)
{
    ASSERT_TRUE(harnessBoot());
    ASSERT_TRUE(harnessEnterFight(2, 1));
    ASSERT_EQ(gCpuCharacter, 2);
    harnessHoldKeys({"F5"});
    // Only the keys are polled between these steps, so no battle update can alter the flags set by
    // hand. The same held F5 is refused twice and then taken, because each poll tests the key and
    // the CPU's state anew.
    Cpu.moveLocked = 1;  // in the middle of an attack
    pollKeyboardAndHotKeys(gGameMode);
    EXPECT_EQ(gReloadAssets, 0);
    EXPECT_EQ(gAssetSet, 3);
    Cpu.moveLocked = 0;
    Cpu.airborne = 1;  // in a jump
    pollKeyboardAndHotKeys(gGameMode);
    EXPECT_EQ(gReloadAssets, 0);
    Cpu.airborne = 0;
    pollKeyboardAndHotKeys(gGameMode);
    EXPECT_EQ(gReloadAssets, 1);
    EXPECT_EQ(gAssetSet, 1);
    EXPECT_EQ(Cpu.cy_Nu, 0);
    ASSERT_TRUE(serveReloadRequest());
    // Cpu.cy_Nu and the asset set change with the key itself; gCpuCharacter is checked only once
    // the reload has been served.
    EXPECT_EQ(gCpuCharacter, 0);
}

// A burst in flight ends with its thrower: switched to another character it
// is gone, and back on character 1 the next throw flies again. Asking for
// character 1 again while it is the opponent leaves the burst alone.
TEST(PracticeInAFight, SwitchingTheOpponentEndsTheProjectileInFlight)
{
    ASSERT_TRUE(harnessBoot());
    ASSERT_TRUE(harnessEnterFight(1, 1));
    ASSERT_TRUE(harnessFrame());  // the practice keys stand the CPU on the ground
    auto throwAndWaitUntilFree = [] {
        // The throw is started by hand, with the move written in both places and the lock set, so
        // the test does not depend on the opponent choosing it.
        Cpu.move = gMv2 = MOVE_PROJECTILE;
        Cpu.moveLocked = 1;
        // The limit of 100 frames keeps a throw that never unlocks from hanging the test; the
        // check after the loop then reports it.
        for (int f = 0; f < 100 && (Cpu.moveLocked || f == 0); ++f) ASSERT_TRUE(harnessFrame());
        ASSERT_EQ(Cpu.moveLocked, 0);
        ASSERT_EQ(gProjectileActive, 1) << "the burst outlives its throw";
    };
    throwAndWaitUntilFree();
    harnessHoldKeys({"F6"});
    ASSERT_TRUE(harnessFrame());
    EXPECT_EQ(gCpuCharacter, 1);
    EXPECT_EQ(gProjectileActive, 1) << "the same opponent again keeps its burst";

    // Every pass starts with character 1 and a burst in flight: the first takes the burst left
    // from the F6 check above, the second the one thrown at the end of the first pass.
    for (const char* other : {"F5", "F7"}) {
        SCOPED_TRACE(other);
        harnessHoldKeys({other});
        ASSERT_TRUE(harnessFrame());
        EXPECT_NE(gCpuCharacter, 1);
        EXPECT_EQ(gProjectileActive, 0);
        EXPECT_EQ(gCpuEffectActive, 0);
        EXPECT_EQ(gCpuEffectOwner.moveLocked, 0);
        harnessHoldKeys({"F6"});
        ASSERT_TRUE(harnessFrame());
        // F6 is let go before the next throw, which then runs without a key asking for the
        // opponent again.
        harnessReleaseKeys();
        ASSERT_EQ(gCpuCharacter, 1);
        EXPECT_EQ(gProjectileActive, 0) << "nothing left over from before the switch";
        throwAndWaitUntilFree();
    }
}

TEST(PracticeInAFight, TheKeysActOnlyInAPracticeFight)
{
    ASSERT_TRUE(harnessBoot());
    // The phase is passed explicitly because the other fights in these tests, entered without it,
    // are practice fights.
    ASSERT_TRUE(harnessEnterFight(0, 1, PHASE_STORY_FIGHT));
    gScore = 500;
    harnessHoldKeys({"6", "F3"});
    pollKeyboardAndHotKeys(gGameMode);
    EXPECT_EQ(gScore, 500);
    EXPECT_EQ(gStage, 1);
    // The keys are still held and only the phase changes, so the phase alone decides whether they
    // act.
    gInGamePhase = PHASE_PRACTICE;
    pollKeyboardAndHotKeys(gGameMode);
    EXPECT_EQ(gScore, 0);
    EXPECT_EQ(gStage, 3);
}

TEST(PracticeInAFight, NineReturnsToTheTitleMenuWhoseKeysThenWork)
{
    ASSERT_TRUE(harnessBoot());
    ASSERT_TRUE(harnessEnterFight(0, 2));
    harnessHoldKeys({"9"});
    ASSERT_TRUE(harnessFrame());
    EXPECT_EQ(gGameMode, MODE_TITLE);
    EXPECT_EQ(gInGamePhase, PHASE_SCENE);
    harnessReleaseKeys();
    ASSERT_TRUE(harnessFrame());
    // Straight to the end of the replayed title animation.
    gTitleFrame = TITLE_LAST_FRAME;
    gTitleScroll = TITLE_LAST_SCROLL;
    // Key 9 restarts the title animation by clearing this flag, so it is set again here together
    // with the last frame and scroll position.
    gTitleDone = 1;
    gMenuRepeatTimer = 0;
    gMenuCursor = 3;
    harnessHoldKeys({"Down"});
    // The poll puts the held key into the keyboard state, and the frame after it moves the cursor
    // from 3 to 4.
    pollKeyboardAndHotKeys(gGameMode);
    ASSERT_TRUE(harnessFrame());
    EXPECT_EQ(gMenuCursor, 4) << "the menu's directions read the keyboard outside practice";
}

}  // namespace
