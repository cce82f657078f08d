#include "frontend/title.h"

int gTitleState = TITLE_LOGO;
int gLogoDone = 0;
int gLogoState = 0;
int gLogoTimer = 100;
int gTitleDone = 0;
double gTitleFrame = 0.0, gTitleScroll = 0.0;

// The logo, the title and the menu come with the front end.
void runTitleFrame() {}
