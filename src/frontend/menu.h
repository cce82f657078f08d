// The main menu, its pages and the high scores.
#pragma once

#include <cstdint>

extern int gMenuCursor;
extern uint8_t gMenuItemOpen;  // the page of the item under the cursor is shown
extern int gMenuRepeatTimer;   // input lock-out in frames
extern int gTextViewerPage, gTwoPageViewerPage, gOnePageViewerPage;
extern int gSecondIntroPage, gSecondIntroTimer;
