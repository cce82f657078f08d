#include "battle/stage.h"

double gCloudSmallX = 390.0, gCloudLargeX = 550.0;

// The layers come with the stage pictures.
void drawStageLayers(int) {}
