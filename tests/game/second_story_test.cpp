// The second story: its one set-up frame, the meeting's cards and lines, the
// fight on the stage with props, the closing scene after a win or a loss
// with its longer lock-out, and the way back to the title.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>

#include "assets/asset_sets.h"
#include "assets/pictures.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/hit_reactions.h"
#include "battle/hud.h"
#include "battle/stage.h"
#include "frontend/scene_kit.h"
#include "frontend/second_story.h"
#include "frontend/story.h"
#include "frontend/title.h"
#include "host/host.h"
#include "host/scripted/scripted.h"
#include "opponent/opponent.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/music.h"
#include "platform/shell.h"
#include "support/harness.h"

namespace {

// Drives the second story frame by frame and checks global state and canvas pixels at exact frame
// numbers. The helpers put the globals into the state in which a scene begins and serve the asset
// reload at once, so no counted frame goes to loading. A SceneClock then counts from there; in the
// meeting and fight tests it starts after the one set-up frame, so its frame 1 is the meeting's
// first. Progress is read from a sub-state and a counter, reached through meetingPair and
// closingPair. A lock-out counter, gSceneInputDelay, decides in which frame a held key first
// counts.
constexpr uint16_t KEY = 0x07E0;

// Polls right after pressing, so the very next frame already finds the keys held. Without the poll
// they could be seen a frame later, and the exact frame numbers below would be off by one.
void holdKeysNow(std::initializer_list<const char*> keys)
{
    harnessHoldKeys(keys);
    pollKeyboardAndHotKeys(gGameMode);
}

// The second story entered as the menu's introduction ends: bout reset,
// the second-story scene kind, asset set 29, the load.
void startSecondStory()
{
    // An ASSERT in a void helper returns from the helper alone; the calling test still goes on
    // with its next line.
    ASSERT_TRUE(harnessBoot());
    gGameMode = MODE_IN_GAME;
    gInGamePhase = PHASE_SCENE;
    gSceneKind = SCENE_SECOND_STORY;
    // The reset comes before the asset set and stage are chosen, and it is also what leaves the
    // input lock-out at 25 frames.
    resetBattle(Pyer, Cpu);
    gAssetSet = 29;
    gStage = STAGE_KEEP;
    // Requested and served here on the spot, so the first harnessFrame runs the scene and not the
    // load.
    gReloadAssets = 1;
    ASSERT_TRUE(serveReloadRequest());
    gUseKeyboard = 1;
}

// The closing scene as the round end enters it.
void reenterClosingScene(int step)
{
    // There is no boot in here, so one test can enter the closing scene twice in the same program
    // run.
    resetBattle(Pyer, Cpu);
    gGameMode = MODE_IN_GAME;
    gInGamePhase = PHASE_SCENE;
    gSceneKind = SCENE_SECOND_STORY;
    gStoryStep = step;
    gAssetSet = 31;
    gStage = STAGE_KEEP;
    gReloadAssets = 1;
    ASSERT_TRUE(serveReloadRequest());
    gUseKeyboard = 1;
}

// Boots first, for tests that enter the closing scene just once; step tells whether the bout was
// won or lost.
void enterClosingScene(int step)
{
    ASSERT_TRUE(harnessBoot());
    reenterClosingScene(step);
}

// Points into the live scene table, so tests can write through it as well, for instance to jump
// straight to a chosen line.
int32_t* meetingPair()
{
    return gStoryScene[storyScenePair(STORY_MEET_0)];
}

// The scene after a win and the one after a loss run on this same pair; only gStoryStep tells them
// apart.
int32_t* closingPair()
{
    return gStoryScene[storyScenePair(STORY_LOSE_0)];
}

// Counts frames from its own creation. runTo takes an absolute frame number and runs the
// difference: runTo(30) followed by runTo(31) runs one more frame, and a number already passed
// runs none.
struct SceneClock {
    int done = 0;
    void runTo(int frame)
    {
        while (done < frame) {
            ASSERT_TRUE(harnessFrame()) << "frame " << done + 1;
            ++done;
        }
    }
};

// ---- The set-up frame and the meeting ------------------------------------------

TEST(SecondStoryStart, FirstFrameSetsTheMeetingUpAndDrawsNothing)
{
    startSecondStory();
    // Marks every fourth pixel in both directions, 160 by 120 samples, so any larger drawing on
    // the canvas would disturb some of them.
    for (int y = 0; y < 480; y += 4)
        for (int x = 0; x < 640; x += 4) hostSetPixel(gCanvasSurface, x, y, 0x1234);
    // The mark goes on the back buffer before the frame. If it shows on the screen picture
    // afterwards, the buffers were flipped without the canvas being copied over it.
    HostPicture* backBuffer = gBackBuffer;
    hostSetPixel(backBuffer, 8, 8, 0x4321);
    // Starts at a value other than 0, so the check below proves that the set-up frame resets it.
    gTextReveal = 6;
    ASSERT_TRUE(harnessFrame());
    EXPECT_EQ(gStoryStep, SECOND_MEETING);
    EXPECT_EQ(gSceneInputDelay, SECOND_MEETING_DELAY);
    EXPECT_EQ(gTextReveal, 0);
    EXPECT_EQ(meetingPair()[SCENE_COUNTER], 0);
    for (int y = 0; y < 480; y += 4)
        for (int x = 0; x < 640; x += 4) ASSERT_EQ(hostGetPixel(gCanvasSurface, x, y), 0x1234);
    EXPECT_EQ(hostGetPixel(scriptedShownPicture(), 8, 8), 0x4321);  // nothing was copied over it
}

// The key is held from the first frame, yet the lock-out hides it for 30 frames. The confirmation
// in frame 31 also arms the lock-out again for the first line.
TEST(SecondStoryMeeting, CardReadsThePadFirstInIts31stFrame)
{
    startSecondStory();
    ASSERT_TRUE(harnessFrame());  // the set-up frame
    holdKeysNow({"J"});
    SceneClock card;
    card.runTo(30);
    EXPECT_EQ(meetingPair()[SCENE_SUB_STATE], 0);
    card.runTo(31);
    EXPECT_EQ(meetingPair()[SCENE_SUB_STATE], 1);
    EXPECT_EQ(gSceneInputDelay, SECOND_MEETING_DELAY);
}

TEST(SecondStoryMeeting, CardStands120FramesWithTheHeroAndOpponentZero)
{
    startSecondStory();
    ASSERT_TRUE(harnessFrame());
    SceneClock card;
    card.runTo(1);
    HostPicture* sheet = gSurface[SCENE_SHEET_SLOT];
    HostPicture* cardPicture = gSurface[SCENE_CARD_SLOT];
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(cardPicture, nullptr);
    // Opponent 0's box starts at canvas (390, 188) and its source at sheet (223, 0), so canvas
    // (391, 190) must show sheet (224, 2). Key-coloured source pixels are skipped because they
    // leave no trace, and one match is enough to show that the figure was drawn.
    int opponent = 0;
    for (int y = 190; y < 436; y += 2) {
        for (int x = 391; x < 474; x += 2) {
            uint16_t want = hostGetPixel(sheet, 223 + x - 390, y - 188);
            if (want != hostColorKey(sheet) && hostGetPixel(gCanvasSurface, x, y) == want) ++opponent;
        }
    }
    EXPECT_GT(opponent, 0);
    EXPECT_EQ(hostGetPixel(gCanvasSurface, 20, 20), hostGetPixel(cardPicture, 20, 20));
    card.runTo(119);
    EXPECT_EQ(meetingPair()[SCENE_SUB_STATE], 0);
    card.runTo(120);
    EXPECT_EQ(meetingPair()[SCENE_SUB_STATE], 1);
}

TEST(SecondStoryMeeting, LinesAdvanceEvery31FramesThenTheClosingCardStartsTheFight)
{
    startSecondStory();
    ASSERT_TRUE(harnessFrame());
    // Switched off so that the check for 1 further down proves the start of the fight turns it on.
    gCpuAiOn = 0;
    holdKeysNow({"J"});
    SceneClock clock;
    clock.runTo(31);
    for (int line = 0; line < SECOND_STORY_LINE_COUNT; ++line) {
        int advance = 31 + 31 * (line + 1);
        clock.runTo(advance - 1);
        EXPECT_EQ(meetingPair()[SCENE_SUB_STATE], line + 1) << "line " << line;
        EXPECT_EQ(meetingPair()[SCENE_COUNTER], 0);  // held at 0 on every line
        clock.runTo(advance);
        EXPECT_EQ(meetingPair()[SCENE_SUB_STATE], line + 2) << "line " << line;
    }
    // The closing card: confirmed at its first pad read, the fight starts.
    clock.runTo(155 + 30);
    EXPECT_EQ(gInGamePhase, PHASE_SCENE);
    clock.runTo(155 + 31);
    EXPECT_EQ(gInGamePhase, PHASE_SECOND_STORY_FIGHT);
    EXPECT_EQ(gGameMode, MODE_IN_GAME);
    EXPECT_EQ(gAssetSet, 1);
    EXPECT_EQ(Cpu.cy_Nu, 0);
    EXPECT_EQ(gStage, 4);
    EXPECT_EQ(gBgmNumber, 0);
    EXPECT_EQ(gCpuAiOn, 1);
    EXPECT_EQ(gCpuCharacter, 0);
    EXPECT_EQ(gReloadAssets, 0);
    // This is the lock-out a bout reset leaves behind, not the meeting's own delay.
    EXPECT_EQ(gSceneInputDelay, 25);
    EXPECT_EQ(meetingPair()[SCENE_SUB_STATE], 0);
}

TEST(SecondStoryMeeting, ClosingCardStands60FramesUnconfirmed)
{
    startSecondStory();
    ASSERT_TRUE(harnessFrame());
    holdKeysNow({"J"});
    SceneClock clock;
    clock.runTo(155);
    ASSERT_EQ(meetingPair()[SCENE_SUB_STATE], SECOND_CLOSING_CARD_STATE);
    // Let go before the card's first pad read in frame 186, so that only its own 60 frames can end
    // it.
    harnessReleaseKeys();
    clock.runTo(155 + 59);
    EXPECT_EQ(gInGamePhase, PHASE_SCENE);
    clock.runTo(155 + 60);
    EXPECT_EQ(gInGamePhase, PHASE_SECOND_STORY_FIGHT);
}

TEST(SecondStoryMeeting, JoystickAdvancesWhenTheKeyboardIsNotChosen)
{
    startSecondStory();
    // Must follow startSecondStory, which chooses the keyboard.
    gUseKeyboard = 0;
    ASSERT_TRUE(harnessFrame());
    scriptedSetJoystick(HostJoystick{32767, 32767, 1u << 4});  // button 5 alone
    SceneClock clock;
    clock.runTo(31);
    EXPECT_EQ(meetingPair()[SCENE_SUB_STATE], 1);
    clock.runTo(62);
    EXPECT_EQ(meetingPair()[SCENE_SUB_STATE], 2);
}

TEST(SecondStoryMeeting, MeetingClearsAllTenButtons)
{
    startSecondStory();
    ASSERT_TRUE(harnessFrame());
    // Set after the set-up frame, so it is an ordinary meeting frame that has to clear them.
    for (int button = 0; button < BUTTON_COUNT; ++button) gButton[button] = 1;
    ASSERT_TRUE(harnessFrame());
    for (int button = 0; button < BUTTON_COUNT; ++button) EXPECT_EQ(gButton[button], 0) << button;
}

// ---- Portraits ---------------------------------------------------------------------

// A sheet whose every pixel tells where it came from.
uint16_t sheetColour(int x, int y)
{
    // Unsigned arithmetic wraps without harm here, and the upper half of the product sum spreads
    // neighbouring pixels over very different colours.
    uint32_t mixed = uint32_t(x) * 40503u + uint32_t(y) * 2654435761u;
    uint16_t value = uint16_t(mixed >> 16);
    // The colour key would not be drawn and 0xFFFF is the colour of the text, so both are moved
    // away: 0x07E0 becomes 0x06E1.
    if (value == KEY || value == 0xFFFF) value ^= 0x0101;
    return value;
}

TEST(SecondStoryLines, CompanionsStandAsideAndTheSpeakerTalksLast)
{
    startSecondStory();
    ASSERT_TRUE(harnessFrame());
    // The loaded sheet is released before its slot is overwritten; the slot then holds the test's
    // own picture.
    releaseSlot(SCENE_SHEET_SLOT);
    HostPicture* sheet = hostCreatePicture(640, 480);
    ASSERT_NE(sheet, nullptr);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) hostSetPixel(sheet, x, y, sheetColour(x, y));
    hostSetColorKey(sheet, KEY);
    gSurface[SCENE_SHEET_SLOT] = sheet;
    // The sub-state is the line number plus one, because 0 is the card. The long lock-out keeps
    // input from changing the line during the frame.
    meetingPair()[SCENE_SUB_STATE] = 3;  // line 2: companion A speaks
    gSceneInputDelay = 100;
    ASSERT_TRUE(harnessFrame());
    auto at = [](int x, int y) { return hostGetPixel(gCanvasSurface, x, y); };
    // Companion A 160 to the left and 12 up; B 20 to the right and 12 up.
    EXPECT_EQ(at(383 - 160, 213 - 12), sheetColour(0, 0));
    EXPECT_EQ(at(305 + 20, 211 - 12), sheetColour(90, 0));
    // The hero and opponent 0 in their own places.
    EXPECT_EQ(at(155, 198), sheetColour(148, 0));
    EXPECT_EQ(at(390, 188), sheetColour(223, 0));
    // B's shadow reaches under opponent 0, who is drawn after B on this line.
    EXPECT_EQ(at(385, 400), sheetColour(385 - 309, 212 + 400 - 396));
    // Two columns inside opponent 0's box, so his pixel (225, 212) covers the shadow. The check at
    // x 385 lies left of his box, where the shadow remains visible.
    EXPECT_EQ(at(392, 400), sheetColour(223 + 392 - 390, 400 - 188));
    // The window strip first of all.
    EXPECT_EQ(at(635, 60), sheetColour(635, 459));
}

