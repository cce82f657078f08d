#include "frontend/scene_kit.h"

int gTextReveal = 0;
int gTextRevealTimer = 15;
