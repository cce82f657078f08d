// The logo splash, the title animation and the way into the main menu.
#pragma once

enum TitleState : int {
    TITLE_LOGO = 0,
    TITLE_MENU = 3,  // the title animation, then the menu
};

extern int gTitleState;
extern int gLogoDone;
extern int gLogoState;
extern int gLogoTimer;
extern int gTitleDone;  // 1 once the animation has finished
extern double gTitleFrame, gTitleScroll;

void runTitleFrame();
