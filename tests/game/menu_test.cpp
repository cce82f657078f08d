// The main menu: the cursor and its repeat delay, what each row starts, the
// pages that rows open (turning, closing, the second story's introduction),
// the text page layout and the high-score table.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "assets/asset_sets.h"
#include "assets/pictures.h"
#include "assets/text_pages.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/hit_reactions.h"
#include "battle/hud.h"
#include "frontend/menu.h"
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

// Fills the menu picture in paint, so whatever lies under the menu shows through except at the
// mark.
constexpr uint16_t KEY = 0x07E0;
constexpr uint16_t WHITE = 0xFFFF;
// This and the codes below are different from one another, so reading a single pixel tells which
// picture was drawn there last.
constexpr uint16_t MENU_MARK = 0x0001;
constexpr uint16_t CURSOR_CODE = 0x6A6A;
constexpr uint16_t PICTURE_PAGE_CODE = 0x2323;
constexpr uint16_t SECOND_PICTURE_CODE = 0x2424;
constexpr uint16_t BACKDROP_CODE = 0x2525;
constexpr uint8_t BOX[2] = {0x81, 0xA1};  // a full-width filled square

// Reads the picture that was shown last, so a test sees a finished frame and not one being drawn.
uint16_t shownPixel(int x, int y)
{
    return hostGetPixel(scriptedShownPicture(), x, y);
}

void fillPicture(HostPicture* picture, uint16_t value)
{
    for (int y = 0; y < hostPictureHeight(picture); ++y)
        for (int x = 0; x < hostPictureWidth(picture); ++x) hostSetPixel(picture, x, y, value);
}

// Holds the keys for the coming frame's pad read: the game reads the
// keyboard after each flip, so the read is done here as the flip would.
void holdKeysNow(std::initializer_list<const char*> keys)
{
    harnessHoldKeys(keys);
    pollKeyboardAndHotKeys(gGameMode);
}

// Any white pixel in the text page's cell (column, row) of a picture.
bool cellLit(const HostPicture* picture, int column, int row)
{
    // Cells are 16 wide and 18 high and start at (100, 25), so column 1 of row 0 covers x 116 to
    // 131 and y 25 to 42.
    int left = 100 + 16 * column, top = 25 + 18 * row;
    for (int y = top; y < top + 18; ++y)
        for (int x = left; x < left + 16; ++x)
            if (hostGetPixel(picture, x, y) == WHITE) return true;
    return false;
}

// A message of `cells` filled squares, then the end mark.
void setMessage(uint8_t* buffer, int cells)
{
    for (int k = 0; k < cells; ++k) std::memcpy(buffer + 2 * k, BOX, 2);
    // The end mark takes one more cell, so the buffer must hold 2 * cells + 2 bytes. Bytes after
    // the mark keep their old values.
    buffer[2 * cells] = '0';
    buffer[2 * cells + 1] = '0';
}

// Boots the game and jumps over the logo and the title's animation, so each test begins with the
// menu ready for input. The tests then set the menu's globals directly and step it frame by frame.
struct MainMenu : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(harnessBoot());
        gLogoDone = 1;
        ASSERT_TRUE(harnessFrame());  // the title pictures
        // Puts the title at its final picture and scroll position and marks it done, instead of
        // running all of its frames.
        gTitleFrame = TITLE_LAST_FRAME;
        gTitleScroll = TITLE_LAST_SCROLL;
        gTitleDone = 1;
        gMenuRepeatTimer = 0;  // the menu reads the pad in its first frame
        paint();
    }
    // Recognisable menu pictures; the menu picture itself is see-through but for a mark.
    static void paint()
    {
        // A confirmed row may have left the title, and then the slots no longer belong to the
        // menu, so they are left alone.
        if (gGameMode != MODE_TITLE) return;
        // A failed ASSERT leaves paint alone, not the calling test. It still keeps the fills below
        // from being given a null picture.
        for (int slot : {20, 22, 23, 24, 25}) ASSERT_NE(gSurface[slot], nullptr) << "slot " << slot;
        fillPicture(gSurface[20], KEY);
        hostSetPixel(gSurface[20], 5, 5, MENU_MARK);
        fillPicture(gSurface[22], CURSOR_CODE);
        fillPicture(gSurface[23], PICTURE_PAGE_CODE);
        fillPicture(gSurface[24], SECOND_PICTURE_CODE);
        fillPicture(gSurface[25], BACKDROP_CODE);
    }
    // One frame as the loop runs it; a load that it asked for is served and repainted.
    static void frame()
    {
        runFrame();
        // Repainting is needed after a load, since the loaded pictures replace the painted ones
        // and the pixel checks would no longer find their codes.
        if (gReloadAssets) {
            ASSERT_TRUE(serveReloadRequest());
            paint();
        }
    }
    static void frames(int count)
    {
        for (int k = 0; k < count; ++k) frame();
    }
    // Confirms the row with button 0 in the next frame, without serving its load.
    static void confirm(int row)
    {
        // Sets the row directly and clears the lock-out, so the press is read in this very frame.
        // The button stays held afterwards, which several page tests build on.
        gMenuCursor = row;
        gMenuRepeatTimer = 0;
        holdKeysNow({"J"});
        // Uses runFrame and not frame, so the load request is still pending and a test can check
        // it before serving it.
        runFrame();
    }
};

