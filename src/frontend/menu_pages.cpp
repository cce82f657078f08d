// The pages that menu rows open in place of the menu: the picture page, the
// four-page text viewer, the single text page and the second story's
// introduction. Each closes on Left.
#include "assets/text_pages.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/hit_reactions.h"
#include "battle/hud.h"
#include "frontend/menu.h"
#include "frontend/title.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/music.h"
#include "platform/shell.h"

namespace {

constexpr int SECOND_STORY_ASSET_SET = 29;
constexpr int SCENE_STAGE = 10;  // the scenes load no stage

// The text page layout: cells of 16x18 pixels, 30 to a row, 16 rows.
constexpr int PAGE_LEFT = 100;
constexpr int PAGE_TOP = 25;
constexpr int PAGE_CELL_WIDTH = 16;
constexpr int PAGE_CELL_HEIGHT = 18;
constexpr int PAGE_COLUMNS = 30;
constexpr int PAGE_ROWS = 16;

void pollEveryFrame()
{
    pollJoystick();
    applyMenuKeys();
}

bool leftHeld()
{
    return ipNum == DIRECTION_LEFT;
}

void startSecondStory()
{
    gGameMode = MODE_IN_GAME;
    gInGamePhase = PHASE_SCENE;
    gSceneKind = SCENE_SECOND_STORY;
    gSecondIntroPage = 0;
    // The second story announces no tune of its own.
    stopBgm(gBgmNumber);
    gScore = 0;
    gBestScore = BEST_SCORE_START;
    resetBattle(Pyer, Cpu);
    gAssetSet = SECOND_STORY_ASSET_SET;
    gStage = SCENE_STAGE;
    gReloadAssets = 1;
}

}  // namespace

void drawTextPage(const uint8_t* text, int size)
{
    if (text == nullptr) return;
    const HostTextStyle white{0xFFFFFF, false, 0};
    int at = 0;
    for (int row = 0; row < PAGE_ROWS; ++row) {
        for (int column = 0; column < PAGE_COLUMNS; ++column) {
            // A cell needs both its bytes within the buffer.
            if (at + 2 > size) return;
            if (text[at] == TEXT_END_MARK) return;
            hostDrawText(gBackBuffer, PAGE_LEFT + PAGE_CELL_WIDTH * column,
                         PAGE_TOP + PAGE_CELL_HEIGHT * row, reinterpret_cast<const char*>(text + at),
                         2, white);
            at += 2;
        }
        if (at >= size || text[at] == 0) return;
    }
}

void drawTextPageByIndex(int page)
{
    if (page < 0 || page >= TEXT_PAGE_COUNT) return;
    drawTextPage(gTextPage[page], TEXT_PAGE_SIZE);
}

void drawSecondStoryPicture()
{
    drawWholePicture(SLOT_SECOND_STORY_PICTURE);
}

void showPicturePage()
{
    drawWholePicture(SLOT_PICTURE_PAGE);
    pollEveryFrame();
    if (leftHeld()) gMenuItemOpen = 0;
}

void runTextPages()
{
    clearMenuButtons();
    drawWholePicture(SLOT_TEXT_BACKDROP);
    stepMenuLockOut();
    if (leftHeld()) {
        gMenuItemOpen = 0;
        gTextViewerPage = 0;
    }
    // At the first and the last page a turn only restarts the lock-out.
    if (gButton[0] == 1) {
        gMenuRepeatTimer = MENU_CONFIRM_DELAY;
        clearMenuButtons();
        if (gTextViewerPage < TEXT_VIEWER_LAST_PAGE) ++gTextViewerPage;
    }
    if (gButton[1] == 1) {
        gMenuRepeatTimer = MENU_CONFIRM_DELAY;
        clearMenuButtons();
        if (gTextViewerPage > 0) --gTextViewerPage;
    }
    drawTextPageByIndex(gTextViewerPage);
}

void showSingleTextPage()
{
    drawWholePicture(SLOT_TEXT_BACKDROP);
    drawTextPageByIndex(0);
    pollEveryFrame();
    if (leftHeld()) gMenuItemOpen = 0;
}

void runSecondStoryIntro()
{
    clearMenuButtons();
    stepMenuLockOut();
    // Once the story is starting there is no going back.
    if (leftHeld() && (gSecondIntroPage == 0 || gSecondIntroPage == 1)) gMenuItemOpen = 0;
    if (gButton[0] == 1) {
        gMenuRepeatTimer = MENU_CONFIRM_DELAY;
        clearMenuButtons();
        if (gSecondIntroPage < SECOND_INTRO_LAST_PAGE) ++gSecondIntroPage;
    }
    if (gButton[1] == 1) {
        gMenuRepeatTimer = MENU_CONFIRM_DELAY;
        clearMenuButtons();
        if (gSecondIntroPage > 0) --gSecondIntroPage;
    }
    switch (gSecondIntroPage) {
    case 0:
        drawWholePicture(SLOT_TEXT_BACKDROP);
        drawTextPageByIndex(0);
        gSecondIntroTimer = 0;
        break;
    case 1:
        drawSecondStoryPicture();
        if (++gSecondIntroTimer > SECOND_INTRO_PICTURE_FRAMES) {
            gSecondIntroTimer = 0;
            gSecondIntroPage = 2;
        }
        break;
    case 2:
        drawSecondStoryPicture();
        startSecondStory();
        break;
    default:
        break;
    }
}