// ---- The closing scene ---------------------------------------------------------------

class SecondStoryClosing : public ::testing::TestWithParam<int> {};

TEST_P(SecondStoryClosing, CardLinesAndTheTitleWithTheLongerLockOut)
{
    int step = GetParam();
    enterClosingScene(step);
    // Set so that the 0 expected at the end proves the way to the title clears it.
    gCpuAiNoInitiative = 1;
    holdKeysNow({"J"});
    SceneClock clock;
    clock.runTo(25);
    EXPECT_EQ(closingPair()[SCENE_SUB_STATE], 0);
    clock.runTo(26);  // the bout reset's 25 frames
    EXPECT_EQ(closingPair()[SCENE_SUB_STATE], 1);
    EXPECT_EQ(gSceneInputDelay, SECOND_CLOSING_DELAY);
    for (int line = 0; line < SECOND_STORY_LINE_COUNT - 1; ++line) {
        int advance = 26 + 51 * (line + 1);
        clock.runTo(advance - 1);
        EXPECT_EQ(closingPair()[SCENE_SUB_STATE], line + 1) << "line " << line;
        clock.runTo(advance);
        EXPECT_EQ(closingPair()[SCENE_SUB_STATE], line + 2) << "line " << line;
    }
    int last = 26 + 51 * SECOND_STORY_LINE_COUNT;
    clock.runTo(last - 1);
    EXPECT_EQ(gGameMode, MODE_IN_GAME);
    clock.runTo(last);
    EXPECT_EQ(gGameMode, MODE_TITLE);
    EXPECT_EQ(gAssetSet, 0);
    EXPECT_EQ(gStage, 0);
    EXPECT_EQ(gTitleState, TITLE_MENU);
    EXPECT_EQ(gTitleImageSet, 1);
    EXPECT_EQ(gBgmNumber, TITLE_MUSIC);
    EXPECT_EQ(gCpuAiNoInitiative, 0);
    EXPECT_EQ(gStoryStep, step);  // until the next start
    EXPECT_EQ(closingPair()[SCENE_SUB_STATE], 0);
    EXPECT_EQ(gSceneInputDelay, SECOND_CLOSING_DELAY);
}