// ---- Cursor ----------------------------------------------------------------

struct HeldDirection {
    const char* key;
    int startRow;
    int rows[3];  // after each of the first three moves
};

class CursorRepeat : public MainMenu, public ::testing::WithParamInterface<HeldDirection> {};

// The first move comes at once and each further one 16 frames later. A run of 40 frames holds
// three moves, as a fourth would come in frame 49. The starting rows are chosen so that the arrows
// cross the wrap: 7 to 0 going down and 0 to 7 going up.
TEST_P(CursorRepeat, MovesOneRowEvery16FramesAndWraps)
{
    const HeldDirection& c = GetParam();
    gMenuCursor = c.startRow;
    holdKeysNow({c.key});
    std::vector<int> moves, rows;
    for (int f = 1; f <= 40; ++f) {
        int before = gMenuCursor;
        frame();
        if (gMenuCursor != before) {
            moves.push_back(f);
            rows.push_back(gMenuCursor);
        }
    }
    EXPECT_EQ(moves, (std::vector<int>{1, 17, 33}));
    EXPECT_EQ(rows, (std::vector<int>{c.rows[0], c.rows[1], c.rows[2]}));
}

// C and R are the keyboard's second pair for down and up, so they must step just like the arrows.
INSTANTIATE_TEST_SUITE_P(Keys, CursorRepeat,
                         ::testing::Values(HeldDirection{"Down", 6, {7, 0, 1}}, HeldDirection{"Up", 1, {0, 7, 6}},
                                           HeldDirection{"C", 3, {4, 5, 6}}, HeldDirection{"R", 3, {2, 1, 0}}),
                         [](const ::testing::TestParamInfo<HeldDirection>& info) { return std::string(info.param.key); });

TEST_F(MainMenu, JoystickDiagonalsMoveLikeTheirVerticalButUpLeftIsMasked)
{
    struct Stick {
        uint32_t x, y;
        int step;
        const char* what;
    };
    // Each axis runs from 0 to 65535 with 32767 as its centre, and y grows downwards, so a y of
    // 65535 is down.
    const Stick sticks[] = {
        {0, 65535, 1, "down-left"},  {32767, 65535, 1, "down"},  {65535, 65535, 1, "down-right"},
        {32767, 0, -1, "up"},        {65535, 0, -1, "up-right"}, {0, 0, 0, "up-left"},
        {0, 32767, 0, "left"},       {65535, 32767, 0, "right"}, {32767, 32767, 0, "centre"},
    };
    for (const Stick& s : sticks) {
        scriptedSetJoystick(HostJoystick{s.x, s.y, 0});
        gMenuCursor = 3;
        // Cleared for each position; otherwise the delay started by one move would swallow the
        // next position.
        gMenuRepeatTimer = 0;
        frame();
        EXPECT_EQ(gMenuCursor, 3 + s.step) << s.what;
        // The delay starts with a move alone, so a position that does nothing leaves the menu
        // ready to read the next frame.
        EXPECT_EQ(gMenuRepeatTimer, s.step != 0 ? MENU_MOVE_DELAY : 0) << s.what;
    }
}

