// The soak's pieces: the map from the flow globals to the modes it reports,
// and the start points, which must land in the mode they name.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>

#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "frontend/menu.h"
#include "frontend/story.h"
#include "frontend/title.h"
#include "headless/modes.h"
#include "headless/players.h"
#include "headless/start_points.h"
#include "host/scripted/scripted.h"
#include "platform/input.h"
#include "platform/shell.h"
#include "support/harness.h"

namespace {

// The table fills these by position, so the order of the fields must match the column line at the
// head of the rows.
struct FlowCase {
    int mode, title, titleDone, itemOpen, cursor;
    int phase, sceneKind, step, opponent, stage;
    const char* expected;
};

// Writes each global that a row has a column for, so no case depends on what the one before it
// left behind.
void setFlow(const FlowCase& c)
{
    gGameMode = c.mode;
    gTitleState = c.title;
    gTitleDone = c.titleDone;
    gMenuItemOpen = uint8_t(c.itemOpen);
    gMenuCursor = c.cursor;
    gInGamePhase = c.phase;
    gSceneKind = c.sceneKind;
    gStoryStep = c.step;
    Cpu.cy_Nu = c.opponent;
    gStage = c.stage;
}

TEST(SoakModes, FlowGlobalsNameTheMode)
{
    // Mode 1 is split by phase and kind. With kind 0, phase 0 reports the step, phase 1 the
    // opponent, and phase 3 opponent and stage: phase 3, opponent 2, stage 5 gives "practice:2:5",
    // while stage 10 in the same row gives "other". With kind 1, steps 0 and 1 both report the
    // meeting.
    const FlowCase cases[] = {
        // mode, title, done, open, cursor, phase, kind, step, opponent, stage
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "logo"},
        {0, 3, 0, 0, 0, 0, 0, 0, 0, 0, "title"},
        {0, 3, 1, 0, 4, 3, 0, 0, 0, 0, "menu"},  // also after practice left by the joystick
        {0, 3, 1, 1, 0, 0, 0, 0, 0, 0, "page:picture"},
        {0, 3, 1, 1, 2, 0, 0, 0, 0, 0, "page:texts"},
        {0, 3, 1, 1, 3, 0, 0, 0, 0, 0, "page:second-intro"},
        {0, 3, 1, 1, 4, 0, 0, 0, 0, 0, "page:high-scores"},
        {0, 3, 1, 1, 5, 0, 0, 0, 0, 0, "page:single-text"},
        {0, 3, 1, 1, 6, 0, 0, 0, 0, 0, "other"},  // no page for practice
        {0, 2, 0, 0, 0, 0, 0, 0, 0, 0, "other"},  // an old title state
        {2, 3, 1, 0, 7, 0, 0, 0, 0, 0, "quit"},
        {3, 3, 1, 0, 7, 0, 0, 0, 0, 0, "quit"},
        {1, 3, 1, 0, 0, 0, 0, 0, 0, 0, "story:0"},
        {1, 3, 1, 0, 0, 0, 0, 1, 0, 10, "story:1"},
        {1, 3, 1, 0, 0, 0, 0, 5, 0, 10, "story:5"},
        {1, 3, 1, 0, 0, 0, 0, 7, 1, 10, "story:7"},
        {1, 3, 1, 0, 0, 0, 0, 10, 2, 10, "story:10"},
        {1, 3, 1, 0, 0, 0, 0, 11, 2, 10, "story:11"},
        {1, 3, 1, 0, 0, 0, 0, 2, 0, 10, "other"},   // no story path fights opponent 0
        {1, 3, 1, 0, 0, 0, 0, 12, 0, 10, "other"},  // nor reaches the epilogue
        {1, 3, 1, 0, 0, 1, 0, 0, 1, 2, "story-fight:1"},
        {1, 3, 1, 0, 0, 1, 0, 0, 2, 3, "story-fight:2"},
        {1, 3, 1, 0, 0, 1, 0, 0, 0, 1, "other"},
        {1, 3, 1, 0, 0, 0, 1, 0, 0, 10, "second:meeting"},  // its set-up frame
        {1, 3, 1, 0, 0, 0, 1, 1, 0, 10, "second:meeting"},
        {1, 3, 1, 0, 0, 2, 1, 0, 0, 4, "second:fight"},
        {1, 3, 1, 0, 0, 0, 1, 2, 0, 10, "second:win"},
        {1, 3, 1, 0, 0, 0, 1, 3, 0, 10, "second:loss"},
        {1, 3, 1, 0, 0, 3, 0, 0, 0, 1, "practice:0:1"},
        {1, 3, 1, 0, 0, 3, 0, 0, 1, 4, "practice:1:4"},
        {1, 3, 1, 0, 0, 3, 0, 0, 2, 5, "practice:2:5"},
        {1, 3, 1, 0, 0, 3, 0, 0, 2, 10, "other"},
        {1, 3, 1, 0, 0, 3, 0, 0, 3, 1, "other"},
        {1, 3, 1, 0, 0, 7, 0, 0, 0, 1, "other"},
    };
    for (const FlowCase& c : cases) {
        setFlow(c);
        // Compared as std::string, so the text counts and not the address of the literal.
        EXPECT_EQ(std::string(soakModeName(currentSoakMode())), c.expected) << c.expected;
    }
}

