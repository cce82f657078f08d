#include "frontend/menu.h"

int gMenuCursor = 0;
uint8_t gMenuItemOpen = 0;
int gMenuRepeatTimer = 25;
int gTextViewerPage = 0, gTwoPageViewerPage = 0, gOnePageViewerPage = 0;
int gSecondIntroPage = 0, gSecondIntroTimer = 0;