// The cursor is 40 by 40 at x 440, and row r starts at y 40 + 40 * r, so row 2 covers y 120 to
// 159. Two opposite corners must show it and the pixels just outside must not, which fixes both
// its place and its size.
TEST_F(MainMenu, CursorIsDrawnOnItsRowOverTheMenu)
{
    for (int row = 0; row < MENU_ROW_COUNT; ++row) {
        gMenuCursor = row;
        // A running lock-out keeps the menu from reading input, so the row stays where the test
        // put it.
        gMenuRepeatTimer = 5;
        frame();
        int top = 40 + 40 * row;
        EXPECT_EQ(shownPixel(440, top), CURSOR_CODE) << "row " << row;
        EXPECT_EQ(shownPixel(479, top + 39), CURSOR_CODE) << "row " << row;
        EXPECT_NE(shownPixel(439, top), CURSOR_CODE) << "row " << row;
        EXPECT_NE(shownPixel(480, top), CURSOR_CODE) << "row " << row;
        EXPECT_NE(shownPixel(440, top - 1), CURSOR_CODE) << "row " << row;
        EXPECT_NE(shownPixel(440, top + 40), CURSOR_CODE) << "row " << row;
        EXPECT_EQ(shownPixel(5, 5), MENU_MARK);
    }
}

TEST_F(MainMenu, NoInputIsReadWhileTheLockOutRuns)
{
    gMenuRepeatTimer = 3;
    holdKeysNow({"Down", "J"});
    // Each frame takes one off the lock-out, also the one that brings it to 0. The pad is read in
    // the frame that finds it already at 0.
    frames(3);
    EXPECT_EQ(gMenuCursor, 0);
    EXPECT_EQ(gGameMode, MODE_TITLE);
    EXPECT_EQ(gMenuRepeatTimer, 0);
    // The fourth frame reads both: the cursor moves first, then the row under it is confirmed.
    frame();
    EXPECT_EQ(gMenuCursor, 0);  // the story's bout reset puts it back on row 0
    EXPECT_EQ(gGameMode, MODE_IN_GAME);
    // Set 10 is the one that the story row asks for.
    EXPECT_EQ(gAssetSet, 10);
}

// ---- Rows ------------------------------------------------------------------

TEST_F(MainMenu, StoryRowStartsTheStory)
{
    // Every field set up here holds a value that the story must replace, so a field it forgets
    // would fail its check.
    gScore = 1234;
    gBestScore = 99999;
    gBgmNumber = 1;
    gSceneKind = SCENE_SECOND_STORY;
    gInGamePhase = PHASE_PRACTICE;
    Pyer.cy_X = 5.0;
    confirm(MENU_STORY);
    EXPECT_EQ(gGameMode, MODE_IN_GAME);
    EXPECT_EQ(gSceneKind, SCENE_STORY);
    EXPECT_EQ(gInGamePhase, PHASE_SCENE);
    EXPECT_EQ(gBgmNumber, 6);
    EXPECT_EQ(gScore, 0);
    EXPECT_EQ(gBestScore, 50000);
    EXPECT_EQ(Pyer.cy_X, 70.0);
    EXPECT_EQ(gMenuCursor, 0);
    // The start gives a lock-out of its own, 25 frames, instead of the 30 of a confirmed page.
    EXPECT_EQ(gMenuRepeatTimer, 25);
    EXPECT_EQ(gMenuItemOpen, 0);
    EXPECT_EQ(gAssetSet, 10);
    EXPECT_EQ(gStage, 0);
    // The load has been asked for but not served, because confirm leaves the request pending.
    EXPECT_EQ(gReloadAssets, 1);
}

TEST_F(MainMenu, PracticeRowStartsAPracticeFightWithTheOpponentOff)
{
    gScore = 1234;
    gBestScore = 99999;
    // The opponent is on and the CPU is another fighter at another place, so the checks show that
    // practice turns it off and puts it back to its starting state.
    gCpuAiOn = 1;
    Cpu.cy_Nu = 2;
    Cpu.cy_X = 5.0;
    confirm(MENU_PRACTICE);
    EXPECT_EQ(gGameMode, MODE_IN_GAME);
    EXPECT_EQ(gInGamePhase, PHASE_PRACTICE);
    EXPECT_EQ(gScore, 0);
    EXPECT_EQ(gBestScore, 50000);
    EXPECT_EQ(gCpuAiOn, 0);
    EXPECT_EQ(Cpu.cy_Nu, 0);
    EXPECT_EQ(Cpu.cy_X, 600.0);
    EXPECT_EQ(gAssetSet, 1);
    EXPECT_EQ(gStage, 1);
    EXPECT_EQ(gBgmNumber, 0);
    EXPECT_EQ(gReloadAssets, 1);
    // The CPU's character is checked after the load.
    ASSERT_TRUE(serveReloadRequest());
    EXPECT_EQ(gCpuCharacter, 0);
}

