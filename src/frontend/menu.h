// The main menu, its pages and the high scores.
#pragma once

#include <cstdint>

enum MenuRow : int {
    MENU_PICTURE_PAGE = 0,
    MENU_STORY = 1,
    MENU_TEXT_PAGES = 2,
    MENU_SECOND_STORY = 3,
    MENU_HIGH_SCORES = 4,
    MENU_SINGLE_TEXT_PAGE = 5,
    MENU_PRACTICE = 6,
    MENU_QUIT = 7,
};

constexpr int MENU_ROW_COUNT = 8;
constexpr int MENU_MOVE_DELAY = 15;     // lock-out after a cursor move
constexpr int MENU_CONFIRM_DELAY = 30;  // lock-out after a confirm or a page turn
constexpr int MENU_BUTTON_COUNT = 6;    // buttons 0-5 confirm
constexpr int DIRECTION_LEFT = 4;       // Left closes every page
constexpr int TEXT_VIEWER_LAST_PAGE = 3;
constexpr int SECOND_INTRO_LAST_PAGE = 2;
constexpr int SECOND_INTRO_PICTURE_FRAMES = 120;  // the picture stands one frame more

constexpr int HIGH_SCORE_COUNT = 3;
constexpr int HIGH_SCORE_FLOOR = 50000;  // no entry stays below this once shown
constexpr int BEST_SCORE_START = 50000;  // a new game's best score
constexpr int LINE_BUFFER_SIZE = 32;

// Picture slots of the menu screen.
constexpr int SLOT_MENU = 20;
constexpr int SLOT_MENU_CURSOR = 22;
constexpr int SLOT_PICTURE_PAGE = 23;
constexpr int SLOT_SECOND_STORY_PICTURE = 24;
constexpr int SLOT_TEXT_BACKDROP = 25;

extern int gMenuCursor;
extern uint8_t gMenuItemOpen;  // the page of the item under the cursor is shown
extern int gMenuRepeatTimer;   // input lock-out in frames
extern int gTextViewerPage, gTwoPageViewerPage, gOnePageViewerPage;
extern int gSecondIntroPage, gSecondIntroTimer;

extern int gHighScores[HIGH_SCORE_COUNT];  // first to third, kept in memory only
extern char gLineBuffer[LINE_BUFFER_SIZE];  // one formatted line of text
// The high-score lines' formats, Shift-JIS, first to third.
extern const char* const gHighScoreFormats[HIGH_SCORE_COUNT];

void runMainMenu();
void clearMenuButtons();  // buttons 0-5
// The lock-out that the menu and its turning pages share: the pad is read
// only once the timer has run out.
void stepMenuLockOut();

// The pages, one frame each.
void showPicturePage();
void runTextPages();
void runSecondStoryIntro();
void showHighScores();
void showSingleTextPage();

// One message of `size` bytes on the back buffer: 16 rows of 30 cells.
void drawTextPage(const uint8_t* text, int size);
void drawTextPageByIndex(int page);  // pages 0-3 are M1-M4
void drawSecondStoryPicture();

// Enters a game's best score into the table, as the high-score page does
// every frame it is shown.
void mergeHighScores(int best);