TEST(SoakModes, TheReportListsEveryModeOnceAndTheRestApart)
{
    SoakTally tally{};
    countSoakFrame(tally, SOAK_STORY_LOSE_2);
    countSoakFrame(tally, SOAK_STORY_LOSE_2);
    countSoakFrame(tally, SOAK_OTHER);
    countSoakFrame(tally, 999);  // out of range counts as elsewhere
    char* text = nullptr;
    size_t size = 0;
    // The stream allocates the buffer itself. `text` and `size` can be relied on only after a
    // flush or close, so fclose comes before the report is built, and the buffer is then ours to
    // free.
    FILE* out = open_memstream(&text, &size);
    ASSERT_NE(out, nullptr);
    printSoakTally(tally, out);
    std::fclose(out);
    std::string report(text, size);
    free(text);
    EXPECT_NE(report.find("mode story:10 2\n"), std::string::npos) << report;
    // A mode that got no frame must still have its line, with 0.
    EXPECT_NE(report.find("mode practice:2:5 0\n"), std::string::npos) << report;
    // SOAK_OTHER and 999 make up these 2.
    EXPECT_NE(report.find("frames outside these modes: 2\n"), std::string::npos) << report;
    int modeLines = 0;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("mode ", 0) == 0) ++modeLines;
    // The line for frames outside the modes does not begin with "mode ", so it stays out of this
    // count.
    EXPECT_EQ(modeLines, SOAK_MODE_COUNT);
}

// ---- Start points ---------------------------------------------------------------

struct StartCase {
    // The text for the parser; `practice` selects which of the two parsers reads it.
    const char* point;
    bool practice;
    const char* mode;
    int assetSet;
};

// GoogleTest prints a parameter through this operator; without it a failing case would show as the
// raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const StartCase& c)
{
    return out << c.point;
}

class SoakStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(SoakStart, LandsInTheModeItNames)
{
    const StartCase& c = GetParam();
    ASSERT_TRUE(harnessBoot());
    StartPoint point;
    ASSERT_TRUE(c.practice ? parsePracticePoint(c.point, &point) : parseStartPoint(c.point, &point));
    enterStartPoint(point);
    // The asset set is compared only after the reload request has been served.
    ASSERT_TRUE(serveReloadRequest());
    EXPECT_EQ(gAssetSet, c.assetSet);
    // The scene or fight goes on there: no logo, no title in between.
    for (int frame = 0; frame < 30; ++frame) {
        // The mode is checked after each of the 30 frames, so a start that lands correctly and
        // then drifts elsewhere fails too, with the frame where it happened.
        ASSERT_TRUE(harnessFrame());
        EXPECT_EQ(std::string(soakModeName(currentSoakMode())), c.mode) << "frame " << frame;
    }
}

// For story:5 to story:11 the asset set is the step plus 11, so story:7 expects 18. Plain "story"
// means step 0 with set 10, and the win and loss scenes share set 31.
INSTANTIATE_TEST_SUITE_P(Points, SoakStart,
                         ::testing::Values(StartCase{"story", false, "story:0", 10},
                                           StartCase{"story:5", false, "story:5", 16},
                                           StartCase{"story:6", false, "story:6", 17},
                                           StartCase{"story:7", false, "story:7", 18},
                                           StartCase{"story:8", false, "story:8", 19},
                                           StartCase{"story:9", false, "story:9", 20},
                                           StartCase{"story:10", false, "story:10", 21},
                                           StartCase{"story:11", false, "story:11", 22},
                                           StartCase{"second", false, "second:meeting", 29},
                                           StartCase{"second:2", false, "second:win", 31},
                                           StartCase{"second:3", false, "second:loss", 31},
                                           StartCase{"1:3", true, "practice:1:3", 2},
                                           StartCase{"2:5", true, "practice:2:5", 3}));