// The confirm only asks for the end. The next frame moves on to quitting, and the one after that
// destroys the window, once.
TEST_F(MainMenu, QuitRowEndsTheProgramAtTheEndOfTheSecondFrameAfter)
{
    confirm(MENU_QUIT);
    EXPECT_EQ(gGameMode, MODE_QUIT_REQUESTED);
    harnessReleaseKeys();
    frame();
    EXPECT_EQ(gGameMode, MODE_QUITTING);
    EXPECT_EQ(scriptedDestroyCount(), 0);
    frame();
    EXPECT_EQ(scriptedDestroyCount(), 1);
}

struct PageRow {
    int row;
    // A row with -1 must leave gAssetSet alone, which the test sees as the 0 it set beforehand.
    int assetSet;  // -1: no request
    uint16_t backdrop;
    // The confirm sets 30. A page that counts the lock-out itself already does so in the frame
    // that opens it and leaves 29; the others leave 30.
    int timerAfter;  // pages that run the lock-out have stepped it once already
};

class PageRows : public MainMenu, public ::testing::WithParamInterface<PageRow> {};

TEST_P(PageRows, OpenTheirPageAndDrawItInTheSameFrame)
{
    const PageRow& c = GetParam();
    gAssetSet = 0;
    confirm(c.row);
    EXPECT_EQ(gMenuItemOpen, 1);
    EXPECT_EQ(gGameMode, MODE_TITLE);
    EXPECT_EQ(gMenuCursor, c.row);
    EXPECT_EQ(gMenuRepeatTimer, c.timerAfter);
    EXPECT_EQ(gReloadAssets, c.assetSet >= 0 ? 1 : 0);
    EXPECT_EQ(gAssetSet, c.assetSet >= 0 ? c.assetSet : 0);
    EXPECT_EQ(gStage, 0);
    // Drawn before its load, over where the menu stood.
    EXPECT_EQ(shownPixel(639, 479), c.backdrop);
    EXPECT_NE(shownPixel(5, 5), MENU_MARK);
    EXPECT_NE(shownPixel(440, 40), CURSOR_CODE);
}

INSTANTIATE_TEST_SUITE_P(Rows, PageRows,
                         ::testing::Values(PageRow{MENU_PICTURE_PAGE, -1, PICTURE_PAGE_CODE, 30},
                                           PageRow{MENU_TEXT_PAGES, 23, BACKDROP_CODE, 29},
                                           PageRow{MENU_SECOND_STORY, 27, BACKDROP_CODE, 29},
                                           PageRow{MENU_HIGH_SCORES, -1, BACKDROP_CODE, 29},
                                           PageRow{MENU_SINGLE_TEXT_PAGE, 32, BACKDROP_CODE, 30}),
                         [](const ::testing::TestParamInfo<PageRow>& info) { return "Row" + std::to_string(info.param.row); });

// ---- Pages -----------------------------------------------------------------

class PagesWithoutLockOut : public MainMenu, public ::testing::WithParamInterface<int> {};

