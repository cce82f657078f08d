// The stage layers drawn behind (and some in front of) the fighters.
#pragma once

extern double gCloudSmallX, gCloudLargeX;  // the clouds' x in far-layer space

void drawStageLayers(int stage);