TEST_P(SecondStoryClosing, CardEndsAfter120FramesWithoutInput)
{
    enterClosingScene(GetParam());
    SceneClock clock;
    clock.runTo(119);
    EXPECT_EQ(closingPair()[SCENE_SUB_STATE], 0);
    clock.runTo(120);
    EXPECT_EQ(closingPair()[SCENE_SUB_STATE], 1);
    // The input step of that frame already counted the new lock-out down once.
    EXPECT_EQ(gSceneInputDelay, SECOND_CLOSING_DELAY - 1);
    clock.runTo(121);
    // The card used the counter for its 120 frames; the lines start with it back at 0.
    EXPECT_EQ(closingPair()[SCENE_COUNTER], 0);
}

INSTANTIATE_TEST_SUITE_P(AfterWinAndLoss, SecondStoryClosing,
                         ::testing::Values(SECOND_AFTER_WIN, SECOND_AFTER_LOSS),
                         [](const auto& info) { return info.param == SECOND_AFTER_WIN ? "won" : "lost"; });

TEST(SecondStoryClosing, LinesShowTheSameTextAfterAWinAndALoss)
{
    std::string shown[2];
    ASSERT_TRUE(harnessBoot());
    for (int i = 0; i < 2; ++i) {
        reenterClosingScene(i == 0 ? SECOND_AFTER_WIN : SECOND_AFTER_LOSS);
        SceneClock clock;
        // Without input the card ends in frame 120, so frame 200 lies 80 frames into the lines.
        clock.runTo(200);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 640; ++x) shown[i] += hostGetPixel(gCanvasSurface, x, y) == 0xFFFF ? '#' : '.';
    }
    // Two blank windows would also compare equal, so some text has to be there.
    EXPECT_NE(shown[0].find('#'), std::string::npos);
    EXPECT_EQ(shown[0], shown[1]);
}