// These two pages neither count down nor obey the lock-out, so Left closes them in the first
// frame. The 30 is still whole when the menu returns, and the menu has to count it off before it
// reads Down in the 31st frame.
TEST_P(PagesWithoutLockOut, CloseOnLeftAtOnceAndTheMenuStillWaitsOutTheConfirm)
{
    confirm(GetParam());
    // One of the two rows asks for a load and the other does not, so the request is served only if
    // there is one.
    if (gReloadAssets) {
        ASSERT_TRUE(serveReloadRequest());
        paint();
    }
    holdKeysNow({"Left"});
    frame();
    EXPECT_EQ(gMenuItemOpen, 0);
    EXPECT_EQ(gMenuRepeatTimer, 30);
    // The menu is back in the next frame but reads nothing for 30 frames.
    holdKeysNow({"Down"});
    frames(30);
    EXPECT_EQ(gMenuCursor, GetParam());
    EXPECT_EQ(shownPixel(5, 5), MENU_MARK);
    frame();
    EXPECT_EQ(gMenuCursor, GetParam() + 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, PagesWithoutLockOut, ::testing::Values(MENU_PICTURE_PAGE, MENU_SINGLE_TEXT_PAGE),
                         [](const ::testing::TestParamInfo<int>& info) { return "Row" + std::to_string(info.param); });

TEST_F(MainMenu, TextViewerTurnsOnceItsLockOutHasRunOutAndStopsAtBothEnds)
{
    confirm(MENU_TEXT_PAGES);
    ASSERT_TRUE(serveReloadRequest());
    paint();
    // Page k gets k + 1 squares, so the number of lit cells tells which page is on the screen.
    for (int page = 0; page < TEXT_PAGE_COUNT; ++page) setMessage(gTextPage[page], page + 1);

    std::vector<int> turns, pages;
    // The frame numbers run on over both calls, so the recorded turns can be compared with one
    // timeline. A failed ASSERT in here ends the lambda, not the test.
    auto run = [&](int count, int from) {
        for (int f = from; f < from + count; ++f) {
            int before = gTextViewerPage;
            frame();
            if (gTextViewerPage != before) {
                turns.push_back(f);
                pages.push_back(gTextViewerPage);
            }
            // Page k shows message k+1: k+1 squares.
            int cells = gTextViewerPage + 1;
            ASSERT_TRUE(cellLit(scriptedShownPicture(), cells - 1, 0)) << "frame " << f;
            ASSERT_FALSE(cellLit(scriptedShownPicture(), cells, 0)) << "frame " << f;
        }
    };
    // Button 0 held: the confirm's lock-out ends in frame 30, each turn's 31 frames later.
    run(123, 1);
    // The confirm left 29, which is used up in frames 1 to 29, so frame 30 reads the button. A
    // turn sets 30 without counting in its own frame: the next 30 frames run it down and the 31st
    // reads again, 30 + 31 = 61.
    EXPECT_EQ(turns, (std::vector<int>{30, 61, 92}));
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 3}));
    // At the last page the button only restarted the lock-out.
    EXPECT_EQ(gMenuRepeatTimer, 30);
    EXPECT_EQ(gTextViewerPage, 3);

    turns.clear();
    pages.clear();
    // K is the second button and turns back. The lock-out restarted in frame 123 runs through
    // frames 124 to 153, so the first turn comes in frame 154.
    holdKeysNow({"K"});
    run(124, 124);
    EXPECT_EQ(turns, (std::vector<int>{154, 185, 216}));
    EXPECT_EQ(pages, (std::vector<int>{2, 1, 0}));
    // Frame 247 reads the button on the first page: it restarts the lock-out but neither wraps to
    // the last page nor closes the viewer.
    EXPECT_EQ(gMenuRepeatTimer, 30);
    EXPECT_EQ(gMenuItemOpen, 1);
}

TEST_F(MainMenu, TextViewerClosesOnLeftBackToItsFirstPage)
{
    confirm(MENU_TEXT_PAGES);
    ASSERT_TRUE(serveReloadRequest());
    paint();
    // A page other than the first, so the check below shows that closing rewinds the viewer for
    // its next opening.
    gTextViewerPage = 2;
    holdKeysNow({"Left"});
    // Left is held from the start but must wait until the confirm's lock-out has run out.
    frames(29);
    EXPECT_EQ(gMenuItemOpen, 1);
    frame();  // the 30th frame after the confirm reads the pad again
    EXPECT_EQ(gMenuItemOpen, 0);
    EXPECT_EQ(gTextViewerPage, 0);
    harnessReleaseKeys();
    frame();
    EXPECT_EQ(shownPixel(5, 5), MENU_MARK);
}

TEST_F(MainMenu, SingleTextPageShowsTheFirstMessageOverTheBackdrop)
{
    confirm(MENU_SINGLE_TEXT_PAGE);
    ASSERT_TRUE(serveReloadRequest());
    paint();
    setMessage(gTextPage[0], 2);
    // A different length from the first message, so two lit cells and a dark third prove which
    // message is shown.
    setMessage(gTextPage[1], 5);
    holdKeysNow({});
    frame();
    EXPECT_EQ(gMenuItemOpen, 1);
    EXPECT_EQ(shownPixel(639, 479), BACKDROP_CODE);
    EXPECT_TRUE(cellLit(scriptedShownPicture(), 1, 0));
    EXPECT_FALSE(cellLit(scriptedShownPicture(), 2, 0));
}

// ---- The second story's introduction ---------------------------------------

