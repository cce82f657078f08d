// The main menu over the finished title: eight rows, a cursor, and what each
// row does when it is confirmed.
#include "frontend/menu.h"

#include <cstring>

#include "assets/pictures.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/hit_reactions.h"
#include "battle/hud.h"
#include "frontend/title.h"
#include "opponent/opponent.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/music.h"
#include "platform/shell.h"

int gMenuCursor = 0;
uint8_t gMenuItemOpen = 0;
// The countdown starts full, so the first 30 calls of stepMenuLockOut read no input and the 31st
// is the first to poll.
int gMenuRepeatTimer = MENU_CONFIRM_DELAY;
int gTextViewerPage = 0, gTwoPageViewerPage = 0, gOnePageViewerPage = 0;
int gSecondIntroPage = 0, gSecondIntroTimer = 0;

namespace {

constexpr int STORY_MUSIC = 6;
constexpr int PRACTICE_MUSIC = 0;

// Asset sets that the menu's rows ask for.
constexpr int STORY_ASSET_SET = 10;
constexpr int TEXT_PAGES_ASSET_SET = 23;
constexpr int SECOND_INTRO_ASSET_SET = 27;
constexpr int SINGLE_PAGE_ASSET_SET = 32;
constexpr int PRACTICE_ASSET_SET = 1;
constexpr int PRACTICE_STAGE = 1;

// The cursor: a 40x40 piece of its sheet, one 40-pixel row per menu row.
constexpr HostRect CURSOR_SOURCE = {332, 0, 372, 40};
constexpr int CURSOR_LEFT = 440;
constexpr int CURSOR_TOP = 40;
constexpr int CURSOR_ROW_HEIGHT = 40;

// Scans the six confirm entries of gButton and accepts the value 1 alone; other nonzero values do
// not count as a press.
bool anyMenuButton()
{
    for (int k = 0; k < MENU_BUTTON_COUNT; ++k)
        if (gButton[k] == 1) return true;
    return false;
}

// Directions 1-3 step down and 7-9 step up, wrapping at both ends: down from row 7 gives 0, up
// from row 0 gives 7. Writing 5 uses the direction up. Without that, the old value would move the
// cursor again on each locked-out frame, because ipNum is not polled until the timer runs out.
void moveCursor()
{
    if (ipNum == 1 || ipNum == 2 || ipNum == 3) {
        gMenuRepeatTimer = MENU_MOVE_DELAY;
        if (++gMenuCursor > MENU_ROW_COUNT - 1) gMenuCursor = 0;
        ipNum = 5;
    }
    if (ipNum == 7 || ipNum == 8 || ipNum == 9) {
        gMenuRepeatTimer = MENU_MOVE_DELAY;
        if (--gMenuCursor < 0) gMenuCursor = MENU_ROW_COUNT - 1;
        ipNum = 5;
    }
}

void drawCursor()
{
    // Row 3 gives a top of 40 + 40 * 3 = 160, so the piece covers y 160 to 200.
    int top = CURSOR_TOP + CURSOR_ROW_HEIGHT * gMenuCursor;
    hostCopy(gBackBuffer, HostRect{CURSOR_LEFT, top, CURSOR_LEFT + 40, top + CURSOR_ROW_HEIGHT},
             gSurface[SLOT_MENU_CURSOR], CURSOR_SOURCE, HOST_COPY_KEYED);
}

void requestMenuAssets(int assetSet)
{
    gAssetSet = assetSet;
    gStage = 0;
    gReloadAssets = 1;
}

void startStory()
{
    gGameMode = MODE_IN_GAME;
    gSceneKind = SCENE_STORY;
    gInGamePhase = PHASE_SCENE;
    // stopBgm takes the number of the old tune, so it has to come before gBgmNumber is
    // overwritten.
    stopBgm(gBgmNumber);
    gBgmNumber = STORY_MUSIC;
    gScore = 0;
    gBestScore = BEST_SCORE_START;
    resetBattle(Pyer, Cpu);
    gAssetSet = STORY_ASSET_SET;
    gStage = 0;
    gReloadAssets = 1;
    playBgm(STORY_MUSIC);
}

void startPractice()
{
    gGameMode = MODE_IN_GAME;
    gInGamePhase = PHASE_PRACTICE;
    gScore = 0;
    gBestScore = BEST_SCORE_START;
    resetBattle(Pyer, Cpu);
    gCpuAiOn = 0;
    gAssetSet = PRACTICE_ASSET_SET;
    Cpu.cy_Nu = 0;
    gStage = PRACTICE_STAGE;
    stopBgm(gBgmNumber);
    gBgmNumber = PRACTICE_MUSIC;
    gReloadAssets = 1;
    playBgm(PRACTICE_MUSIC);
}

// Rows that show a page set gMenuItemOpen, and some of them also ask for an asset set. Story,
// practice and quit leave the flag at 0 and change gGameMode instead, so runOpenPage is skipped
// for them.
void confirmRow(int row)
{
    switch (row) {
    case MENU_PICTURE_PAGE:
    case MENU_HIGH_SCORES:
        gMenuItemOpen = 1;
        break;
    case MENU_STORY:
        startStory();
        break;
    case MENU_TEXT_PAGES:
        gMenuItemOpen = 1;
        requestMenuAssets(TEXT_PAGES_ASSET_SET);
        break;
    case MENU_SECOND_STORY:
        gMenuItemOpen = 1;
        requestMenuAssets(SECOND_INTRO_ASSET_SET);
        break;
    case MENU_SINGLE_TEXT_PAGE:
        gMenuItemOpen = 1;
        requestMenuAssets(SINGLE_PAGE_ASSET_SET);
        break;
    case MENU_PRACTICE:
        startPractice();
        break;
    case MENU_QUIT:
        gGameMode = MODE_QUIT_REQUESTED;
        break;
    default:
        break;
    }
}

void runOpenPage(int row)
{
    switch (row) {
    case MENU_PICTURE_PAGE: showPicturePage(); break;
    case MENU_TEXT_PAGES: runTextPages(); break;
    case MENU_SECOND_STORY: runSecondStoryIntro(); break;
    case MENU_HIGH_SCORES: showHighScores(); break;
    case MENU_SINGLE_TEXT_PAGE: showSingleTextPage(); break;
    default: break;
    }
}

}  // namespace

void clearMenuButtons()
{
    std::memset(gButton, 0, MENU_BUTTON_COUNT);
}

// With the timer at 15, fifteen calls bring it to 0 and the sixteenth makes it -1 and polls.
// Putting it back to 0 lets each later call poll until a move or confirm reloads it.
void stepMenuLockOut()
{
    if (--gMenuRepeatTimer < 0) {
        pollJoystick();
        applyMenuKeys();
        gMenuRepeatTimer = 0;
    }
}

void runMainMenu()
{
    // Presses polled by an open page last frame are dropped here. As the menu does not poll while
    // a page is open, confirmRow cannot fire again beneath that page.
    clearMenuButtons();
    if (gMenuItemOpen == 0) {
        drawWholePicture(SLOT_MENU);
        stepMenuLockOut();
        moveCursor();
        drawCursor();
    }
    if (anyMenuButton()) {
        // The longer delay also covers the page opened below: pages that use stepMenuLockOut
        // ignore the pad until it has run out, so the confirming press does not turn a page.
        gMenuRepeatTimer = MENU_CONFIRM_DELAY;
        clearMenuButtons();
        confirmRow(gMenuCursor);
    }
    // A page opened just now draws at once, before the assets it asked for are in.
    if (gMenuItemOpen != 0) runOpenPage(gMenuCursor);
}