// ---- The fight between the scenes ----------------------------------------------------

struct OutcomeCase {
    const char* name;
    bool won;
    int step;
};

// GoogleTest finds this by argument type and prints the name in failure messages instead of the
// raw bytes of the case.
void PrintTo(const OutcomeCase& c, std::ostream* os)
{
    *os << c.name;
}

class SecondStoryFight : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(SecondStoryFight, EitherOutcomeLeadsToTheClosingScene)
{
    const OutcomeCase& c = GetParam();
    startSecondStory();
    ASSERT_TRUE(harnessFrame());
    holdKeysNow({"J"});
    SceneClock clock;
    clock.runTo(186);
    ASSERT_EQ(gInGamePhase, PHASE_SECOND_STORY_FIGHT);
    harnessReleaseKeys();
    // The fight has just switched the AI on. With it off and the keys released, the damage set
    // below is the only thing that decides the bout.
    gCpuAiOn = 0;
    clock.runTo(190);
    if (c.won)
        gCpuDamage = 250;
    else
        gPlayerDamage = 250;
    // A single frame notices the 250 damage and switches phase, step and asset set; the scene
    // itself counts its first frame in 192.
    clock.runTo(191);
    EXPECT_EQ(gInGamePhase, PHASE_SCENE);
    EXPECT_EQ(gSceneKind, SCENE_SECOND_STORY);
    EXPECT_EQ(gStoryStep, c.step);
    EXPECT_EQ(gAssetSet, 31);
    clock.runTo(192);
    EXPECT_EQ(closingPair()[SCENE_COUNTER], 1);
    EXPECT_EQ(closingPair()[SCENE_SUB_STATE], 0);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, SecondStoryFight,
                         ::testing::Values(OutcomeCase{"won", true, SECOND_AFTER_WIN},
                                           OutcomeCase{"lost", false, SECOND_AFTER_LOSS}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SecondStorySteps, OtherStepsRunNothing)
{
    ASSERT_TRUE(harnessBoot());
    // None of these values is a step with a scene. The counters start at 5, so both counting and
    // resetting would show.
    for (int step : {4, 7, -1}) {
        gStoryStep = step;
        meetingPair()[SCENE_COUNTER] = 5;
        closingPair()[SCENE_COUNTER] = 5;
        runSecondStoryStep();
        EXPECT_EQ(gStoryStep, step);
        EXPECT_EQ(meetingPair()[SCENE_COUNTER], 5);
        EXPECT_EQ(closingPair()[SCENE_COUNTER], 5);
    }
}

}  // namespace