struct SecondIntro : MainMenu {
    // Opens the introduction and turns to its picture page with button 0;
    // returns with the picture's first frame done and button 0 still held.
    void toPicture()
    {
        confirm(MENU_SECOND_STORY);
        ASSERT_TRUE(serveReloadRequest());
        paint();
        setMessage(gTextPage[0], 3);
        // This frame, the 28 below and the one after them make up the 30 from the confirm to the
        // next read. The held button then turns the page in the last one.
        frame();
        EXPECT_EQ(shownPixel(639, 479), BACKDROP_CODE);
        EXPECT_TRUE(cellLit(scriptedShownPicture(), 2, 0));
        EXPECT_FALSE(cellLit(scriptedShownPicture(), 3, 0));
        frames(28);
        ASSERT_EQ(gSecondIntroPage, 0);
        frame();  // the 30th frame after the confirm
        ASSERT_EQ(gSecondIntroPage, 1);
        // The turning frame already draws the picture and counts as its first.
        EXPECT_EQ(gSecondIntroTimer, 1);
        EXPECT_EQ(shownPixel(639, 479), SECOND_PICTURE_CODE);
    }
    // The common end of every way into the second story: the count running out, the button, and
    // Left coming too late. Call it after runFrame with the load still unserved, since it checks
    // the pending request. The page must be back at 0 so the introduction opens at its text next
    // time.
    static void expectSecondStoryStarted()
    {
        EXPECT_EQ(gGameMode, MODE_IN_GAME);
        EXPECT_EQ(gInGamePhase, PHASE_SCENE);
        EXPECT_EQ(gSceneKind, SCENE_SECOND_STORY);
        EXPECT_EQ(gSecondIntroPage, 0);
        EXPECT_EQ(gScore, 0);
        EXPECT_EQ(gBestScore, 50000);
        EXPECT_EQ(gMenuItemOpen, 0);
        EXPECT_EQ(gMenuRepeatTimer, 25);
        EXPECT_EQ(gAssetSet, 29);
        EXPECT_EQ(gStage, 10);
        EXPECT_EQ(gReloadAssets, 1);
    }
};

TEST_F(SecondIntro, PictureStands121FramesThenTheSecondStoryStarts)
{
    toPicture();
    // Lets go of the button, so that the count and not a press ends the picture.
    holdKeysNow({});
    gScore = 777;
    gBestScore = 88888;
    // One frame was counted in toPicture, so 119 more bring the timer to 120. The 121st frame
    // moves on to page 2 but stays in the title; the start itself follows one frame later.
    frames(119);
    EXPECT_EQ(gSecondIntroPage, 1);
    EXPECT_EQ(gSecondIntroTimer, 120);
    frame();
    EXPECT_EQ(gSecondIntroPage, 2);
    EXPECT_EQ(gGameMode, MODE_TITLE);
    // The starting frame still draws the picture, so there is no empty frame before the story's
    // load.
    runFrame();
    EXPECT_EQ(shownPixel(639, 479), SECOND_PICTURE_CODE);
    expectSecondStoryStarted();
}

TEST_F(SecondIntro, ButtonOnThePictureStartsWithoutWaiting)
{
    // The button stays held from the turn, and the count is far from its end after 31 frames, so
    // it must be the button that starts the story.
    toPicture();
    // The turn's lock-out: the pad is read again 31 frames later.
    for (int f = 1; f <= 30; ++f) {
        runFrame();
        ASSERT_EQ(gGameMode, MODE_TITLE) << "frame " << f;
    }
    runFrame();
    expectSecondStoryStarted();
}

// Going back clears the count, so the picture stands for its full 121 frames when it is opened
// again: 1 in the turning frame, 119 more, and the one that moves on.
TEST_F(SecondIntro, SecondButtonGoesBackToTheTextAndRestartsTheCount)
{
    toPicture();
    holdKeysNow({"K"});
    frames(31);
    EXPECT_EQ(gSecondIntroPage, 0);
    EXPECT_EQ(gSecondIntroTimer, 0);
    EXPECT_EQ(shownPixel(639, 479), BACKDROP_CODE);
    holdKeysNow({"J"});
    frames(31);
    ASSERT_EQ(gSecondIntroPage, 1);
    EXPECT_EQ(gSecondIntroTimer, 1);
    holdKeysNow({});
    frames(119);
    EXPECT_EQ(gSecondIntroPage, 1);
    frame();
    EXPECT_EQ(gSecondIntroPage, 2);
}

