// The story: the scene input lock-out, cards and lines and their timing,
// every step's sub-states and where each scene leads (a fight, the next
// scene, the title), the tutorial's demonstration, the ending's skip, the
// epilogue, and the round end of a story fight leading into its scene.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "assets/asset_sets.h"
#include "assets/pictures.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/hit_reactions.h"
#include "battle/hud.h"
#include "battle/stage.h"
#include "frontend/scene_kit.h"
#include "frontend/story.h"
#include "frontend/title.h"
#include "host/host.h"
#include "host/keys.h"
#include "host/scripted/scripted.h"
#include "opponent/opponent.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/music.h"
#include "platform/shell.h"
#include "support/harness.h"

namespace {

// Runs story scenes frame by frame through the harness and checks on which exact frame each one
// changes state and what it leads to. enterScene boots, resets the bout and loads a scene;
// holdKeysNow feeds the pad; SceneClock advances to absolute frame numbers. The scene's progress
// is read from its pair in gStoryScene, a sub-state and a counter, and from the shared mode,
// phase, asset and music globals. Frame numbers rest on the input lock-out: 25 frames after a bout
// reset and 30 after a beat change, with the pad read in the frame that follows.
constexpr uint16_t WHITE = 0xFFFF;
constexpr int STORY_MUSIC = 6;

// The keys for the coming frame's pad read: the game reads the keyboard
// after each flip, so the read is done here as the flip would.
void holdKeysNow(std::initializer_list<const char*> keys)
{
    harnessHoldKeys(keys);
    // The poll must follow the key change. Without it the next frame would still run on the pad
    // state read earlier, and the frame counts in these tests would be one off.
    pollKeyboardAndHotKeys(gGameMode);
}

// A story scene entered the way the menu and the round end enter one: bout
// reset, the step, its asset set, the load; the keyboard as the pad.
void enterScene(int step, int assetSet)
{
    ASSERT_TRUE(harnessBoot());
    gBgmNumber = STORY_MUSIC;
    // The reset comes before the scene globals are written, because it puts the story step back to
    // 0 and clears the scene pairs. Called later, it would undo the step set below.
    resetBattle(Pyer, Cpu);
    gGameMode = MODE_IN_GAME;
    gInGamePhase = PHASE_SCENE;
    gSceneKind = SCENE_STORY;
    gStoryStep = step;
    gAssetSet = assetSet;
    gStage = STAGE_KEEP;
    gReloadAssets = 1;
    // The load is served here so that the scene's pictures are in their slots before its first
    // frame. A failed ASSERT returns from this helper only, and the calling test goes on.
    ASSERT_TRUE(serveReloadRequest());
    gUseKeyboard = 1;
}

int32_t* pairOf(int step)
{
    // Valid only for steps that have a pair. storyScenePair gives -1 for step 4 and for unknown
    // steps, which would index before the array.
    return gStoryScene[storyScenePair(step)];
}

int subStateOf(int step)
{
    return pairOf(step)[SCENE_SUB_STATE];
}

bool messageCellLit(int index)
{
    // Cells run left to right, then down: index MESSAGE_COLUMNS is the first cell of the second
    // row. A cell counts as lit as soon as one of its pixels is white.
    int left = MESSAGE_LEFT + TEXT_CELL_WIDTH * (index % MESSAGE_COLUMNS);
    int top = MESSAGE_TOP + TEXT_CELL_HEIGHT * (index / MESSAGE_COLUMNS);
    for (int y = top; y < top + TEXT_CELL_HEIGHT; ++y)
        for (int x = left; x < left + TEXT_CELL_WIDTH; ++x)
            if (hostGetPixel(gCanvasSurface, x, y) == WHITE) return true;
    return false;
}

// Runs frames until `frame` frames of the scene have run, counting from 1.
struct SceneClock {
    // The count lives as long as the clock, so the tests name absolute frames. Asking for a frame
    // that has already run does nothing, and key changes made between two runTo calls apply from
    // the next frame on.
    int done = 0;
    void runTo(int frame)
    {
        while (done < frame) {
            ASSERT_TRUE(harnessFrame()) << "frame " << done + 1;
            ++done;
        }
    }
};

// ---- The scene steps and their tables ---------------------------------------

TEST(StoryTables, EveryStepKeepsItsOwnPairAndStepFourHasNone)
{
    // The position in this list is the expected pair index. Step 4 is left out, so from step 5 on
    // the index is one less than the step; step 12 uses pair 11.
    const int steps[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12};
    for (int i = 0; i < STORY_SCENE_COUNT; ++i) EXPECT_EQ(storyScenePair(steps[i]), i) << "step " << steps[i];
    EXPECT_EQ(storyScenePair(4), -1);
    EXPECT_EQ(storyScenePair(13), -1);
    EXPECT_EQ(storyScenePair(-1), -1);
}

TEST(StoryTables, EveryBeatLeadsToABeatOfItsOwnScene)
{
    for (const StoryScene& scene : gStoryScenes) {
        for (int i = 0; i < scene.beatCount; ++i) {
            const SceneBeat& beat = scene.beats[i];
            if (beat.exit.kind == EXIT_BEAT) {
                // Beat 0 is not an allowed target either: a scene that jumped back to its opening
                // beat would start over.
                EXPECT_GT(beat.exit.target, 0) << "step " << scene.step << " beat " << i;
                EXPECT_LT(beat.exit.target, scene.beatCount) << "step " << scene.step << " beat " << i;
            }
            if (beat.skipTo != NO_SKIP) {
                EXPECT_LT(beat.skipTo, scene.beatCount);
            }
            // A card without a positive duration would have no time to stand.
            if (beat.kind == BEAT_CARD) {
                EXPECT_GT(beat.cardFrames, 0);
            }
        }
    }
}

TEST(StoryTables, StepsWithoutAScriptRunNothing)
{
    ASSERT_TRUE(harnessBoot());
    for (int step : {4, 13, -3}) {
        gStoryStep = step;
        int32_t before[STORY_SCENE_COUNT][2];
        // The whole table is saved, so a write to another scene's pair is caught as well as one to
        // the current step's.
        std::memcpy(before, gStoryScene, sizeof before);
        runStoryStep();
        EXPECT_EQ(std::memcmp(before, gStoryScene, sizeof before), 0) << "step " << step;
        EXPECT_EQ(gStoryStep, step);
    }
}

// ---- Cards ------------------------------------------------------------------

struct CardCase {
    const char* name;
    int step, assetSet;
};

void PrintTo(const CardCase& c, std::ostream* os)
{
    *os << c.name;
}

class OpeningCard : public ::testing::TestWithParam<CardCase> {};

TEST_P(OpeningCard, Stands120FramesWithoutInput)
{
    const CardCase& c = GetParam();
    enterScene(c.step, c.assetSet);
    SceneClock clock;
    // The counter rises by one per frame, so after frame 119 it reads 119 and the card still
    // stands. Frame 120 completes the hold and starts the lock-out for the next beat.
    clock.runTo(119);
    EXPECT_EQ(subStateOf(c.step), 0);
    EXPECT_EQ(pairOf(c.step)[SCENE_COUNTER], 119);
    clock.runTo(120);
    EXPECT_EQ(subStateOf(c.step), 1);
    EXPECT_EQ(gSceneInputDelay, SCENE_ADVANCE_DELAY);
}

TEST_P(OpeningCard, HeldButtonEndsItInThe26thFrame)
{
    const CardCase& c = GetParam();
    enterScene(c.step, c.assetSet);
    // The button is down from the start, which shows that holding it does not shorten the
    // lock-out: 25 frames run it down to 0, and frame 26 is the first to read the pad.
    holdKeysNow({"J"});
    SceneClock clock;
    clock.runTo(25);
    EXPECT_EQ(subStateOf(c.step), 0);
    EXPECT_EQ(gSceneInputDelay, 0);
    clock.runTo(26);
    EXPECT_EQ(subStateOf(c.step), 1);
    EXPECT_EQ(gTextReveal, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, OpeningCard,
    ::testing::Values(CardCase{"meet_0", STORY_MEET_0, 11}, CardCase{"win_0", STORY_WIN_0, 12},
                      CardCase{"lose_0", STORY_LOSE_0, 15}, CardCase{"meet_1", STORY_MEET_1, 16},
                      CardCase{"win_1", STORY_WIN_1, 17}, CardCase{"lose_1", STORY_LOSE_1, 18},
                      CardCase{"meet_2", STORY_MEET_2, 19}, CardCase{"win_2", STORY_WIN_2, 20},
                      CardCase{"lose_2", STORY_LOSE_2, 21}, CardCase{"ending", STORY_ENDING, 22}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoryCard, MeetingCardShowsTheHeroAndTheOpponentOverTheCard)
{
    enterScene(STORY_MEET_1, 16);
    ASSERT_TRUE(harnessFrame());
    // The hero's body stands on the card, as does opponent 1's.
    HostPicture* sheet = gSurface[SCENE_SHEET_SLOT];
    HostPicture* card = gSurface[SCENE_CARD_SLOT];
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(card, nullptr);
    // The figures are found by matching canvas pixels with the sheet at the expected offset. For
    // the hero, canvas (156, 200) should show sheet (149, 2); for the opponent, canvas (391, 200)
    // should show sheet (310, 8). Every second pixel is enough for the purpose.
    int heroPixels = 0, opponentPixels = 0;
    for (int y = 200; y < 430; y += 2) {
        for (int x = 156; x < 228; x += 2) {
            uint16_t want = hostGetPixel(sheet, 148 + x - 155, y - 198);
            // Key-coloured sheet pixels are skipped, since the card shows through them and a match
            // there would prove nothing.
            if (want != hostColorKey(sheet) && hostGetPixel(gCanvasSurface, x, y) == want) ++heroPixels;
        }
        for (int x = 391; x < 452; x += 2) {
            uint16_t want = hostGetPixel(sheet, 309 + x - 390, y - 192);
            if (want != hostColorKey(sheet) && hostGetPixel(gCanvasSurface, x, y) == want) ++opponentPixels;
        }
    }
    EXPECT_GT(heroPixels, 0);
    EXPECT_GT(opponentPixels, 0);
    // Elsewhere the card shows.
    EXPECT_EQ(hostGetPixel(gCanvasSurface, 20, 20), hostGetPixel(card, 20, 20));
    // The shown picture is checked besides the canvas, so the frame must also have been flipped to
    // the display.
    EXPECT_EQ(hostGetPixel(scriptedShownPicture(), 20, 20), hostGetPixel(card, 20, 20));
}

// ---- Lines --------------------------------------------------------------------

TEST(StoryLine, HeldButtonAdvancesOneLineEvery31Frames)
{
    enterScene(STORY_ENDING, 22);
    // Set to a non-zero value so that its clearing on the return to the title can be seen.
    gCpuAiNoInitiative = 1;
    holdKeysNow({"J"});
    SceneClock clock;
    clock.runTo(26);
    ASSERT_EQ(subStateOf(STORY_ENDING), 1);
    for (int line = 0; line < 9; ++line) {
        int advanceFrame = 26 + 31 * (line + 1);
        clock.runTo(advanceFrame - 1);
        EXPECT_EQ(subStateOf(STORY_ENDING), line + 1) << "line " << line;
        clock.runTo(advanceFrame);
        EXPECT_EQ(subStateOf(STORY_ENDING), line + 2) << "line " << line;
    }
    // The final card reads the pad 31 frames later and returns to the title.
    clock.runTo(336 - 1);
    EXPECT_EQ(gGameMode, MODE_IN_GAME);
    clock.runTo(336);
    EXPECT_EQ(gGameMode, MODE_TITLE);
    EXPECT_EQ(gCpuAiNoInitiative, 0);
    EXPECT_EQ(gStoryStep, STORY_ENDING);
}

TEST(StoryLine, AdvancesMidMessageAndTheNextStartsFromItsFirstCharacter)
{
    enterScene(STORY_WIN_1, 17);
    SceneClock clock;
    clock.runTo(150);  // the card stood 120 frames; line 0 has been revealing for 30
    ASSERT_EQ(subStateOf(STORY_WIN_1), 1);
    EXPECT_GT(gTextReveal, 0);
    // Cell 1 is lit and cell 8 is not, so the line is under way but unfinished when the button
    // arrives.
    EXPECT_TRUE(messageCellLit(1));
    EXPECT_FALSE(messageCellLit(8));  // far from complete
    holdKeysNow({"J"});
    clock.runTo(151);  // the first frame that reads the pad
    EXPECT_EQ(subStateOf(STORY_WIN_1), 2);
    EXPECT_EQ(gTextReveal, 0);
    harnessReleaseKeys();
    // The reveal went back to 0 at the change, so the new line's first frame shows one character,
    // and nothing of the previous message may remain in cell 1.
    clock.runTo(152);
    EXPECT_TRUE(messageCellLit(0));
    EXPECT_FALSE(messageCellLit(1));
    EXPECT_EQ(pairOf(STORY_WIN_1)[SCENE_COUNTER], 0);  // a line holds the counter at 0
}

TEST(StoryLine, SpeakerNameAndBackgroundAreDrawnUnderTheWindow)
{
    enterScene(STORY_LOSE_1, 18);
    holdKeysNow({"J"});
    SceneClock clock;
    clock.runTo(27);  // line 0: companion A speaks
    HostPicture* background = gSurface[SCENE_BACKGROUND_SLOT];
    ASSERT_NE(background, nullptr);
    // A pixel near the bottom right corner, where the background shows uncovered by the message
    // window.
    EXPECT_EQ(hostGetPixel(gCanvasSurface, 600, 470), hostGetPixel(background, 600, 470));
    bool nameLit = false;
    for (int y = NAME_TOP; y < NAME_TOP + TEXT_CELL_HEIGHT; ++y)
        for (int x = NAME_LEFT; x < NAME_LEFT + TEXT_CELL_WIDTH; ++x)
            nameLit = nameLit || hostGetPixel(gCanvasSurface, x, y) == WHITE;
    EXPECT_TRUE(nameLit);
    EXPECT_TRUE(messageCellLit(0));
    // What the frame composed is what it showed.
    for (int y = 0; y < 480; y += 7)
        for (int x = 0; x < 640; x += 7)
            ASSERT_EQ(hostGetPixel(scriptedShownPicture(), x, y), hostGetPixel(gCanvasSurface, x, y));
}

// ---- Where scenes lead -------------------------------------------------------------

struct NextSceneCase {
    const char* name;
    int step, assetSet;
    int lines;
    int nextStep, nextSet;
};

void PrintTo(const NextSceneCase& c, std::ostream* os)
{
    *os << c.name;
}

class NextScene : public ::testing::TestWithParam<NextSceneCase> {};

TEST_P(NextScene, LastLineResetsTheBoutAndLoadsTheNextStep)
{
    const NextSceneCase& c = GetParam();
    enterScene(c.step, c.assetSet);
    holdKeysNow({"J"});
    SceneClock clock;
    // The card is confirmed in frame 26 and each line takes 31 more. With three lines, as in
    // meet_0, the scene ends in frame 26 + 93 = 119; with one line, in frame 57.
    int endFrame = 26 + 31 * c.lines;
    clock.runTo(endFrame - 1);
    EXPECT_EQ(gStoryStep, c.step);
    clock.runTo(endFrame);
    EXPECT_EQ(gStoryStep, c.nextStep);
    EXPECT_EQ(gAssetSet, c.nextSet);
    EXPECT_EQ(gStage, STAGE_KEEP);
    EXPECT_EQ(gGameMode, MODE_IN_GAME);
    EXPECT_EQ(gInGamePhase, PHASE_SCENE);
    EXPECT_EQ(gReloadAssets, 0);  // served before the next frame
    // The bout reset sets this shorter lock-out. A change between beats sets SCENE_ADVANCE_DELAY
    // instead, so the value also shows that the reset took place.
    EXPECT_EQ(gSceneInputDelay, 25);
    EXPECT_EQ(gBgmNumber, STORY_MUSIC);
    // The OR is 0 only when both the sub-state and the counter are 0. A leftover value would make
    // a scene begin partway through when it is next entered.
    for (auto& pair : gStoryScene) EXPECT_EQ(pair[0] | pair[1], 0);
    // The next scene starts from its card and reads the pad in its 26th frame.
    clock.runTo(endFrame + 25);
    // The button has been held across the change of scene, so the new card must run down its own
    // lock-out before it accepts it.
    EXPECT_EQ(subStateOf(c.nextStep), 0);
    clock.runTo(endFrame + 26);
    EXPECT_EQ(subStateOf(c.nextStep), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, NextScene,
    ::testing::Values(NextSceneCase{"meet_0", STORY_MEET_0, 11, 3, STORY_MEET_1, 16},
                      NextSceneCase{"win_0", STORY_WIN_0, 12, 1, STORY_MEET_1, 16},
                      NextSceneCase{"win_1", STORY_WIN_1, 17, 2, STORY_MEET_2, 19},
                      NextSceneCase{"win_2", STORY_WIN_2, 20, 2, STORY_ENDING, 22}),
    [](const auto& info) { return std::string(info.param.name); });

struct TitleCase {
    const char* name;
    int step, assetSet;
    int endFrame;
    int aiNoInitiativeAfter;
};

void PrintTo(const TitleCase& c, std::ostream* os)
{
    *os << c.name;
}

class TitleReturn : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleReturn, RequestsTheTitleMenuWithoutABoutReset)
{
    const TitleCase& c = GetParam();
    enterScene(c.step, c.assetSet);
    // Set before the scene so that the two outcomes differ: the ending clears it, while the losing
    // scenes leave it at 1.
    gCpuAiNoInitiative = 1;
    Pyer.cy_X = 123.0;  // a bout reset would put it back
    holdKeysNow({"J"});
    SceneClock clock;
    clock.runTo(c.endFrame - 1);
    EXPECT_EQ(gGameMode, MODE_IN_GAME);
    clock.runTo(c.endFrame);
    EXPECT_EQ(gGameMode, MODE_TITLE);
    EXPECT_EQ(gAssetSet, 0);
    EXPECT_EQ(gStage, 0);
    EXPECT_EQ(gTitleState, TITLE_MENU);
    EXPECT_EQ(gTitleImageSet, 1);
    EXPECT_EQ(gReloadAssets, 0);
    EXPECT_EQ(gBgmNumber, TITLE_MUSIC);
    EXPECT_EQ(gStoryStep, c.step);  // until the next story start
    // The beat change's lock-out rather than the 25 of a bout reset, in line with the position
    // that stays untouched below.
    EXPECT_EQ(gSceneInputDelay, SCENE_ADVANCE_DELAY);
    EXPECT_EQ(subStateOf(c.step), 0);
    EXPECT_EQ(Pyer.cy_X, 123.0);
    EXPECT_EQ(gCpuAiNoInitiative, c.aiNoInitiativeAfter);
}

// A losing scene has two lines after its card, so it ends in frame 26 + 62 = 88. The ending has
// nine lines and a final card, ten steps of 31, and ends in frame 336.
INSTANTIATE_TEST_SUITE_P(
    Scenes, TitleReturn,
    ::testing::Values(TitleCase{"lose_0", STORY_LOSE_0, 15, 26 + 62, 1},
                      TitleCase{"lose_1", STORY_LOSE_1, 18, 26 + 62, 1},
                      TitleCase{"lose_2", STORY_LOSE_2, 21, 26 + 62, 1},
                      TitleCase{"ending", STORY_ENDING, 22, 26 + 31 * 10, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct FightCase {
    const char* name;
    int step, assetSet;
    // What the fight must be set up with: its asset set, stage, music number and opponent number.
    int fightSet, stage, music, opponent;
};

void PrintTo(const FightCase& c, std::ostream* os)
{
    *os << c.name;
}

class FightStart : public ::testing::TestWithParam<FightCase> {};

void expectFightStarted(const FightCase& c)
{
    // Shared by both ways out of the closing card, so a confirmed card and one that runs out must
    // leave the same state behind.
    EXPECT_EQ(gGameMode, MODE_IN_GAME);
    EXPECT_EQ(gInGamePhase, PHASE_STORY_FIGHT);
    EXPECT_EQ(gAssetSet, c.fightSet);
    EXPECT_EQ(Cpu.cy_Nu, c.opponent);
    EXPECT_EQ(gStage, c.stage);
    EXPECT_EQ(gBgmNumber, c.music);
    EXPECT_EQ(gCpuAiOn, 1);
    EXPECT_EQ(gCpuCharacter, c.opponent);  // the fight's set has loaded
    EXPECT_EQ(gReloadAssets, 0);
    EXPECT_EQ(gStoryStep, 0);  // the round end writes the next one
    EXPECT_EQ(gSceneInputDelay, 25);
}

TEST_P(FightStart, ConfirmedClosingCardStartsTheFight)
{
    const FightCase& c = GetParam();
    enterScene(c.step, c.assetSet);
    holdKeysNow({"J"});
    SceneClock clock;
    clock.runTo(88);  // card, line 0, line 1
    EXPECT_EQ(subStateOf(c.step), 3);
    clock.runTo(118);
    EXPECT_EQ(gInGamePhase, PHASE_SCENE);
    clock.runTo(119);
    expectFightStarted(c);
}

TEST_P(FightStart, ClosingCardStands120FramesUnconfirmed)
{
    const FightCase& c = GetParam();
    enterScene(c.step, c.assetSet);
    holdKeysNow({"J"});
    SceneClock clock;
    clock.runTo(88);
    // The button is let go as the closing card appears, so its 120-frame hold is what ends it:
    // frame 88 + 120 = 208.
    harnessReleaseKeys();
    clock.runTo(88 + 119);
    EXPECT_EQ(gInGamePhase, PHASE_SCENE);
    EXPECT_EQ(subStateOf(c.step), 3);
    clock.runTo(88 + 120);
    expectFightStarted(c);
}

INSTANTIATE_TEST_SUITE_P(Meetings, FightStart,
                         ::testing::Values(FightCase{"opponent_1", STORY_MEET_1, 16, 2, 2, 3, 1},
                                           FightCase{"opponent_2", STORY_MEET_2, 19, 3, 3, 7, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The story fight's round end ----------------------------------------------

struct RoundEndCase {
    const char* name;
    bool won;
    int meetStep, meetSet;
    int afterStep, afterSet;
};

void PrintTo(const RoundEndCase& c, std::ostream* os)
{
    *os << c.name;
}

class StoryRoundEnd : public ::testing::TestWithParam<RoundEndCase> {};

TEST_P(StoryRoundEnd, KnockOutLeadsToTheSceneOfTheOutcome)
{
    const RoundEndCase& c = GetParam();
    enterScene(c.meetStep, c.meetSet);
    holdKeysNow({"J"});
    SceneClock clock;
    // The held button carries the meeting scene to its end, and frame 119 starts the fight. The
    // same clock then counts the fight's frames.
    clock.runTo(119);
    ASSERT_EQ(gInGamePhase, PHASE_STORY_FIGHT);
    harnessReleaseKeys();
    clock.runTo(125);
    // Damage is written straight into the counters, so the round is decided in the next frame
    // without a hit having to be played out.
    if (c.won)
        gCpuDamage = 250;
    else
        gPlayerDamage = 250;
    clock.runTo(126);
    EXPECT_EQ(gInGamePhase, PHASE_SCENE);
    EXPECT_EQ(gStoryStep, c.afterStep);
    EXPECT_EQ(gAssetSet, c.afterSet);
    // Frame 126 decides the round and sets up the scene, and frame 127 is the scene's first, so
    // its counter reads 1.
    clock.runTo(127);
    EXPECT_EQ(pairOf(c.afterStep)[SCENE_COUNTER], 1);  // its card is on
    EXPECT_EQ(subStateOf(c.afterStep), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, StoryRoundEnd,
    ::testing::Values(RoundEndCase{"beat_opponent_1", true, STORY_MEET_1, 16, STORY_WIN_1, 17},
                      RoundEndCase{"lost_to_opponent_1", false, STORY_MEET_1, 16, STORY_LOSE_1, 18},
                      RoundEndCase{"beat_opponent_2", true, STORY_MEET_2, 19, STORY_WIN_2, 20},
                      RoundEndCase{"lost_to_opponent_2", false, STORY_MEET_2, 19, STORY_LOSE_2, 21}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The ending's skip -------------------------------------------------------------

TEST(StoryEnding, ButtonOneOnTheCardJumpsToTheFinalCardKeepingTheCounter)
{
    enterScene(STORY_ENDING, 22);
    holdKeysNow({"K"});
    SceneClock clock;
    clock.runTo(26);
    EXPECT_EQ(subStateOf(STORY_ENDING), 10);
    // The jump changes the sub-state but not the counter. The final card therefore has 94 frames
    // left rather than 120, and ends in frame 120 of the whole scene.
    EXPECT_EQ(pairOf(STORY_ENDING)[SCENE_COUNTER], 26);
    harnessReleaseKeys();
    // The final card ends when the counter it kept reaches 120.
    clock.runTo(119);
    EXPECT_EQ(gGameMode, MODE_IN_GAME);
    clock.runTo(120);
    EXPECT_EQ(gGameMode, MODE_TITLE);
}

TEST(StoryEnding, ButtonOneOnALineJumpsToTheFinalCard)
{
    enterScene(STORY_ENDING, 22);
    holdKeysNow({"J"});
    SceneClock clock;
    clock.runTo(57);
    ASSERT_EQ(subStateOf(STORY_ENDING), 2);  // line 1
    holdKeysNow({"K"});
    // The advance in frame 57 started a new lock-out, so the other button is read in frame 57 + 31
    // = 88. It stays held and confirms the final card in frame 119.
    clock.runTo(88);
    EXPECT_EQ(subStateOf(STORY_ENDING), 10);
    // Button 1 confirms the final card.
    clock.runTo(118);
    EXPECT_EQ(gGameMode, MODE_IN_GAME);
    clock.runTo(119);
    EXPECT_EQ(gGameMode, MODE_TITLE);
}

TEST(StoryEnding, ButtonOneOnTheLastLineGoesToTheFinalCardToo)
{
    enterScene(STORY_ENDING, 22);
    // The state is written directly to avoid playing eight lines first. Clearing the lock-out as
    // well makes the very next frame read the pad.
    pairOf(STORY_ENDING)[SCENE_SUB_STATE] = 9;  // line 8
    gSceneInputDelay = 0;
    holdKeysNow({"K"});
    ASSERT_TRUE(harnessFrame());
    EXPECT_EQ(subStateOf(STORY_ENDING), 10);
}

// ---- The tutorial ---------------------------------------------------------------------

struct DemoPoint {
    int frame;
    int subState;  // after the frame
    int move;      // gMv1 after the frame
};

TEST(Tutorial, DemonstrationRunsItsAttacksOnTime)
{
    enterScene(STORY_TUTORIAL, 10);
    // Sub-states 1, 3 and 5 last one frame each and start a move; the even ones after them let it
    // run. A runs from frame 31 to 58, B from 59 to 93, the crouching B from 94 to 147. Sub-state
    // 7 puts the fighter back to standing in its first frame, 148, and gives way to the first line
    // in frame 197.
    const DemoPoint points[] = {
        {29, 0, MOVE_STAND},  {30, 1, MOVE_STAND},    {31, 2, MOVE_A},          {45, 2, MOVE_A},
        {57, 2, MOVE_A},      {58, 3, MOVE_A},        {59, 4, MOVE_B},          {92, 4, MOVE_B},
        {93, 5, MOVE_B},      {94, 6, MOVE_CROUCH_B}, {146, 6, MOVE_CROUCH_B},  {147, 7, MOVE_CROUCH_B},
        {148, 7, MOVE_STAND}, {196, 7, MOVE_STAND},   {197, 8, MOVE_STAND},
    };
    SceneClock clock;
    for (const DemoPoint& point : points) {
        clock.runTo(point.frame);
        EXPECT_EQ(subStateOf(STORY_TUTORIAL), point.subState) << "frame " << point.frame;
        EXPECT_EQ(gMv1, point.move) << "frame " << point.frame;
        // The scene's requested move and the fighter's own must agree, or the fighter would not be
        // performing what was asked for.
        EXPECT_EQ(Pyer.move, point.move) << "frame " << point.frame;
    }
    EXPECT_EQ(gSceneInputDelay, SCENE_ADVANCE_DELAY);
    EXPECT_EQ(gStoryStep, STORY_TUTORIAL);
}

TEST(Tutorial, DemonstratedMoveStartsAgainWhenItEndsEarly)
{
    enterScene(STORY_TUTORIAL, 10);
    SceneClock clock;
    clock.runTo(31);
    ASSERT_EQ(subStateOf(STORY_TUTORIAL), 2);
    // Held in the A stretch for longer than A lasts.
    std::vector<int> loaded;
    for (int frame = 32; frame < 32 + 60; ++frame) {
        // Putting the counter back before each frame keeps the stretch from ending, so the move
        // runs out and has to start again while the sub-state stays the same.
        pairOf(STORY_TUTORIAL)[SCENE_COUNTER] = 1;
        clock.runTo(frame);
        loaded.push_back(gLoadedMv1);
        EXPECT_EQ(gMv1, MOVE_A);
        EXPECT_EQ(Pyer.move, MOVE_A);
    }
    // Each end marks the loaded move; the next frame loads A afresh.
    int restarts = 0;
    // A restart is a change from some other loaded value to MOVE_A, so frames in which A simply
    // continues are not counted. Two of them within 60 frames show that it repeats more than once.
    for (size_t i = 1; i < loaded.size(); ++i)
        if (loaded[i - 1] != MOVE_A && loaded[i] == MOVE_A) ++restarts;
    EXPECT_GE(restarts, 2);
}

TEST(Tutorial, FighterIsDrawnOverTheBackgroundBesideTheCompanions)
{
    enterScene(STORY_TUTORIAL, 10);
    // Frame 40 falls inside the stretch in which move A runs, frames 31 to 58.
    ASSERT_TRUE(harnessFrames(40));
    HostPicture* background = gSurface[SCENE_BACKGROUND_SLOT];
    ASSERT_NE(background, nullptr);
    // The fighter's pose is not compared pixel by pixel. It is enough that something in its area
    // differs from the bare background.
    int changed = 0;
    for (int y = 250; y < 435; y += 2)
        for (int x = 80; x < 280; x += 2)
            if (hostGetPixel(gCanvasSurface, x, y) != hostGetPixel(background, x, y)) ++changed;
    EXPECT_GT(changed, 0);
    // Companion B stands at its place, drawn from the sheet.
    HostPicture* sheet = gSurface[SCENE_SHEET_SLOT];
    ASSERT_NE(sheet, nullptr);
    int companion = 0;
    for (int y = 215; y < 400; y += 3) {
        for (int x = 306; x < 361; x += 3) {
            // The figure's sheet position is 90 across and 0 down, placed at (305, 211) on the
            // canvas, so canvas (306, 215) should show sheet (91, 4).
            uint16_t want = hostGetPixel(sheet, 90 + x - 305, y - 211);
            if (want != hostColorKey(sheet) && hostGetPixel(gCanvasSurface, x, y) == want) ++companion;
        }
    }
    EXPECT_GT(companion, 0);
    // The window strip lies over the top of the frame.
    ASSERT_NE(hostGetPixel(sheet, 1, 400), hostColorKey(sheet));
    EXPECT_EQ(hostGetPixel(gCanvasSurface, 1, 1), hostGetPixel(sheet, 1, 400));
}

struct DemoPadCase {
    const char* name;
    int subState;
    bool ends;
};

void PrintTo(const DemoPadCase& c, std::ostream* os)
{
    *os << c.name;
}

class TutorialButtonOne : public ::testing::TestWithParam<DemoPadCase> {};

TEST_P(TutorialButtonOne, EndsTheSceneWhereThePadIsRead)
{
    const DemoPadCase& c = GetParam();
    enterScene(STORY_TUTORIAL, 10);
    // One real frame runs first, so the scene has started normally before its sub-state is
    // replaced.
    ASSERT_TRUE(harnessFrame());
    pairOf(STORY_TUTORIAL)[SCENE_SUB_STATE] = c.subState;
    // With the counter at 0 a timed stretch cannot run out in the tested frame, so a change of
    // step must come from the button.
    pairOf(STORY_TUTORIAL)[SCENE_COUNTER] = 0;
    gSceneInputDelay = 0;
    holdKeysNow({"K"});
    ASSERT_TRUE(harnessFrame());
    if (c.ends) {
        EXPECT_EQ(gStoryStep, STORY_MEET_0);
        EXPECT_EQ(gAssetSet, 11);
        EXPECT_EQ(gStage, STAGE_KEEP);
        EXPECT_EQ(gInGamePhase, PHASE_SCENE);
        EXPECT_EQ(gSceneInputDelay, 25);
        EXPECT_EQ(gBgmNumber, STORY_MUSIC);  // the number is not changed
        EXPECT_EQ(subStateOf(STORY_TUTORIAL), 0);
    } else {
        // The sub-states that start a move do not read the pad. The held button has no effect
        // there, and the scene moves on by its usual one step.
        EXPECT_EQ(gStoryStep, STORY_TUTORIAL);
        EXPECT_EQ(subStateOf(STORY_TUTORIAL), c.subState + 1);
        EXPECT_EQ(gSceneInputDelay, 0);  // not even the lock-out counts down
    }
}

// 1, 3 and 5 are the one-frame starts and ignore the button. The stretches between them, the idle
// at both ends and the lines, 8 to 17, obey it.
INSTANTIATE_TEST_SUITE_P(
    SubStates, TutorialButtonOne,
    ::testing::Values(DemoPadCase{"idle", 0, true}, DemoPadCase{"a_starts", 1, false},
                      DemoPadCase{"a", 2, true}, DemoPadCase{"b_starts", 3, false}, DemoPadCase{"b", 4, true},
                      DemoPadCase{"crouch_b_starts", 5, false}, DemoPadCase{"crouch_b", 6, true},
                      DemoPadCase{"idle_again", 7, true}, DemoPadCase{"first_line", 8, true},
                      DemoPadCase{"last_line", 17, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct TutorialLineCase {
    const char* name;
    int subState;
    // Up to two keys held together, which allows the case where one key asks to advance and the
    // other to end.
    const char* keys[2];  // nullptr for none
    bool ends;
};

void PrintTo(const TutorialLineCase& c, std::ostream* os)
{
    *os << c.name;
}

class TutorialLines : public ::testing::TestWithParam<TutorialLineCase> {};

TEST_P(TutorialLines, AdvanceOrEnd)
{
    const TutorialLineCase& c = GetParam();
    enterScene(STORY_TUTORIAL, 10);
    ASSERT_TRUE(harnessFrame());
    pairOf(STORY_TUTORIAL)[SCENE_SUB_STATE] = c.subState;
    gSceneInputDelay = 0;
    // A value other than 0, so that the reset to 0 on an advance is visible.
    gTextReveal = 8;
    scriptedReleaseAllKeys();
    for (const char* key : c.keys)
        if (key != nullptr) scriptedSetKey(hostKeyCodeFromName(key), true);
    // The keys were set on the scripted host directly, so the pad has to be read again before the
    // frame runs.
    pollKeyboardAndHotKeys(gGameMode);
    ASSERT_TRUE(harnessFrame());
    if (c.ends) {
        EXPECT_EQ(gStoryStep, STORY_MEET_0);
        EXPECT_EQ(gAssetSet, 11);
    } else {
        EXPECT_EQ(gStoryStep, STORY_TUTORIAL);
        EXPECT_EQ(subStateOf(STORY_TUTORIAL), c.subState + 1);
        EXPECT_EQ(gSceneInputDelay, SCENE_ADVANCE_DELAY);
        EXPECT_EQ(gTextReveal, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TutorialLines,
    ::testing::Values(TutorialLineCase{"button_0_advances", 8, {"J", nullptr}, false},
                      TutorialLineCase{"button_2_advances", 12, {"L", nullptr}, false},
                      TutorialLineCase{"button_3_advances", 12, {"U", nullptr}, false},
                      TutorialLineCase{"button_5_advances", 16, {"I", nullptr}, false},
                      TutorialLineCase{"button_1_ends", 10, {"K", nullptr}, true},
                      TutorialLineCase{"advance_and_button_1_end", 9, {"J", "K"}, true},
                      TutorialLineCase{"last_line_button_0_ends", 17, {"J", nullptr}, true},
                      TutorialLineCase{"last_line_button_3_ends", 17, {"U", nullptr}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tutorial, LinesReadThePad30FramesAfterTheDemonstration)
{
    enterScene(STORY_TUTORIAL, 10);
    SceneClock clock;
    clock.runTo(197);
    holdKeysNow({"J"});
    // The demonstration ended in frame 197 and started a 30-frame lock-out. It is used up after
    // frame 227, so frame 228 is the first in which the held button counts.
    clock.runTo(227);
    EXPECT_EQ(subStateOf(STORY_TUTORIAL), 8);
    clock.runTo(228);
    EXPECT_EQ(subStateOf(STORY_TUTORIAL), 9);
    // Line 1 by companion A: its name and first character are shown.
    clock.runTo(229);
    EXPECT_TRUE(messageCellLit(0));
    EXPECT_FALSE(messageCellLit(1));
}

// ---- A story from its start to the first fight -----------------------------------------

TEST(StoryChain, FromTheMenusStartThroughTwoScenesIntoTheFirstFight)
{
    ASSERT_TRUE(harnessBoot());
    // The menu's story start.
    gGameMode = MODE_IN_GAME;
    gSceneKind = SCENE_STORY;
    gInGamePhase = PHASE_SCENE;
    gBgmNumber = STORY_MUSIC;
    resetBattle(Pyer, Cpu);
    gAssetSet = 10;
    gStage = 0;
    gReloadAssets = 1;
    ASSERT_TRUE(serveReloadRequest());
    gUseKeyboard = 1;
    holdKeysNow({"J"});
    // The step is not set here: the bout reset leaves it at the tutorial, which must therefore be
    // the first entry in the list.
    std::vector<int> steps{gStoryStep};
    int frames = 0;
    // The frame limit makes a scene that never ends fail the checks below instead of hanging the
    // run.
    while (gInGamePhase == PHASE_SCENE && frames < 3000) {
        ASSERT_TRUE(harnessFrame());
        ++frames;
        // The phase is tested first because starting the fight puts the step back to 0, which
        // would otherwise be recorded as a second tutorial.
        if (gInGamePhase == PHASE_SCENE && gStoryStep != steps.back()) steps.push_back(gStoryStep);
    }
    EXPECT_EQ(steps, (std::vector<int>{STORY_TUTORIAL, STORY_MEET_0, STORY_MEET_1}));
    EXPECT_EQ(gInGamePhase, PHASE_STORY_FIGHT);
    EXPECT_EQ(gCpuCharacter, 1);
    EXPECT_EQ(gStage, 2);
}

// ---- The epilogue --------------------------------------------------------------------

struct Epilogue : ::testing::Test {
    HostPicture* pictures[4] = {};
    // Four different flat colours, so a single canvas pixel tells which picture is showing.
    const uint16_t colours[4] = {0x1111, 0x2222, 0x3333, 0x4444};

    void SetUp() override
    {
        enterScene(STORY_EPILOGUE, 0);
        gUseKeyboard = 0;
        const int slots[4] = {19, 20, 21, 23};
        for (int i = 0; i < 4; ++i) {
            // The slot's loaded picture is released before the pointer is replaced. Otherwise
            // nothing would refer to it any more and it would be lost.
            releaseSlot(slots[i]);
            gSurface[slots[i]] = hostCreatePicture(640, 480);
            ASSERT_NE(gSurface[slots[i]], nullptr);
            for (int y = 0; y < 480; ++y)
                for (int x = 0; x < 640; ++x) hostSetPixel(gSurface[slots[i]], x, y, colours[i]);
        }
    }
};

TEST_F(Epilogue, RollsItsPicturesWithWipesAndEndsAtTheTitle)
{
    SceneClock clock;
    clock.runTo(240);
    EXPECT_EQ(hostGetPixel(gCanvasSurface, 600, 100), colours[0]);
    // Halfway through the wipe the edge is at about half the width, 320. Column 300 already shows
    // the second picture while column 340 still shows the first, so the wipe runs from left to
    // right.
    clock.runTo(260);  // 20 frames into the second picture's wipe of 40
    EXPECT_EQ(hostGetPixel(gCanvasSurface, 300, 100), colours[1]);
    EXPECT_EQ(hostGetPixel(gCanvasSurface, 340, 100), colours[0]);
    clock.runTo(300);
    EXPECT_EQ(hostGetPixel(gCanvasSurface, 630, 100), colours[1]);
    clock.runTo(1020);
    EXPECT_EQ(hostGetPixel(gCanvasSurface, 600, 100), colours[3]);
    EXPECT_EQ(gGameMode, MODE_IN_GAME);
    clock.runTo(1021);
    EXPECT_EQ(gGameMode, MODE_TITLE);
    // Unlike the other returns to the title, this one leaves the epilogue's music number in place.
    EXPECT_EQ(gBgmNumber, EPILOGUE_MUSIC);
    EXPECT_EQ(gStoryStep, 0);  // after a bout reset
}

TEST_F(Epilogue, OnlyTheJoystickEndsItEarly)
{
    // The keyboard is made the pad and its button held for 100 frames, far past the lock-out, so
    // the scene's carrying on is not just a matter of delay.
    gUseKeyboard = 1;
    holdKeysNow({"J"});
    SceneClock clock;
    clock.runTo(100);
    EXPECT_EQ(gGameMode, MODE_IN_GAME);
    scriptedSetJoystick(HostJoystick{32767, 32767, 1u << 2});  // button 3 alone
    // The joystick needs no waiting time: the first frame after the button goes down ends the
    // scene.
    clock.runTo(101);
    EXPECT_EQ(gGameMode, MODE_TITLE);
    EXPECT_EQ(gBgmNumber, EPILOGUE_MUSIC);
}

}  // namespace