TEST(SoakStart, PointsThatNothingEntersAreRefused)
{
    // Some of these are well formed but name a step that cannot be entered, such as story:4 or
    // second:1; others are malformed, such as story:5x with its trailing letter.
    const char* const points[] = {"", "logo", "story:", "story:1", "story:4", "story:12", "story:5x",
                                  "second:0", "second:1", "second:4", "second:x", "practice"};
    for (const char* text : points) {
        StartPoint point;
        // Set beforehand so the check below can see that a refused text leaves the caller's kind
        // alone.
        point.kind = START_STORY;
        EXPECT_FALSE(parseStartPoint(text, &point)) << text;
        EXPECT_EQ(point.kind, START_STORY) << "changed by " << text;
    }
    // Opponents run from 0 to 2 and stages from 1 to 5, so 3:1 and -1:1 fail on the opponent, 0:0
    // and 0:6 on the stage.
    const char* const fights[] = {"", "3:1", "-1:1", "0:0", "0:6", "0:1:2", "0", "a:b"};
    for (const char* text : fights) {
        StartPoint point;
        EXPECT_FALSE(parsePracticePoint(text, &point)) << text;
    }
}

// ---- The player with intent -------------------------------------------------------

void playIntent(int flipCount, void* player)
{
    (void)flipCount;
    // Released first, so a key held at the last flip does not stay down unless the player chooses
    // it again.
    scriptedReleaseAllKeys();
    holdIntentKeys(*static_cast<IntentPlayer*>(player));
}

// The game started with the player at the keys from its first frame on.
void bootWithIntentPlayer(IntentPlayer& player, uint32_t seed)
{
    // The hook set below keeps the player's address, so the player must outlive the frames that
    // are run. The fixed seed makes its choices repeatable.
    ASSERT_TRUE(harnessBoot());
    player.rng.seed(seed);
    scriptedSetJoystick(intentJoystick());
    scriptedSetFlipHook(playIntent, &player);
}

// Tests the condition before each frame, so it runs none if it already holds. Running out of
// frames is not a failure here, which is why callers check the state again afterwards.
void playUntil(bool (*reached)(), int frames)
{
    for (int frame = 0; frame < frames && !reached(); ++frame) ASSERT_TRUE(harnessFrame());
}

bool onTheMenu()
{
    // Title state 3 is still "title" in the table above until done is set, so the state alone
    // would not prove the menu is up.
    return gGameMode == MODE_TITLE && gTitleState == TITLE_MENU && gTitleDone != 0 && gMenuItemOpen == 0;
}

bool onAPage()
{
    // The cursor is not looked at: an open item counts whichever one it is.
    return gGameMode == MODE_TITLE && gMenuItemOpen != 0;
}

// From the logo it takes the keyboard, and its way round the menu opens pages.
TEST(SoakPlayer, ChoosesTheKeyboardAndOpensPagesFromTheMenu)
{
    IntentPlayer player;
    bootWithIntentPlayer(player, 3);
    playUntil(onAPage, 3000);
    EXPECT_EQ(gUseKeyboard, 1);
    EXPECT_TRUE(onAPage());
}

// The menu's quit would end the run: the player cancels it with the reset.
TEST(SoakPlayer, CancelsTheMenusQuit)
{
    IntentPlayer player;
    bootWithIntentPlayer(player, 3);
    playUntil(onTheMenu, 2000);
    ASSERT_TRUE(onTheMenu());
    // Set only once the menu is up, to steer the player to quit instead of its own choice.
    player.menuTarget = MENU_QUIT;
    playUntil([] { return gTitleState == TITLE_LOGO; }, 300);
    EXPECT_EQ(gGameMode, MODE_TITLE);
    EXPECT_EQ(gTitleState, TITLE_LOGO);
    // Three more frames give a quit that was merely delayed the chance to show in the destroy
    // count.
    ASSERT_TRUE(harnessFrames(3));
    EXPECT_EQ(scriptedDestroyCount(), 0);
}

}  // namespace