TEST_F(SecondIntro, LeftClosesFromTheTextAndThePictureButNotOnceStarting)
{
    // The page is opened by setting its globals, so there is no confirm and no load to wait for.
    // Left closes both pages without leaving the title.
    for (int page : {0, 1}) {
        gMenuCursor = MENU_SECOND_STORY;
        gMenuItemOpen = 1;
        gSecondIntroPage = page;
        gMenuRepeatTimer = 0;
        holdKeysNow({"Left"});
        frame();
        EXPECT_EQ(gMenuItemOpen, 0) << "page " << page;
        EXPECT_EQ(gGameMode, MODE_TITLE) << "page " << page;
    }
    gMenuItemOpen = 1;
    // Page 2 means the start is already decided. Left is still held from the loop above and the
    // lock-out is over, yet the story begins.
    gSecondIntroPage = 2;
    gMenuRepeatTimer = 0;
    runFrame();
    expectSecondStoryStarted();
}

// ---- Text page layout ------------------------------------------------------

struct TextPage : ::testing::Test {
    void SetUp() override
    {
        // The text is drawn into gBackBuffer, so a bare picture of the screen's size is enough and
        // the game is not booted.
        gBackBuffer = hostCreatePicture(640, 480);
        ASSERT_NE(gBackBuffer, nullptr);
    }
    void TearDown() override
    {
        hostReleasePicture(gBackBuffer);
        // Cleared after the release, so nothing can go on using the released picture through the
        // global.
        gBackBuffer = nullptr;
    }
    bool lit(int column, int row) const { return cellLit(gBackBuffer, column, row); }
    bool anyWhiteBelow(int y) const
    {
        for (; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (hostGetPixel(gBackBuffer, x, y) == WHITE) return true;
        return false;
    }
};

TEST_F(TextPage, WritesRowsOf30CellsAndAtMost16Rows)
{
    std::vector<uint8_t> text(TEXT_PAGE_SIZE, 0);
    // 500 cells are 20 more than the 30 * 16 = 480 that a page shows, so the page must stop by
    // itself and not at the end mark.
    setMessage(text.data(), 500);
    drawTextPage(text.data(), TEXT_PAGE_SIZE);
    EXPECT_TRUE(lit(0, 0));
    EXPECT_TRUE(lit(29, 0));
    EXPECT_TRUE(lit(0, 1));
    EXPECT_TRUE(lit(29, 15));
    // Nothing right of column 29 nor below row 15.
    for (int y = 0; y < 480; ++y)
        for (int x = 100 + 16 * 30; x < 640; ++x) ASSERT_NE(hostGetPixel(gBackBuffer, x, y), WHITE);
    // Row 15 ends at y 25 + 18 * 16 = 313; a 17th row would start there.
    EXPECT_FALSE(anyWhiteBelow(25 + 18 * 16));
}

TEST_F(TextPage, StopsAtTheEndMarkAtACellStartOnly)
{
    // Read in pairs, the '0' in "A0" is the second byte of cell 1 and does not count. The next '0'
    // is the first byte of cell 3 and ends the page, although the byte after it is not a '0'.
    const uint8_t text[] = {0x81, 0xA1, 'A', '0', 0x81, 0xA1, '0', 0x81, 0xA1, 0x81, 0xA1, '0', '0'};
    drawTextPage(text, sizeof text);
    EXPECT_TRUE(lit(0, 0));
    EXPECT_TRUE(lit(1, 0));  // "A0": the digit is not at a cell start
    EXPECT_TRUE(lit(2, 0));
    EXPECT_FALSE(lit(3, 0));
    EXPECT_FALSE(lit(4, 0));
}

TEST_F(TextPage, AZeroByteAfterARowEndsThePage)
{
    std::vector<uint8_t> text(TEXT_PAGE_SIZE, 0);
    setMessage(text.data(), 90);
    // Two full rows are 60 cells or 120 bytes. One zero byte is enough: the byte after it still
    // belongs to a square, yet neither that cell nor the next is drawn.
    text[120] = 0;  // the start of row 2
    drawTextPage(text.data(), TEXT_PAGE_SIZE);
    EXPECT_TRUE(lit(29, 1));
    EXPECT_FALSE(lit(0, 2));
    EXPECT_FALSE(lit(1, 2));
}

TEST_F(TextPage, NeverReadsPastItsBuffer)
{
    // No end mark: the drawing stops with the buffer, half a cell included.
    std::vector<uint8_t> text(11);
    for (int k = 0; k < 5; ++k) std::memcpy(&text[2 * k], BOX, 2);
    text[10] = 0x81;
    drawTextPage(text.data(), int(text.size()));
    EXPECT_TRUE(lit(4, 0));
    EXPECT_FALSE(lit(5, 0));
    // No text, no length, and page numbers just outside both ends of the range. There is nothing
    // to compare afterwards; the calls have to return.
    drawTextPage(nullptr, 100);
    drawTextPage(text.data(), 0);
    drawTextPageByIndex(-1);
    drawTextPageByIndex(TEXT_PAGE_COUNT);
}

// ---- High scores -----------------------------------------------------------

struct Merge {
    int table[3];
    int best;
    int expected[3];
    const char* what;
};

// Places are kept from high to low. A score put in the middle moves the lower ones down and drops
// the last: 80000 into 90000, 70000, 60000 leaves 90000, 80000, 70000. Empty places end up as
// 50000, whatever the best score is.
const Merge kMerges[] = {
    {{0, 0, 0}, 50000, {50000, 50000, 50000}, "the first showing with nothing played"},
    {{0, 0, 0}, 0, {50000, 50000, 50000}, "a best score of nothing"},
    {{90000, 70000, 60000}, 80000, {90000, 80000, 70000}, "between the first and the second"},
    {{90000, 70000, 60000}, 70000, {90000, 70000, 60000}, "equal to the second"},
    {{90000, 70000, 60000}, 90000, {90000, 70000, 60000}, "equal to the first"},
    {{90000, 70000, 60000}, 95000, {95000, 90000, 70000}, "above the first"},
    {{90000, 70000, 60000}, 65000, {90000, 70000, 65000}, "between the second and the third"},
    {{90000, 70000, 60000}, 55000, {90000, 70000, 60000}, "below the third"},
    {{90000, 0, 0}, 50000, {90000, 50000, 50000}, "empty places fill with 50000"},
};

TEST(HighScoreTable, MergesTheBestScoreWithStrictComparisons)
{
    for (const Merge& m : kMerges) {
        std::memcpy(gHighScores, m.table, sizeof gHighScores);
        // The comparisons are strict because the page merges again in each frame it is open. If an
        // equal score were inserted, one best score would fill the table within a few frames.
        mergeHighScores(m.best);
        EXPECT_EQ(std::vector<int>(gHighScores, gHighScores + 3),
                  std::vector<int>(m.expected, m.expected + 3))
            << m.what;
        // Merging again every frame changes nothing.
        mergeHighScores(m.best);
        EXPECT_EQ(std::vector<int>(gHighScores, gHighScores + 3),
                  std::vector<int>(m.expected, m.expected + 3))
            << m.what << ", merged twice";
    }
}

// Looks at one line of the table, 18 pixels high, from x 238 to the right edge.
bool anyWhiteInLine(int top)
{
    for (int y = top; y < top + 18; ++y)
        for (int x = 238; x < 640; ++x)
            if (shownPixel(x, y) == WHITE) return true;
    return false;
}

TEST_F(MainMenu, HighScorePageShowsTheMergedTableAndClosesAfterTheLockOut)
{
    gHighScores[0] = 90000;
    gHighScores[1] = 70000;
    gHighScores[2] = 60000;
    gBestScore = 80000;
    confirm(MENU_HIGH_SCORES);
    // The frame that opens the page has already merged: 80000 is in second place and 60000 is
    // gone.
    EXPECT_EQ(std::vector<int>(gHighScores, gHighScores + 3), (std::vector<int>{90000, 80000, 70000}));
    // The third line is the last one formatted.
    EXPECT_EQ(std::string(gLineBuffer),
              std::string("\x83\x6e\x83\x43\x83\x58\x83\x52\x83\x41\x82\x52\x82\x92\x82\x84  70000 "));
    EXPECT_EQ(shownPixel(639, 479), BACKDROP_CODE);
    EXPECT_TRUE(anyWhiteInLine(100));
    EXPECT_TRUE(anyWhiteInLine(120));
    EXPECT_TRUE(anyWhiteInLine(140));
    // A fourth line would start 20 below the third, at 160, so the table must end after three.
    EXPECT_FALSE(anyWhiteInLine(160));

    holdKeysNow({"Left"});
    // The page counts the lock-out itself, so 29 frames use it up and the 30th reads Left. The
    // table has been merged again in the meantime and must not have changed.
    frames(29);
    EXPECT_EQ(gMenuItemOpen, 1);
    EXPECT_EQ(std::vector<int>(gHighScores, gHighScores + 3), (std::vector<int>{90000, 80000, 70000}));
    frame();
    EXPECT_EQ(gMenuItemOpen, 0);
}

}  // namespace
